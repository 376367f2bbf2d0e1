// What every level of the story relies on: the fields each actor reads, one row per level, and
// the task officer links that the scenes set for every actor, once the level has started.
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/BubbaNeedsFriends/BubbaNF1Actor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsLevelTest.h"
#include "stories/BubbaNeedsFriends/NF1HeartActor.h"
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

TEST_F(BubbaNeedsFriendsLevelTest, EverySceneSetsItsReferences) {
    testkit::ExpectScenesSetTheirReferences({Level1}, [&](int level) { Open(level); });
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
