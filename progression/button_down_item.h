#pragma once
// A shop row that unfolds to show its details: a tap on the folded row grows its layout height
// from minHeightItem to maxHeightItem over timeRun physics steps (and folds every other unfolded
// row of listItems); a tap on the unfolded row folds it back. While a row moves, the scroll view's
// elasticity and deceleration are off; a tap low on the screen (below pointWorld reference units)
// also scrolls the content up as the row grows, so the details come into view.
// Sits on the row's "ButDown" under its "AllElements"; the row is the nearest object above it
// (or itself) that carries a LayoutElement.
#include "platform/core/component.h"

namespace rl {

class LayoutElement;
class RectTransform;
class ScrollRect;

class ButtonDownItem : public Behaviour<ButtonDownItem> {
public:
    Handle<GameObject> listItems;  // the list holding all rows
    float minHeightItem = 80.0f;
    float maxHeightItem = 160.0f;
    int timeRun = 10;
    bool statusOpen = false;  // unfolded, or unfolding: it flips at the tap
    Handle<RectTransform> objParent;  // the scrolled content
    Handle<ScrollRect> myScrollrect;
    float pointWorld = -1.0f;

    // Unfolds a folded row, folds an unfolded one.
    void ButtonClick();
    // Unfolds (if folded) / folds (if unfolded).
    void ButtonDown();
    void ButtonUp();
    // Whether a fold or unfold is under way.
    bool moving() const { return mesRun_; }

    void Awake() override;
    void FixedUpdate() override;
    void RemapRefs(const RefRemapper& r) override;
    static void RegisterOperations();

private:
    void StartMove(int direction, bool scrollAlong);
    void Finish();
    LayoutElement* Row() const;

    float stepRun_ = 8.0f;
    bool mesRun_ = false;
    int runTime_ = 0;
    int typeRun_ = 1;
    bool pullUp_ = false;
    // The scroll view's own effects, put back once a row stops moving.
    float originElasticity_ = 0.1f, originDeceleration_ = 0.135f;
    bool originTaken_ = false;
};

}  // namespace rl
