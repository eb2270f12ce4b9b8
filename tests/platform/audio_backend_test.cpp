// The sound outputs: the loopback mixer really sounds a clip and ends it after length / pitch;
// the null output keeps the same timing on its clock; the start-up choice falls back to null.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/openal_backend.h"

namespace rl {
namespace {

// A sine tone with short fades so it starts and ends without a click.
std::shared_ptr<AudioClip> Tone(float seconds, int channels = 1, float freq = 440.0f, float amp = 0.5f) {
    // A clip of 0.3 s becomes 13230 frames, since 22050 stereo frames last half a second in the
    // layout test below, which makes the rate 44100 per second.
    const size_t frames = static_cast<size_t>(seconds * AudioClip::kFrequency);
    std::vector<float> s(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        // The gain climbs from 0 to 1 over the first 220 frames, about 5 ms, and falls back to 0
        // on the last one: frame 110 plays at half strength. The loop runs only while i < frames,
        // so the unsigned subtraction can't wrap.
        const float fade = std::min({1.0f, i / 220.0f, (frames - 1 - i) / 220.0f});
        const float v = amp * fade * std::sin(2.0f * std::numbers::pi_v<float> * freq * i / AudioClip::kFrequency);
        // Channels are interleaved and carry the same value, so frame i of a stereo tone fills
        // s[2i] and s[2i+1].
        for (int c = 0; c < channels; ++c) s[i * channels + c] = v;
    }
    return AudioClip::FromFloat("tone", channels, s);
}

// Root mean square over every sample given, whatever the channel. Silence gives exactly 0, a
// steady sine of amplitude 0.5 about 0.354, and an empty buffer 0 rather than a division by zero.
double Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0.0 : std::sqrt(sum / s.size());
}

TEST(AudioClipTest, ChecksLayoutAndReportsLength) {
    // Only whole frames of a supported layout make a clip: three channels are refused, and so are
    // five samples, which leave half a stereo frame over.
    EXPECT_EQ(AudioClip::Create("bad", 3, std::vector<int16_t>(6)), nullptr);
    EXPECT_EQ(AudioClip::Create("odd", 2, std::vector<int16_t>(5)), nullptr);
    auto c = AudioClip::Create("ok", 2, std::vector<int16_t>(2 * 22050));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->frames(), 22050u);
    EXPECT_FLOAT_EQ(c->length(), 0.5f);
    EXPECT_NE(c->id(), Tone(0.1f)->id());
    // Input beyond full scale is limited to ±1 before scaling by 32767, so -2 becomes -32767 and
    // not a wrapped value, and NaN becomes 0.
    const std::vector<float> loud = {2.0f, -2.0f, NAN};
    auto clamped = AudioClip::FromFloat("loud", 1, loud);
    EXPECT_EQ(clamped->samples(), (std::vector<int16_t>{32767, -32767, 0}));
}

class LoopbackTest : public ::testing::Test {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so the tests can use out
    // without checking it. A loopback device mixes only when asked, which makes each Render call
    // the step that moves sound time on.
    void SetUp() override {
        out = OpenAlBackend::OpenLoopback();
        ASSERT_NE(out, nullptr) << "OpenAL Soft without ALC_SOFT_loopback";
    }
    std::unique_ptr<OpenAlBackend> out;
};

TEST_F(LoopbackTest, PlayingClipSoundsAndSilenceBefore) {
    for (int channels : {1, 2}) {
        VoiceId v = out->CreateVoice();
        ASSERT_NE(v, 0u);
        out->SetClip(v, Tone(0.3f, channels));
        // 4410 frames are 0.1 s. An idle voice must add nothing at all, hence the comparison with
        // exact zero.
        EXPECT_EQ(Rms(out->Render(4410)), 0.0) << "nothing plays before Play";
        out->Play(v);
        EXPECT_EQ(out->State(v), VoiceState::Playing);
        // The clip lasts 0.3 s, so it sounds through this whole 0.1 s window. The bounds are wide
        // enough for the fade-in and for level changes made by the mix.
        const double rms = Rms(out->Render(4410));
        EXPECT_GT(rms, 0.1) << channels << " channel(s)";
        EXPECT_LT(rms, 0.5);
        out->DestroyVoice(v);
    }
}

