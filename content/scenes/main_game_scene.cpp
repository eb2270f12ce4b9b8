/*
 * Builds the main scene in one call: the global light, fog and bend first, then the world objects,
 * the camera with its components, and last the page's UI, dialogs and props. The render settings
 * lead because later steps read them back. One camera object carries the track, follow, fog and
 * page components, and the page pointer is then handed to the UI builders. Each step uses objects
 * made by earlier ones, so a step can move up only if what it reads already exists.
 */
#include "content/scenes/main_game_scene.h"

#include "ads/change_banner_orientation.h"
#include "content/dialogs/free_rewards_dialogs.h"
#include "content/dialogs/high_score_page.h"
#include "content/dialogs/in_run_dialogs.h"
#include "content/dialogs/leaderboards_page.h"
#include "content/dialogs/missions_dialogs.h"
#include "content/dialogs/mystery_box_page.h"
#include "content/dialogs/settings_dialog.h"
#include "content/dialogs/race_dialogs.h"
#include "content/dialogs/social_dialogs.h"
#include "content/scenes/camera_animator.h"
#include "content/scenes/city_skyline.h"
#include "content/scenes/curtain.h"
#include "content/scenes/kept_objects.h"
#include "content/scenes/scene_tuning.h"
#include "content/ui/hero_page.h"
#include "content/ui/main_canvas.h"
#include "content/ui/main_page_props.h"
#include "content/ui/shop_page.h"
#include "core/check_active_main.h"
#include "core/modules.h"
#include "frontend/page_main_game.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/render/camera.h"
#include "platform/render/curved_world.h"
#include "platform/render/render_settings.h"
#include "platform/render/mesh_renderer.h"
#include "runner/camera_controller.h"
#include "track/change_height_fog.h"
#include "track/curved_controller.h"
#include "track/rotate_sky_box.h"
#include "track/terrain_controller.h"

namespace rl::content::scenes {
namespace {

// These settings are global and outlive a scene, so both groups are reset before they are
// assigned: a field not set here gets its reset value, not whatever was left in it before.
void SetUpLook() {
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogColor = kFogColor;
    RenderSettings::fogStartDistance = kFogStart;
    RenderSettings::fogEndDistance = kFogEnd;
    RenderSettings::sunDirection = kSunDirection;
    RenderSettings::sunColor = kSunColor;
    RenderSettings::ambientLight = kAmbient;
    RenderSettings::skybox = RenderSettings::CreateDefaultSky();

    CurvedWorld::Reset();
    // The bend values below are assigned either way, so this flag alone switches the bending on or
    // off.
    CurvedWorld::enabled = Modules::curvedWorld != 0;
    CurvedWorld::xBias = CurvedWorld::yBias = kBendBias;
    CurvedWorld::xBend = kXBend;
    CurvedWorld::yBend = kYBend;
}

// The bend wanders while playing, the sky turns; both live on the environment object.
void AddWorldMotion(GameObject* environment) {
    // The bounds let xBend change sign, so the lean can go either way, but keep yBend between -1.0
    // and -0.25, so the track goes on dropping away. The starting values, -0.35 and -0.7, lie
    // inside them.
    auto* bend = environment->AddComponent<CurvedController>();
    bend->minXBend = kMinXBend;
    bend->maxXBend = kMaxXBend;
    bend->minYBend = kMinYBend;
    bend->maxYBend = kMaxYBend;
    bend->minXBias = bend->minYBias = kMinBias;
    bend->maxXBias = bend->maxYBias = kMaxBias;
    bend->speedXBend = bend->speedYBend = {-kBendStep, kBendStep};
    bend->speedXBias = bend->speedYBias = {-kBiasStep, kBiasStep};

    auto* sky = environment->AddComponent<RotateSkyBox>();
    // Needs SetUpLook to have run, since this takes the very sky material created there.
    sky->myMatSky = RenderSettings::skybox;
    sky->speed = kSkySpeed;
}

}  // namespace

void BuildMainGameScene() {
    SetUpLook();
    EnsureKeptObjects();

    // The page's 3D container first, so the pool shows with it.
    GameObject* containMainGame = GameObject::Create("ContainMainGame");
    containMainGame->AddComponent<CheckActiveMain>();
    // A window turned between landscape and portrait gets its banners laid out anew.
    GameObject::Create("BannerOrientation")->AddComponent<ChangeBannerOrientation>();

    GameObject* environment = GameObject::Create("Environment");
    GameObject* fakeCity = BuildCitySkyline(environment);
    AddWorldMotion(environment);

    GameObject* rig = GameObject::Create("ParentCam");
    GameObject* camObj = GameObject::Create("MainCamera", rig);
    camObj->tag = "MainCamera";
    camObj->transform().localPosition = kMenuPoint;
    auto* cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = kCameraFov;
    // The far plane has to stay beyond the skyline, whose tuning values put its far side at about
    // 215 + 30 = 245 units, well past the fog's end at 130.
    cam->farClipPlane = kCameraFar;
    cam->backgroundColor = kFogColor;
    // Clears the UI layer's bit and keeps the rest, so this camera draws every layer but that one.
    cam->cullingMask = ~(1u << Layers::NameToLayer("UI"));

    auto* animator = camObj->AddComponent<Animator>();
    animator->SetController(BuildCameraAnimator());

    auto* track = camObj->AddComponent<TerrainController>();
    ConfigureTrack(*track);

    auto* follow = camObj->AddComponent<CameraController>();
    follow->originPoint = kRunPoint;
    follow->originAngle = kRunAngle;

    // On the page's object, so setting up the menu can reset it ("ResetValue").
    auto* fog = camObj->AddComponent<ChangeHeightFog>();
    fog->fogOrigin = {kFogStart, kFogEnd};
    // Without a renderer in the skyline both fields keep their defaults. The material is the
    // shared one, and colorOrigin holds its colour as it is at build time.
    if (auto* city = fakeCity->GetComponentInChildren<MeshRenderer>()) {
        fog->matBGFakeCity = city->sharedMaterial();
        fog->colorOrigin = city->sharedMaterial()->color();
    }

    auto* page = camObj->AddComponent<PageMainGame>();
    page->containMainGame = containMainGame;
    page->parentCam = rig;
    page->panelFakeCity = fakeCity;
    const ui::MainCanvas canvas = ui::BuildMainCanvas(page);
    const dialogs::InRunDialogs inRun = dialogs::BuildInRunDialogs(canvas.root.get());
    dialogs::WireInRunDialogs(page, inRun);
    // Takes the pause dialog, so the in-run dialogs have to be built before this.
    dialogs::BuildSettingsDialogs(canvas.root.get(), page, inRun.pause.get());
    dialogs::BuildFreeRewardsDialogs(canvas.root.get(), page);
    dialogs::BuildMissionsDialogs(canvas.root.get(), page);
    dialogs::BuildHighScorePage(page);
    ui::BuildShopPage(page);
    ui::BuildHeroPage(page);
    dialogs::BuildMysteryBoxPage(page);
    dialogs::BuildLeaderboardsPage(page);
    dialogs::BuildSocialDialogs(canvas.root.get(), page);  // after the page: the friends list template
    // containUIPlay is not assigned in this function, so the page must have received it from a
    // builder above before it is read here.
    dialogs::BuildRaceDialogs(canvas.root.get(), page->containUIPlay.get(), page);
    ui::BuildMainPageProps(page);
    BuildOpeningCurtain();  // the loading screen left the screen shut
}

}  // namespace rl::content::scenes
