/*
 * Turns an actor level's outcome into calls to Win and Res, with gameIsFinished and the
 * GameManager's attempt outcome deciding whether a loss still counts.
 */
#include "game/actors/LevelActor.h"

#include "engine/audio/AudioSource.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"

namespace game {

void LevelActor::TriggerWin() { Win(nullptr, 1.5f); }

void LevelActor::TriggerLose(float delay) {
    if (gameIsFinished) return;
    // A decided attempt (won or skipped) is not lost afterwards.
    GameManager* gm = GameManager::instance();
    // Without a GameManager, gameIsFinished alone holds a loss back.
    if (gm && (gm->attemptOutcome() == GameManager::AttemptOutcome::Won ||
               gm->attemptOutcome() == GameManager::AttemptOutcome::Skipped))
        return;
    // Both early returns leave gameIsFinished untouched, so it marks a loss that was really
    // carried out.
    Res(delay);
    gameIsFinished = true;
}

void LevelActor::CheckIfSoundOnAndPlay(AudioSource* audioToPlay) {
    if (!audioToPlay) return;
    AudioManager* am = AudioManager::instance();
    if (am && am->SoundOn()) audioToPlay->Play();
}

}  // namespace game
