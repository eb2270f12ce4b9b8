// The social routines of Modules: sharing the game and its one-time hero reward.
#include <algorithm>
#include <cmath>

#include "core/modules.h"
#include "frontend/dialog_texts.h"
#include "online/facebook_controller.h"
#include "platform/debug/log.h"

namespace rl {

namespace {

void ShareNow() {
    const auto tr = [](const char* key) { return DialogTexts::Get(key, Modules::indexLanguage); };
    // The detail text ends with a full stop of its own, so the description shows two in a row.
    const std::string description = tr("menuInforDetail") + ". " +
                                    (tr("menuInforStart") + " " + std::to_string(std::llround(Modules::totalScore)) +
                                     " " + tr("menuInforEnd"));
    SocialNetwork::ShareLink(Modules::linkChange + Modules::linkStoreGame, "Brisklark", description,
                             Modules::linkIconGame, [](const SocialNetwork::Result& r) {
                                 if (!r.error.empty()) Log::Warning("social: share: " + r.error);
                                 Modules::RewardShareFB(r);
                             });
}

}  // namespace

void Modules::ClickShareFB() {
    if (SocialNetwork::IsLoggedIn()) return ShareNow();
    FacebookController* controller = FacebookController::Instance();
    if (!controller) return Log::Warning("social: no social-network controller; nothing shared");
    controller->FBlogin([] { ShareNow(); });
}

bool Modules::CheckReceivedFB() {
    return std::find(listHeroUnlock.begin(), listHeroUnlock.end(), codeHeroReward) != listHeroUnlock.end();
}

void Modules::RewardShareFB(const SocialNetwork::Result& result) {
    // Only a share the service took pays: a refused or lost one leaves the reward to the next try.
    if (!result.error.empty() || CheckReceivedFB()) return;
    listHeroUnlock.push_back(codeHeroReward);
    SaveListHeroUnlock();
}

}  // namespace rl
