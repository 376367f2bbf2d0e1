/*
 * Steps a joystick round six positions and completes the task when both stand on their goals. A
 * touch raises the count, then moves the stick for 0.2 seconds; only when the move ends are the
 * lights redrawn, input taken again and the goals compared. A reset goes down the same path.
 */
#include "stories/AlienInvasion/AlineInvasion15_JoystickActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlineInvasion15_JoystickActor::Start() {
    InteractableObjectsActorAbstract::Start();
    if (warSound) LevelActor::CheckIfSoundOnAndPlay(warSound.get());
}

void AlineInvasion15_JoystickActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    ++level;
    MoveTheJoystick();
}

void AlineInvasion15_JoystickActor::MoveTheJoystick() {
    // Steps 6 and 12 land on position 0 again and play the regress sound; level 0 itself, as after
    // a reset, plays the progress sound.
    const bool wrapped = level != 0 && level % 6 == 0;
    LevelActor::CheckIfSoundOnAndPlay(wrapped ? regressSound.get() : progressSound.get());
    const size_t at = static_cast<size_t>(level % 6);
    Transform* to = at < levelPosTransforms.size() ? levelPosTransforms[at].get() : nullptr;
    agentbubba::MoveTo(transform(), to, 0.2f).OnComplete([this] { LevelUPImageUpdate(); });
}

void AlineInvasion15_JoystickActor::LevelUPImageUpdate() {
    const size_t lit = static_cast<size_t>(level % 6);
    // Position 3 lights images 0 to 2, position 0 none.
    for (size_t i = 0; i < levelImages.size(); ++i) agentbubba::SetShown(levelImages[i].get(), i < lit);
    agentbubba::TakeInput(this);
    CheckIfLevelFinished();
}

void AlineInvasion15_JoystickActor::CheckIfLevelFinished() {
    // Goals are compared with remainders, so a goal of 2 is met after 2 or 8 steps.
    if (!otherJoystick || level % 6 != goalLevel || otherJoystick->level % 6 != otherJoystick->goalLevel) return;
    for (InteractableObjectsActorAbstract* j : {static_cast<InteractableObjectsActorAbstract*>(this),
                                                static_cast<InteractableObjectsActorAbstract*>(otherJoystick.get())})
        if (j->relatedInteractableActor) j->relatedInteractableActor->interactable = false;
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
}

void AlineInvasion15_JoystickActor::ResetLevels() {
    level = 0;
    for (const auto& light : levelImages) agentbubba::SetShown(light.get(), false);
    MoveTheJoystick();
}

}  // namespace game
