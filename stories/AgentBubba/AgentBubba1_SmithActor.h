#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// Smith, with sleep letters floating over him: a tap makes him wave, again once the wave is over.
class AgentBubba1_SmithActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> arm, armRef1, armRef2, armRefStart;
    Ref<Transform> zzz, zzzStartRef, zzzEndRef;
    Sequence floatSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void Disturbed();
    // Floats the target from where it is to B and back to A, for ever.
    void StartFloating(Transform* target, Transform* pointA, Transform* pointB, float duration);
    bool ReferencesSet() const;
};

}  // namespace game
