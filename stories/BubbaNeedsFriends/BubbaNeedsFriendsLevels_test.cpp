// What every level of the story relies on: the fields each actor reads, one row per level, and
// the task officer links that the scenes set for every actor, once the level has started.
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/BubbaNeedsFriends/BubbaNF1Actor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsLevelTest.h"
#include "stories/BubbaNeedsFriends/NF1HeartActor.h"
#include "stories/BubbaNeedsFriends/NF2BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF2CindyActor.h"
#include "stories/BubbaNeedsFriends/NF2CindyDumbbellSideActor.h"
#include "stories/BubbaNeedsFriends/NF2DumbbellActor.h"
#include "stories/BubbaNeedsFriends/NF2ZzzAnchor.h"
#include "stories/BubbaNeedsFriends/NF3BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF3FrameActor.h"
#include "testkit/SceneReferences.h"

namespace {

using nftest::BubbaNeedsFriendsLevelTest;
using testkit::LevelOf;
using testkit::ReferenceSet;

void Add(ReferenceSet& to, ReferenceSet more) { to.insert(to.end(), more.begin(), more.end()); }

ReferenceSet Level1() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::BubbaNF1Actor>();
        Add(r, {REF(heart), REF(relatedInteractableActor)});
    }
    int hearts = 0, last = 0;
    for (auto* heart : engine::FindObjectsOfType<game::NF1HeartActor>(true)) {
        auto& l = *heart;
        ++hearts;
        last += l.nextHeart ? 0 : 1;
        Add(r, {REF(tomNormal), REF(tomAngry), REF(secretaryNormal), REF(secretaryAngry), REF(bubbaHead1),
                REF(bubbaHead2), REF(heartPiece1), REF(heartPiece2), REF(heartPiece1Ref), REF(heartPiece2Ref),
                REF(heartImage), REF(relatedInteractableActor),
                {"Tom and the secretary are the heart's targets, Tom first",
                 l.relatedInteractableActor && l.relatedInteractableActor->multipleTargetObjects.size() == 2 &&
                     l.relatedInteractableActor->multipleTargetObjects[0] == l.tomNormal &&
                     l.relatedInteractableActor->multipleTargetObjects[1] == l.secretaryNormal}});
    }
    r.push_back({"two hearts in one chain", hearts == 2 && last == 1});
    return r;
}

// The drag or slide target of an actor's touchable object.
template <class A>
bool HasTarget(const A& l) {
    return l.relatedInteractableActor && l.relatedInteractableActor->targetObject;
}

ReferenceSet Level2() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF2BubbaActor>();
        Add(r, {REF(objectToMove), REF(bubbaHead1), REF(bubbaHead2), REF(bubbaHead3), REF(bubbaFallRef), REF(zzz),
                REF(zzzRef), {"Bubba's slide end", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<game::NF2CindyActor>();
        Add(r, {REF(bubbaActor), REF(frontNormalArm), REF(frontDumbArm), REF(backNormalArm), REF(backDumbArm),
                REF(cindyHead1), REF(cindyHead2), REF(cindyHead3), REF(frontRef1), REF(frontRef2), REF(backRef1),
                REF(backRef2), REF(dumbbellTriggerFront), REF(dumbbellTriggerBack), REF(relatedInteractableActor),
                {"one front and one back arm", l.dumbbellTriggerFront && l.dumbbellTriggerFront->frontArm &&
                                                   l.dumbbellTriggerBack && !l.dumbbellTriggerBack->frontArm}});
    }
    for (auto* side : engine::FindObjectsOfType<game::NF2CindyDumbbellSideActor>(true)) {
        auto& l = *side;
        Add(r, {REF(cindyActor), REF(relatedInteractableActor),
                {"an arm started and not taking taps", l.gameObject()->activeInHierarchy() &&
                                                           l.relatedInteractableActor &&
                                                           !l.relatedInteractableActor->interactable}});
    }
    int dumbbells = 0;
    for (auto* dumbbell : engine::FindObjectsOfType<game::NF2DumbbellActor>(true)) {
        auto& l = *dumbbell;
        ++dumbbells;
        Add(r, {REF(cindyActor), {"the dumbbell goes to Cindy", HasTarget(l) && l.cindyActor &&
                                      l.relatedInteractableActor->targetObject.get() == l.cindyActor->gameObject()}});
    }
    r.push_back({"two dumbbells", dumbbells == 2});
    {
        auto& l = *engine::FindObjectOfType<game::NF2ZzzAnchor>(true);
        Add(r, {REF(zzz), REF(zzzRef1), REF(zzzRef2)});
    }
    return r;
}

ReferenceSet Level3() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF3BubbaActor>();
        Add(r, {REF(objectToJump), REF(jumpReference), REF(shadow), REF(frontArm), REF(backArm), REF(frontArmRef1),
                REF(backArmRef1), REF(frontArmRef2), REF(backArmRef2), REF(head1), REF(head2), REF(head3), REF(head4),
                REF(levelObjectsContainer), REF(frameActor)});
    }
    {
        auto& l = LevelOf<game::NF3FrameActor>();
        Add(r, {REF(cat), REF(catTired), REF(ratRun), REF(ratArrived), REF(ratRunRef1), REF(ratRunRef2), REF(tileRef1),
                REF(tileRef2), REF(thresholdPoint), REF(bubbaActor), {"the picture's slide end", HasTarget(l)},
                {"the rat's body and tail", l.ratRun && l.ratRun->childCount() > 0 &&
                                                l.ratRun->GetChild(0)->childCount() > 0}});
    }
    return r;
}

TEST_F(BubbaNeedsFriendsLevelTest, EverySceneSetsItsReferences) {
    testkit::ExpectScenesSetTheirReferences({Level1, Level2, Level3}, [&](int level) { Open(level); });
}

// Failures and some reports go through the actor's own task officer link, which the framework
// stores only on a success: every scene sets it, on the actor and on its touchable object.
TEST_F(BubbaNeedsFriendsLevelTest, EverySceneLinksEveryActorToItsTaskOfficer) {
    const std::vector<int> levels = BuiltLevels();
    ASSERT_FALSE(levels.empty());
    for (int level : levels) {
        SCOPED_TRACE(level);
        Open(level);
        const game::LevelTaskOfficer* officer = &LevelOf<game::LevelTaskOfficer>();
        const auto actors = engine::FindObjectsOfType<game::InteractableObjectsActorAbstract>(true);
        EXPECT_FALSE(actors.empty());
        for (auto* actor : actors)
            EXPECT_EQ(actor->relatedLevelTaskOfficer.get(), officer) << actor->gameObject()->name();
        for (auto* object : engine::FindObjectsOfType<game::InteractibleObjectActor>(true))
            EXPECT_EQ(object->relatedLevelTaskOfficer.get(), officer) << object->gameObject()->name();
    }
}

}  // namespace
