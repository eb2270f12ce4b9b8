#pragma once
// The house adverts' full-screen card, drawn over everything on its own kept canvas: three painted
// slides of the game's own content (power-ups, the shop, heroes), a countdown ring, then the
// collect button of a rewarded card or the skip cross of an interstitial. The corner cross of a
// rewarded card closes it early, without the reward.
//
// Object paths (scripts `click` them):
//   HouseAdCanvas/Card                      the card (active while an advert is on screen)
//   HouseAdCanvas/Card/Slide0 … Slide2      the slides
//   HouseAdCanvas/Card/Countdown/Text       seconds left
//   HouseAdCanvas/Card/ButCollect           collect the reward (rewarded, once the countdown is over)
//   HouseAdCanvas/Card/ButClose             close: early on a rewarded card, skip on an interstitial
// The arrow keys choose between the collect button and the cross while they are shown; Enter or
// space then presses the chosen one (once the countdown is over either closes the card anyway).
#include <functional>

#include "platform/ads/house_ad_view.h"
#include "platform/core/component.h"

namespace rl {
class Button;
class FocusScope;
class Image;
class Text;
}  // namespace rl

namespace rl::content::dialogs {

class HouseAdCard : public Behaviour<HouseAdCard>, public HouseAdView {
public:
    static constexpr int kSlides = 3;

    Handle<GameObject> card, countdown;
    Handle<GameObject> slides[kSlides];
    Handle<Text> slideTitles[kSlides];
    Handle<Image> ring, collectIcon;
    Handle<Text> seconds;
    Handle<Button> butCollect, butClose;
    Handle<GameObject> dots[kSlides];
    Handle<FocusScope> keys;  // on the card, so it is shown with it

    int SlideCount() const override { return kSlides; }
    void Open(const HouseAdFrame& frame, std::function<void()> close) override;
    void Refresh(const HouseAdFrame& frame) override;
    void Dismiss() override;
    // The collect button and the corner cross.
    void ClosePressed();

    void RemapRefs(const RefRemapper& r) override;

private:
    std::function<void()> close_;
};

// The live card, built on a kept canvas the first time it is asked for (and again after its world
// was replaced).
HouseAdCard* LiveHouseAdCard();
// Makes the house network the game's ad network (both kinds), drawing on LiveHouseAdCard; repeatable.
void InstallHouseAds();

}  // namespace rl::content::dialogs
