/*
 * Times the robot's two volleys and the end of the level. Volleys runs from Start towards a
 * failure, while Die, called when the weight lands, completes the task and sets the flag that
 * stops further shots and the failure.
 */
#include "stories/AgentBubba/AgentBubba17_RobotActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba17_BulletActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

// shootDelay has to cover the 0.7 s before the laser sound, or the second wait in Volleys would be
// negative.
bool AgentBubba17_RobotActor::ReferencesSet() const {
    return agentbubba::AllSet(body1, body2, bulletActor1, bulletActor2, levelActor, tiptoe, laserSound, crashSound) &&
           shootDelay >= 0.7f;
}

void AgentBubba17_RobotActor::Start() {
    LevelActor::CheckIfSoundOnAndPlay(tiptoe.get());
    StartCoroutine(Volleys());
}

Routine AgentBubba17_RobotActor::Volleys() {
    for (int volley = 0; volley < 2; ++volley) {
        co_await WaitForSeconds{0.7f};
        LevelActor::CheckIfSoundOnAndPlay(laserSound.get());
        // The two waits add up to shootDelay: at 6 s the sound comes at 0.7 and 6.7 s, the shots
        // at 6 and 12 s, the failure at 14 s.
        co_await WaitForSeconds{shootDelay - 0.7f};
        if (!dead) {
            if (bulletActor1) bulletActor1->Shoot();
            if (bulletActor2) bulletActor2->Shoot();
        }
    }
    co_await WaitForSeconds{2.0f};
    if (!dead) agentbubba::FailTask(levelActor.get(), 0.1f);
}

void AgentBubba17_RobotActor::Die() {
    LevelActor::CheckIfSoundOnAndPlay(crashSound.get());
    dead = true;
    ExtensionMethods::ReplaceWith(body1.get(), body2.get());
    agentbubba::CompleteTask(levelActor.get(), "AllDead");
}

}  // namespace game
