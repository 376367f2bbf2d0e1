#pragma once
// The root of an actor level: the officers beside it and the level's outcome. The level is won
// when its task list empties (LevelTaskOfficer) and lost through TriggerLose/TaskFailed; the
// game's one-outcome-per-attempt latch makes a second win, or a loss after a win, do nothing.
#include "engine/core/Object.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelPreperationOfficer;
class LevelTaskOfficer;
class LevelItemAndInputManagementOfficer;

class LevelActor : public LevelBase {
public:
    LevelActor() = default;
    LevelActor(const LevelActor&) = default;

    Ref<LevelPreperationOfficer> levelPreperationOfficer;
    // Handed by the input officer to every object it focuses.
    Ref<LevelTaskOfficer> levelTaskOfficer;
    // Its borders serve objects without borders of their own.
    Ref<LevelItemAndInputManagementOfficer> levelItemAndInputManagementOfficer;
    // Set at the first loss; later losses are ignored.
    bool gameIsFinished = false;

    // The win: the tick after 1.5 s, then the pass.
    void TriggerWin();
    // The loss, once, and never after a win: the cross after `delay`, then the reload.
    void TriggerLose(float delay);
    // Plays the source from its start while sound effects are on.
    static void CheckIfSoundOnAndPlay(AudioSource* audioToPlay);
};

}  // namespace game
