/*
 * Plays Smith's side of the duel: equipping bars his gunman from shooting, and the gunman's
 * arrival then leads to Shoot here, or to Die if Smith took no gun.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho9_SmithActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::SetShown;

void SmithJoeVWho9_SmithActor::EquipTheGun() {
    SetShown(arm1.get(), false);
    SetShown(gunArm.get(), true);
    // He becomes a child of refPos before moving to it, so from here on he is carried along by
    // whatever moves that point.
    smithjoevwho::MoveUnder(transform(), refPos.get());
    agentbubba::MoveTo(transform(), refPos.get(), 0.4f);
    // Not held back until the 0.4 s move ends.
    if (targetBadGuyActor) targetBadGuyActor->cantShoot = true;
}

void SmithJoeVWho9_SmithActor::Shoot() {
    smithjoevwho::FireAt(bullet.get(), bulletTarget.get(), shootSound.get(), [this] {
        if (targetBadGuyActor) targetBadGuyActor->Die();
    });
}

void SmithJoeVWho9_SmithActor::Die() {
    SetShown(smith1.get(), false);
    SetShown(smith2.get(), true);
    if (levelActor) levelActor->TriggerLose(0.5f);
}

}  // namespace game
