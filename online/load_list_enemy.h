#pragma once
// The opponents of the next run, loaded on the shared resources object every time the menu is set
// up (the run reset invokes "CallStart"). Country opponents: the best score and the race counters
// are posted, then the country table is read and every row at or above the player's best score is
// appended to fbNameEnemy / fbHighScore / fbAvatarEnemy in answer order (the last entry is the
// weakest opponent still ahead: the one shown first). Friend opponents come from the social network.
// The checks are one-second self-rescheduling timers: "PostScoreWorld", "PostScoreFBNew",
// "GetScoreFBNew".
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace rl {

class LoadListEnemy : public Behaviour<LoadListEnemy> {
public:
    Handle<Component> fbController;  // the social-network controller (facebookController of Modules)
    bool statusPost = false;         // the score post of the latest CallStart has finished

    // Empties the opponent lists and loads them again in the background.
    void CallStart();
    // Once statusPost is true: reads the country table; until then checks again after 1 s.
    void PostScoreWorld();
    // The friend path: post the best score to the social network, then read the friends' scores.
    void PostScoreFBNew();
    void GetScoreFBNew();

    // Appends the opponents of a country-table answer: rows whose score (field 2, a 32-bit decimal
    // integer) as a float is not below `best`. A line with fewer than three fields or a score that
    // is not such a number stops the reading; entries taken before it stay. How many were added.
    static int AppendOpponents(std::string_view answer, float best);
    // Registers "CallStart" for the run reset; repeatable.
    static void RegisterOperations();

    void Awake() override;
    void RemapRefs(const RefRemapper& r) override { r(fbController); }

private:
    Routine PostScoreRoutine();

    bool postRunning_ = false;  // a post is in flight (a reset meanwhile waits for it, see CallStart)
    RoutineId readId_ = 0;      // the country read in flight, if any
};

}  // namespace rl
