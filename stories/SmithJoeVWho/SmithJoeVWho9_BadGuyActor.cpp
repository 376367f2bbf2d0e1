/*
 * Walks a gunman in and settles the duel when he gets there. The flag cantShoot, set on him by the
 * equip method of Smith or Joe, decides who fires, and the side that is hit has its Die called
 * from the shot's callback, after the bullet's flight.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho9_BadGuyActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho9_BadGuyActor::Appear() {
    LevelActor::CheckIfSoundOnAndPlay(appearSound.get());
    agentbubba::MoveTo(transform(), targetRef.get(), 2.0f).OnComplete([this] { Arrived(); });
}

void SmithJoeVWho9_BadGuyActor::Arrived() {
    // Read once, on arrival: a weapon equipped during the 2 s walk still counts, one equipped
    // later does not stop his shot.
    if (cantShoot) {
        if (targetingSmith && smithActor) smithActor->Shoot();
        if (!targetingSmith && joeActor) joeActor->Shoot();
        return;
    }
    smithjoevwho::FireAt(bullet.get(), shootRef.get(), shootSound.get(), [this] {
        if (targetingSmith && smithActor) smithActor->Die();
        if (!targetingSmith && joeActor) joeActor->Die();
    });
}

void SmithJoeVWho9_BadGuyActor::Die() {
    LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
    agentbubba::RotateTo(transform(), deathRef.get(), 0.2f);
    agentbubba::CompleteTask(levelActor.get(), "BadGuyDead");
    agentbubba::SetShown(deadFace.get(), true);
}

}  // namespace game
