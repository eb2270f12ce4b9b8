// The language tables: every key in all eleven languages, the English texts the game quotes, markup
// that must survive translation, and every text drawable in its own language's fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "localization/all_languages.h"
#include "platform/text/text_engine.h"

namespace rl {
namespace {

// Compares the translation tables with expectations written out here, using the lookups of
// AllLanguages. The first test fixes the list of keys and the shape of their entries, and the
// later ones build on it by checking wording, markup, fallbacks and font coverage. AllTextSets
// flattens plain and nested entries into rows of eleven texts, so the markup and font tests can
// treat both kinds alike. Within a row the position is the language index, and position 0,
// English, is the reference for the others. The tests change no table, so their order does not
// matter.
constexpr int kLanguages = AllLanguages::kLanguageCount;

// The text keys in table order.
const std::vector<std::string> kKeys{
    "menuWaitMoment", "menuTapToPlay", "menuGetFree", "menuOn", "menuOff", "menuLow", "menuMedium", "menuHigh",
    "menuFriend", "menuCountry", "menuApply", "menuCancel", "menuUpVideo", "menuMissions", "menuChallenge",
    "menuTitleMissions", "menuTitleChallenge", "menuNoMissions", "menuNoChallenge", "menuNoteMissions",
    "menuNoteChallenge", "menuTopRun", "menuHero", "menuShop", "menuOnline", "menuPlay", "menuGetHoverboard",
    "menuGetKeys", "menuShare", "menuButtonShare", "menuNoteShare", "menuInvite", "menuButtonInvite",
    "menuNoteInvite", "menuFindOpponents", "menuRate", "menuButtonRate", "menuNoteRate", "menuNoteHoverboard",
    "menuNoteKeys", "menuPleaseWait", "menuClickView", "menuSetting", "menuLanguage", "menuBGMusic",
    "menuActionSound", "menuLevelEffect", "menuSkyEffect", "menuSensitivity", "menuSpeedJump", "menuCompititor",
    "menuCurvedWorld", "menuPrivacyPolicy", "menuQuitGame", "menuInforDetail", "menuInforStart", "menuInforEnd",
    "menuMessageInvite", "menuTitleInvite", "menuLogIn", "menuEnterName", "menuNoConnection", "menuNoOpponents", "menuTagline", "playBonus", "playRoad", "playWinTop",
    "playLoseTop", "playWinDown",
    "playLoseDown", "playYouWin", "playYouLose", "playCoins", "playWinXTimes", "playBonusTitle", "playBonusButton",
    "playBonusContent", "playHighScore", "playSwipeLeft", "playSwipeRight", "playSwipeUp", "playSwipeDown",
    "playUseHoverboard", "playUseHoverbike", "playBeginMove", "playSaveMe", "playSetting", "playGoHome",
    "playStartIn", "playKeyNeed", "heroCharacters", "heroHoverboard", "heroNotEnough", "heroSelected",
    "heroUnlocked", "heroInfoHero", "heroInfoHoverboard", "topScore", "topNoName", "topDoubleCoin", "topLoading",
    "topTopFriend", "topTopCountry", "topTopWorld", "topTopMultiplayer", "topLoginFacebook", "topNoteGetStart",
    "topNoteGetEnd", "shopButtonBuy", "shopBuyItem", "shopUpgrades", "shopBuyCoin", "shopBuyKey", "shopSingleUse",
    "shopTotal", "shopUseRight", "shopNotEnough", "shopMaxLevel", "shopMaxNumber", "shopPackage",
    "shopStartPurchase", "shopEndCoinPurchase", "shopEndKeysPurchase", "shopHoverboard", "shopChestBox",
    "shopHeadStart", "shopScoreBooster", "shopJetpack", "shopSneaker", "shopCoinMagnet", "shop2xMultiplier",
    "shopHoverbike", "shopDetailUpgrades", "shopDetailHoverboard", "shopDetailChestbox", "shopDetailHeadstart",
    "shopDetailScoreBooster", "otherNewHighScore", "otherTapContinue", "otherTapOpen", "otherNameItemBonus",
    "otherInfoItemBonus", "notifiTitle", "notifiContent",
};

// The keys that list several items, with how many.
const std::map<std::string, size_t> kItemCounts{{"heroInfoHero", 7}, {"heroInfoHoverboard", 10}, {"shopPackage", 3},
                                                {"otherNameItemBonus", 5}, {"otherInfoItemBonus", 5}};

// Every set of eleven texts of the tables, with a name for messages ("shopPackage[1]").
std::vector<std::vector<std::string>> AllTextSets(std::vector<std::string>* names) {
    // Rows and names grow in step, so names[s] describes sets[s]. Nothing clears the caller's
    // vector, which must therefore be empty on entry.
    std::vector<std::vector<std::string>> sets;
    for (const std::string& key : AllLanguages::Keys()) {
        // A plain key has one row of texts and a list key has one row per item. The lookup of the
        // wrong kind gives null, which picks the branch. A key with neither kind adds no row, and
        // the key test is what notices it.
        if (const AllLanguages::Texts* t = AllLanguages::Entries(key)) {
            sets.emplace_back(t->begin(), t->end());
            names->push_back(key);
        } else if (const auto* items = AllLanguages::NestedEntries(key)) {
            // For shopPackage with its three items this adds the rows shopPackage[0],
            // shopPackage[1] and shopPackage[2].
            for (size_t i = 0; i < items->size(); ++i) {
                sets.emplace_back((*items)[i].begin(), (*items)[i].end());
                names->push_back(key + "[" + std::to_string(i) + "]");
            }
        }
    }
    return sets;
}

// The colour tags of a text, in order.
std::vector<std::string> Tags(const std::string& text) {
    std::vector<std::string> tags;
    // "<color=green>(300 coins/ friend)</color>" yields "<color=green>" and "</color>". The search
    // resumes one character after the last '<', so two tags in a row are both found.
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const size_t end = text.find('>', at);
        // An opening bracket with no closing one after it ends the scan and is not recorded, so a
        // translation that lost its last '>' has fewer tags than the English text and fails the
        // comparison.
        if (end == std::string::npos) break;
        tags.push_back(text.substr(at, end - at + 1));
    }
    return tags;
}

TEST(LanguageTables, EveryKeyHasElevenTextsAndEveryItemToo) {
    // The order counts as well as the content: a key added, removed or moved in the tables needs
    // the same change in kKeys.
    ASSERT_EQ(AllLanguages::Keys(), kKeys);
    for (const std::string& key : kKeys) {
        const auto count = kItemCounts.find(key);
        // A key without an entry in kItemCounts has to be plain, so a new list key must be entered
        // there too, or the null check on its texts stops the test.
        if (count == kItemCounts.end()) {
            const AllLanguages::Texts* texts = AllLanguages::Entries(key);
            ASSERT_NE(texts, nullptr) << key;
            for (int i = 0; i < kLanguages; ++i) EXPECT_FALSE((*texts)[static_cast<size_t>(i)].empty()) << key << " " << i;
            EXPECT_EQ(AllLanguages::NestedEntries(key), nullptr) << key;
            continue;
        }
        // The null check has to stop the test, because the next lines dereference the pointer.
        const auto* items = AllLanguages::NestedEntries(key);
        ASSERT_NE(items, nullptr) << key;
        ASSERT_EQ(items->size(), count->second) << key;
        for (size_t item = 0; item < items->size(); ++item)
            for (int i = 0; i < kLanguages; ++i)
                EXPECT_FALSE((*items)[item][static_cast<size_t>(i)].empty()) << key << "[" << item << "] " << i;
    }
}

// The texts are compared character for character, line breaks and colour tags included. Changing
// one of these English texts in the tables means changing it here as well.
TEST(LanguageTables, EnglishIsTheGamesOwnWording) {
    struct Case {
        const char* key;
        int item;  // -1: a plain key
        const char* english;
    };
    const Case cases[] = {
        {"menuWaitMoment", -1, "Wait a moment..."},
        {"menuCompititor", -1, "COMPETITOR\n(Need to reset)"},
        {"menuNoteMissions", -1,
         "While running, you will see different items on your way. Pick them up, if you collect the neccessary "
         "number, you will be rewarded with the gift as shown above."},
        {"menuNoteInvite", -1,
         "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. The more friends you invite, "
         "the more coins you will get."},
        {"menuInforDetail", -1, "Rushline is a fun, addicting, endless running game."},
        {"menuInforEnd", -1, "points, in Rushline, what about you?"},
        {"playWinXTimes", -1, "WIN ? TIMES"},
        {"playUseHoverboard", -1, "Double tap to\nuse <color=lime>HOVERBOARD</color>"},
        {"playBonusButton", -1, "OKAY"},
        {"topNoteGetEnd", -1, "COINS IMMEDIATELY"},
        {"notifiTitle", -1, "Rushline"},
        {"notifiContent", -1, "You can be the best! Hurry back and put your skills at test!"},
        {"shopPackage", 2, "LAVISH PACKAGE"},
        {"otherInfoItemBonus", 3, "Lets you use HOVERBIKE at any time."},
    };
    for (const Case& c : cases) {
        // The item selects the overload: -1 uses the lookup by key and language, while
        // {"shopPackage", 2} asks for the third package. Language 0 is English in both.
        const std::string_view got =
            c.item < 0 ? AllLanguages::Text(c.key, 0) : AllLanguages::Text(c.key, c.item, 0);
        EXPECT_EQ(got, c.english) << c.key;
    }
    // Just the beginning is fixed, so the rest of the hero description may change freely.
    EXPECT_TRUE(AllLanguages::Text("heroInfoHero", 0, 0).starts_with("Name: "));
    // The share post's texts are the game's own line except in Vietnamese; the invite request and
    // the notification title read the same everywhere.
    EXPECT_EQ(AllLanguages::Text("menuInforStart", 9), "I scored");
    // Language 10 is Vietnamese, and this text is written without accents, so an accented version
    // would fail here.
    EXPECT_EQ(AllLanguages::Text("menuInforStart", 10), "Toi dat duoc");
    EXPECT_EQ(AllLanguages::Text("menuInforEnd", 10), "diem, trong tro choi Rushline, con ban thi sao?");
    for (int i = 0; i < kLanguages; ++i) {
        EXPECT_EQ(AllLanguages::Text("menuTitleInvite", i), "INVITE FRIENDS");
        EXPECT_EQ(AllLanguages::Text("notifiTitle", i), "Rushline");
    }
}

// English sets the pattern for a row: the other ten texts need the same tags in the same order and
// the same number of line breaks. A translation may reword freely around them, but it cannot swap
// two different tags.
TEST(LanguageTables, MarkupLineBreaksAndPlaceholdersSurviveInEveryLanguage) {
    std::vector<std::string> names;
    const auto sets = AllTextSets(&names);
    int withMarkup = 0;
    for (size_t s = 0; s < sets.size(); ++s) {
        const std::vector<std::string>& texts = sets[s];
        const auto tags = Tags(texts[0]);
        // Counts rows whose English text has tags, not the tags themselves, so a text with an
        // opening and a closing tag adds one.
        if (!tags.empty()) ++withMarkup;
        const auto breaks = std::count(texts[0].begin(), texts[0].end(), '\n');
        // Starts at 1 because comparing English with itself would prove nothing.
        for (int i = 1; i < kLanguages; ++i) {
            const std::string& t = texts[static_cast<size_t>(i)];
            EXPECT_EQ(Tags(t), tags) << names[s] << " " << i << ": " << t;
            EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), breaks) << names[s] << " " << i << ": " << t;
        }
    }
    // Guards the loop above: if Tags found nothing anywhere, empty lists would equal empty lists
    // and the comparisons would pass. Adding or removing a text with markup changes this number.
    EXPECT_EQ(withMarkup, 9);  // the notes, the first-run bonus and the tutorial lines
    for (int i = 0; i < kLanguages; ++i) {
        const std::string_view t = AllLanguages::Text("playWinXTimes", i);
        // Exactly one question mark is allowed, the one standing for the number in "WIN ? TIMES",
        // so a translation cannot use another as punctuation.
        EXPECT_EQ(std::count(t.begin(), t.end(), '?'), 1) << i << ": " << t;
        // The amount has to appear in these digits, whatever script the language uses.
        EXPECT_NE(AllLanguages::Text("menuNoteInvite", i).find("300"), std::string_view::npos) << i;
    }
}

