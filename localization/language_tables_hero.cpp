// The hero page's texts, with the profiles of the seven heroes and the ten hoverboards. Order of
// every row: English, Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean,
// Chinese (simplified), Vietnamese.
#include <string>
#include <vector>

#include "localization/language_table.h"

namespace rl::language_tables {
namespace {

using L = LanguageTable::Literals;
using Texts = LanguageTable::Texts;
// The count as size_t, to match the loop counters and array indexes below.
constexpr size_t kLanguages = LanguageTable::kLanguageCount;

// The languages that write a decimal comma.
constexpr std::array<bool, kLanguages> kDecimalComma{false, true, true, true, true, true,
                                                     false, false, false, false, true};

// Writes a number given with a decimal point the way a language does: "2.1" stays as it is for
// English (0) and becomes "2,1" for French (2) or Vietnamese (10). The language index isn't
// checked, so it must be below kLanguages.
std::string Decimal(std::string_view value, size_t language) {
    std::string s(value);
    if (kDecimalComma[language])
        for (char& c : s)
            if (c == '.') c = ',';
    return s;
}

// What a profile is composed from: name and age are shared by all languages, while hobby has one
// text per language in row order.
struct Hero {
    std::string_view name;
    int age;
    L hobby;
};

// One line per field; the name is the same in every language.
std::vector<Texts> HeroProfiles() {
    // The labels carry their own punctuation and spacing, since the code that joins them adds
    // none: French puts a space before the colon, and Japanese and Chinese use a full-width colon
    // with no space after it.
    static constexpr L kName{"Name: ", "Имя: ", "Nom : ", "Name: ", "Nombre: ", "Nome: ", "الاسم: ", "名前：", "이름: ",
                             "名字：", "Tên: "};
    static constexpr L kAge{"Age: ", "Возраст: ", "Âge : ", "Alter: ", "Edad: ", "Idade: ", "العمر: ", "年齢：", "나이: ",
                            "年龄：", "Tuổi: "};
    static constexpr L kHobby{"Hobby: ", "Хобби: ", "Passion : ", "Hobby: ", "Afición: ", "Hobby: ", "الهواية: ",
                              "趣味：", "취미: ", "爱好：", "Sở thích: "};
    // The position here is the item number callers pass to AllLanguages::Text: Nilo is 0, Zarez 1
    // and Luma 6. Inserting a hero in the middle shifts the profiles of those after it.
    static const Hero kHeroes[] = {
        {"Nilo", 16,
         L{"skateboarding", "скейтбординг", "le skate", "Skaten", "el skate", "skate", "التزلج على اللوح",
           "スケートボード", "스케이트보드", "滑板", "trượt ván"}},
        {"Zarez", 17,
         L{"graffiti", "граффити", "le graffiti", "Graffiti", "el grafiti", "grafite", "الغرافيتي", "グラフィティ",
           "그래피티", "涂鸦", "vẽ graffiti"}},
        {"Kessa", 15,
         L{"parkour", "паркур", "le parkour", "Parkour", "el parkour", "parkour", "الباركور", "パルクール", "파쿠르",
           "跑酷", "parkour"}},
        {"Oskar Vell", 18,
         L{"music", "музыка", "la musique", "Musik", "la música", "música", "الموسيقى", "音楽", "음악", "音乐",
           "âm nhạc"}},
        {"Mira", 16,
         L{"basketball", "баскетбол", "le basket", "Basketball", "el baloncesto", "basquete", "كرة السلة",
           "バスケットボール", "농구", "篮球", "bóng rổ"}},
        {"Tobin", 14,
         L{"photography", "фотография", "la photo", "Fotografie", "la fotografía", "fotografia", "التصوير", "写真",
           "사진", "摄影", "nhiếp ảnh"}},
        {"Luma", 17,
         L{"dancing", "танцы", "la danse", "Tanzen", "el baile", "dança", "الرقص", "ダンス", "춤", "跳舞", "nhảy"}},
    };
    std::vector<Texts> out;
    for (const Hero& h : kHeroes) {
        Texts t;
        // For Nilo in French (slot 2) this gives three lines: "Nom : Nilo", "Âge : 16" and
        // "Passion : le skate".
        for (size_t i = 0; i < kLanguages; ++i)
            t[i] = std::string(kName[i]) + std::string(h.name) + "\n" + std::string(kAge[i]) + std::to_string(h.age) +
                   "\n" + std::string(kHobby[i]) + std::string(h.hobby[i]);
        out.push_back(std::move(t));
    }
    return out;
}

// Length and width are whole centimetres. The weight is kept as text so that Decimal can change
// its separator and "3.0" keeps its zero.
struct Board {
    std::string_view name;
    int lengthCm, widthCm;
    std::string_view weightKg;
};

// The board's name, then its length, width and weight.
std::vector<Texts> HoverboardProfiles() {
    static constexpr L kLength{"Length: ", "Длина: ", "Longueur : ", "Länge: ", "Largo: ", "Comprimento: ", "الطول: ",
                               "長さ：", "길이: ", "长度：", "Chiều dài: "};
    static constexpr L kWidth{"Width: ", "Ширина: ", "Largeur : ", "Breite: ", "Ancho: ", "Largura: ", "العرض: ",
                              "幅：", "너비: ", "宽度：", "Chiều rộng: "};
    static constexpr L kWeight{"Weight: ", "Вес: ", "Poids : ", "Gewicht: ", "Peso: ", "Peso: ", "الوزن: ", "重さ：",
                               "무게: ", "重量：", "Cân nặng: "};
    // The units begin with the space that separates them from the number.
    static constexpr L kCm{" cm", " см", " cm", " cm", " cm", " cm", " سم", " cm", " cm", " 厘米", " cm"};
    static constexpr L kKg{" kg", " кг", " kg", " kg", " kg", " kg", " كغ", " kg", " kg", " 千克", " kg"};
    // As with the heroes, the position is the item number: Breeze is 0 and Phantom 9.
    static constexpr Board kBoards[] = {
        {"Breeze", 110, 30, "2.1"},  {"Vavuzuri SL", 118, 32, "2.6"}, {"Comet", 112, 31, "2.3"},
        {"Ember", 115, 33, "2.8"},   {"Glacier", 120, 34, "3.0"},     {"Thunder", 122, 34, "3.2"},
        {"Nebula", 116, 32, "2.5"},  {"Sprout", 108, 29, "1.9"},      {"Volt", 119, 33, "2.7"},
        {"Phantom", 124, 35, "3.4"},
    };
    std::vector<Texts> out;
    for (const Board& b : kBoards) {
        Texts t;
        // For Breeze in Russian (slot 1) this gives "Breeze", "Длина: 110 см", "Ширина: 30 см" and
        // "Вес: 2,1 кг", each on its own line.
        for (size_t i = 0; i < kLanguages; ++i)
            t[i] = std::string(b.name) + "\n" + std::string(kLength[i]) + std::to_string(b.lengthCm) +
                   std::string(kCm[i]) + "\n" + std::string(kWidth[i]) + std::to_string(b.widthCm) +
                   std::string(kCm[i]) + "\n" + std::string(kWeight[i]) + Decimal(b.weightKg, i) + std::string(kKg[i]);
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace

void AddHero(LanguageTable& t) {
    t.Add("heroCharacters", L{"CHARACTERS", "ПЕРСОНАЖИ", "PERSONNAGES", "FIGUREN", "PERSONAJES", "PERSONAGENS",
                              "الشخصيات", "キャラクター", "캐릭터", "角色", "NHÂN VẬT"});
    t.Add("heroHoverboard", L{"HOVERBOARDS", "ХОВЕРБОРДЫ", "HOVERBOARDS", "HOVERBOARDS", "HOVERBOARDS", "HOVERBOARDS",
                              "الألواح الطائرة", "ホバーボード", "호버보드", "悬浮滑板", "VÁN BAY"});
    // The Russian, Portuguese, Japanese, Korean and Chinese texts name coins outright, so the key
    // fits a shortage of coins and would read wrong for another currency.
    t.Add("heroNotEnough", L{"NOT ENOUGH", "МАЛО МОНЕТ", "PAS ASSEZ", "ZU WENIG", "NO ALCANZA", "SEM MOEDAS",
                             "لا يكفي", "コイン不足", "코인 부족", "金币不足", "KHÔNG ĐỦ"});
    // The Russian and French forms are masculine, which agrees with their words for both a
    // character and a hoverboard.
    t.Add("heroSelected", L{"SELECTED", "ВЫБРАН", "CHOISI", "GEWÄHLT", "ELEGIDO", "ESCOLHIDO", "مختار", "使用中",
                            "선택됨", "已选择", "ĐÃ CHỌN"});
    t.Add("heroUnlocked", L{"UNLOCKED", "ОТКРЫТ", "DÉBLOQUÉ", "FREI", "DESBLOQUEADO", "LIBERADO", "مفتوح", "解放済み",
                            "보유 중", "已解锁", "ĐÃ MỞ"});
    // These two keys list items, so they have to be read with an item number or through
    // NestedEntries; the lookup without an item gives back the key itself.
    t.AddNested("heroInfoHero", HeroProfiles());
    t.AddNested("heroInfoHoverboard", HoverboardProfiles());
}

}  // namespace rl::language_tables
