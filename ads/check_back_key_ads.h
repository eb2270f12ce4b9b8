#pragma once
// The back key of a screen without dialogs: it gives the display network the chance to show its
// back-key advert for this object and quits the game when there is none.
#include "platform/core/component.h"

namespace rl {

class CheckBackKeyAds : public Behaviour<CheckBackKeyAds> {
public:
    void Start() override;   // the network loads its adverts
    void Update() override;  // on the back key's release
    // Quits the game.
    void exit();
};

}  // namespace rl
