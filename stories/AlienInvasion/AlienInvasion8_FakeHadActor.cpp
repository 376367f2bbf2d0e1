/*
 * Lets the mask be slid upwards between two heights and reveals the alien once it passes a
 * threshold. SlideProcess raises the sliding flag; LateUpdate copies it to previousSliding and
 * clears it, so a frame without a slide call counts as letting go. Discover sets alienDiscovered,
 * which stops both further sliding and the reset on release, and Revealed swaps the scene when the
 * mask has reached the floor.
 */
#include "stories/AlienInvasion/AlienInvasion8_FakeHadActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion8_ChairActor.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion8_FakeHadActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startYPos = transform()->position().y;
}

void AlienInvasion8_FakeHadActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    if (alienDiscovered) return;
    sliding = true;
    // A new slide only swaps the head pictures; the mask starts to move once LateUpdate has
    // carried the flag over.
    if (previousSliding) {
        const Vector3 p = transform()->position();
        const float top = fakeHeadTargetPoint ? fakeHeadTargetPoint->position().y : startYPos;
        // A negative slide y raises the mask: from y 100 with coefficient 1, a slide of -20 gives
        // 120. The max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        const float y = std::clamp(p.y - slideVector.y * slideCoefficient, startYPos, std::max(startYPos, top));
        transform()->SetPosition({p.x, y, p.z});
    } else {
        SetShown(head.get(), false);
        SetShown(alienHead.get(), true);
        SetShown(fakeHead.get(), true);
    }
    if (fakeHeadYTreshold && transform()->position().y > fakeHeadYTreshold->position().y) Discover();
}

void AlienInvasion8_FakeHadActor::LateUpdate() {
    if (previousSliding && !sliding && !alienDiscovered) {
        SetShown(head.get(), true);
        SetShown(alienHead.get(), false);
        SetShown(fakeHead.get(), false);
    }
    previousSliding = sliding;
    sliding = false;
}

void AlienInvasion8_FakeHadActor::Discover() {
    alienDiscovered = true;
    LevelActor::CheckIfSoundOnAndPlay(maskOutSound.get());
    agentbubba::MoveTo(transform(), fakeHatFloor.get(), 0.2f).OnComplete([this] { Revealed(); });
}

void AlienInvasion8_FakeHadActor::Revealed() {
    SetShown(fakeHatFloor.get(), true);
    LevelActor::CheckIfSoundOnAndPlay(alienAppearSound.get());
    SwitchStates(maryAndChair1.get(), maryAndChair2.get());
    SwitchStates(cindyFace1.get(), cindyFace2.get());
    if (Transform* chair = chairActor ? chairActor->transform() : nullptr) {
        agentbubba::RotateTo(chair, chairRef.get(), 0.2f);
        // The callback captures its own reference to the chair and not this object, which is
        // deactivated below before the 0.2 s move ends.
        Ref<AlienInvasion8_ChairActor> c = chairActor;
        agentbubba::MoveTo(chair, chairRef.get(), 0.2f).OnComplete([c] { agentbubba::TakeInput(c.get()); });
    }
    SwitchStates(joe.get(), alien.get());
    // The fallen mask is the floor's picture now.
    gameObject()->SetActive(false);
}

}  // namespace game
