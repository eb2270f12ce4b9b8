#pragma once
// The room dialog (roomBox): the player and the chosen rival face each other while a count runs
// down, then the race starts. Closing it calls the race off.
#include <string>

#include "platform/core/component.h"

namespace rl {

class Image;
class Text;

class MessageRoom : public Behaviour<MessageRoom> {
public:
    Handle<Text> textTitle;
    Handle<Image> avatarPlayer, avatarEnemy;
    Handle<Text> textNamePlayer, textScorePlayer, textNameEnemy, textScoreEnemy;
    Handle<Text> textCount;  // the numbers of the count, then nothing
    int countFrom = 3;
    float countStep = 1.0f;  // seconds per number

    // Fills both sides from the kept rival and starts the count.
    void StartShowMessage();
    void UpdateLanguages();
    // The count's next number; after the last one the dialog closes and the race runs.
    void CountDown();
    void ButtonCloseClick();

    // Registers "StartShowMessage" and "UpdateLanguages"; repeatable.
    static void RegisterOperations();
    void Awake() override;
    void OnDisable() override;
    void RemapRefs(const RefRemapper& r) override;

private:
    int count_ = 0;
};

}  // namespace rl
