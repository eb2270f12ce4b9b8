#pragma once
// Every saved value of the game goes through here: a plain copy under its key and a copy
// enciphered with the device's key under key + "mh". A value whose copies disagree, or whose
// enciphered copy is missing, reads as empty, so hand-edited or copied progress falls back to
// its defaults. Each write flushes the store.
#include <string>
#include <string_view>
#include <vector>

namespace rl {

class SaveLoadData {
public:
    // The 67 characters that can be enciphered; a character's position is its number. Stored
    // progress depends on this order: never change it.
    static constexpr std::string_view banKyTu = "jvAJpXBM8EcwzPQdfnZHms3gq1tVi0Y4WhkLO7.DKU/25Ie;TRNClaGS6,F9yxurbo-";
    static constexpr int kTableSize = 67;
    // The key before the device's identifier is known. Never change it either.
    static constexpr std::string_view kInitialKey = "Zq4;mT";
    // Characters of the device identifier that make the key.
    static constexpr size_t kDeviceKeyLength = 5;

    // The cipher key (initially kInitialKey).
    static std::string khoaBiMat;

    // Stores `data` under varName and, with MaHoa, its enciphered copy under varName + "mh"; flushes.
    static void SaveData(const std::string& varName, const std::string& data, bool MaHoa);
    // The plain copy; with MaHoa, empty unless the enciphered copy deciphers to exactly it.
    static std::string LoadData(const std::string& varName, bool MaHoa);
    // Deletes varName and varName + "mh"; flushes.
    static void DeleteVar(const std::string& varName);
    // Deletes every key of the store; flushes. The argument is not used.
    static void DeleteAllVar(const std::string& varName);

    // khoaBiMat = the first kDeviceKeyLength characters of the identifier (kept when it is empty).
    static void SetKeyFromDevice(std::string_view deviceId);
    // khoaBiMat back to kInitialKey.
    static void Reset();

    // The cipher itself, public for tests and tools.
    // Position of c in banKyTu, or -1.
    static int ViTri(char c);
    // Key schedule: the key stretched to the text's length, as table numbers (skipped key
    // characters outside the table leave trailing zeros).
    static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);
    static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
    static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);
};

}  // namespace rl
