#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// Bubba at the water's edge: tapped, he jumps from spot to spot towards the far shore and sinks
// at the first spot that has no starfish.
class NF11BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> objectToMove;
    // The three water spots (nearest first), then the landing point on the far shore. A water spot
    // has the point a falling Bubba drops to (child 0) and the point he sinks to (child 1, whose
    // child 0 is the water closing over him).
    std::vector<Ref<Transform>> starFishPoses;
    // One apex a jump; the last is also his parent while he travels.
    std::vector<Ref<Transform>> jumpPoses;
    Ref<Transform> armFront, armBack, frontLeg, backLeg;
    Ref<Transform> armFrontRef, armBackRef, frontLegRef, backLegRef;
    Ref<GameObject> headSad, headStressed, headHappy;
    float jumpDuration = 0.5f;
    float drawnDuration1 = 0.3f;
    float drawnDuration2 = 1.0f;
    // A travel is under way: taps wait until it is over.
    bool travelling = false;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
    void BubbaTravelPath();
    void StartFishIsPlaced(int starFishIndex);
    // How many jumps he makes: up to the first spot without its starfish, or all four.
    int FindHowFurtherCanBubbaGo() const;

private:
    void TravelToTheLand(int jumps);
    static void JoinPose(Sequence& s, Transform* arm1, Vector3 arm1To, Transform* arm2, Vector3 arm2To, Transform* leg1,
                         Vector3 leg1Pos, Vector3 leg1To, Transform* leg2, Vector3 leg2Pos, Vector3 leg2To);

    std::vector<int> placedStarFishesIndexes;
    Vector3 armFrontStart, armBackStart, frontLegStart, backLegStart;
    Vector3 frontLegStartPos, backLegStartPos;
    Sequence travel;
};

}  // namespace game
