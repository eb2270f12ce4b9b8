#pragma once
// The game's own ad network: it never leaves the device and advertises the game's own content.
// A "video" is a full-screen card of painted slides (power-ups, the shop, heroes) with a countdown:
// a rewarded video reports its reward when the countdown is over and then offers its collect
// button; an interstitial is a shorter card that may be skipped when its countdown is over. The
// player may close a rewarded card early from its corner cross, which forfeits the reward.
// It serves both networks: the rewarded-video one (VideoAdsProvider, with the same events an ad SDK
// reports) and the display one (AdsProvider: interstitials between runs).
// Splash ads and banners are accepted and not drawn: the loading screen is already the game's own
// splash, and the menu keeps no free strip at the top or bottom for a banner (its corners hold the
// counters, its bottom the button rows).
// A load fails when no card can be painted (no view, or a view without slides).
// While a card is up it holds the keys, so nothing under it hears them; the back key is its own
// close (a rewarded card's corner cross, an interstitial's skip once its countdown is over).
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ads_provider.h"
#include "platform/ads/house_ad_view.h"
#include "platform/ads/video_ads_provider.h"

namespace rl {

class HouseAdsProvider : public AdsProvider, public VideoAdsProvider {
public:
    // The live card view, built on demand; null when there is nowhere to draw. Called whenever the
    // provider needs the view, so the view may be rebuilt with each scene or world.
    using ViewHook = std::function<HouseAdView*()>;

    explicit HouseAdsProvider(ViewHook viewHook = {});
    ~HouseAdsProvider() override;

    float rewardedSeconds = 5.0f;      // countdown of a rewarded card
    float interstitialSeconds = 2.0f;  // countdown of an interstitial before it may be skipped

    // ---- VideoAdsProvider
    void SetListener(VideoAdKind kind, VideoAdListener listener) override;
    void Load(VideoAdKind kind, const std::string& adUnitId) override;
    bool IsLoaded(VideoAdKind kind) const override;
    void Show(VideoAdKind kind) override;
    void Destroy(VideoAdKind kind) override;
    void Poll(float unscaledDelta) override;

    // ---- AdsProvider (the display network)
    void Initialize() override;
    void ShowSplash() override {}  // the loading screen is the splash
    void AddBanner(BannerPosition position) override;
    void RemoveBanner(BannerPosition position) override;
    bool HasBanner(BannerPosition position) const override;
    // Shows an interstitial card once the network is initialised and the view can paint one.
    void ShowInterstitial() override;
    void LoadInterstitial() override;

    // Whether a card is on screen, and what it shows.
    bool isShowing() const { return showing_; }
    bool CoversScreen() const override { return showing_; }
    const HouseAdFrame& frame() const { return frame_; }
    // The player's close, as the view reports it (also what a back key would do).
    void CloseCard();

private:
    enum class Event { LoadDone, Opened, Started, Rewarded, Closed };  // LoadDone: loaded or failed
    struct Pending {
        VideoAdKind kind;
        Event event;
        bool toListener;  // false: a display-network card, whose events nobody hears
    };
    static size_t Index(VideoAdKind kind) { return kind == VideoAdKind::Rewarded ? 0 : 1; }
    HouseAdView* View() const;
    bool CanPaint() const;
    void Present(VideoAdKind kind, bool toListener);
    void Deliver(const Pending& p);
    HouseAdFrame FrameAt(float elapsed) const;

    ViewHook viewHook_;
    std::array<VideoAdListener, 2> listeners_;
    std::array<bool, 2> loading_{false, false};
    std::array<bool, 2> loaded_{false, false};
    std::deque<Pending> pending_;
    bool initialized_ = false;
    bool displayInterstitialReady_ = false;
    bool bannerTop_ = false, bannerBottom_ = false;
    // The card on screen.
    bool showing_ = false;
    bool holdsKeys_ = false;  // the card took the keys when it opened
    void ReleaseKeys();
    bool showingToListener_ = false;
    bool rewardReported_ = false;
    float elapsed_ = 0.0f;
    int firstSlide_ = 0;
    int nextSlide_ = 0;  // the slide the next card starts on, so the cards take turns
    HouseAdFrame frame_;
    // The view's close callback may outlive the provider; it checks this first.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace rl
