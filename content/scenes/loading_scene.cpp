/*
 * Assembles the start screen and wires up the objects that do the loading. Saved progress comes
 * first, then the kept roots are reused or created still empty, then the camera and canvas are
 * built, and finally the loader receives the bar, the curtain and the pools. The heavy filling
 * does not happen here: LoadingIntro does it over the following frames and then starts
 * LoadController. Null pointers passed to the intro tell it which parts already exist.
 */
#include "content/scenes/loading_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "ads/check_back_key_ads.h"
#include "content/scenes/curtain.h"
#include "content/scenes/kept_objects.h"
#include "content/scenes/loading_intro.h"
#include "content/scenes/scene_names.h"
#include "content/scenes/scene_tuning.h"
#include "core/list_resources_game.h"
#include "core/load_controller.h"
#include "core/load_data_game.h"
#include "core/modules.h"
#include "frontend/main_page_texts.h"
#include "localization/localized_text.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gradient.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/shadow.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "track/create_pool_terrains.h"

namespace rl::content::scenes {
namespace {

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kRim{0.10f, 0.04f, 0.20f, 0.95f};
constexpr glm::vec4 kTitleTop{1.0f, 0.96f, 0.45f, 1.0f};
constexpr glm::vec4 kTitleBottom{1.0f, 0.52f, 0.08f, 1.0f};
constexpr glm::vec4 kTitleDepth{0.55f, 0.12f, 0.05f, 1.0f};
constexpr glm::vec4 kRibbon{0.9f, 0.2f, 0.32f, 1.0f};

// Meant for components on UI objects only: callers use the result without a null check.
RectTransform* Rt(Component* c) {
    return c->gameObject()->GetComponent<RectTransform>();
}

void BuildBackdrop(GameObject* canvas) {
    Image* sky = UiBuilder::AddImage("Background", canvas, {10.0f, 10.0f}, kWhite,
                                     SpriteFactory::VerticalRamp(kLoadingSkyTop, kLoadingSkyBottom, 128));
    sky->raycastTarget = false;
    Rt(sky)->Stretch();

    Image* sun = UiBuilder::AddImage("Sun", canvas, {230.0f, 230.0f}, kLoadingSun, SpriteFactory::Circle(256));
    Rt(sun)->Place({0.5f, 0.0f}, {70.0f, 330.0f}, {230.0f, 230.0f});
    sun->raycastTarget = false;

    // Three rows of towers, the far ones lighter, lit windows on the near ones. The first block
    // spans the 480-unit reference width (all a portrait screen shows); more towers follow on both
    // sides out past the edges of the widest canvas this screen gives, upright or turned.
    GameObject* city = UiBuilder::AddElement("City", canvas, {10.0f, 10.0f})->gameObject();
    RectTransform* cityRt = city->GetComponent<RectTransform>();
    // Stretches the strip along the canvas bottom: full width through the anchors, 420 units high,
    // growing upwards from its bottom pivot.
    cityRt->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    cityRt->pivot = {0.5f, 0.0f};
    cityRt->sizeDelta = {0.0f, 420.0f};
    cityRt->anchoredPosition = {0.0f, 0.0f};
    // Two generators keep the middle block independent of the screen. How many side towers are
    // needed varies with the canvas width, and drawing them from the first generator would change
    // the later rows of the block.
    auto rnd = SceneryRandom(20240611u);
    auto more = SceneryRandom(20240612u);
    // The least height per row, far to near. A draw of 0.5 adds 60, so a far tower is then 270
    // high and a near one 155.
    const float baseHeight[3] = {210.0f, 150.0f, 95.0f};
    // x: the tower's left edge from the canvas centre.
    auto addTower = [&](int row, float x, float w, float h, auto& rand) {
        Image* tower = UiBuilder::AddImage("Tower", city, {w, h}, kLoadingCity[row]);
        tower->raycastTarget = false;
        Rt(tower)->Place({0.5f, 0.0f}, {x, 80.0f}, {w, h}, {0.0f, 0.0f});
        // Only the nearest row goes on to windows, so the other two rows use no random draws for
        // them.
        if (row != 2) return;
        // Walks a grid of possible windows from the top down and lights roughly a third. A tower
        // 50 wide and 100 high has columns at 8, 24 and 40 and rows at 78, 52 and 26, so nine
        // places. The limits keep the windows off the tower's edges and its foot.
        for (float wy = h - 22.0f; wy > 18.0f; wy -= 26.0f)
            for (float wx = 8.0f; wx + 8.0f < w; wx += 16.0f)
                if (rand() < 0.35f) {
                    Image* window = UiBuilder::AddImage("Window", tower->gameObject(), {7.0f, 10.0f}, kLoadingWindow);
                    window->raycastTarget = false;
                    Rt(window)->Place({0.0f, 0.0f}, {wx, wy}, {7.0f, 10.0f}, {0.0f, 0.0f});
                }
    };
    // Reaches 20 units past each side of the 480-unit reference width, so the block's ends lie
    // outside a portrait view.
    constexpr float kBlockLeft = -260.0f, kBlockRight = 260.0f;
    float rowEnd[3] = {};
    for (int row = 0; row < 3; ++row) {
        float x = kBlockLeft;
        while (x < kBlockRight) {
            const float w = 34.0f + 40.0f * rnd();
            const float h = baseHeight[row] + 120.0f * rnd();
            addTower(row, x, w, h, rnd);
            x += w + 4.0f + 10.0f * rnd();
        }
        // The last tower usually runs past the block's right edge. Keeping the position after it
        // and its gap lets the side towers continue without overlapping it.
        rowEnd[row] = x;
    }
    const Canvas* screen = canvas->GetComponent<Canvas>();
    const glm::vec2 pixels{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Takes the wider of the canvas as it is now and as it would be with the screen turned, since
    // the towers are built only once. If both scales were 2.25 on a 1080 by 2400 screen, the
    // widths would be 480 and about 1067, giving a half span of about 553.
    const float widest = std::max(pixels.x / Canvas::ComputeScale(*screen, pixels),
                                  pixels.y / Canvas::ComputeScale(*screen, {pixels.y, pixels.x}));
    const float halfSpan = widest * 0.5f + 20.0f;
    // On a canvas 480 units wide in both cases the half span is 260, which the middle block
    // already covers, so neither side loop adds a tower.
    for (int row = 0; row < 3; ++row) {
        for (float x = rowEnd[row]; x < halfSpan;) {
            const float w = 34.0f + 40.0f * more();
            const float h = baseHeight[row] + 120.0f * more();
            addTower(row, x, w, h, more);
            x += w + 4.0f + 10.0f * more();
        }
        // Leftwards: `right` is the next tower's right edge.
        for (float right = kBlockLeft - 4.0f - 10.0f * more(); right > -halfSpan;) {
            const float w = 34.0f + 40.0f * more();
            const float h = baseHeight[row] + 120.0f * more();
            // addTower expects a left edge, so the width is taken off the right edge first.
            addTower(row, right - w, w, h, more);
            right -= w + 4.0f + 10.0f * more();
        }
    }
    // The strip is 84 units high while the towers stand at 80, so the 4-unit overlap leaves no gap
    // under their feet.
    Image* ground = UiBuilder::AddImage("Ground", city, {10.0f, 84.0f}, kLoadingCity[2]);
    ground->raycastTarget = false;
    Rt(ground)->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    Rt(ground)->pivot = {0.5f, 0.0f};
    Rt(ground)->sizeDelta = {0.0f, 84.0f};
    Rt(ground)->anchoredPosition = {0.0f, 0.0f};
}

void BuildTitle(GameObject* canvas) {
    RectTransform* box = UiBuilder::AddElement("Title", canvas, {460.0f, 130.0f});
    box->Place({0.5f, 1.0f}, {0.0f, -190.0f}, {460.0f, 130.0f});
    // The tilt is set on the box, so both copies of the title and the ribbon turn together as its
    // children.
    box->transform().SetLocalEulerAngles({0.0f, 0.0f, 4.0f});
    // The title is made twice: this dark copy sits 7 units lower and gives the letters depth, and
    // the bright copy is added after it to lie on top. Text, font size and box must match in both
    // or the edge no longer lines up.
    Text* depth =
        UiBuilder::AddLabel("TitleDepth", box->gameObject(), "Rushline", 92.0f, {460.0f, 130.0f}, kTitleDepth);
    Rt(depth)->anchoredPosition = {0.0f, -7.0f};
    depth->gameObject()->AddComponent<Outline>()->effectColor = kTitleDepth;
    Text* title = UiBuilder::AddLabel("TextTitle", box->gameObject(), "Rushline", 92.0f, {460.0f, 130.0f}, kWhite);
    title->gameObject()->AddComponent<Gradient>()->SetColors(kTitleTop, kTitleBottom);
    auto* rim = title->gameObject()->AddComponent<Outline>();
    rim->effectColor = kRim;
    rim->effectDistance = {2.5f, 2.5f};
    Image* ribbon = UiBuilder::AddPanel("Ribbon", box->gameObject(), {250.0f, 30.0f}, kRibbon, 15.0f);
    Rt(ribbon)->Place({0.5f, 0.0f}, {0.0f, -14.0f}, {250.0f, 30.0f});
    Text* tagline = UiBuilder::AddLabel("Tagline", ribbon->gameObject(),
                                        std::string(MainPageTexts::Get("menuTagline")), 18.0f, {240.0f, 28.0f}, kWhite);
    Rt(tagline)->Stretch();
    // The label already has its text from the same key; a change of key has to be made in both
    // places.
    tagline->gameObject()->AddComponent<LocalizedText>()->key = "menuTagline";
}

// The bar's back and its fill; returns the fill.
Image* BuildProgressBar(GameObject* canvas, Text*& waitLabel) {
    // Corners small enough that the square ends of the inset fill stay inside them.
    Image* back = UiBuilder::AddPanel("ProgressBar", canvas, kBarSize, kBarBack, kBarInset + 3.0f);
    Rt(back)->Place({0.5f, 0.0f}, {0.0f, kBarY}, kBarSize);
    back->gameObject()->AddComponent<Outline>()->effectColor = {1.0f, 1.0f, 1.0f, 0.35f};
    // The inset is taken off both ends of each axis, so the fill leaves an even border of the back
    // visible all round.
    const glm::vec2 inner = kBarSize - glm::vec2(2.0f * kBarInset);
    Image* fill = UiBuilder::AddImage("ImgProgress", back->gameObject(), inner, kBarStart);
    // Progress is shown by the filled fraction, from the left, and not by resizing the image. It
    // starts at 0, an empty bar, and the loader later receives this image as imgProgress.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::kOriginLeft;
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;

    // Passed back through the reference parameter and left blank here; BuildLoadingScene decides
    // where its text comes from.
    waitLabel = UiBuilder::AddLabel("TextWaitAMoment", canvas, "", 24.0f, {400.0f, 36.0f}, kWhite);
    Rt(waitLabel)->Place({0.5f, 0.0f}, {0.0f, kBarY + 42.0f}, {400.0f, 36.0f});
    auto* outline = waitLabel->gameObject()->AddComponent<Outline>();
    outline->effectColor = kRim;
    outline->effectDistance = {1.5f, 1.5f};
    waitLabel->gameObject()->AddComponent<Shadow>()->effectColor = {0.0f, 0.0f, 0.05f, 0.4f};
    return fill;
}

}  // namespace

void BuildLoadingScene() {
    RenderSettings::Reset();
    RenderSettings::fog = false;

    // The saved progress first: everything after it reads the loaded values.
    GameObject* loadData = GameObject::Create("LoadData");
    auto* loadDataGame = loadData->AddComponent<LoadDataGame>();

    // Set only when the list is made here. Null means one was kept from an earlier visit, and the
    // label and the intro below depend on that difference.
    ListResourcesGame* resources = Modules::listResources ? nullptr : BuildListResources();
    // Kept inactive until LoadingIntro has filled in the clips and switches it on.
    if (resources) resources->gameObject()->SetActive(false);
    loadDataGame->listResources = resources ? resources->gameObject() : Modules::listResources.get();

    GameObject* poolTerrains = Modules::poolTerrains ? Modules::poolTerrains.get() : BuildPoolTerrains();
    GameObject* poolOthers = Modules::poolOthers ? Modules::poolOthers.get() : BuildPoolOthers();

    GameObject* camObj = GameObject::Create("MainCamera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    // Matches the lower end of the sky ramp, so an area the backdrop leaves open would not stand
    // out.
    cam->backgroundColor = kLoadingSkyBottom;

    Canvas* canvas = Canvas::Create("CanvasLoading");
    GameObject* ui = canvas->gameObject();
    BuildBackdrop(ui);
    BuildTitle(ui);
    Text* waitLabel = nullptr;
    Image* bar = BuildProgressBar(ui, waitLabel);
    // Added after the other canvas elements so that it covers them when it shuts.
    GameObject* curtain = BuildClosingCurtain(ui);
    // A new list is given the label to write to. With a kept list the text is set directly from
    // the current language index.
    if (resources)
        resources->textWaitAMoment = waitLabel;
    else
        waitLabel->SetText(ListResourcesGame::WaitMomentText(Modules::indexLanguage));

    // The back key while loading leaves the game (after the display network's back-key advert, if any).
    GameObject::Create("BackKeyAds")->AddComponent<CheckBackKeyAds>();

    // The loader only gets its references here. Its CallStart comes from the intro on the same
    // object, after the track templates and heroes exist.
    GameObject* loaderObj = GameObject::Create("Loader");
    auto* loader = loaderObj->AddComponent<LoadController>();
    loader->nameSceneLoad = std::string(kMainGameScene);
    loader->poolTerrains = poolTerrains;
    loader->poolOthers = poolOthers;
    loader->imgProgress = bar;
    loader->colorStart = kBarStart;
    loader->colorEnd = kBarEnd;
    loader->effectPanel = curtain;
    auto* intro = loaderObj->AddComponent<LoadingIntro>();
    intro->loader = loader;
    intro->listResources = resources;
    // A pool kept from an earlier visit already has its templates.
    const bool filled = poolTerrains->GetComponent<CreatePoolTerrains>() &&
                        !poolTerrains->GetComponent<CreatePoolTerrains>()->listTypeTerrain.empty();
    // Left unset for a filled pool: FillPoolTerrains then receives null and returns, so the kept
    // templates are not built a second time.
    if (!filled) intro->poolTerrains = poolTerrains;
}

}  // namespace rl::content::scenes
