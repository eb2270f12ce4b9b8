#pragma once
// The game's one seedable random source. Integer draws are uniform over [low, high);
// float draws over [low, high]. Deterministic across platforms for a given seed.
#include <cstdint>

namespace rl {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eedULL) { Seed(seed); }
    void Seed(uint64_t seed);

    int Range(int low, int high);        // [low, high); low when high <= low
    float Range(float low, float high);  // [low, high]
    float Value();                       // [0, 1]
    uint64_t Next();

    // The current world's generator, for game code.
    static int RangeInt(int low, int high);
    static float RangeFloat(float low, float high);
    static void InitState(uint64_t seed);

private:
    uint64_t s_[4];
};

// Rounds to the nearest integer, an exact half to the even one.
int RoundToInt(double value);

}  // namespace rl