TEST_F(LoopbackTest, PitchScalesHowLongTheClipPlays) {
    struct Case {
        float pitch;
        double expected;  // seconds until the voice stops
    };
    // Playing time is length over pitch: 0.4 s of tone takes 0.2 s at pitch 2 and 0.8 s at pitch
    // 0.5.
    for (Case c : {Case{1.0f, 0.4}, Case{2.0f, 0.2}, Case{0.5f, 0.8}}) {
        VoiceId v = out->CreateVoice();
        out->SetClip(v, Tone(0.4f));
        out->SetPitch(v, c.pitch);
        out->Play(v);
        const int chunk = 441;  // 10 ms
        int chunks = 0;
        size_t lastSound = 0, frame = 0;
        // The slowest case needs about 80 chunks. The limit of 200, or 2 s of sound, ends the loop
        // if a voice never stops.
        while (out->State(v) == VoiceState::Playing && chunks < 200) {
            std::vector<float> s = out->Render(chunk);
            // The rendered samples are interleaved in pairs, so i / 2 turns a sample index into a
            // frame within this chunk.
            for (size_t i = 0; i < s.size(); ++i)
                if (std::fabs(s[i]) > 1e-4f) lastSound = frame + i / 2;
            frame += chunk;
            ++chunks;
        }
        // The state is looked at once per 10 ms chunk, so the count may be off by up to two
        // chunks. The last audible frame is finer, and also catches a voice that reports Playing
        // after its sound has been cut short.
        EXPECT_NEAR(chunks * 0.01, c.expected, 0.021) << "pitch " << c.pitch;
        EXPECT_NEAR(double(lastSound) / AudioClip::kFrequency, c.expected, 0.02) << "pitch " << c.pitch;
        out->DestroyVoice(v);
    }
}

TEST_F(LoopbackTest, GroupAndListenerGainsScaleTheMix) {
    VoiceId v = out->CreateVoice();
    out->SetClip(v, Tone(1.0f));
    out->SetLoop(v, true);
    out->SetGroup(v, AudioGroup::Music);
    out->Play(v);
    const double full = Rms(out->Render(4410));
    out->SetGroupGain(AudioGroup::Effects, 0.0f);
    EXPECT_NEAR(Rms(out->Render(4410)), full, full * 0.05) << "another group's volume does not matter";
    out->SetGroupGain(AudioGroup::Music, 0.5f);
    out->Render(1024);  // OpenAL ramps gain changes
    // Gain is linear in amplitude, so half the group gain gives half the RMS.
    EXPECT_NEAR(Rms(out->Render(4410)), full * 0.5, full * 0.05);
    out->SetListenerGain(0.0f);
    out->Render(1024);
    EXPECT_LT(Rms(out->Render(4410)), 1e-4);
    EXPECT_EQ(out->State(v), VoiceState::Playing) << "a silent voice still plays";
}

TEST_F(LoopbackTest, ClipBuffersAreFreedOnceNoOneHoldsTheClip) {
    VoiceId v = out->CreateVoice();
    // The temporary pointer is gone after this statement, so the test itself keeps no clip alive.
    // Replacing the clip must therefore drop the first buffer, or the count would reach 2.
    out->SetClip(v, Tone(0.1f));
    EXPECT_EQ(out->bufferCount(), 1u);
    out->SetClip(v, Tone(0.1f));  // the first clip is gone now
    EXPECT_EQ(out->bufferCount(), 1u);
}

