/*
 * Produces repeatable random numbers from four 64-bit state words. Seed fills them, Next advances
 * them, and the other draws are derived from Next. The static functions share the current World's
 * generator, so each draw shifts the sequence for later callers.
 */
#include "platform/core/random.h"

#include <cmath>

#include "platform/core/world.h"

namespace rl {
namespace {
// Advances x in place, so repeated calls in Seed yield four different words and the state is never
// all zero, from which the generator could not leave.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::Next() {  // xoshiro256**
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    // Rejection keeps the draw uniform for every span.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For a span of 6 the remainder is 3, so the top four 64-bit values are redrawn.
    uint64_t v;
    do v = Next();
    while (v >= limit);
    return static_cast<int>(low + static_cast<int64_t>(v % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps, so both ends are reachable.
    return static_cast<float>(static_cast<double>(Next() >> 40) / 16777215.0);
}

float Random::Range(float low, float high) { return low + (high - low) * Value(); }

int Random::RangeInt(int low, int high) { return World::Get().random.Range(low, high); }
float Random::RangeFloat(float low, float high) { return World::Get().random.Range(low, high); }
void Random::InitState(uint64_t seed) { World::Get().random.Seed(seed); }

// 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) {
    // rint follows the default rounding mode: to nearest, ties to even.
    return static_cast<int>(std::rint(value));
}

}  // namespace rl
