/*
 * Holds the process-wide provider in a function-local static built on first use; Install turns
 * null into a fresh HouseAdsProvider, so Current can dereference the slot unchecked.
 */
#include "platform/ads/video_ads_provider.h"

#include "platform/ads/house_ads_provider.h"

namespace rl {
namespace {
std::shared_ptr<VideoAdsProvider>& Slot() {
    static std::shared_ptr<VideoAdsProvider> provider = std::make_shared<HouseAdsProvider>();
    return provider;
}
}  // namespace

VideoAdsProvider& VideoAdsProvider::Current() {
    return *Slot();
}

// A reference taken from Current earlier dangles after this unless the old provider has another
// owner.
void VideoAdsProvider::Install(std::shared_ptr<VideoAdsProvider> provider) {
    Slot() = provider ? std::move(provider) : std::make_shared<HouseAdsProvider>();
}

}  // namespace rl
