#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF20BubbaActor;
class NF20CindyActor;
class NF20WardrobeActor;

// A heart, dragged to its place: a friend's lights one of Bubba's heart slots; Bubba's own, once
// both are lit, is given to Cindy and comes back.
class NF20HeartActor : public InteractableObjectsActorAbstract {
public:
    bool friendsHeath = true;
    Ref<NF20BubbaActor> bubbaActor;
    Ref<NF20WardrobeActor> wardrobeActor;
    Ref<NF20CindyActor> cindyActor;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
    void GetBackPos();

private:
    void FriendHeartProcess();
    void BubbaHeartProcess();

    Vector3 startPos, startRotation;
};

// Bubba with his heart slots: the friends' hearts light them, and with both lit his own heart
// comes alive.
class NF20BubbaActor : public Behaviour {
public:
    // Two slots with a picture each, then Bubba's own heart.
    std::vector<Ref<Transform>> hearts;
    Ref<GameObject> frontArm1, frontArm2, backArm1, backArm2, head1, head2;

    void ActivateHeart();
    void HappyProcess();
    int ActivatedHearts() const { return activatedHeartCounter; }

private:
    int activatedHeartCounter = 0;
};

// Cindy: Bubba's heart makes her happy.
class NF20CindyActor : public Behaviour {
public:
    Ref<NF20HeartActor> heart;
    Ref<GameObject> frontArm, frontArmRef1, backArm, backArmRef1, head1, head2;

    void CindyHappyProcess();
};

}  // namespace game
