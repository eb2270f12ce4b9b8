// Pictures of a run for looking at the runner and its camera: boots the game in a window (use
// SDL_VIDEODRIVER=offscreen without a display), presses play, steers the runner through the three
// lanes, a jump and a roll, and writes PREFIX_<moment>.png at each step.
//   runner_shots [PREFIX]   (default /tmp/runner)
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/embedded_server.h"
#include "app/game.h"
#include "core/modules.h"
#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/core/world.h"
#include "platform/input/clickable.h"
#include "platform/render/screenshot.h"
#include "runner/hero_controller.h"

using namespace rl;

namespace {

// Boots the game, walks it from the menu into a run by script and saves a picture at chosen
// moments. Everything advances through engine.Step(): the helpers in main step for a time, step
// until a condition holds, or step once for a picture. A picture is requested by putting its name
// in pending; the afterFrame hook sees it, captures the screen and clears it. Button presses go
// through Click, which looks an object up by path and triggers its first Clickable, giving false
// if either is absent.
bool Click(const char* path) {
    GameObject* g = World::Get().FindPath(path);
    if (!g) return false;
    for (size_t i = 0; i < g->componentCount(); ++i)
        if (auto* c = dynamic_cast<Clickable*>(g->component(i))) {
            std::string why;
            return c->ScriptClick(why);
        }
    return false;
}

// Looks the hero up anew on each call, so it follows whatever Modules::mainCharacter holds at that
// moment. Null when there is no character or it has no HeroController.
HeroController* Hero() {
    GameObject* g = Modules::mainCharacter.get();
    return g ? g->GetComponent<HeroController>() : nullptr;
}

}  // namespace

// Gives 1 when the engine, the menu, the play button or the run does not come up. A picture that
// cannot be written is only reported on stderr and does not change the result.
int main(int argc, char** argv) {
    const std::string prefix = argc > 1 ? argv[1] : "/tmp/runner";
    // A writable array, because mkdtemp replaces the XXXXXX in place with a unique suffix. Each
    // run thus starts with an empty data directory.
    char dataDir[] = "/tmp/rushline-shots-XXXXXX";
    if (!mkdtemp(dataDir)) return 1;
    Application::SetPersistentDataPath(dataDir);
    EmbeddedServer::Configure("", true);
    Game::InstallServices();
    EngineConfig config;
    config.fixedTimeStep = true;
    Engine engine(config);
    if (!engine.Start() || !Game::Boot()) {
        std::fprintf(stderr, "runner_shots: no window or no game\n");
        return 1;
    }
    std::string pending;
    engine.afterFrame = [&] {
        if (pending.empty()) return;
        std::string why;
        const std::string file = prefix + "_" + pending + ".png";
        if (Screenshot::CaptureScreen(file, why))
            std::printf("%s\n", file.c_str());
        else
            std::fprintf(stderr, "runner_shots: %s: %s\n", file.c_str(), why.c_str());
        // Cleared after a failed capture too, so a picture is tried once and not again on every
        // later frame.
        pending.clear();
    };
    // Counts time by the engine's frame time rather than by a clock. It stops early with false
    // when the engine refuses to step.
    const auto wait = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += static_cast<float>(engine.frameTime()))
            if (!engine.Step()) return false;
        return true;
    };
    const auto until = [&](const std::function<bool()>& done, float limit) {
        for (float t = 0.0f; t < limit; t += static_cast<float>(engine.frameTime())) {
            if (done()) return true;
            if (!engine.Step()) return false;
        }
        // The loop checks before each step, so this last check covers the frame stepped just
        // before the limit ran out.
        return done();
    };
    const auto shot = [&](const char* name) {
        pending = name;
        // One step is enough: the hook runs in that frame and empties pending before the next
        // request.
        engine.Step();
    };

    if (!until(
            [] {
                return Modules::statusGame == StatusGame::menu && Hero() && World::Get().FindPath("CanvasMain/ButPlay");
            },
            20.0f)) {
        std::fprintf(stderr, "runner_shots: the menu never came\n");
        return 1;
    }
    Modules::gameGuide = "NO";  // a normal run, with obstacles
    wait(1.5f);
    shot("menu");
    // The other poses, held in the menu view (menu layer hidden), each clip stopped part-way.
    HeroController* h = Hero();
    GameObject* menuLayer = World::Get().FindPath("CanvasMain/UIMenu");
    if (menuLayer) menuLayer->SetActive(false);
    const struct {
        const char* name;
        AnimationClipPtr clip;
        float at;  // of the clip's length
    } poses[] = {{"pose_skis", h->aniRunSkis, 0.25f},         {"pose_rocket", h->aniRunRocket, 0.25f},
                 {"pose_cable", h->aniRunCable, 0.25f},       {"pose_wall", h->aniLeftSkisWall, 0.5f},
                 {"pose_fall", h->aniFallNormal, 0.5f},       {"pose_balloon", h->aniDriver, 0.25f},
                 {"pose_diefront", h->aniDieFront, 0.97f},    {"pose_diescene", h->aniDieBackScene, 0.6f},
                 {"pose_diecatch", h->aniDieCatch, 0.97f},    {"pose_lookback", h->aniSideLeft, 0.5f},
                 {"pose_flip", h->aniJumpPower.front(), 0.3f}};
    for (const auto& p : poses) {
        h->CallAniMenu(p.clip, 0.0f, false);
        // Set after CallAniMenu has put the player on this clip. The fraction is turned into
        // seconds, so 0.25 of a 2 s clip means 0.5 s.
        h->aniHero->SetTime(p.clip->length() * p.at);
        wait(0.3f);
        shot(p.name);
    }
    if (menuLayer) menuLayer->SetActive(true);
    // Puts the menu pose back before play is pressed, so the run does not start from the last held
    // pose.
    h->CallAniMenu(h->aniActionMenu, 1.0f, true);
    if (!Click("CanvasMain/ButPlay")) {
        std::fprintf(stderr, "runner_shots: no play button to press\n");
        return 1;
    }
    if (!until([] { return Modules::statusGame == StatusGame::play; }, 10.0f)) {
        std::fprintf(stderr, "runner_shots: the run never started\n");
        return 1;
    }
    wait(1.0f);
    shot("middle");
    Hero()->MoveLeft();
    // Shorter than a lane change, so the picture catches the runner between two lanes.
    wait(0.08f);
    shot("changing");
    wait(0.6f);
    shot("left");
    Hero()->MoveUp();
    wait(0.3f);
    shot("jump");
    wait(0.8f);
    // The runner stands in the left lane, so reaching the right one takes two moves: -1 to 0, then
    // 0 to 1.
    Hero()->MoveRight();
    Hero()->MoveRight(true);
    wait(0.6f);
    shot("right");
    Hero()->MoveDown();
    // Early enough that the roll is still going on when the picture is taken.
    wait(0.2f);
    shot("roll");
    wait(0.5f);
    // Lanes run from -1 to 1, so 99 can only mean that there was no hero to ask.
    std::printf("status %d lane %d\n", static_cast<int>(Modules::statusGame), Hero() ? Hero()->GetNumberLaneOld() : 99);

    std::printf("status %d lane %d\n", static_cast<int>(Modules::statusGame), Hero() ? Hero()->GetNumberLaneOld() : 99);
    return 0;
}
