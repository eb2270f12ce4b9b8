/*
 * Renders the effects and the two music loops into named clips held in one table. Build gives the
 * loops to async tasks while the calling thread and up to five helpers work through the effects.
 * The table is filled once the helpers have joined, and Shared keeps one bank for the process.
 */
#include "content/audio/sound_bank.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "content/audio/music_tracks.h"
#include "content/audio/sound_effects.h"
#include "content/audio/sound_names.h"

namespace rl::content {

namespace {
SoundBank::Entry MusicEntry(std::string_view name, const MusicTrack& track) {
    return {track.samples.ToClip(std::string(name)), true, track.bpm, track.bars};
}
}  // namespace

SoundBank SoundBank::Build() {
    // The two loops are the slow part; they render beside the effects.
    auto main = std::async(std::launch::async, [] { return MainTheme(kMusicPeakDb); });
    auto bonus = std::async(std::launch::async, [] { return BonusRoadTheme(kMusicPeakDb); });

    const std::vector<SoundEffect>& effects = SoundEffects();
    // Sized up front so each worker writes its own slot without a lock and the effects keep their
    // order.
    std::vector<std::shared_ptr<const AudioClip>> clips(effects.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < effects.size();) {
            SynthBuffer b = effects[i].build();
            // Trimming comes before the fade-out, since a later cut could leave the clip ending on
            // a step.
            b.TrimTail(45.0f);
            b.NormalizePeak(effects[i].peakDb);
            // Every effect starts and ends at rest, whatever its recipe did.
            b.FadeIn(0.002);
            b.FadeOut(0.01);
            clips[i] = b.ToClip(std::string(effects[i].name));
        }
    };
    // hardware_concurrency may return 0; the clamp then leaves all the effects to the calling
    // thread.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::vector<std::thread> pool;
    for (unsigned w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    SoundBank bank;
    for (auto& clip : clips) bank.entries_.push_back({std::move(clip)});
    bank.entries_.push_back(MusicEntry(sounds::kMusicMain, main.get()));
    bank.entries_.push_back(MusicEntry(sounds::kMusicBonusRoad, bonus.get()));
    return bank;
}

const SoundBank& SoundBank::Shared() {
    // The first call waits for the whole render; later ones get the same bank.
    static const SoundBank bank = Build();
    return bank;
}

std::shared_ptr<const AudioClip> SoundBank::Get(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.clip->name() == name) return e.clip;
    return nullptr;
}

}  // namespace rl::content
