#pragma once
// The surface the house adverts are drawn on: a full-screen card the game paints with its own
// pictures (the provider decides what is shown and for how long; the view only draws it and reports
// the player's close). Kept free of game code: the game implements it and hands it to
// HouseAdsProvider through a hook.
#include <functional>

#include "platform/ads/video_ads_provider.h"

namespace rl {

// What the card shows at one moment.
struct HouseAdFrame {
    VideoAdKind kind = VideoAdKind::Rewarded;
    int slide = 0;             // the painted slide, 0 .. SlideCount() - 1
    float secondsLeft = 0.0f;  // until the countdown is over
    float progress = 0.0f;     // of the countdown, 0 .. 1
    bool finished = false;     // the countdown is over: a rewarded card offers its collect button,
                               // an interstitial its skip button
};

class HouseAdView {
public:
    virtual ~HouseAdView() = default;
    // How many slides the game can paint; 0 means there is nothing to advertise (no fill).
    virtual int SlideCount() const = 0;
    // Puts the card on screen; the view calls `close` once when the player closes it (collect, skip
    // or the corner cross).
    virtual void Open(const HouseAdFrame& frame, std::function<void()> close) = 0;
    // Redraws the open card.
    virtual void Refresh(const HouseAdFrame& frame) = 0;
    // Takes the card off screen (the provider's call; `close` is not called for it).
    virtual void Dismiss() = 0;
};

}  // namespace rl
