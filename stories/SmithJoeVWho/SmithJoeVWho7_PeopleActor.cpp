/*
 * Turns each accepted push into a wider swing and cracks the wall after the last one.
 * ObjectProcess swings the ram and starts a 0.3 s wait before input returns; swipeStackCounter
 * carries the streak between pushes and falls back to 0 once the ram hangs straight again.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho7_PeopleActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho7_PeopleActor::Start() {
    InteractableObjectsActorAbstract::Start();
    joeShiver = smithjoevwho::Fidget(joe.get(), 1.0f, 0.07f, 3, 0.2f, Random::Range(0.2f, 0.8f));
    smithShiver = smithjoevwho::Fidget(smith.get(), 1.0f, 0.07f, 3, 0.2f, Random::Range(0.2f, 0.8f));
}

void SmithJoeVWho7_PeopleActor::ObjectProcess(LevelTaskOfficer* officer) {
    // Input comes back even after the last push, so this keeps the counter from indexing past the
    // list; an empty list stops here too.
    if (swipeStackCounter >= static_cast<int>(rotateList.size())) return;
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Swing();
    StartCoroutine(TakeInputAgain());
}

Routine SmithJoeVWho7_PeopleActor::TakeInputAgain() {
    co_await WaitForSeconds{0.3f};
    smithjoevwho::SetInteractable(this, true);
}

void SmithJoeVWho7_PeopleActor::Swing() {
    // Ends the swing back as well, whose completion would otherwise reset the streak.
    Tweens::Kill(transform());
    float angle = rotateList[static_cast<std::size_t>(swipeStackCounter)];
    // The sign flips against the previous swing: from z 0 the list 10, 14, 18, 24 gives -10, 14,
    // -18, 24.
    if (targetAngle.z >= 0.0f) angle = -angle;
    targetAngle = {0, 0, angle};
    Tween turn = Tweens::Rotate(transform(), targetAngle, 0.3f);
    if (swipeStackCounter == static_cast<int>(rotateList.size()) - 1) {
        turn.SetEase(Ease::InQuart).OnComplete([this] { CrackTheWall(); });
    } else {
        turn.OnComplete([this] {
            // A push has to come during these 0.5 s to continue the streak.
            Tweens::Rotate(transform(), Vector3::zero(), 0.5f).OnComplete([this] { swipeStackCounter = 0; });
        });
    }
    ++swipeStackCounter;
}

void SmithJoeVWho7_PeopleActor::CrackTheWall() {
    LevelActor::CheckIfSoundOnAndPlay(breakWallSound.get());
    agentbubba::SetShown(wallCrack.get(), true);
    smithjoevwho::SetChildShown(transform(), 0, false);
    if (levelActor) levelActor->TriggerWin();
}

}  // namespace game
