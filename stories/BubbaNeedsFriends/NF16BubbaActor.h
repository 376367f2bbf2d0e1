#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF16JoeActor;
class NF16VampireActor;

// Bubba the vampire hunter, dragged about: the vampire he may catch now dies when he touches
// it; Joe's arrow and the other vampires kill him. The first kill sends the two others at Joe.
class NF16BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<RectTransform> bubba;
    // Entry 0 is the vampire Joe shoots at.
    std::vector<Ref<RectTransform>> targetToKillColliders;
    std::vector<Ref<RectTransform>> targetToDieColliders;
    Ref<NF16VampireActor> vampire2, vampire3;
    // A dead vampire: child 0 its cloud, child 1 its body.
    Prefab deadVampire;
    std::vector<Ref<Transform>> vampireDeadPoses;
    Ref<RectTransform> arrow;
    Ref<GameObject> head1, head2, head3;
    Ref<Transform> bubbaFallRef;
    float BatAttackFrequency = 2.0f;
    Ref<NF16JoeActor> joeActor;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
    // A vampire reached Joe.
    void JoeDied();
    int KilledBats() const { return killedBatAmount; }
    bool Alive() const { return alive; }
    RectTransform* CurrentTarget() const { return currentTargetToKill.get(); }

protected:
    void Update() override;

private:
    void KillTheTarget();
    void CreateDeadVampire(Vector3 batPos, Transform* deadPos);
    void Die();
    Routine SendOtherAttackers();
    void Release(NF16VampireActor* vampire);
    // The first rectangle's object is shown and the two overlap.
    static bool ActiveOverlap(const RectTransform* a, const RectTransform* b);
    static void RemoveRect(std::vector<Ref<RectTransform>>& list, const RectTransform* rect);

    Ref<RectTransform> currentTargetToKill;
    bool alive = true;
    float overlappingCheckFrequency = 0.1f;
    float nextOverlapCheck = 0.0f;
    bool otherBatsAreReleased = false;
    int killedBatAmount = 0;
};

}  // namespace game
