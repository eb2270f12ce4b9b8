#pragma once
// A coin or pickup on the track (or in the air stream): re-rolled whenever its piece is laid,
// hidden where it would be unfair or useless, revealed only when it comes close (coins and air
// pickups, whose visible parts are their direct children: the first child is the model the runner
// checks), and told by the runner when it is taken.
#include <string>

#include "core/type_items.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class ItemInformation : public Behaviour<ItemInformation> {
public:
    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;           // chance in percent that the pickup is shown when rolled
    Handle<GameObject> objectOther;  // alternative when the roll fails: obstacle, pickup or pickup group
    Handle<GameObject> pointFllow;   // nextGate: what the camera follows once the gate is passed
    Handle<GameObject> meshShow;     // the spinning model; made at each roll for mission/challenge tokens
    float speedRotate = 50.0f;       // spin of meshShow, degrees per second about y
    bool heightItem = false;         // floats in the air; exists only while the runner flies
    std::string valueText;           // challenge token: the text it stands for
    int indexText = -1;              // challenge token: that text's position in the challenge
    bool checkShowItems = false;     // the visible children are hidden, waiting to be revealed
    bool startNow = false;           // live

    // Rolls and prepares the pickup (its object has just been shown).
    void CallStart();
    // No longer live; meshShow back to zero rotation. Taken, pulled in by a magnet, or cleared.
    void ResetItem();
    // Whether the runner may take this coin now: its first child (the model) is shown.
    bool IsRevealed() const;

    void FixedUpdate() override;
    void RemapRefs(const RefRemapper& r) override {
        r(objectOther);
        r(pointFllow);
        r(meshShow);
    }

private:
    void Hide();
    void TryReveal();
    void SetChildrenActive(bool active);
    // Replaces meshShow by a copy of `model` at the local origin.
    void MakeMesh(GameObject* model);
};

}  // namespace rl
