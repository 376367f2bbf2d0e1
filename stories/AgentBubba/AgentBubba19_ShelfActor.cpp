/*
 * Tips the shelf when it is used, sends the pin away and then releases the ball.
 */
#include "stories/AgentBubba/AgentBubba19_ShelfActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba19_BallActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba19_ShelfActor::ReferencesSet() const {
    return agentbubba::AllSet(relatedLvlActor, pin2, pin2FallRef, shelfRotateRef, ballActor, slideSound);
}

void AgentBubba19_ShelfActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(slideSound.get());
    agentbubba::MoveTo(pin2.get(), pin2FallRef.get(), 0.3f);
    // The ball starts when the 0.2 s tip is over, while the pin still has 0.1 s to travel. These
    // timings give a path of 0.84 s, with the guard hit at 0.225 s.
    agentbubba::RotateTo(transform(), shelfRotateRef.get(), 0.2f).OnComplete([this] {
        if (ballActor) ballActor->PlayBallFallSequence(0.225f, 0.11f, 0.225f, 0.06f, 0.06f);
    });
}

}  // namespace game
