// Desktop controls: game-controller buttons and sticks become the game's keys (one push, one
// move), real SDL controllers (virtual ones here) are opened, played and closed as they come and
// go, the keys a pad sends start a run from the menu, and the window's remembered size and
// fullscreen state survive damage.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/sdl_gamepads.h"
#include "platform/app/window_state.h"
#include "platform/input/gamepad_mapper.h"
#include "platform/input/input.h"

namespace rl {
namespace {

using Events = std::vector<PadKeyEvent>;
// Shorthand for expected events: true is a key going down, false a key coming up.
constexpr PadKeyEvent Down(KeyCode k) { return {k, true}; }
constexpr PadKeyEvent Up(KeyCode k) { return {k, false}; }

TEST(GamepadMapper, EachButtonPressIsOneKeyPressAndRelease) {
    const struct {
        PadButton button;
        KeyCode key;
    } cases[] = {
        {PadButton::DpadLeft, KeyCode::LeftArrow}, {PadButton::DpadRight, KeyCode::RightArrow},
        {PadButton::DpadUp, KeyCode::UpArrow},     {PadButton::DpadDown, KeyCode::DownArrow},
        {PadButton::South, KeyCode::Space},        {PadButton::East, KeyCode::Escape},
        {PadButton::Start, KeyCode::Escape},       {PadButton::West, KeyCode::Return},
        {PadButton::North, KeyCode::None},         {PadButton::Back, KeyCode::None},
        {PadButton::Guide, KeyCode::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        // A fresh mapper for each button: East and Start share Escape, so a key still held from
        // another case would swallow the press.
        GamepadMapper m;
        // A button without a key expects empty lists for both the press and the release.
        const Events press = c.key == KeyCode::None ? Events{} : Events{Down(c.key)};
        const Events release = c.key == KeyCode::None ? Events{} : Events{Up(c.key)};
        EXPECT_EQ(m.Button(0, c.button, true), press);
        EXPECT_EQ(m.Button(0, c.button, true), Events{}) << "a repeated report presses nothing";
        EXPECT_EQ(m.Button(0, c.button, false), release);
        // A second release is ignored like a second press, because events come from changes of
        // state and not from reports.
        EXPECT_EQ(m.Button(0, c.button, false), Events{});
    }
}

// Pressing and releasing use two different lines. The steps place the press line between 0.45 and
// 0.55 of full travel and the release line between 0.2 and 0.31, so a stick wobbling between them
// neither lets go nor presses again. With a single line, one shaky push would count as several
// moves.
TEST(GamepadMapper, StickHasADeadZoneHysteresisAndOneDirectionAtATime) {
    using A = PadAxis;
    constexpr int kFull = 32767;
    // Turns a share of full travel into a raw axis value, dropping the fraction: 0.55 gives 18021.
    const auto at = [](float f) { return static_cast<int>(f * 32767.0f); };
    struct Step {
        A axis;
        int value;
        Events expect;
    };
    // Steps within a case build on each other. In the held-direction case the stick holds left at
    // -0.7 and y going to -0.9 sends nothing; once x falls back to -0.1, left is released and up
    // pressed in the same report, which works only because the last y value was remembered. When
    // one report changes direction, the release comes before the press.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"inside the dead zone nothing moves", {{A::LeftX, at(0.45f), {}}, {A::LeftY, at(-0.45f), {}}}},
        {"one push wobbling above the release line is one move",
         {{A::LeftX, at(0.55f), {Down(KeyCode::RightArrow)}},
          {A::LeftX, at(0.35f), {}},
          {A::LeftX, at(0.9f), {}},
          {A::LeftX, at(0.31f), {}},
          {A::LeftX, at(0.2f), {Up(KeyCode::RightArrow)}},
          {A::LeftX, at(0.45f), {}}}},
        {"up is negative y, down positive",
         {{A::LeftY, -kFull, {Down(KeyCode::UpArrow)}},
          {A::LeftY, 0, {Up(KeyCode::UpArrow)}},
          {A::LeftY, kFull, {Down(KeyCode::DownArrow)}}}},
        {"a diagonal push takes the stronger axis only",
         {{A::LeftX, at(-0.6f), {Down(KeyCode::LeftArrow)}}, {A::LeftY, at(-0.55f), {}}}},
        {"two leaning axes stay still until one passes the press line",
         {{A::LeftY, at(0.45f), {}}, {A::LeftX, at(0.45f), {}}, {A::LeftY, at(0.6f), {Down(KeyCode::DownArrow)}},
          {A::LeftX, at(0.8f), {}}}},
        {"the held direction keeps the stick while the other axis grows",
         {{A::LeftX, at(-0.7f), {Down(KeyCode::LeftArrow)}},
          {A::LeftY, at(-0.9f), {}},
          {A::LeftX, at(-0.1f), {Up(KeyCode::LeftArrow), Down(KeyCode::UpArrow)}}}},
        {"a flick across the middle in one report turns straight round",
         {{A::LeftX, -kFull, {Down(KeyCode::LeftArrow)}},
          {A::LeftX, kFull, {Up(KeyCode::LeftArrow), Down(KeyCode::RightArrow)}}}},
        {"the lowest value is full left, not beyond", {{A::LeftX, -32768, {Down(KeyCode::LeftArrow)}}}},
        {"the right stick and triggers do nothing", {{A::Other, kFull, {}}, {A::Other, -kFull, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One mapper per case, kept through its steps, since hysteresis depends on what came
        // before.
        GamepadMapper m;
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(m.Axis(7, c.steps[i].axis, c.steps[i].value), c.steps[i].expect) << "step " << i;
    }
}

// The left arrow is held by three sources: pad 1's d-pad, pad 1's stick and pad 2's d-pad. Only
// the first sends a press and only the last to let go sends a release, so the key does not flicker
// while a source still holds it.
TEST(GamepadMapper, AKeyHeldFromSeveralSourcesGoesUpWithTheLastOne) {
    GamepadMapper m;
    EXPECT_EQ(m.Button(1, PadButton::DpadLeft, true), Events{Down(KeyCode::LeftArrow)});
    EXPECT_EQ(m.Axis(1, PadAxis::LeftX, -32767), Events{});
    EXPECT_EQ(m.Button(2, PadButton::DpadLeft, true), Events{}) << "a second pad";
    EXPECT_EQ(m.Button(1, PadButton::DpadLeft, false), Events{});
    EXPECT_EQ(m.Axis(1, PadAxis::LeftX, 0), Events{});
    EXPECT_EQ(m.Button(2, PadButton::DpadLeft, false), Events{Up(KeyCode::LeftArrow)});
    // Start and the right face button share the back key the same way.
    EXPECT_EQ(m.Button(1, PadButton::Start, true), Events{Down(KeyCode::Escape)});
    EXPECT_EQ(m.Button(1, PadButton::East, true), Events{});
    EXPECT_EQ(m.Button(1, PadButton::Start, false), Events{});
    EXPECT_EQ(m.Button(1, PadButton::East, false), Events{Up(KeyCode::Escape)});
}

// Pad 1 holds space and down, pad 2 holds space and up. Removing pad 1 therefore releases down
// alone, and removing it again finds nothing left to release.
TEST(GamepadMapper, APadPulledOutOrForgottenLetsGoOfWhatItHeld) {
    GamepadMapper m;
    m.Button(1, PadButton::South, true);
    m.Axis(1, PadAxis::LeftY, 32767);
    m.Button(2, PadButton::South, true);
    m.Button(2, PadButton::DpadUp, true);
    EXPECT_EQ(m.Removed(1), Events{Up(KeyCode::DownArrow)}) << "the other pad still holds space";
    EXPECT_EQ(m.Removed(1), Events{});
    EXPECT_EQ(m.Button(1, PadButton::South, false), Events{}) << "a late release of a removed pad";
    Events all = m.ReleaseAll();
    // Sorted because the test does not depend on the order in which ReleaseAll reports the keys.
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.key < b.key; });
    EXPECT_EQ(all, (Events{Up(KeyCode::UpArrow), Up(KeyCode::Space)}));
    // Pad 2 never reported letting go of this button, so a new press gets through only if
    // ReleaseAll also forgot the button state.
    EXPECT_EQ(m.Button(2, PadButton::South, true), Events{Down(KeyCode::Space)}) << "pads work again after";
}

// SDL's virtual controllers stand in for a plugged-in pad: the same events, the same mapping.
class SdlGamepadsTest : public ::testing::Test {
protected:
    // The hint lets joystick events through without a focused window, which this test does not
    // have. Only SDL's event part is started here; the test starts the joystick part itself.
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Input::Reset();
    }
    // The order matters: the pads go first, while SDL is still running, then the virtual devices,
    // then the test's own joystick handles, and the event system last.
    void TearDown() override {
        pads.reset();
        // Counts down because detaching a device shifts the indexes of those after it.
        for (int index = SDL_NumJoysticks() - 1; index >= 0; --index)
            if (SDL_JoystickIsVirtual(index)) SDL_JoystickDetachVirtual(index);
        for (SDL_Joystick* j : opened_) SDL_JoystickClose(j);
        Input::Reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    // Attaches a virtual controller and opens its joystick so the test can move its controls.
    SDL_Joystick* Attach() {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // Sized by the controller enums, so the test can pass SDL_CONTROLLER constants straight in
        // as axis and button numbers.
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "Test pad";
        const int index = SDL_JoystickAttachVirtualEx(&d);
        // A null result means attaching or opening failed; the caller asserts on it and prints
        // SDL's error.
        if (index < 0) return nullptr;
        SDL_Joystick* j = SDL_JoystickOpen(index);
        if (j) opened_.push_back(j);
        return j;
    }
    // Pumps SDL into the pads' handler, then starts a game frame with what they queued.
    void Frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) pads->Handle(e);
        // Has to follow the event loop: keys queued after it would miss the frame that the checks
        // look at.
        Input::BeginFrame();
    }

