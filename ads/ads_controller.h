#pragma once
// The game's side of the rewarded-video network: rewarded videos that pay in-game rewards (double
// coins after a run, free keys, free hoverboards) and an interstitial kept loaded in advance. One
// lives in the main scene; the last one to wake is Instance. The network's events arrive through
// the handlers below, each writing its log line; the controller pumps the network once a frame.
// Banners and native adverts are not served by the house network: asking for one is answered with
// its load failure.
#include <functional>
#include <string>
#include <string_view>

#include "ads/ads_state.h"
#include "platform/core/component.h"
#include "platform/ui/ui_rect.h"

namespace rl {

class ADSController : public Behaviour<ADSController> {
public:
    // The one instance, set when it wakes; null once it is gone.
    static inline Handle<ADSController> Instance;

    // Ad unit ids per kind and platform (settings; the Android ones are used).
    std::string bannerAndroid = "house-banner", bannerIOS = "house-banner";
    std::string interstitialAndroid = "house-interstitial", interstitialIOS = "house-interstitial";
    std::string nativeAndroid = "house-native", nativeIOS = "house-native";
    std::string rewardAndroid = "house-rewarded", rewardIOS = "house-rewarded";

    bool interstitialAutoShow = false;  // show as soon as it has loaded
    bool rewardVideoAutoShow = false;
    AdsState interstitialState = AdsState::None;
    AdsState nativeState = AdsState::None;
    AdsState rewardState = AdsState::None;
    // The rewarded video's caller: false when a video has loaded or failed to load, true when it was
    // watched to the end. It may run after its caller is gone: capture handles, not pointers.
    std::function<void(bool)> callBack;

    // ---- Banners (none in the house network)
    void RequestBanner();
    void ShowBanner() {}
    void HideBanner() {}
    void DestroyBanner() {}
    // ---- Interstitial
    // Shows a loaded one at once when autoShow; otherwise loads one unless one is loading or ready.
    void RequestInterstitial(bool autoShow);
    void ShowInterstitial();
    void DestroyInterstitial();
    // ---- Native (none in the house network)
    void RequestNativeExpressAdView(UiRect rect);
    void ShowNativeExpress() {}
    void HideNativeExpress() {}
    void DestroyNativeExpress() {}
    // ---- Rewarded video
    // Remembers callBack; shows a loaded video at once when autoShow, else loads one (unless one is
    // loading) and, with autoShow, shows it when it has loaded.
    void RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> callBack);
    void ShowRewardBasedVideo();

    // The call for a screen that pays for a watched video: names the reward in
    // Modules::itemBonusViewAds ("DoubleCoins", "Key", "Skis") and asks Instance for a video shown
    // as soon as it is ready. onResult gets false when a video loaded or failed, true when it was
    // watched to the end: pay on true only. Without a controller onResult(false) runs at once and
    // the answer is false.
    static bool WatchRewardedVideo(std::string_view item, std::function<void(bool)> onResult);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HookVideoEvents();
    void HandleVideoLoaded();
    void HandleVideoFailed();
    void HandleVideoRewarded();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailed();
    void Answer(bool watched);
};

}  // namespace rl