// The null output follows length / pitch on its clock, loops, pauses and seeks like OpenAL.
TEST(NullAudioBackendTest, StateFollowsClipLengthOverPitch) {
    // The backend reads this variable through the lambda, so assigning to now is how the test
    // moves time.
    double now = 0.0;
    NullAudioBackend out([&] { return now; });
    auto clip = Tone(0.5f);
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        // Starting at 10 rather than 0 shows that positions are measured from Play, not from the
        // clock's origin.
        now = 10.0;
        VoiceId v = out.CreateVoice();
        out.SetClip(v, clip);
        out.SetPitch(v, pitch);
        out.Play(v);
        const double ends = 0.5 / pitch;
        now = 10.0 + ends - 0.01;
        EXPECT_EQ(out.State(v), VoiceState::Playing) << pitch;
        // Time is a position in the clip, not time elapsed: at pitch 2, 0.24 s after Play it reads
        // 0.48.
        EXPECT_NEAR(out.Time(v), (ends - 0.01) * pitch, 1e-9);
        now = 10.0 + ends + 0.01;
        EXPECT_EQ(out.State(v), VoiceState::Stopped) << pitch;
        EXPECT_EQ(out.Time(v), 0.0);
        out.DestroyVoice(v);
    }

    now = 0.0;
    VoiceId v = out.CreateVoice();
    out.SetClip(v, clip);
    out.SetLoop(v, true);
    out.Play(v);
    // 1.2 s into a looping 0.5 s clip is two full rounds and 0.2 s.
    now = 1.2;
    EXPECT_EQ(out.State(v), VoiceState::Playing);
    EXPECT_NEAR(out.Time(v), 0.2, 1e-9);
    out.SetLoop(v, false);  // finishes this round
    out.Pause(v);
    now = 5.0;
    EXPECT_EQ(out.State(v), VoiceState::Paused);
    EXPECT_NEAR(out.Time(v), 0.2, 1e-9) << "paused time stands still";
    // Playing a paused voice resumes at 0.2. The remaining 0.3 s runs from 5.0, so the end at 5.3
    // lies between the next two checks.
    out.Play(v);
    now = 5.29;
    EXPECT_EQ(out.State(v), VoiceState::Playing);
    now = 5.31;
    EXPECT_EQ(out.State(v), VoiceState::Stopped);
    // Only 0.1 s is left after 0.4, so a Play at 5.31 is over by 5.41. Starting from the beginning
    // would last until 5.81.
    out.SetTime(v, 0.4);  // a seek while stopped is where the next play begins
    out.Play(v);
    now = 5.41;
    EXPECT_EQ(out.State(v), VoiceState::Stopped);

    VoiceId empty = out.CreateVoice();
    out.Play(empty);
    EXPECT_EQ(out.State(empty), VoiceState::Stopped) << "no clip, nothing plays";
}

TEST(AudioSystemTest, StartPicksBackendAndFallsBackToNull) {
    // A value inherited from the shell would otherwise decide the rows that set no variable.
    unsetenv("RUSHLINE_AUDIO");
    struct Case {
        AudioConfig config;
        const char* env;
        std::string_view expected;
    };
    // The rows cover an explicit null choice, device names that can't be opened, under both Device
    // and Auto, and the environment variable overriding an otherwise plain Auto.
    const Case cases[] = {
        {{AudioBackendKind::Auto, true, {}}, nullptr, "null"},
        {{AudioBackendKind::Null, false, {}}, nullptr, "null"},
        {{AudioBackendKind::Device, false, "no such sound device"}, nullptr, "null"},
        {{AudioBackendKind::Auto, false, "no such sound device"}, nullptr, "null"},
        {{AudioBackendKind::Auto, false, {}}, "null", "null"},
    };
    for (const Case& c : cases) {
        if (c.env) setenv("RUSHLINE_AUDIO", c.env, 1);
        AudioSystem::Start(c.config);
        EXPECT_EQ(AudioSystem::backend().name(), c.expected) << c.config.deviceName;
        unsetenv("RUSHLINE_AUDIO");
    }
    EXPECT_EQ(AudioSystem::ParseKind("openal"), AudioBackendKind::Device);
    EXPECT_EQ(AudioSystem::ParseKind("loud"), std::nullopt);
    AudioSystem::Shutdown();
}

}  // namespace
}  // namespace rl
