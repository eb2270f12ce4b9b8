#include "core/effect_up_score.h"

#include <algorithm>
#include <string>

#include "platform/ads/ads_provider.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/ui/text.h"

namespace rl {

void EffectUpScore::TakeOwnLook() {
    if (looked_) return;
    looked_ = true;
    timeHalfEffect = timeEffect / 2;
    if (Text* t = gameObject()->GetComponent<Text>()) {
        oldColor = t->color;
        oldSize = t->fontSize;
    }
}

void EffectUpScore::Start() { TakeOwnLook(); }

void EffectUpScore::StartEffect(float score) {
    // A count started before the first frame still pulses from the label's own look.
    TakeOwnLook();
    scoreNew = score;
    stepScore = timeEffect > 0 ? score / static_cast<float>(timeEffect) : score;
    const float half = static_cast<float>(std::max(timeHalfEffect, 1));
    stepColor = (colorEffect - oldColor) / half;
    stepSize = static_cast<float>(addSizeFont) / half;
    scoreRun = 0.0f;
    runUp = true;
    halfStep_ = 0;
    mesEffect = true;
}

void EffectUpScore::FixedUpdate() {
    if (!mesEffect) return;
    // A count meant to be watched waits while an advert covers it (the interstitial between runs
    // opens over the result pages).
    if (AdsProvider::Current().CoversScreen()) return;
    Text* t = gameObject()->GetComponent<Text>();
    // The count stops at its target: the pulse outlasts the count by two steps.
    scoreRun = stepScore >= 0.0f ? std::min(scoreRun + stepScore, scoreNew) : std::max(scoreRun + stepScore, scoreNew);
    if (t) t->SetText(std::to_string(RoundToInt(scoreRun)));
    if (halfStep_ < timeHalfEffect) {
        ++halfStep_;
        if (t) {
            const float sign = runUp ? 1.0f : -1.0f;
            t->color += sign * stepColor;
            t->fontSize += sign * stepSize;
        }
        return;
    }
    if (runUp) {
        // The turn at the peak takes a step of its own.
        runUp = false;
        halfStep_ = 0;
        return;
    }
    mesEffect = false;
    if (t) {
        t->SetText(std::to_string(RoundToInt(scoreNew)));
        t->color = oldColor;
        t->fontSize = oldSize;
    }
}

}  // namespace rl
