#pragma once
// The display-ad network as the game uses it: start-up with a splash, a banner at the top or the
// bottom of the screen, and full-screen interstitials that are loaded ahead and shown between runs.
// One provider serves the process; until a real one is installed the null provider shows nothing.
// Game thread only.
#include <memory>
#include <string_view>

namespace rl {

enum class BannerPosition { Top, Bottom };

class AdsProvider {
public:
    virtual ~AdsProvider() = default;

    // Starts the network (repeatable: the loading scene and the main page both ask).
    virtual void Initialize() = 0;
    // The splash advert shown while the game data load.
    virtual void ShowSplash() = 0;
    // Adds a banner of automatic size at `position` (replacing one that is there).
    virtual void AddBanner(BannerPosition position) = 0;
    virtual void RemoveBanner(BannerPosition position) = 0;
    virtual bool HasBanner(BannerPosition position) const = 0;
    // Shows the loaded interstitial, if any; then LoadInterstitial() prepares the next one.
    virtual void ShowInterstitial() = 0;
    virtual void LoadInterstitial() = 0;
    // Prepares the network's other adverts (the back-key one among them).
    virtual void LoadAd() {}
    // Shows the network's back-key advert for the scene object named `placement`; false when it has
    // none to show (a network without that format never has one).
    virtual bool ShowBackKeyAd([[maybe_unused]] std::string_view placement) { return false; }
    // Whether a full-screen advert covers the game right now (what the game shows meanwhile is
    // not seen, so effects meant to be watched wait for it).
    virtual bool CoversScreen() const { return false; }

    // The installed provider (the null provider until Install is called).
    static AdsProvider& Current();
    // Replaces the provider; null puts the null provider back. Shared, so one object may serve as
    // both ad networks (see VideoAdsProvider).
    static void Install(std::shared_ptr<AdsProvider> provider);
};

}  // namespace rl
