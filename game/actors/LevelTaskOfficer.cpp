/*
 * Counts the level's steps down by erasing reported codes, and passes the win or the loss on to
 * the LevelActor.
 */
#include "game/actors/LevelTaskOfficer.h"

#include <algorithm>

#include "base/Log.h"
#include "game/actors/LevelActor.h"

namespace game {

void LevelTaskOfficer::TaskIsCompleted(const std::string& taskCode) {
    auto it = std::find(taskList.begin(), taskList.end(), taskCode);
    // Erases one entry per report: with a, a, b the reports a, b, a win at the third. An unknown
    // code erases nothing.
    if (it != taskList.end()) taskList.erase(it);
    if (!taskList.empty()) return;
    if (LevelActor* level = relatedLevelActor.get()) level->TriggerWin();
    else base::Log::Warning("[LevelTaskOfficer] the task list is done but no LevelActor is set");
}

void LevelTaskOfficer::TaskFailed(float delay) {
    if (LevelActor* level = relatedLevelActor.get()) level->TriggerLose(delay);
    else base::Log::Warning("[LevelTaskOfficer] a task failed but no LevelActor is set");
}

}  // namespace game
