#pragma once
// The provider used until the game has its own house adverts: every call is accepted and nothing
// is drawn. It remembers which banners were asked for, so HasBanner answers as a network would.
#include "platform/ads/ads_provider.h"

namespace rl {

class NullAdsProvider : public AdsProvider {
public:
    void Initialize() override {}
    void ShowSplash() override {}
    void AddBanner(BannerPosition position) override;
    void RemoveBanner(BannerPosition position) override;
    bool HasBanner(BannerPosition position) const override;
    void ShowInterstitial() override {}
    void LoadInterstitial() override {}

private:
    bool bannerTop_ = false;
    bool bannerBottom_ = false;
};

}  // namespace rl
