/*
 * Holds the process's one ad provider in a function-local static that is never left null, so
 * Current can return a reference.
 */
#include "platform/ads/ads_provider.h"

#include "platform/ads/null_ads_provider.h"

namespace rl {
namespace {
std::shared_ptr<AdsProvider>& Slot() {
    static std::shared_ptr<AdsProvider> provider = std::make_shared<NullAdsProvider>();
    return provider;
}
}  // namespace

AdsProvider& AdsProvider::Current() {
    return *Slot();
}

// Drops the slot's share of the old provider, so fetch Current anew afterwards.
void AdsProvider::Install(std::shared_ptr<AdsProvider> provider) {
    Slot() = provider ? std::move(provider) : std::make_shared<NullAdsProvider>();
}

}  // namespace rl
