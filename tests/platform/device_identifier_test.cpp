// The device identifier and the digest it is made from.
#include "platform/device/device_identifier.h"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/device/sha1.h"

namespace rl {
namespace {

// Checks the SHA-1 digest against published vectors, then the identifier built on 40-digit hex
// strings: the same machine and user give the same value, and changing either changes it. An
// override is global and replaces the result of Get until it is cleared.
TEST(Sha1, MatchesTheStandardTestVectors) {
    EXPECT_EQ(Sha1::Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1::Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These 56 bytes leave no room in one 64-byte block for the padding and length, so a second
    // block is needed.
    EXPECT_EQ(Sha1::Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // A million bytes fill exactly 15625 blocks, so the padding goes into a block of its own.
    EXPECT_EQ(Sha1::Hex(std::string(1000000, 'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(DeviceIdentifier, IsLongStableHexThatTellsMachinesAndUsersApart) {
    const std::string id = DeviceIdentifier::Get();
    EXPECT_GE(id.size(), 40u);
    // The cast matters because isxdigit is undefined for negative char values.
    for (char c : id) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c)) << id;
    EXPECT_EQ(DeviceIdentifier::Get(), id);
    EXPECT_EQ(DeviceIdentifier::Derive("m1", "ann"), DeviceIdentifier::Derive("m1", "ann"));
    EXPECT_NE(DeviceIdentifier::Derive("m1", "ann"), DeviceIdentifier::Derive("m2", "ann"));
    EXPECT_NE(DeviceIdentifier::Derive("m1", "ann"), DeviceIdentifier::Derive("m1", "bob"));
    EXPECT_EQ(DeviceIdentifier::Derive("", "").size(), 40u);

    // An empty override is not handed out as it is: Get still returns 40 characters. A non-empty
    // one, as below, comes back unchanged even when shorter than that.
    DeviceIdentifier::SetOverride("");
    EXPECT_EQ(DeviceIdentifier::Get().size(), 40u);  // never empty
    DeviceIdentifier::SetOverride("0123456789");
    EXPECT_EQ(DeviceIdentifier::Get(), "0123456789");
    DeviceIdentifier::ClearOverride();
    EXPECT_EQ(DeviceIdentifier::Get(), id);
}

}  // namespace
}  // namespace rl
