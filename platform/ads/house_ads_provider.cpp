#include "platform/ads/house_ads_provider.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"

namespace rl {

HouseAdsProvider::HouseAdsProvider(ViewHook viewHook) : viewHook_(std::move(viewHook)) {}

HouseAdsProvider::~HouseAdsProvider() { ReleaseKeys(); }

HouseAdView* HouseAdsProvider::View() const { return viewHook_ ? viewHook_() : nullptr; }

bool HouseAdsProvider::CanPaint() const {
    const HouseAdView* view = View();
    return view && view->SlideCount() > 0;
}

// ---------------------------------------------------------------- rewarded-video network

void HouseAdsProvider::SetListener(VideoAdKind kind, VideoAdListener listener) {
    listeners_[Index(kind)] = std::move(listener);
}

void HouseAdsProvider::Load(VideoAdKind kind, const std::string& /*adUnitId*/) {
    // Every house unit serves the same cards; a load still under way is replaced, not doubled.
    const size_t k = Index(kind);
    std::erase_if(pending_, [kind](const Pending& p) { return p.kind == kind && p.event == Event::LoadDone; });
    loading_[k] = true;
    pending_.push_back({kind, Event::LoadDone, true});
}

bool HouseAdsProvider::IsLoaded(VideoAdKind kind) const { return loaded_[Index(kind)]; }

void HouseAdsProvider::Show(VideoAdKind kind) {
    const size_t k = Index(kind);
    if (showing_ || !loaded_[k]) return;
    loaded_[k] = false;
    Present(kind, true);
}

void HouseAdsProvider::Destroy(VideoAdKind kind) {
    const size_t k = Index(kind);
    loaded_[k] = loading_[k] = false;
    std::erase_if(pending_, [kind](const Pending& p) { return p.kind == kind && p.event == Event::LoadDone; });
}

void HouseAdsProvider::Present(VideoAdKind kind, bool toListener) {
    HouseAdView* view = View();
    if (!view || view->SlideCount() <= 0) {
        // The card vanished since it was loaded: the ad is used up unseen.
        pending_.push_back({kind, Event::Closed, toListener});
        return;
    }
    showing_ = true;
    Input::SetKeysCaptured(true);
    holdsKeys_ = true;
    showingToListener_ = toListener;
    rewardReported_ = false;
    elapsed_ = 0.0f;
    firstSlide_ = nextSlide_ % view->SlideCount();
    nextSlide_ = firstSlide_ + 1;
    frame_.kind = kind;
    frame_ = FrameAt(0.0f);
    std::weak_ptr<char> life = life_;
    view->Open(frame_, [this, life] {
        if (!life.expired()) CloseCard();
    });
    pending_.push_back({kind, Event::Opened, toListener});
    pending_.push_back({kind, Event::Started, toListener});
}

HouseAdFrame HouseAdsProvider::FrameAt(float elapsed) const {
    HouseAdFrame f;
    f.kind = frame_.kind;
    const float length = f.kind == VideoAdKind::Rewarded ? rewardedSeconds : interstitialSeconds;
    f.finished = elapsed >= length;
    f.progress = length > 0.0f ? std::clamp(elapsed / length, 0.0f, 1.0f) : 1.0f;
    f.secondsLeft = std::max(0.0f, length - elapsed);
    const HouseAdView* view = View();
    const int count = view ? std::max(1, view->SlideCount()) : 1;
    // A rewarded card plays through every slide in its countdown; an interstitial shows one.
    int step = 0;
    if (f.kind == VideoAdKind::Rewarded) step = std::min(count - 1, static_cast<int>(std::floor(f.progress * count)));
    f.slide = (firstSlide_ + step) % count;
    return f;
}

void HouseAdsProvider::ReleaseKeys() {
    if (!holdsKeys_) return;
    holdsKeys_ = false;
    Input::SetKeysCaptured(false);  // the key that closed the card stays swallowed for its frame
}

void HouseAdsProvider::CloseCard() {
    if (!showing_) return;
    showing_ = false;
    ReleaseKeys();
    if (HouseAdView* view = View()) view->Dismiss();
    pending_.push_back({frame_.kind, Event::Closed, showingToListener_});
}

void HouseAdsProvider::Poll(float unscaledDelta) {
    if (showing_) {
        HouseAdView* view = View();
        if (!view) {
            // The card went with its scene: what was on screen counts as closed.
            showing_ = false;
            ReleaseKeys();
            pending_.push_back({frame_.kind, Event::Closed, showingToListener_});
        } else {
            elapsed_ += std::max(0.0f, unscaledDelta);
            frame_ = FrameAt(elapsed_);
            if (frame_.finished && frame_.kind == VideoAdKind::Rewarded && !rewardReported_) {
                rewardReported_ = true;
                pending_.push_back({frame_.kind, Event::Rewarded, showingToListener_});
            }
            view->Refresh(frame_);
            const bool mayClose = frame_.kind == VideoAdKind::Rewarded || frame_.finished;
            // Escape is the card's close; once the card has run its course Enter or space (a pad's
            // A) takes it too, as its OKAY or its cross.
            const bool confirm = Input::GetTypingKeyDown(KeyCode::Return) || Input::GetTypingKeyDown(KeyCode::Space);
            if ((mayClose && Input::GetTypingKeyDown(KeyCode::Escape)) || (frame_.finished && confirm)) CloseCard();
        }
    }
    // Only what was due when this poll began: a handler that asks again hears back next time.
    for (size_t n = pending_.size(); n > 0 && !pending_.empty(); --n) {
        const Pending p = pending_.front();
        pending_.pop_front();
        Deliver(p);
    }
}

void HouseAdsProvider::Deliver(const Pending& p) {
    const size_t k = Index(p.kind);
    if (p.event == Event::LoadDone) {
        loading_[k] = false;
        loaded_[k] = CanPaint();
    }
    if (!p.toListener) return;
    // A copy: a handler may replace the listener while it runs.
    const VideoAdListener l = listeners_[k];
    switch (p.event) {
        case Event::LoadDone:
            if (loaded_[k]) {
                if (l.loaded) l.loaded();
            } else if (l.failed) {
                l.failed("no house advert can be painted");
            }
            break;
        case Event::Opened:
            if (l.opened) l.opened();
            break;
        case Event::Started:
            if (l.started) l.started();
            break;
        case Event::Rewarded:
            if (l.rewarded) l.rewarded();
            break;
        case Event::Closed:
            if (l.closed) l.closed();
            break;
    }
}

// ---------------------------------------------------------------- display network

void HouseAdsProvider::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    LoadInterstitial();  // the network keeps one interstitial ready from the start
}

void HouseAdsProvider::LoadInterstitial() { displayInterstitialReady_ = initialized_; }

void HouseAdsProvider::ShowInterstitial() {
    if (!initialized_ || !displayInterstitialReady_ || showing_ || !CanPaint()) return;
    displayInterstitialReady_ = false;
    Present(VideoAdKind::Interstitial, false);
}

void HouseAdsProvider::AddBanner(BannerPosition position) {
    (position == BannerPosition::Top ? bannerTop_ : bannerBottom_) = true;
}

void HouseAdsProvider::RemoveBanner(BannerPosition position) {
    (position == BannerPosition::Top ? bannerTop_ : bannerBottom_) = false;
}

bool HouseAdsProvider::HasBanner(BannerPosition position) const {
    return position == BannerPosition::Top ? bannerTop_ : bannerBottom_;
}

}  // namespace rl
