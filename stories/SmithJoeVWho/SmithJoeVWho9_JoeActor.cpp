/*
 * Plays Joe's side of the duel. Equipping swaps his arm and sets cantShoot on his gunman, who
 * reads it on arrival and either calls Shoot here or fires himself, his hit calling Die.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho9_JoeActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::SetShown;

void SmithJoeVWho9_JoeActor::EquipCrossbow() {
    SetShown(crossbowArm.get(), true);
    SetShown(arm1.get(), false);
    // Has to be set before the gunman arrives, as he does not look at it again.
    if (targetBadGuyActor) targetBadGuyActor->cantShoot = true;
}

void SmithJoeVWho9_JoeActor::Shoot() {
    smithjoevwho::FireAt(arrow.get(), arrowTarget.get(), shootArrowSound.get(), [this] {
        if (targetBadGuyActor) targetBadGuyActor->Die();
    });
}

void SmithJoeVWho9_JoeActor::Die() {
    SetShown(joe1.get(), false);
    SetShown(joe2.get(), true);
    if (levelActor) levelActor->TriggerLose(0.5f);
}

}  // namespace game
