/*
 * Declares the slide-driven mask: the objects it swaps, the heights that bound and trigger it, and
 * the flags that carry slide state from one frame to the next.
 */
#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion8_ChairActor;

// The mask over the guest's head: slid up past the mark it comes off, and the alien under it
// shows.
class AlienInvasion8_FakeHadActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> head;
    Ref<GameObject> fakeHead;
    Ref<GameObject> alienHead;
    Ref<GameObject> alien;
    Ref<GameObject> maryAndChair1;
    Ref<GameObject> maryAndChair2;
    Ref<GameObject> joe;
    Ref<GameObject> cindyFace1;
    Ref<GameObject> cindyFace2;
    Ref<Transform> fakeHeadYTreshold;
    Ref<Transform> fakeHeadTargetPoint;
    Ref<Transform> fakeHatFloor;
    Ref<Transform> chairRef;
    // World units the mask moves per unit of slide y.
    float slideCoefficient = 1.0f;
    Ref<AlienInvasion8_ChairActor> chairActor;
    Ref<AudioSource> maskOutSound;
    Ref<AudioSource> alienAppearSound;
    // Raised by a slide call and cleared in LateUpdate, which first saves it in previousSliding.
    bool sliding = false;
    bool previousSliding = false;
    bool alienDiscovered = false;
    // World y read in Start; the lowest height of the slide, and the highest too if no target
    // point is set.
    float startYPos = 0.0f;

    void Start() override;
    void SlideProcess(Vector2 slideVector) override;
    void LateUpdate() override;

private:
    void Discover();
    void Revealed();
};

}  // namespace game
