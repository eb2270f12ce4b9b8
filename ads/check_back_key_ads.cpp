/*
 * Loads the provider's adverts at start; after that, releasing Escape offers it this object's
 * name, and a false answer turns the key into a quit.
 */
#include "ads/check_back_key_ads.h"

#include "platform/ads/ads_provider.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"

namespace rl {

void CheckBackKeyAds::Start() { AdsProvider::Current().LoadAd(); }

void CheckBackKeyAds::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    if (!AdsProvider::Current().ShowBackKeyAd(gameObject()->name)) exit();
}

void CheckBackKeyAds::exit() { Application::Quit(); }

}  // namespace rl