    // A pointer, so that TearDown can destroy the pads before SDL shuts down; an ordinary member
    // would live until after that.
    std::unique_ptr<SdlGamepads> pads = std::make_unique<SdlGamepads>();
    // The test's own handles, used to move the controls and closed in TearDown; the pads open the
    // devices for themselves.
    std::vector<SDL_Joystick*> opened_;
};

TEST_F(SdlGamepadsTest, PadsPresentAtStartAndPluggedInLaterPlayUntilPulledOut) {
    // Needed before Attach, because a virtual pad has to exist before Start runs to count as
    // present at the start. A machine without joystick support skips the test.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) GTEST_SKIP() << "no joystick support: " << SDL_GetError();
    SDL_Joystick* early = Attach();
    ASSERT_TRUE(early) << SDL_GetError();
    ASSERT_TRUE(pads->Start());
    // Controllers plugged into the machine may be counted too, so later checks compare with this
    // number and not with 1.
    const int atStart = pads->openCount();
    EXPECT_GE(atStart, 1);
    Frame();
    EXPECT_EQ(pads->openCount(), atStart) << "the added event of a pad opened at start opens nothing more";

    SDL_JoystickSetVirtualButton(early, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    SDL_JoystickSetVirtualButton(early, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    // The button release and the stick push fall into the same frame, and both must show in it. A
    // value of -30000 is about 0.92 of full travel, well past the press line.
    SDL_JoystickSetVirtualAxis(early, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));

    SDL_Joystick* late = Attach();
    ASSERT_TRUE(late) << SDL_GetError();
    Frame();
    EXPECT_EQ(pads->openCount(), atStart + 1) << "a hot-plugged pad is opened";
    // Start is never released, so Escape stays held while the first pad is pulled out.
    SDL_JoystickSetVirtualButton(late, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    // Pulling the first pad out mid-push lets its arrow go.
    for (int index = SDL_NumJoysticks() - 1; index >= 0; --index)
        if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(early)) SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_EQ(pads->openCount(), atStart);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "the other pad still holds Start";
    // Balances the SDL_InitSubSystem call at the top, as SDL counts starts and stops of each
    // subsystem.
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

// The keys a pad sends, in the real game: the bottom face button (space) or Enter is the tap on
// play in the menu, never while a dialog is open; the back key opens and closes the settings.
TEST(DesktopControlsRun, SpaceOrEnterStartsARunFromTheMenuOnlyWithNoDialogOpen) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    const auto dir = std::filesystem::temp_directory_path() / ("rushline-pad-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    const struct {
        const char* name;
        const char* key;
    } cases[] = {{"space", "space"}, {"enter", "enter"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case saved, so both keys are tried from the same starting
        // state.
        std::filesystem::remove_all(dir / "data");
        // Back opens the settings, and space and enter must then leave the game in the menu. A
        // second back closes the dialog, and only after that does the key under test have to start
        // play within 10 seconds. A failed expect or an until that times out ends the run with a
        // nonzero status, so the exit code carries the verdict.
        const std::string script = std::string(
                                       "seed 3\nsave SaveGameGuide NO\n"
                                       "until @CanvasMain/ButPlay.exists == true 20s\nwait 1s\n"
                                       "key back\nwait 10f\nexpect @CanvasMain/MesSetting.active == true\n"
                                       "key space\nkey enter\nwait 10f\nexpect statusGame == \"menu\"\n"
                                       "key back\nuntil @CanvasMain/MesSetting.active == false 2s\nwait 2f\n"
                                       "key ") +
                                   c.key + "\nuntil statusGame == play 10s\n";
        const auto path = dir / "script.txt";
        // The temporary stream is destroyed at the end of this statement, which writes out and
        // closes the script before the game opens it.
        std::ofstream(path) << script;
        // Errors are merged into the output, so a failing check can print the reason along with
        // the rest.
        const std::string cmd = std::string(RUSHLINE_BIN) + " --headless --script " + path.string() +
                                " --no-server --data-dir " + (dir / "data").string() + " 2>&1";
        std::string out;
        FILE* p = ::popen(cmd.c_str(), "r");
        ASSERT_TRUE(p);
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        // pclose returns a wait status, not an exit code. A run ended by a signal fails WIFEXITED
        // and is not mistaken for a zero exit.
        const int raw = ::pclose(p);
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << out;
    }
    std::filesystem::remove_all(dir);
}

class WindowStateTest : public ::testing::Test {
protected:
    // The random seed and the fixture's address make the folder name distinct. The folder is
    // removed but not created, which leaves making it to Save.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("rushline-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::remove_all(dir);
        path = (dir / WindowState::kFileName).string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string path;
    // No damaged case contains these numbers, so a result of 540 by 960 can only come from the
    // fallback.
    const WindowState defaults{540, 960, false};
};

// Width and height stand or fall together: a lone width of 1280 gives 540 by 960, not 1280 by 960.
// The fullscreen flag is judged on its own, so "yes" leaves it off but keeps the 800 by 600 size.
// Blanks and carriage returns around names and values are ignored.
TEST_F(WindowStateTest, DamagedOrMissingValuesFallBackToTheDefaultSize) {
    const struct {
        const char* text;
        WindowState expect;
    } cases[] = {
        {"width=1280\nheight=720\nfullscreen=1\n", {1280, 720, true}},
        {" width = 800 \r\nheight=600\r\n", {800, 600, false}},
        {"", {540, 960, false}},
        {"width=1280\n", {540, 960, false}},                      // half a size
        {"width=12x0\nheight=720\n", {540, 960, false}},          // not a number
        {"width=-800\nheight=600\n", {540, 960, false}},
        {"width=100\nheight=600\n", {540, 960, false}},           // too small to play in
        {"width=99999999999\nheight=600\n", {540, 960, false}},   // beyond int
        {"width=800\nheight=600\nfullscreen=yes\n", {800, 600, false}},
        {"\xff\xfe garbage\nwidth=\n=\nheight", {540, 960, false}},
        {"width=800\nheight=600\nwidth=1024\n", {1024, 600, false}},  // the last line of a name wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WindowState::Parse(c.text, defaults), c.expect);
    }
}

TEST_F(WindowStateTest, SavedStateComesBackAndAMissingFileIsTheDefault) {
    EXPECT_EQ(WindowState::Load(path, defaults), defaults);
    const WindowState big{1600, 900, true};
    ASSERT_TRUE(big.Save(path)) << "the folder is made when missing";
    EXPECT_EQ(WindowState::Load(path, defaults), big);
    // A second save has to replace the first completely, including turning fullscreen off again.
    const WindowState small{640, 480, false};
    ASSERT_TRUE(small.Save(path));
    EXPECT_EQ(WindowState::Load(path, defaults), small);
    // No side file with this ending may remain beside the state file after a save.
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    // A folder where the file should be cannot be written over.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);
    // The failure comes back as false, and loading from the same path still gives the defaults.
    EXPECT_FALSE(big.Save(path));
    EXPECT_EQ(WindowState::Load(path, defaults), defaults);
}

}  // namespace
}  // namespace rl
