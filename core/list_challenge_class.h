#pragma once
// One challenge letter: the letter (a one-character text) and its model on the track.
#include <string>

#include "platform/core/game_object.h"

namespace rl {

struct ListChallengeClass {
    std::string value;
    Handle<GameObject> model;

    ListChallengeClass() = default;
    ListChallengeClass(std::string value, Handle<GameObject> model) : value(std::move(value)), model(model) {}
};

}  // namespace rl
