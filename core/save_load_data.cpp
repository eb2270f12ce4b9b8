/*
 * Stores text values in the key-value store and, on request, keeps a second copy enciphered by
 * shifting each character through a fixed table. Saving enciphers with the current khoaBiMat;
 * loading deciphers that copy and compares it with the plain one, so a value must be loaded under
 * the key it was saved with. Both cipher directions take their shifts from the same key schedule.
 */
#include "core/save_load_data.h"

#include <array>

#include "platform/storage/key_value_store.h"

namespace rl {
namespace {

constexpr std::array<signed char, 256> MakeIndex() {
    // Bytes outside the table keep -1, which ViTri passes on as "cannot be enciphered".
    std::array<signed char, 256> t{};
    for (auto& v : t) v = -1;
    for (size_t i = 0; i < SaveLoadData::banKyTu.size(); ++i)
        if (t[static_cast<unsigned char>(SaveLoadData::banKyTu[i])] < 0)
            t[static_cast<unsigned char>(SaveLoadData::banKyTu[i])] = static_cast<signed char>(i);
    return t;
}
constexpr std::array<signed char, 256> kIndex = MakeIndex();
static_assert(SaveLoadData::banKyTu.size() == SaveLoadData::kTableSize);
static_assert(SaveLoadData::kInitialKey.size() == 6);

}  // namespace

std::string SaveLoadData::khoaBiMat{kInitialKey};

int SaveLoadData::ViTri(char c) {
    return kIndex[static_cast<unsigned char>(c)];
}

std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
    const size_t n = chuoi.size(), m = khoa.size();
    std::vector<int> p(n, 0);
    if (m == 0) return p;  // an empty key cannot stretch: it enciphers nothing
    size_t w = 0;
    // w moves only for key characters in the table, so the shifts close up: key "A!p" over six
    // characters of text gives 2, 4, 2, 4, 0, 0.
    for (size_t i = 0; i < n; ++i) {
        // The stretched key is the key repeated, cut to n characters, in every case.
        const int v = ViTri(khoa[i % m]);
        if (v >= 0) p[w++] = v;
    }
    return p;
}

std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
    const std::vector<int> p = ViTriPhanTuKhoa(banro, khoa);
    std::string out;
    out.reserve(banro.size());
    for (size_t i = 0; i < banro.size(); ++i) {
        const int v = ViTri(banro[i]);
        // Example: ';' is number 47, and a shift of 24 gives 71 % 67 = 4, which is 'p'. Characters
        // outside the table are dropped from the output.
        if (v >= 0) out.push_back(banKyTu[(v + p[i]) % kTableSize]);
    }
    return out;
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
    const std::vector<int> p = ViTriPhanTuKhoa(banma, khoa);
    std::string out;
    out.reserve(banma.size());
    for (size_t i = 0; i < banma.size(); ++i) {
        const int v = ViTri(banma[i]);
        if (v < 0) continue;
        int d = v - p[i];
        // Wraps a negative difference back into the table: 4 - 24 = -20 becomes 47, the ';' again.
        if (d < 0) d += kTableSize;
        out.push_back(banKyTu[d]);
    }
    return out;
}

void SaveLoadData::SaveData(const std::string& varName, const std::string& data, bool MaHoa) {
    KeyValueStore::SetString(varName, data);
    if (MaHoa) KeyValueStore::SetString(varName + "mh", MaHoaVigenere(data, khoaBiMat));
    KeyValueStore::Save();
}

std::string SaveLoadData::LoadData(const std::string& varName, bool MaHoa) {
    std::string plain = KeyValueStore::GetString(varName);
    if (!MaHoa) return plain;
    const std::string cipher = KeyValueStore::GetString(varName + "mh");
    if (plain.empty() || cipher.empty()) return {};
    // Text with characters outside the table also ends here, because its enciphered copy has lost
    // them.
    if (GiaiMaVigenere(cipher, khoaBiMat) != plain) return {};
    return plain;
}

void SaveLoadData::DeleteVar(const std::string& varName) {
    KeyValueStore::DeleteKey(varName);
    KeyValueStore::DeleteKey(varName + "mh");
    KeyValueStore::Save();
}

void SaveLoadData::DeleteAllVar(const std::string&) {
    KeyValueStore::DeleteAll();
    KeyValueStore::Save();
}

void SaveLoadData::SetKeyFromDevice(std::string_view deviceId) {
    if (deviceId.empty()) return;
    khoaBiMat = std::string(deviceId.substr(0, kDeviceKeyLength));
}

void SaveLoadData::Reset() {
    khoaBiMat = std::string(kInitialKey);
}

}  // namespace rl
