// The shared sound pool: the rising coin pitch, close coins playing once, and sounds dropped when
// every player is busy. Players play on the null output, which runs each clip for its length.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/modules.h"
#include "core/run_feedback.h"
#include "core_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace rl {
namespace {

// Plays clips through RunFeedback::PlayAudioClipFree and reads from five AudioSource players which
// are busy, with what clip and at what pitch. The clip's sample count sets how long a player stays
// busy, and Wait moves the world on so that clips end and coin gaps pass. The fixture registers
// the same players in Modules::audioSource, where the pool finds them.
std::shared_ptr<const AudioClip> Clip(float seconds) {
    return AudioClip::FromFloat("EatCoin", 1, std::vector<float>(static_cast<size_t>(seconds * AudioClip::kFrequency), 0.1f));
}

class SoundPoolTest : public testing::CoreTest {
protected:
    // The base set-up resets the world and the hub, so it has to run before the players are
    // created and registered.
    void SetUp() override {
        CoreTest::SetUp();
        AudioSystem::Install(std::make_unique<NullAudioBackend>());
        RunFeedback::ResetState();
        GameObject* pool = GameObject::Create("Sounds");
        for (int i = 0; i < 5; ++i) {
            players.push_back(pool->AddComponent<AudioSource>());
            Modules::audioSource.emplace_back(players.back());
        }
    }
    // The world goes first, so the players are gone before the audio system they play on shuts
    // down.
    void TearDown() override {
        CoreTest::TearDown();
        AudioSystem::Shutdown();
    }
    static void Wait(double seconds) {
        // The small margin keeps rounding in the running sum from adding a frame: 0.2 s is four
        // frames of 0.05 s.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.05) World::Get().Frame(0.05);
    }
    int Playing() const {
        int n = 0;
        for (AudioSource* p : players) n += p->isPlaying() ? 1 : 0;
        return n;
    }
    std::vector<AudioSource*> players;
};

TEST_F(SoundPoolTest, CoinPitchRisesInAQuickRunAndDropsAfterAPause) {
    const auto coin = Clip(0.05f);
    // The pitch climbs by 0.04 a coin from 0.75 and stays at 0.95 from the sixth coin on.
    const float expected[] = {0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f};
    Wait(1.0);
    for (float pitch : expected) {
        RunFeedback::PlayAudioClipFree(coin, true);
        EXPECT_NEAR(Modules::pitchCoin, pitch, 1e-5f);
        AudioSource* playing = nullptr;
        for (AudioSource* p : players)
            if (p->isPlaying()) playing = p;
        ASSERT_NE(playing, nullptr);
        EXPECT_NEAR(playing->pitch, pitch, 1e-5f);
        Wait(0.2);
    }
    Wait(0.4);  // 0.6 s since the last coin
    RunFeedback::PlayAudioClipFree(coin, true);
    EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-6f);
}

TEST_F(SoundPoolTest, TwoCoinsTooCloseTogetherPlayOnce) {
    const auto coin = Clip(1.0f);
    Wait(1.0);
    RunFeedback::PlayAudioClipFree(coin, true);
    Wait(0.05);
    RunFeedback::PlayAudioClipFree(coin, true);
    EXPECT_EQ(Playing(), 1);
    // The third coin comes 0.15 s after the first and does play. The clip lasts 1 s, so both
    // sounds are heard at once.
    Wait(0.1);
    RunFeedback::PlayAudioClipFree(coin, true);
    EXPECT_EQ(Playing(), 2);
}

TEST_F(SoundPoolTest, ASixthSoundIsDroppedWhileFivePlayersAreBusyAndOtherSoundsPlayAtPitchOne) {
    const auto longClip = Clip(2.0f);
    const auto other = AudioClip::FromFloat("Other", 1, std::vector<float>(4410, 0.1f));
    for (int i = 0; i < 5; ++i) RunFeedback::PlayAudioClipFree(longClip);
    EXPECT_EQ(Playing(), 5);
    RunFeedback::PlayAudioClipFree(other);
    for (AudioSource* p : players) {
        // Finding the long clip on all five shows that the extra sound did not take over a busy
        // player.
        EXPECT_EQ(p->clip, longClip);
        EXPECT_FLOAT_EQ(p->pitch, 1.0f);
    }
    Wait(2.1);
    EXPECT_EQ(Playing(), 0);
    // Every player is free by now, so only the volume setting can explain the silence.
    Modules::volumeAction = 0;  // sound effects off
    RunFeedback::PlayAudioClipFree(other);
    EXPECT_EQ(Playing(), 0);
}

}  // namespace
}  // namespace rl
