#pragma once
// The rewarded-video network as the game uses it: rewarded videos that pay when watched to the end,
// and interstitials loaded ahead of time. Loading and showing are asynchronous, as with any ad
// network: every event arrives from Poll (called once a frame by the game), never from inside the
// call that caused it, so a caller may finish its own bookkeeping after asking.
// One provider serves the process. Game thread only.
#include <functional>
#include <memory>
#include <string>

namespace rl {

enum class VideoAdKind { Rewarded, Interstitial };

// The events of one kind of ad; an empty function ignores its event.
struct VideoAdListener {
    std::function<void()> loaded;
    std::function<void(const std::string& reason)> failed;
    std::function<void()> opened;
    std::function<void()> started;
    std::function<void()> rewarded;  // rewarded videos only: watched to the end
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

class VideoAdsProvider {
public:
    virtual ~VideoAdsProvider() = default;

    // The events of `kind` go to `listener` from now on (replacing the previous one).
    virtual void SetListener(VideoAdKind kind, VideoAdListener listener) = 0;
    // Starts loading an ad of `kind` for `adUnitId`; loaded or failed follows. A new load replaces
    // one still under way.
    virtual void Load(VideoAdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsLoaded(VideoAdKind kind) const = 0;
    // Shows the loaded ad of `kind`, which is used up; opened, started, (rewarded) and closed follow.
    // Nothing happens without a loaded ad or while another ad is on screen.
    virtual void Show(VideoAdKind kind) = 0;
    // Drops the loaded ad of `kind` unseen.
    virtual void Destroy(VideoAdKind kind) = 0;
    // Advances what is on screen by `unscaledDelta` real seconds and delivers the events that are due.
    virtual void Poll(float unscaledDelta) = 0;

    // The installed provider (the house provider without a card, which has nothing to show, until
    // Install is called).
    static VideoAdsProvider& Current();
    // Replaces the provider; null puts that default back.
    static void Install(std::shared_ptr<VideoAdsProvider> provider);
};

}  // namespace rl
