#pragma once
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba17_BubbaActor;
class AgentBubba17_Guard1Actor;
class AgentBubba17_Guard2Actor;
class AgentBubba17_WeightActor;

// One shot: it flies from its gun to its target point and hits the first of its targets it
// overlaps on the way.
class AgentBubba17_BulletActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> bullet, targetPos;
    float flyDuration = 0.6f;
    float hitCheckFrequency = 0.05f;
    Ref<GameObject> fireEffect;
    std::vector<Ref<Transform>> targetList;
    Ref<AgentBubba17_Guard1Actor> guard1Actor;
    Ref<AgentBubba17_Guard2Actor> guard2Actor;
    Ref<AgentBubba17_BubbaActor> bubbaActor;
    Ref<AgentBubba17_WeightActor> weightActor;

    Vector3 startLocalPos;
    float nextHitCheck = 0.0f;
    bool reached = false;
    // Only a bullet on its way hits: before its first shot it waits in the gun.
    bool fired = false;
    std::optional<Sequence> shootSequence;

    void Start() override;
    void Update() override;
    void Shoot();
    bool ReferencesSet() const;

private:
    void HitCheck();
    Routine Flash();
};

}  // namespace game
