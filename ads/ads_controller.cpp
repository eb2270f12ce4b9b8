#include "ads/ads_controller.h"

#include "core/modules.h"
#include "platform/ads/ads_provider.h"
#include "platform/ads/video_ads_provider.h"
#include "platform/core/time.h"
#include "platform/debug/log.h"

namespace rl {
namespace {
VideoAdsProvider& Video() { return VideoAdsProvider::Current(); }
}  // namespace

void ADSController::Awake() { Instance = Handle<ADSController>(this); }

void ADSController::Start() {
    HookVideoEvents();
    AdsProvider::Current().Initialize();
}

void ADSController::Update() {
    // The network's events come in here, on the game's own time; a real second is a second even
    // while the game clock is stopped.
    if (Instance.get() == this) Video().Poll(Time::unscaledDeltaTime());
}

void ADSController::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void ADSController::HookVideoEvents() {
    // The network outlives this component: each handler checks that its controller is still there.
    const Handle<ADSController> self(this);
    auto on = [self](void (ADSController::*handler)()) {
        return [self, handler] {
            if (ADSController* c = self.get()) (c->*handler)();
        };
    };
    auto logOnly = [](const char* text) { return [text] { Log::Info(text); }; };

    VideoAdListener video;
    video.loaded = on(&ADSController::HandleVideoLoaded);
    video.failed = [self](const std::string&) {
        if (ADSController* c = self.get()) c->HandleVideoFailed();
    };
    video.opened = logOnly("Reward Based Video: Đã mở");
    video.started = logOnly("Reward Based Video: Đã bắt đầu chạy");
    video.closed = logOnly("Reward Based Video: Đã đóng");
    video.rewarded = on(&ADSController::HandleVideoRewarded);
    video.leftApplication = logOnly("Reward Based Video: Rời khỏi ứng dụng");
    Video().SetListener(VideoAdKind::Rewarded, std::move(video));

    VideoAdListener inter;
    inter.loaded = on(&ADSController::HandleInterstitialLoaded);
    inter.failed = [self](const std::string&) {
        if (ADSController* c = self.get()) c->HandleInterstitialFailed();
    };
    inter.opened = logOnly("Interstitial: Đã show");
    inter.closed = logOnly("Interstitial: Đã đóng");
    inter.leftApplication = logOnly("Interstitial: Rời khỏi ứng dụng");
    Video().SetListener(VideoAdKind::Interstitial, std::move(inter));
}

// ---------------------------------------------------------------- banners and native adverts

void ADSController::RequestBanner() {
    // The house network has no banner to load.
    Log::Info("Banner: Lỗi khi load");
}

void ADSController::RequestNativeExpressAdView(UiRect /*rect*/) {
    if (nativeState == AdsState::Loading || nativeState == AdsState::Loaded) return;
    // No native format in the house network: the load fails at once.
    Log::Info("Native express: Load lỗi");
    nativeState = AdsState::Error;
}

// ---------------------------------------------------------------- interstitial

void ADSController::RequestInterstitial(bool autoShow) {
    if (interstitialState == AdsState::Loaded && autoShow) {
        ShowInterstitial();
        return;
    }
    if (interstitialState != AdsState::Loading && !Video().IsLoaded(VideoAdKind::Interstitial)) {
        Video().Load(VideoAdKind::Interstitial, interstitialAndroid);
        interstitialState = AdsState::Loading;
    }
    interstitialAutoShow = autoShow;
}

void ADSController::ShowInterstitial() {
    if (!Video().IsLoaded(VideoAdKind::Interstitial)) return;
    Video().Show(VideoAdKind::Interstitial);
    interstitialAutoShow = false;
    interstitialState = AdsState::None;
}

void ADSController::DestroyInterstitial() {
    Video().Destroy(VideoAdKind::Interstitial);
    interstitialState = AdsState::None;
}

void ADSController::HandleInterstitialLoaded() {
    Log::Info("Interstitial: Đã load xong");
    interstitialState = AdsState::Loaded;
    if (interstitialAutoShow) ShowInterstitial();
}

void ADSController::HandleInterstitialFailed() {
    Log::Info("Interstitial: Load lỗi");
    interstitialState = AdsState::Error;
}

// ---------------------------------------------------------------- rewarded video

void ADSController::RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> onDone) {
    callBack = std::move(onDone);
    if (rewardState == AdsState::Loaded && autoShow) {
        ShowRewardBasedVideo();
        return;
    }
    // The request itself never marks the video as loading, so asking twice loads twice (the
    // network keeps the newer load).
    if (rewardState != AdsState::Loading) Video().Load(VideoAdKind::Rewarded, rewardAndroid);
    rewardVideoAutoShow = autoShow;
}

void ADSController::ShowRewardBasedVideo() {
    if (!Video().IsLoaded(VideoAdKind::Rewarded)) return;
    Video().Show(VideoAdKind::Rewarded);
    rewardState = AdsState::None;
    rewardVideoAutoShow = false;
}

void ADSController::Answer(bool watched) {
    // A copy: the caller's handler may ask for the next video and so replace callBack.
    if (std::function<void(bool)> cb = callBack) cb(watched);
}

void ADSController::HandleVideoLoaded() {
    Log::Info("Reward Based Video: Đã load xong");
    rewardState = AdsState::Loaded;
    Answer(false);
    if (rewardVideoAutoShow) ShowRewardBasedVideo();
}

void ADSController::HandleVideoFailed() {
    Log::Info("Reward Based Video: Load lỗi");
    rewardState = AdsState::Error;
    Answer(false);
}

void ADSController::HandleVideoRewarded() {
    Log::Info("Reward Based Video: Đã xem hoàn thành = Xử lý trả thưởng");
    Answer(true);
}

bool ADSController::WatchRewardedVideo(std::string_view item, std::function<void(bool)> onResult) {
    Modules::itemBonusViewAds = std::string(item);
    ADSController* ads = Instance.get();
    if (!ads) {
        if (onResult) onResult(false);
        return false;
    }
    ads->RequestRewardBasedVideo(true, std::move(onResult));
    return true;
}

}  // namespace rl
