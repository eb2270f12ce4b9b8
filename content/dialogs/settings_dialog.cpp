/*
 * Paints a small flag for each language and builds the settings dialog and the language list. The
 * flags are drawn pixel by pixel from simple shapes, without image files. Each dialog builder
 * creates a hidden tree of widgets, connects the buttons to its component's methods and stores in
 * the component the texts it has to update. BuildSettingsDialogs then links the two dialogs to
 * each other, since each needs the other's root, and gives both to the page. Values such as the
 * chosen language or the volume are not set here: their labels start empty.
 */
#include "content/dialogs/settings_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/dialogs/dialog_parts.h"
#include "core/modules.h"
#include "frontend/button_language.h"
#include "frontend/dialog_texts.h"
#include "frontend/message_list_language.h"
#include "frontend/message_setting.h"
#include "frontend/page_main_game.h"
#include "localization/all_languages.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/vertical_layout_group.h"

namespace rl::content::dialogs {
namespace {

// ---------------------------------------------------------------- flags

constexpr int kFlagW = 48, kFlagH = 32;

// A tiny painter over one 48 by 32 texture. Shapes are opaque and later ones cover earlier ones,
// so the order of calls is the order of layers. A flag has to begin with Rows or Columns, which
// cover every pixel.
struct Canvas {
    TexturePtr tex = std::make_shared<Texture>(kFlagW, kFlagH, Texture::Format::RGBA8);
    // Pixels outside the flag are ignored. The rest are stored row by row with four bytes each: x
    // 1, y 2 starts at byte (2 * 48 + 1) * 4 = 388. Channels must lie in 0 to 1 and are cut off,
    // not rounded, so 0.85 becomes 216.
    void Put(int x, int y, glm::vec3 c) {
        if (x < 0 || y < 0 || x >= kFlagW || y >= kFlagH) return;
        uint8_t* p = tex->pixels().data() + (static_cast<size_t>(y) * kFlagW + x) * 4;
        p[0] = static_cast<uint8_t>(c.r * 255.0f), p[1] = static_cast<uint8_t>(c.g * 255.0f);
        p[2] = static_cast<uint8_t>(c.b * 255.0f), p[3] = 255;
    }
    // Fills where `inside(u, v)` holds, u and v in [0, 1) across and down the flag.
    template <class F>
    void Fill(glm::vec3 c, F inside) {
        // Each pixel is tested at its centre, so u runs from 0.5 / 48 to 47.5 / 48 and never
        // reaches 0 or 1. An edge is therefore hard, with no smoothing.
        for (int y = 0; y < kFlagH; ++y)
            for (int x = 0; x < kFlagW; ++x)
                if (inside((x + 0.5f) / kFlagW, (y + 0.5f) / kFlagH)) Put(x, y, c);
    }
    // Bands of equal height from the top down. One band's end is computed exactly like the next
    // one's start, so no row is missed or painted twice. Three colours over 32 rows give 11, 10
    // and 11 rows. A colour listed twice in a row makes a double band.
    void Rows(std::initializer_list<glm::vec3> colors) {
        const float n = static_cast<float>(colors.size());
        int i = 0;
        for (glm::vec3 c : colors) {
            const float a = i / n, b = (i + 1) / n;
            Fill(c, [&](float, float v) { return v >= a && v < b; });
            ++i;
        }
    }
    // The same from left to right; three colours get 16 columns each.
    void Columns(std::initializer_list<glm::vec3> colors) {
        const float n = static_cast<float>(colors.size());
        int i = 0;
        for (glm::vec3 c : colors) {
            const float a = i / n, b = (i + 1) / n;
            Fill(c, [&](float u, float) { return u >= a && u < b; });
            ++i;
        }
    }
    // The radius is in flag heights. Horizontal distance is scaled by 48 / 32 = 1.5 to keep the
    // disc round. The scaling must multiply before it divides: kFlagW / kFlagH on its own is an
    // integer division and gives 1.
    void Disc(glm::vec3 c, float cu, float cv, float r) {
        Fill(c, [&](float u, float v) {
            const float du = (u - cu) * kFlagW / kFlagH, dv = v - cv;
            return du * du + dv * dv < r * r;
        });
    }
    void Star(glm::vec3 c, float cu, float cv, float r) {
        // A five-pointed star: inside when the polar radius is below the star's outline at that angle.
        Fill(c, [&](float u, float v) {
            const float du = (u - cu) * kFlagW / kFlagH, dv = v - cv;
            // The angle is measured from straight up, as v grows downwards, so one tip points up.
            const float a = std::atan2(du, -dv);
            // Folds the angle into the offset from the nearest tip, between -36 and 36 degrees. At
            // 72 degrees (72 + 36) mod 72 - 36 gives 0, a tip; at 36 degrees it gives -36, the
            // notch between two tips.
            const float k = std::fmod(std::fabs(a) + 3.14159265f / 5.0f, 2.0f * 3.14159265f / 5.0f) -
                            3.14159265f / 5.0f;
            // The outline is 0.5 r + 0.22 r = 0.72 r at a tip and falls to about 0.51 r in a
            // notch, so r is larger than the star's real reach.
            const float outline = r * 0.5f / std::cos(k * 0.85f) * (1.0f - 0.5f * std::fabs(k) / 0.63f) + r * 0.22f;
            return std::sqrt(du * du + dv * dv) < outline;
        });
    }
};

const glm::vec3 kWhiteF{1.0f}, kRedF{0.85f, 0.12f, 0.16f}, kBlueF{0.0f, 0.22f, 0.6f}, kYellowF{1.0f, 0.84f, 0.0f},
    kGreenF{0.0f, 0.45f, 0.2f}, kBlackF{0.08f};

// Paints the flag for a language index. The case numbers must follow the order of the languages;
// an index without a case gets the default, a large star in the middle.
TexturePtr Flag(int language) {
    Canvas f;
    switch (language) {
        case 0:  // English: red cross on white over blue, with white-edged diagonals
            f.Rows({kBlueF});
            f.Fill(kWhiteF, [](float u, float v) {
                return std::fabs(v - u * kFlagH / kFlagW * 1.5f + 0.25f) < 0.12f ||
                       std::fabs(v + u * kFlagH / kFlagW * 1.5f - 1.25f) < 0.12f;
            });
            f.Fill(kWhiteF, [](float u, float v) { return std::fabs(u - 0.5f) < 0.11f || std::fabs(v - 0.5f) < 0.17f; });
            // Painted after the white cross and narrower than it, which leaves a white edge 2
            // pixels wide along the arms.
            f.Fill(kRedF, [](float u, float v) { return std::fabs(u - 0.5f) < 0.06f || std::fabs(v - 0.5f) < 0.1f; });
            break;
        case 1: f.Rows({kWhiteF, kBlueF, kRedF}); break;
        case 2: f.Columns({kBlueF, kWhiteF, kRedF}); break;
        case 3: f.Rows({kBlackF, kRedF, kYellowF}); break;
        // Yellow is listed twice to get a middle band of half the height between two quarters.
        case 4: f.Rows({kRedF, kYellowF, kYellowF, kRedF}); break;
        case 5:
            f.Columns({kGreenF, kRedF, kRedF});
            // The columns meet at a third of the width, pixel 16. The disc is centred at about
            // pixel 19 with a radius of 6.4, so it lies across that seam.
            f.Disc(kYellowF, 0.4f, 0.5f, 0.2f);
            break;
        case 6:  // Arabic: a white band on green
            f.Rows({kGreenF});
            f.Fill(kWhiteF, [](float u, float v) { return u > 0.2f && u < 0.8f && std::fabs(v - 0.45f) < 0.07f; });
            break;
        case 7:
            f.Rows({kWhiteF});
            f.Disc(kRedF, 0.5f, 0.5f, 0.3f);
            break;
        case 8:
            f.Rows({kWhiteF});
            f.Disc(kRedF, 0.5f, 0.5f, 0.26f);
            // Repaints part of the red disc. The radius must equal the disc's 0.26, or blue would
            // spill over its edge or leave a red rim. The second condition keeps what is below a
            // slanted line through the centre, which climbs towards the right.
            f.Fill(kBlueF, [](float u, float v) {
                const float du = (u - 0.5f) * kFlagW / kFlagH, dv = v - 0.5f;
                return du * du + dv * dv < 0.26f * 0.26f && dv + du * 0.4f > 0.0f;
            });
            break;
        case 9:
            f.Rows({kRedF});
            f.Star(kYellowF, 0.2f, 0.3f, 0.16f);
            break;
        default:
            f.Rows({kRedF});
            f.Star(kYellowF, 0.5f, 0.5f, 0.28f);
            break;
    }
    // The pixels were written directly into the texture's memory, so the texture has to be told
    // that they changed.
    f.tex->MarkDirty();
    return f.tex;
}

// ---------------------------------------------------------------- settings

constexpr glm::vec2 kPanel{440.0f, 640.0f};
constexpr float kRowHeight = 58.0f;
// Rows are placed from the panel's centre with y upwards, hence the half height as the starting
// point.
constexpr float kRowsTop = kPanel.y / 2.0f - look::kHeaderHeight - 40.0f;  // below the header band
constexpr glm::vec2 kValueButton{150.0f, 46.0f};

// Plain pointers to the widgets of one row, which live in the panel's tree; the row itself owns
// nothing and is dropped once the dialog is wired.
struct Row {
    Text* label = nullptr;
    Button* button = nullptr;
    Text* value = nullptr;
};

// Adds a caption on the left and a value button on the right; index 0 is the top row and each
// further one lies 58 lower. The caption spans x -207 to 23 and the button 53 to 203, inside the
// panel's 220 either way.
Row AddRow(GameObject* panel, int index, const char* name, const char* key, glm::vec4 color) {
    Row r;
    const float y = kRowsTop - index * kRowHeight;
    r.label = Label(panel, (std::string("Text") + name).c_str(), Tr(key), 19.0f, look::kWhite, {230.0f, 52.0f});
    Rt(r.label)->Place({0.5f, 0.5f}, {-92.0f, y}, {230.0f, 52.0f});
    r.label->alignH = TextAlignH::Left;
    r.button = AddButton(panel, (std::string("But") + name).c_str(), "", kValueButton, color, {128.0f, y}, 20.0f);
    // The button's own caption stays empty. The value is a separate label, so the language row can
    // give it other margins to make room for the flag.
    r.value = Label(r.button->gameObject(), "Value", "", 20.0f, look::kWhite, kValueButton);
    Rt(r.value)->Stretch(6.0f, 0.0f, 6.0f, 0.0f);
    return r;
}

// Builds the dialog's eight lines, seven of them through AddRow and the sensitivity line by hand,
// then connects the buttons and fills the component's fields. The component comes back through
// `out`.
GameObject* BuildSetting(GameObject* canvas, MessageSetting*& out) {
    Dialog d = MakeDialog(canvas, "MesSetting", kPanel, look::kHeaderBlue, Tr("menuSetting"));
    auto* s = d.root->AddComponent<MessageSetting>();
    s->textTitle = d.title;
    Button* close = AddCloseButton(d.panel, false);  // the dialog's own back-key rule
    close->onClick.AddListener(s, &MessageSetting::ButtonCloseMessage);
    FocusByKeys(d.root);

    Row lang = AddRow(d.panel, 0, "Language", "menuLanguage", look::kBlue);
    Image* flag = UiBuilder::AddImage("Flag", lang.button->gameObject(), {36.0f, 24.0f}, look::kWhite);
    Rt(flag)->Place({0.0f, 0.5f}, {12.0f, 0.0f}, {36.0f, 24.0f}, {0.0f, 0.5f});
    flag->raycastTarget = false;
    // The flag covers 12 to 48 from the button's left edge, so the text now starts at 50 instead
    // of 6.
    Rt(lang.value)->Stretch(50.0f, 0.0f, 6.0f, 0.0f);
    Row bg = AddRow(d.panel, 1, "VolumeBG", "menuBGMusic", look::kGreen);
    Row at = AddRow(d.panel, 2, "VolumeAT", "menuActionSound", look::kGreen);
    Row fx = AddRow(d.panel, 3, "ReducedEffect", "menuLevelEffect", look::kHeaderOrange);
    Row sky = AddRow(d.panel, 4, "SkyEffect", "menuSkyEffect", look::kGrey);
    sky.button->SetInteractable(false);  // shown, never changed
    // Sensitivity: a slider instead of a value button.
    const float ySens = kRowsTop - 5 * kRowHeight;
    Text* sensLabel = Label(d.panel, "TextSensitivity", Tr("menuSensitivity"), 19.0f, look::kWhite, {230.0f, 52.0f});
    Rt(sensLabel)->Place({0.5f, 0.5f}, {-92.0f, ySens}, {230.0f, 52.0f});
    sensLabel->alignH = TextAlignH::Left;
    Image* track = UiBuilder::AddPanel("SliderSensitivity", d.panel, {150.0f, 14.0f}, look::kRingBack, 7.0f);
    Rt(track)->Place({0.5f, 0.5f}, {128.0f, ySens}, {150.0f, 14.0f});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    Image* fill = UiBuilder::AddPanel("Fill", track->gameObject(), {10.0f, 10.0f}, look::kGold, 7.0f);
    Image* handle = UiBuilder::AddImage("Handle", track->gameObject(), {30.0f, 30.0f}, look::kWhite,
                                        SpriteFactory::Circle(64));
    slider->fillRect = Rt(fill);
    slider->handleRect = Rt(handle);
    slider->onValueChanged.AddListener(s, &MessageSetting::SliderSensitivity);
    Row enemy = AddRow(d.panel, 6, "CountryEnemy", "menuCompititor", look::kHeaderPink);
    enemy.label->fontSize = 17.0f;
    Row curved = AddRow(d.panel, 7, "CurvedWorld", "menuCurvedWorld", look::kBlue);

    // Index 8 is the first free line after rows 0 to 7; with 12 more it lies 8 * 58 + 12 = 476
    // below the first row. The two 196-wide buttons at -104 and 104 leave a gap of 12 between
    // them.
    const float yBottom = kRowsTop - 8 * kRowHeight - 12.0f;
    Button* privacy = AddButton(d.panel, "ButPrivacyPolicy", Tr("menuPrivacyPolicy"), {196.0f, 52.0f}, look::kSlate,
                                {-104.0f, yBottom}, 18.0f);
    Button* quit = AddButton(d.panel, "ButQuitGame", Tr("menuQuitGame"), {196.0f, 52.0f}, look::kRed,
                             {104.0f, yBottom}, 18.0f);

    // The sky row gets no listener, in keeping with its disabled button.
    lang.button->onClick.AddListener(s, &MessageSetting::ButtonLanguageClick);
    bg.button->onClick.AddListener(s, &MessageSetting::ButtonVolumeBGClick);
    at.button->onClick.AddListener(s, &MessageSetting::ButtonVolumeATClick);
    fx.button->onClick.AddListener(s, &MessageSetting::ButtonReducedEffects);
    enemy.button->onClick.AddListener(s, &MessageSetting::ButtonCountryEnemy);
    curved.button->onClick.AddListener(s, &MessageSetting::ButtonCurvedWorld);
    privacy->onClick.AddListener(s, &MessageSetting::ButtonPrivacyPolicy);
    quit->onClick.AddListener(s, &MessageSetting::ButtonQuitGame);

    s->valueLanguage = lang.value;
    s->iconFlag = flag;
    s->valueVolumeBG = bg.value;
    s->valueVolumeAT = at.value;
    s->valueReducedEffect = fx.value;
    s->valueSkyEffect = sky.value;
    s->valueCountryEnemy = enemy.value;
    s->valueCurvedWorld = curved.value;
    s->sliderSensitivity = slider;
    // The captions are handed over as well as the values, so the component can reach every text of
    // the dialog, for instance to write it in another language.
    s->textLanguage = lang.label;
    s->textBGMusic = bg.label;
    s->textAGMusic = at.label;
    s->textLevelEffect = fx.label;
    s->textSkyEffect = sky.label;
    s->textSensitivity = sensLabel;
    s->textCompetitor = enemy.label;
    s->textCurvedWorld = curved.label;
    s->textButtonPrivacyPolicy = ButtonLabel(privacy);
    s->textButtonQuitGame = ButtonLabel(quit);
    out = s;
    d.root->SetActive(false);
    return d.root;
}

// ---------------------------------------------------------------- language list

GameObject* BuildListLanguage(GameObject* canvas, MessageListLanguage*& out) {
    constexpr glm::vec2 size{360.0f, 700.0f};
    Dialog d = MakeDialog(canvas, "ListLanguageBox", size, look::kHeaderGreen, Tr("menuLanguage"), 0.35f);
    auto* list = d.root->AddComponent<MessageListLanguage>();
    list->textTitle = d.title;
    Button* close = AddCloseButton(d.panel, false);  // the list's own back-key rule
    close->onClick.AddListener(list, &MessageListLanguage::CloseListLanguage);
    FocusByKeys(d.root);

    // The content is 700 - 90 = 610 high. That holds eleven items of 50 with gaps of 6: 11 * 50 +
    // 10 * 6 = 610. More entries need smaller items or a taller dialog.
    RectTransform* content = UiBuilder::AddElement("Content", d.panel, {size.x - 40.0f, size.y - 90.0f});
    content->Place({0.5f, 1.0f}, {0.0f, -look::kHeaderHeight - 10.0f}, {size.x - 40.0f, size.y - 90.0f},
                   {0.5f, 1.0f});
    auto* stack = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    stack->spacing = 6.0f;
    // Only one item is built, with an empty name and a plain white picture. The list gets no
    // pointer to it, only its parent through contentList.
    Button* item = UiBuilder::AddButton("Item", content->gameObject(), "", {size.x - 40.0f, 50.0f}, look::kPanelInner,
                                        20.0f, 14.0f);
    // Tells the layout group the height to give the item; keep it equal to the height in the
    // item's size above.
    item->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 50.0f;
    Image* avatar = UiBuilder::AddImage("Avatar", item->gameObject(), {42.0f, 28.0f}, look::kWhite);
    Rt(avatar)->Place({0.0f, 0.5f}, {16.0f, 0.0f}, {42.0f, 28.0f}, {0.0f, 0.5f});
    avatar->raycastTarget = false;
    Text* name = Label(item->gameObject(), "Name", "", 22.0f, look::kWhite, {220.0f, 50.0f});
    Rt(name)->Place({0.0f, 0.5f}, {76.0f, 0.0f}, {220.0f, 50.0f}, {0.0f, 0.5f});
    name->alignH = TextAlignH::Left;
    // The component sits on the item itself, so a click goes to the ButtonLanguage of the item
    // that was pressed.
    auto* pick = item->gameObject()->AddComponent<ButtonLanguage>();
    item->onClick.AddListener(pick, &ButtonLanguage::ClickButton);
    list->contentList = content->gameObject();
    out = list;
    d.root->SetActive(false);
    return d.root;
}

}  // namespace

// Position i of the result is the flag of language i. Every call paints new textures, so keep the
// result instead of calling again for each use.
std::vector<TexturePtr> PaintLanguageFlags() {
    std::vector<TexturePtr> flags;
    for (int i = 0; i < AllLanguages::kLanguageCount; ++i) flags.push_back(Flag(i));
    return flags;
}

// Without a canvas nothing is built or registered. Without a page both dialogs are still built and
// linked, but the page's fields are not set.
void BuildSettingsDialogs(GameObject* canvas, PageMainGame* page, GameObject* pauseBox) {
    if (!canvas) return;
    MessageSetting* setting = nullptr;
    GameObject* settingBox = BuildSetting(canvas, setting);
    MessageListLanguage* list = nullptr;
    GameObject* listBox = BuildListLanguage(canvas, list);
    // The links can only be made here, after both dialogs exist.
    setting->listLanguages = listBox;
    list->settingBox = settingBox;
    list->pauseBox = pauseBox;
    MessageSetting::RegisterOperations();
    if (page) {
        page->mesSetting = settingBox;
        page->listLanguageBox = listBox;
    }
}

}  // namespace rl::content::dialogs
