/*
 * Glides the dropped note to its place and makes the human bend only once it arrives.
 */
#include "stories/AlienInvasion/AlienInvasion13_MoneyActor.h"

#include "engine/tween/Tweens.h"
#include "stories/AlienInvasion/AlienInvasion13_InnocentHumanActor.h"

namespace game {

void AlienInvasion13_MoneyActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Reparenting first makes local zero the position of moneyRef.
    if (moneyRef) transform()->SetParent(moneyRef.get());
    Tweens::LocalMove(transform(), Vector3::zero(), 0.2f).OnComplete([this] {
        if (humanActor) humanActor->Bend();
    });
}

}  // namespace game
