/*
 * Start fixes the left limit from the barn's own position, so it has to run before the first slide
 * is handled.
 */
#include "stories/AlienInvasion/AlienInvasion5_BarnActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"

namespace game {

void AlienInvasion5_BarnActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startXPos = transform()->position().x;
}

void AlienInvasion5_BarnActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    if (barnMoveSound && !barnMoveSound->isPlaying()) LevelActor::CheckIfSoundOnAndPlay(barnMoveSound.get());
    const GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    const float right = target ? target->transform()->position().x : startXPos;
    const Vector3 p = transform()->position();
    // With a start of 100, a target at 400 and a coefficient of 1, a slide of -30 at x 150 gives
    // 180, and one of 80 gives 70, held at 100. std::max keeps the bounds in the order std::clamp
    // requires; a missing target pins the barn to its start.
    const float x = std::clamp(p.x - slideVector.x * slideCoefficient, startXPos, std::max(startXPos, right));
    transform()->SetPosition({x, p.y, p.z});
}

}  // namespace game
