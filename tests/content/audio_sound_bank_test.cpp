// The synthesized clips: every sound the game names is there, sounds, never clips, starts and
// ends at rest, stays under the music; the music loops are whole bars and join without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/audio/music_loop.h"
#include "content/audio/sound_bank.h"
#include "content/audio/sound_names.h"
#include "content/audio/synth.h"

namespace rl::content {
namespace {

constexpr int kMinusOneDbfs = 29204;  // 32767 × 10^(-1/20)

int Peak(const AudioClip& c) {
    int p = 0;
    for (int16_t v : c.samples()) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

// RMS of the loudest 100 ms, all channels together.
double LoudestRms(const AudioClip& c) {
    const auto& s = c.samples();
    const size_t w = std::min(s.size(), static_cast<size_t>(4410 * c.channels()));
    double sum = 0.0, best = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= w) sum -= double(s[i - w]) * s[i - w];
        best = std::max(best, sum);
    }
    return std::sqrt(best / w);
}

TEST(SoundBankTest, EveryNamedClipIsThereSoundsAndNeverClips) {
    using namespace sounds;
    const std::string_view effects[] = {
        kEatCoin,      kEatKey,          kEatSneakers,   kEatMagnet,    kEatMultiplier, kEatMysteryBox, kEatHoverboard,
        kEatLetter,    kEatBonusBox,     kSwipeMove,     kJump,         kRoll,          kStumble,       kCrash,
        kBrokenGlass,  kSurprise,        kRevive,        kJetpack,      kTrampoline,    kHoverbike,     kBalloon,
        kHoverboardOn, kHoverboardBreak, kHorn,          kPursuerStart, kPursuerNear,   kPursuerFar,    kButton,
        kTapPlay,      kDialogOpen,      kCountdownTick, kCountdownGo,  kOpenBox,       kReward,        kNewBest,
        kBonusText,    kRaceResult};
    const SoundBank& bank = SoundBank::Shared();
    EXPECT_EQ(bank.entries().size(), std::size(effects) + 2) << "a clip nobody names, or a name twice";
    EXPECT_EQ(bank.Get("NoSuchSound"), nullptr);

    for (std::string_view name : effects) {
        SCOPED_TRACE(std::string(name));
        auto clip = bank.Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GT(clip->length(), 0.05f);
        EXPECT_LT(clip->length(), 3.0f) << "a long tail keeps a pool player busy";
        const int peak = Peak(*clip);
        EXPECT_LE(peak, kMinusOneDbfs);
        EXPECT_GE(peak, 32767 / 10) << "nearly silent";
        // Starts and ends at rest: no click.
        EXPECT_LE(std::abs(clip->samples().front()), 33);
        EXPECT_LE(std::abs(clip->samples().back()), 33);
    }
    for (std::string_view name : {kMusicMain, kMusicBonusRoad}) {
        auto clip = bank.Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_LE(Peak(*clip), kMinusOneDbfs) << name;
        EXPECT_GT(clip->length(), 10.0f) << name;
    }
    EXPECT_EQ(bank.Get(kEatCoin)->name(), "EatCoin") << "pickup effects recognise the coin by this name";
}

TEST(SoundBankTest, NoEffectIsLouderThanTheMusic) {
    const SoundBank& bank = SoundBank::Shared();
    const auto music = bank.Get(sounds::kMusicMain);
    const int musicPeak = Peak(*music);
    const double musicLoudness = LoudestRms(*music);
    for (const SoundBank::Entry& e : bank.entries()) {
        if (e.music) continue;
        EXPECT_LT(Peak(*e.clip), musicPeak) << e.clip->name();
        EXPECT_LT(LoudestRms(*e.clip), musicLoudness) << e.clip->name();
    }
}

// Largest sample-to-sample step of one channel, inside the clip and across its seam.
struct Steps {
    int inside = 0;
    int seam = 0;
};
Steps StepsOf(const AudioClip& c, int channel) {
    const auto& s = c.samples();
    const int ch = c.channels();
    const size_t n = c.frames();
    Steps r;
    for (size_t i = 0; i + 1 < n; ++i)
        r.inside = std::max(r.inside, std::abs(s[(i + 1) * ch + channel] - s[i * ch + channel]));
    r.seam = std::abs(s[channel] - s[(n - 1) * ch + channel]);
    return r;
}

TEST(SoundBankTest, MusicLoopsAreWholeBarsAndJoinWithoutAJump) {
    int loops = 0;
    for (const SoundBank::Entry& e : SoundBank::Shared().entries()) {
        if (!e.music) continue;
        ++loops;
        SCOPED_TRACE(e.clip->name());
        const size_t perBeat = static_cast<size_t>(std::lround(60.0 * AudioClip::kFrequency / e.bpm));
        EXPECT_EQ(e.clip->frames(), perBeat * 4 * e.bars);
        EXPECT_EQ(e.bars % 4, 0) << "phrases of four bars";
        for (int c = 0; c < 2; ++c) {
            const Steps st = StepsOf(*e.clip, c);
            EXPECT_LE(st.seam, st.inside);
            EXPECT_LE(st.seam, 3000) << "the join is as smooth as the music around it";
        }
    }
    EXPECT_EQ(loops, 2);
}

// A small loop whose last note rings over the end: a loop that cut tails instead of wrapping
// them would jump from the ringing note to silence at the seam.
TEST(MusicLoopTest, TailsAndEchoesWrapAroundTheSeam) {
    MusicLoop loop(120.0, 1);
    EXPECT_EQ(loop.frames(), 4u * 22050u);
    const SynthBuffer tone =
        synth::Render(synth::Tone{.freq = 233.0, .gate = 0.8, .env = {.attack = 0.01, .sustain = 1.0}});
    loop.Add(tone, 3.5, 0.5f, -0.3f);
    loop.Add(tone, 2.0, 0.3f, 0.3f, true);  // its echoes run past the end too
    const auto clip = loop.Finish(-1.5f).ToClip("loop");
    ASSERT_EQ(clip->channels(), 2);
    for (int c = 0; c < 2; ++c) {
        const Steps st = StepsOf(*clip, c);
        EXPECT_LE(st.seam, st.inside + st.inside / 5) << "channel " << c;
    }
}

}  // namespace
}  // namespace rl::content
