#pragma once
// The task list of an actor level: one code per step of the solution (a code may repeat). Each
// report removes one matching entry; the report that empties the list wins the level.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;

class LevelTaskOfficer : public Behaviour {
public:
    LevelTaskOfficer() = default;
    LevelTaskOfficer(const LevelTaskOfficer&) = default;

    Ref<LevelActor> relatedLevelActor;
    Ref<Transform> levelObjectsContainer;
    std::vector<std::string> taskList;

    // Removes the first entry equal to the code; an empty list then wins (once per attempt).
    void TaskIsCompleted(const std::string& taskCode);
    // The level's loss (LevelActor::TriggerLose): once, and not after a win.
    void TaskFailed(float delay);
};

}  // namespace game
