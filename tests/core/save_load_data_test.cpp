// The saved-value layer: the cipher, its key schedule, and the two copies in the store.
#include "core/save_load_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/storage/key_value_store.h"
#include "platform/storage/memory_key_value_backend.h"

namespace rl {
namespace {

using S = SaveLoadData;

// Gives the positions of a key's characters, in the form ViTriPhanTuKhoa returns. A character
// outside the table comes out as -1 here, while the key schedule skips it, so pass table
// characters only.
std::vector<int> Nums(std::string_view key) {
    std::vector<int> v;
    for (char c : key) v.push_back(S::ViTri(c));
    return v;
}

// Each test starts with an empty in-memory store and the key "a1b2c", the first five characters of
// the id given in SetUp.
class SaveLoadDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto b = std::make_unique<MemoryKeyValueBackend>();
        backend = b.get();
        KeyValueStore::UseBackend(std::move(b));
        // The key is static and outlives a test, so it goes back to the initial one first. The
        // device key must come after, or Reset would replace it.
        S::Reset();
        S::SetKeyFromDevice("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678");
    }
    MemoryKeyValueBackend* backend = nullptr;
};

TEST(SaveLoadDataTable, HoldsEachDigitLetterAndMarkOnceAndTheInitialKeyUsesIt) {
    ASSERT_EQ(S::banKyTu.size(), 67u);
    // A set drops duplicates, so 67 here as well means that no character has two positions, which
    // would leave deciphering without a single answer.
    const std::set<char> unique(S::banKyTu.begin(), S::banKyTu.end());
    EXPECT_EQ(unique.size(), 67u);
    for (char c : std::string("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ;-.,/"))
        EXPECT_TRUE(unique.count(c)) << c;
    EXPECT_EQ(S::kInitialKey.size(), 6u);
    for (char c : S::kInitialKey) EXPECT_GE(S::ViTri(c), 0) << c;
    EXPECT_EQ(S::ViTri(' '), -1);
}