// Lookups never fail outright. An unknown key, an item outside the list or the wrong kind of
// lookup gives back the key itself, so the mistake is readable on screen. A language outside the
// range gives the English text instead.
TEST(LanguageTables, UnknownKeysAndItemsReadAsTheKey) {
    EXPECT_EQ(AllLanguages::Text("menuNoSuchText", 3), "menuNoSuchText");
    EXPECT_EQ(AllLanguages::Text("shopPackage", 3, 0), "shopPackage");       // only three packages
    EXPECT_EQ(AllLanguages::Text("shopPackage", -1, 0), "shopPackage");
    EXPECT_EQ(AllLanguages::Text("heroInfoHero", 2), "heroInfoHero");         // a list, not one text
    EXPECT_EQ(AllLanguages::Text("menuTapToPlay", 0, 0), "menuTapToPlay");    // not a list
    EXPECT_EQ(AllLanguages::Text("menuTapToPlay", 42), "Tap to play");        // out of range: English
    EXPECT_EQ(AllLanguages::Text("menuTapToPlay", -1), "Tap to play");
    // The helper for unnamed players has to agree with the table, here in language 1.
    EXPECT_EQ(AllLanguages::topNoNameText(1), AllLanguages::Text("topNoName", 1));
}

TEST(LanguageTables, ApplyAndCancelNeverShareAText) {
    // A mission button tells its state by whether its text is one of the eleven Cancel texts.
    EXPECT_TRUE(AllLanguages::IsTextOf("menuCancel", "キャンセル"));
    // A single shared text would be enough to make a button offering Apply look as if it offered
    // Cancel, so the Apply text of each language is tried against the whole Cancel row.
    for (int i = 0; i < kLanguages; ++i)
        EXPECT_FALSE(AllLanguages::IsTextOf("menuCancel", AllLanguages::Text("menuApply", i))) << i;
    // Text would return this unknown key as its own text, yet that fallback must not count as a
    // match.
    EXPECT_FALSE(AllLanguages::IsTextOf("menuNoSuchText", "menuNoSuchText"));
}

// Lays out each text in its own language with both font roles. A new translation using a character
// outside those fonts fails here, and the message names the row and the language.
TEST(LanguageTables, EveryTextDrawsInItsLanguagesFontsWithoutMissingGlyphs) {
    // One engine serves all the layouts, so the language and role in the request decide the fonts
    // used.
    TextEngine engine;
    std::vector<std::string> names;
    const auto sets = AllTextSets(&names);
    for (size_t s = 0; s < sets.size(); ++s)
        for (int i = 0; i < kLanguages; ++i)
            for (FontRole role : {FontRole::A, FontRole::B}) {
                TextRequest r;
                r.text = sets[s][static_cast<size_t>(i)];
                r.fontSize = 20.0f;
                // The position in the row doubles as the language index; a row in another order
                // would be tested against the wrong fonts.
                r.language = i;
                r.role = role;
                // A new layout for each request keeps the glyph count of one text out of the next.
                TextLayout out;
                engine.Layout(r, out);
                EXPECT_EQ(out.missingGlyphs, 0) << names[s] << " " << i << ": " << r.text;
            }
}

}  // namespace
}  // namespace rl
