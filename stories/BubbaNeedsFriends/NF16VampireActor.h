#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class NF16BubbaActor;

// A vampire: it dodges Joe's arrows as a bat, and sent at Joe it kills him when it gets there.
class NF16VampireActor : public InteractableObjectsActorAbstract {
public:
    // Child 0 and 1 of the vampire: its rectangle is the vampire body's.
    Ref<GameObject> vampireBody, batBody;
    Ref<Transform> fakePos;
    Ref<RectTransform> joe;
    float attackDuration = 3.0f;
    Ref<NF16BubbaActor> bubbaActor;
    Sequence getBackSequence;

    // It is never touched: its own start binds no hooks.
    void Start() override;
    void Attack();
    void FakeTheArrow();
    void GetBack();

protected:
    void Update() override;

private:
    Vector3 startPos;
    bool killedTheJoe = false;
};

}  // namespace game
