// Sound players on scene objects: playing through the installed output, the volume groups,
// copies made by Instantiate, and the game-clock timing of the null output in headless runs.
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/openal_backend.h"
#include "platform/core/world.h"

namespace rl {
namespace {

// Checks scene players against two outputs: a loopback mixer, whose rendered samples show what is
// heard and whose Render calls advance playback, and the null output, which advances with World
// frames. Fields set on a player reach its voice through Play or a world frame, while group and
// listener volumes act without one. The installed output owns the voices, so objects must be
// destroyed before the output is shut down.
std::shared_ptr<AudioClip> Tone(float seconds, float freq = 330.0f) {
    const size_t frames = static_cast<size_t>(seconds * AudioClip::kFrequency);
    std::vector<float> s(frames);
    for (size_t i = 0; i < frames; ++i)
        s[i] = 0.5f * std::min({1.0f, i / 220.0f, (frames - 1 - i) / 220.0f}) *
               std::sin(2.0f * std::numbers::pi_v<float> * freq * i / AudioClip::kFrequency);
    return AudioClip::FromFloat("tone", 1, s);
}

// Used to compare loudness: silence is 0, and half the amplitude gives half the result.
double Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0.0 : std::sqrt(sum / s.size());
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        auto lb = OpenAlBackend::OpenLoopback();
        ASSERT_NE(lb, nullptr);
        // This pointer is borrowed. Ownership moves to AudioSystem on the next line, so mixer is
        // usable only while this output stays installed.
        mixer = lb.get();
        AudioSystem::Install(std::move(lb));
    }
    void TearDown() override {
        World::Reset();  // players give their voices back before the output goes
        // Volumes are global settings, and one test ends with the listener at 0. Without these
        // resets later tests would start silent.
        AudioSystem::SetVolume(AudioGroup::Music, 1.0f);
        AudioSystem::SetVolume(AudioGroup::Effects, 1.0f);
        AudioListener::SetVolume(1.0f);
        AudioSystem::Shutdown();
    }
    // The clip is assigned after AddComponent, when the component has already been enabled, so a
    // player made here is silent until Play.
    AudioSource* Player(const char* name, float seconds = 0.5f) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->clip = Tone(seconds);
        return s;
    }
    // Each call also moves playback on by 3229 frames, about 73 ms. Measured sounds must loop or
    // be long enough to cover that.
    double Loudness() {
        mixer->Render(1024);  // let gain ramps settle
        return Rms(mixer->Render(2205));
    }
    OpenAlBackend* mixer = nullptr;
};

TEST_F(AudioSourceTest, PlaysStopsAndEndsByItself) {
    AudioSource* s = Player("sfx", 0.2f);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // 2205 frames are 0.05 s, which is why the paused position below must be past 0.04.
    EXPECT_GT(Rms(mixer->Render(2205)), 0.05);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    const float paused = s->time();
    EXPECT_GT(paused, 0.04f);
    mixer->Render(4410);
    EXPECT_FLOAT_EQ(s->time(), paused);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // 8820 frames equal the whole 0.2 s clip, so after resuming at about 0.05 the end is certainly
    // passed.
    mixer->Render(8820);  // past the end
    EXPECT_FALSE(s->isPlaying()) << "a clip that does not loop ends by itself";

    s->loop = true;
    s->Play();
    // The same amount of rendering that would finish a single pass leaves a looping player
    // running.
    mixer->Render(8820);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, RefusesToPlayWithoutClipOrWhileInactive) {
    AudioSource* s = Player("sfx");
    s->clip = nullptr;
    s->Play();
    EXPECT_FALSE(s->isPlaying());

    AudioSource* t = Player("other");
    // Looping rules out the clip simply ending as the reason isPlaying turns false.
    t->loop = true;
    t->Play();
    t->gameObject()->SetActive(false);
    EXPECT_FALSE(t->isPlaying()) << "deactivating the object stops the sound";
    t->Play();
    EXPECT_FALSE(t->isPlaying());
    // The flag is read when the object is enabled, so setting it on an inactive player is enough
    // for the next activation to start the sound.
    t->playOnAwake = true;
    t->gameObject()->SetActive(true);
    EXPECT_TRUE(t->isPlaying()) << "playOnAwake plays on enable";
}

