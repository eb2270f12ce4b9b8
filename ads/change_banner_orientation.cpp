/*
 * Compares the screen's shape with the remembered one on each update and, when it flips, has the
 * provider rebuild its banners. Start must record the first shape, since Update ignores a change
 * from "Unknown".
 */
#include "ads/change_banner_orientation.h"

#include "platform/ads/ads_provider.h"
#include "platform/input/input.h"

namespace rl {

std::string ChangeBannerOrientation::ScreenOrientation() {
    return Screen::width() > Screen::height() ? "Landscape" : "Portrait";
}

void ChangeBannerOrientation::Start() { orientation = ScreenOrientation(); }

void ChangeBannerOrientation::Update() {
    const std::string now = ScreenOrientation();
    if (now == orientation || (orientation != "Landscape" && orientation != "Portrait")) return;
    orientation = now;
    ReloadBanners();
}

void ChangeBannerOrientation::ReloadBanners() {
    AdsProvider& ads = AdsProvider::Current();
    // Positions without a banner are skipped, so a turn never adds one that was not there.
    for (BannerPosition at : {BannerPosition::Bottom, BannerPosition::Top}) {
        if (!ads.HasBanner(at)) continue;
        ads.RemoveBanner(at);
        ads.AddBanner(at);
    }
}

}  // namespace rl
