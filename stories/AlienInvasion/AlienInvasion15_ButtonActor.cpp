/*
 * Answers a touch by resetting the joystick, then dips the button and lets it rise again.
 */
#include "stories/AlienInvasion/AlienInvasion15_ButtonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlineInvasion15_JoystickActor.h"

namespace game {

void AlienInvasion15_ButtonActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Taken before any press, so the button returns to its true resting place.
    if (button) startPos = button->position();
}

void AlienInvasion15_ButtonActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(pushSound.get());
    // Comes before the button check: the reset works even without a picture to move.
    if (joystickActor) joystickActor->ResetLevels();
    if (!button) return;
    agentbubba::MoveTo(button.get(), buttonPushedRef.get(), 0.2f).OnComplete([this] {
        if (button) Tweens::Move(button.get(), startPos, 0.2f);
    });
}

}  // namespace game
