#include "platform/ads/ads_provider.h"

#include "platform/ads/null_ads_provider.h"

namespace rl {
namespace {
std::unique_ptr<AdsProvider>& Slot() {
    static std::unique_ptr<AdsProvider> provider = std::make_unique<NullAdsProvider>();
    return provider;
}
}  // namespace

AdsProvider& AdsProvider::Current() {
    return *Slot();
}

void AdsProvider::Install(std::unique_ptr<AdsProvider> provider) {
    Slot() = provider ? std::move(provider) : std::make_unique<NullAdsProvider>();
}

}  // namespace rl
