#include "core/load_data_game.h"

#include "core/modules.h"
#include "platform/ads/ads_provider.h"
#include "platform/core/time.h"

namespace rl {

void LoadDataGame::Awake() {
    // The screen's sleep follows the system setting: the engine never holds the screen awake.
    Time::SetTimeScale(1.0f);
    Modules::CountLaunch();
    Modules::LoadDataSave();
    Modules::listResources = listResources;
    AdsProvider& ads = AdsProvider::Current();
    ads.Initialize();
    ads.ShowSplash();
}

}  // namespace rl