TEST(SaveLoadDataCipher, KeyScheduleStretchesTheKeyToTheTextLength) {
    struct Case {
        std::string text, key;
        std::vector<int> expected;
    };
    const std::vector<int> abcde = Nums("abcde");
    std::vector<int> twelve = abcde;
    twelve.insert(twelve.end(), abcde.begin(), abcde.end());
    twelve.insert(twelve.end(), abcde.begin(), abcde.begin() + 2);
    // The key "a b!" is as long as its text and is not repeated: the space and the exclamation
    // mark give no position, the two letters move to the front, and the two places left over are
    // 0.
    const Case cases[] = {
        {"123456789012", "abcde", twelve},                       // key, key, first 2 characters
        {"12", "abcde", Nums("ab")},                             // key longer than the text
        {"12345", "abcde", abcde},                               // same length
        {"1234", "a b!", {S::ViTri('a'), S::ViTri('b'), 0, 0}},  // characters outside the table skipped
        {"123", "", {0, 0, 0}},                                  // an empty key enciphers nothing
        {"", "abcde", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(S::ViTriPhanTuKhoa(c.text, c.key), c.expected) << c.text << "/" << c.key;
}

TEST(SaveLoadDataCipher, DeciphersWhatItEnciphersAndDropsForeignCharacters) {
    for (const std::string& text : {std::string("125"), std::string("-12346"), std::string("001;002;005"),
                                    std::string(S::banKyTu), std::string("7;3;2019")}) {
        const std::string c = S::MaHoaVigenere(text, "a1b2c");
        EXPECT_EQ(c.size(), text.size());
        EXPECT_EQ(S::GiaiMaVigenere(c, "a1b2c"), text);
    }
    // The space has no position, so 7 characters become 6 and the text cannot be got back whole.
    EXPECT_EQ(S::MaHoaVigenere("My Name", "a1b2c").size(), 6u);
    EXPECT_NE(S::GiaiMaVigenere(S::MaHoaVigenere("My Name", "a1b2c"), "a1b2c"), "My Name");
}

// Stored progress must stay readable across versions: these texts were written by this table.
TEST(SaveLoadDataCipher, EncodingIsFixed) {
    EXPECT_EQ(S::MaHoaVigenere("125", "a1b2c"), "wvU");
    // Seven characters against a six-character key: the last one is enciphered with Z again, so
    // this text also pins down the wrap.
    EXPECT_EQ(S::MaHoaVigenere("001;002", "Zq4;mT"), ";a6VRcx");
}

TEST_F(SaveLoadDataTest, StoresPlainAndEncipheredCopiesAndFlushesEachWrite) {
    // The flag asks for the second copy, kept under the same name with "mh" added. Both copies go
    // out in a single commit.
    S::SaveData("SaveCoin", "125", true);
    EXPECT_EQ(KeyValueStore::GetString("SaveCoin"), "125");
    EXPECT_EQ(KeyValueStore::GetString("SaveCoinmh"), S::MaHoaVigenere("125", S::khoaBiMat));
    EXPECT_EQ(S::LoadData("SaveCoin", true), "125");
    EXPECT_EQ(backend->commitCount(), 1);
    EXPECT_FALSE(KeyValueStore::hasPendingChanges());
    S::SaveData("Plain", "x y", false);
    EXPECT_FALSE(KeyValueStore::HasKey("Plainmh"));
    EXPECT_EQ(S::LoadData("Plain", false), "x y");
    EXPECT_EQ(backend->commitCount(), 2);
}

TEST_F(SaveLoadDataTest, ValuesThatDoNotCheckOutReadAsEmpty) {
    struct Case {
        const char* what;
        std::function<void()> tamper;
    };
    // The device case leaves both copies intact and changes only the key. The last case is refused
    // because its enciphered copy has three characters and its plain copy four.
    const Case cases[] = {
        {"plain copy changed", [] { KeyValueStore::SetString("SaveCoin", "999"); }},
        {"enciphered copy missing", [] { KeyValueStore::DeleteKey("SaveCoinmh"); }},
        {"plain copy missing", [] { KeyValueStore::DeleteKey("SaveCoin"); }},
        {"plain copy holds an integer", [] { KeyValueStore::SetInt("SaveCoin", 125); }},
        {"read on another device", [] { S::SetKeyFromDevice("ffee0011223344"); }},
        {"a space in the value", [] { S::SaveData("SaveCoin", "12 5", true); }},
    };
    // Key and value are written anew for each case, which undoes the tampering before it. The
    // ASSERT then makes sure that an empty result comes from this case's change.
    for (const Case& c : cases) {
        S::SetKeyFromDevice("a1b2c3d4e5f6");
        S::SaveData("SaveCoin", "125", true);
        ASSERT_EQ(S::LoadData("SaveCoin", true), "125");
        c.tamper();
        EXPECT_EQ(S::LoadData("SaveCoin", true), "") << c.what;
    }
}

TEST_F(SaveLoadDataTest, DeleteRemovesBothCopiesAndDeleteAllEverything) {
    S::SaveData("SaveKey", "3", true);
    S::SaveData("SaveSkis", "5", true);
    S::DeleteVar("SaveKey");
    EXPECT_FALSE(KeyValueStore::HasKey("SaveKey"));
    EXPECT_FALSE(KeyValueStore::HasKey("SaveKeymh"));
    EXPECT_EQ(S::LoadData("SaveSkis", true), "5");
    EXPECT_FALSE(KeyValueStore::hasPendingChanges());
    // The name passed plays no part: SaveSkis goes although another name was given.
    S::DeleteAllVar("ignored");
    EXPECT_FALSE(KeyValueStore::HasKey("SaveSkis"));
    EXPECT_FALSE(KeyValueStore::hasPendingChanges());
}

TEST_F(SaveLoadDataTest, TheKeyIsTheDevicesFirstFiveCharactersAndNeverEmpty) {
    S::SetKeyFromDevice("0123456789abcdef");
    EXPECT_EQ(S::khoaBiMat, "01234");
    // An empty id leaves the key as it was. With an empty key the second copy would equal the
    // plain one and check nothing.
    S::SetKeyFromDevice("");
    EXPECT_EQ(S::khoaBiMat, "01234");
    S::Reset();
    EXPECT_EQ(S::khoaBiMat, S::kInitialKey);
}

}  // namespace
}  // namespace rl
