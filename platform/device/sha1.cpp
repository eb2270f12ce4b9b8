/*
 * Computes SHA-1 in one go: Digest() copies and pads the input, runs Block() over each 64 bytes to
 * update five state words, and writes those words out as bytes. Hex() only formats the result.
 */
#include "platform/device/sha1.h"

#include <vector>

namespace rl {
namespace {

// n must lie in 1..31, as a shift by 32 is undefined for a 32-bit value.
uint32_t Rol(uint32_t v, int n) {
    return (v << n) | (v >> (32 - n));
}

// Reads exactly 64 bytes at p and folds them into h, so blocks must be fed in message order.
void Block(uint32_t h[5], const uint8_t* p) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3];
    // Stretches the 16 big-endian input words to the 80 that the rounds use.
    for (int i = 16; i < 80; ++i) w[i] = Rol(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        const uint32_t t = Rol(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = Rol(b, 30);
        b = a;
        a = t;
    }
    // Adds to the old state instead of replacing it, which chains each block to those before it.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
}

}  // namespace

std::array<uint8_t, 20> Sha1::Digest(std::string_view data) {
    uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::vector<uint8_t> msg(data.begin(), data.end());
    const uint64_t bits = uint64_t(data.size()) * 8;
    // One 0x80 byte, then zeros up to 56 modulo 64, leaves room for the 8 length bytes. "abc" gets
    // 52 zeros and fills one block; a 56-byte input needs two.
    msg.push_back(0x80);
    while (msg.size() % 64 != 56) msg.push_back(0);
    // The length is in bits, highest byte first.
    for (int i = 7; i >= 0; --i) msg.push_back(uint8_t(bits >> (8 * i)));
    for (size_t off = 0; off < msg.size(); off += 64) Block(h, msg.data() + off);
    std::array<uint8_t, 20> out{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) out[4 * i + j] = uint8_t(h[i] >> (24 - 8 * j));
    return out;
}

std::string Sha1::Hex(std::string_view data) {
    static const char* kDigits = "0123456789abcdef";
    std::string s;
    for (uint8_t b : Digest(data)) {
        s.push_back(kDigits[b >> 4]);
        s.push_back(kDigits[b & 15]);
    }
    return s;
}

}  // namespace rl
