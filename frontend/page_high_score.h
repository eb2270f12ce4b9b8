#pragma once
// The new-best page (on the page's child "MainCamera"): the title, the best score counting up and
// the hero walking into view. A tap or the back key goes on to the next result page.
#include <glm/glm.hpp>

#include <cstdint>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace rl {

class PageHighScore : public Behaviour<PageHighScore> {
public:
    Handle<Text> textHighScore;  // carries EffectUpScore
    Handle<Text> textTitleHighScore, textTapToContinue;
    glm::vec3 pointBeginHero{0.0f};
    glm::vec3 angleBeginHero{0.0f};  // Euler angles, degrees
    glm::vec3 pointShowHero{0.0f};
    float speedMove = 3.0f;
    Handle<GameObject> myHero;

    void CallStart();
    void TapToContinue();
    void ChangeAllLanguage();

    void Update() override;
    void RemapRefs(const RefRemapper& r) override;
    static void RegisterOperations();

private:
    void LeavePage();
    uint64_t startedFrame_ = ~uint64_t{0};
};

}  // namespace rl
