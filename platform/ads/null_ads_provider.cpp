/*
 * Keeps one flag per banner position, set by AddBanner and cleared by RemoveBanner, so a repeated
 * call changes nothing and HasBanner answers from the last request.
 */
#include "platform/ads/null_ads_provider.h"

namespace rl {

void NullAdsProvider::AddBanner(BannerPosition position) {
    (position == BannerPosition::Top ? bannerTop_ : bannerBottom_) = true;
}

void NullAdsProvider::RemoveBanner(BannerPosition position) {
    (position == BannerPosition::Top ? bannerTop_ : bannerBottom_) = false;
}

bool NullAdsProvider::HasBanner(BannerPosition position) const {
    return position == BannerPosition::Top ? bannerTop_ : bannerBottom_;
}

}  // namespace rl
