/*
 * Each UfoMove call sends the UFO to the other end of its path, and directionUpside holds the way
 * the next call will go. The flag flips when a move starts, not when it ends. LandingCheck hangs
 * on the descent alone, and it is what completes the level's task.
 */
#include "stories/AlienInvasion/AlienInvasion5_UfoActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion5_BarnActor.h"
#include "stories/AlienInvasion/AlienInvasion5_ButtonActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion5_UfoActor::UfoMove() {
    if (!topRef || !bottomRef) return;
    const float path = Vector3::Distance(topRef->position(), bottomRef->position());
    if (path <= 0.0f) return;
    // A move from part of the way takes that part of the time.
    auto duration = [&](const Transform* to) {
        // With a path of 800 and a moveDuration of 2 s, a UFO 200 from its goal takes 0.5 s. The
        // check on path above keeps this from dividing by zero.
        return Vector3::Distance(transform()->position(), to->position()) / path * moveDuration;
    };
    if (directionUpside) {
        LevelActor::CheckIfSoundOnAndPlay(ufoUpSound.get());
        Tweens::Move(transform(), topRef->position(), duration(topRef.get()));
        directionUpside = false;
    } else {
        LevelActor::CheckIfSoundOnAndPlay(ufoDownSound.get());
        Tweens::Move(transform(), bottomRef->position(), duration(bottomRef.get())).OnComplete([this] { LandingCheck(); });
        directionUpside = true;
    }
}

void AlienInvasion5_UfoActor::LandingCheck() {
    // A barn exactly at the threshold has not passed it, so the UFO does not land.
    if (!barnPosition || !barnXTreshold || barnPosition->position().x <= barnXTreshold->position().x) return;
    agentbubba::CompleteTask(relatedLevelActor.get(), "landed");
    alien::SetInteractable(buttonActor.get(), false);
    alien::SetInteractable(barnActor.get(), false);
}

}  // namespace game