TEST_F(AudioSourceTest, VolumeGroupsMuteAndListener) {
    AudioSource* music = Player("music", 2.0f);
    music->group = AudioGroup::Music;
    music->loop = true;
    music->Play();
    const double full = Loudness();
    // The later checks are relative to full, and would say nothing if the music were silent to
    // begin with.
    ASSERT_GT(full, 0.05);

    AudioSystem::SetVolume(AudioGroup::Effects, 0.0f);
    EXPECT_NEAR(Loudness(), full, full * 0.05);
    AudioSystem::SetVolume(AudioGroup::Music, 0.0f);
    EXPECT_LT(Loudness(), 1e-4);
    EXPECT_TRUE(music->isPlaying()) << "a muted group keeps its place in the music";
    AudioSystem::SetVolume(AudioGroup::Music, 1.0f);

    // Field changes reach a playing sound within a frame.
    music->volume = 0.5f;
    // volume and mute are plain fields, so a frame has to run before the mixer sees them. The
    // listener volume further down needs none.
    World::Get().Frame(1.0 / 60.0);
    EXPECT_NEAR(Loudness(), full * 0.5, full * 0.05);
    music->mute = true;
    World::Get().Frame(1.0 / 60.0);
    EXPECT_LT(Loudness(), 1e-4);
    music->mute = false;
    World::Get().Frame(1.0 / 60.0);
    AudioListener::SetVolume(0.0f);
    EXPECT_LT(Loudness(), 1e-4);
}

TEST_F(AudioSourceTest, InstantiatedCopyHasItsOwnVoice) {
    AudioSource* original = Player("template", 1.0f);
    original->pitch = 1.5f;
    original->Play();
    // Instantiating a component copies its whole object and returns the matching component on the
    // copy, which is why copy->gameObject() can be destroyed on its own below.
    AudioSource* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip, original->clip);
    EXPECT_FLOAT_EQ(copy->pitch, 1.5f);
    EXPECT_FALSE(copy->isPlaying()) << "the copy does not share the original's sound";
    copy->Play();
    copy->Stop();
    EXPECT_TRUE(original->isPlaying());
    Destroy(copy->gameObject());
    // Destruction takes effect in the frame. Cleaning up the copy must give back only its own
    // voice.
    World::Get().Frame(1.0 / 60.0);
    EXPECT_TRUE(original->isPlaying());
}

TEST_F(AudioSourceTest, ReplacedOutputMakesNewVoices) {
    AudioSource* s = Player("sfx");
    s->Play();
    // Installing an output drops the previous one with its voices. The player must notice that its
    // voice is no longer valid and ask the new output for another on the next Play.
    AudioSystem::Install(std::make_unique<NullAudioBackend>());
    EXPECT_FALSE(s->isPlaying()) << "the old voice went with the old output";
    s->Play();
    EXPECT_TRUE(s->isPlaying());
}

// Headless: the null output ends sounds on the world's clock, so pools of players behave as
// they would with a sound card.
TEST(AudioSourceHeadless, NullOutputFollowsClipLengthOnTheGameClock) {
    World::Reset();
    AudioSystem::Install(std::make_unique<NullAudioBackend>());
    for (float pitch : {1.0f, 2.0f}) {
        auto* s = GameObject::Create("sfx")->AddComponent<AudioSource>();
        s->clip = Tone(0.5f);
        s->pitch = pitch;
        s->Play();
        int frames = 0;
        // Each frame is 10 ms, so the limit of 100 allows 1 s, twice the longest expected sound.
        while (s->isPlaying() && frames < 100) {
            World::Get().Frame(0.01);
            ++frames;
        }
        // At pitch 2 the 0.5 s clip should end after about 25 frames. The tolerance is one frame
        // plus a little for rounding.
        EXPECT_NEAR(frames * 0.01, 0.5 / pitch, 0.011) << "pitch " << pitch;
    }
    World::Reset();
    AudioSystem::Shutdown();
}

}  // namespace
}  // namespace rl
