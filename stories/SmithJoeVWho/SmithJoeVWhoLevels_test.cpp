// What every level of the story relies on, one row per level: the fields each actor reads, once
// the level has started.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_EddieBaddieActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_IceCreamActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SewerCoverActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SmokeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using sjvtest::SmithJoeVWhoLevelTest;
using testkit::LevelOf;
using testkit::ReferenceSet;

void Add(ReferenceSet& to, ReferenceSet more) { to.insert(to.end(), more.begin(), more.end()); }

// The drag target an actor's touchable object is dropped on.
template <class A>
bool HasTarget(const A& l) {
    return l.relatedInteractableActor && l.relatedInteractableActor->targetObject;
}

ReferenceSet Level1() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::SmithJoeVWho1_SewerCoverActor>();
        Add(r, {REF(lastPos), REF(smokeActor), REF(relatedInteractableActor)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho1_SmokeActor>();
        Add(r, {REF(smithJoeVWho1_SmithActor), REF(readyPos), REF(smellPos), {"smell's target", HasTarget(l)},
                {"the smell waits in the sewer", l.relatedInteractableActor && !l.relatedInteractableActor->interactable}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho1_SmithActor>();
        Add(r, {REF(arm1), REF(arm2), REF(smith1), REF(smith2), REF(face1), REF(face2), REF(joeActor), REF(disgust),
                REF(fallSound), REF(levelActor)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho1_JoeActor>();
        Add(r, {REF(iceCreamActor1), REF(iceCreamActor2), REF(iceCreamHoldRef), REF(joe1), REF(joe2), REF(happyFace),
                REF(scareFace), REF(eddieBaddieActor), REF(joeHappySound), REF(fallSound), REF(levelActor),
                {"two different ice creams", l.iceCreamActor1 != l.iceCreamActor2}});
    }
    for (auto* iceCream : engine::FindObjectsOfType<game::SmithJoeVWho1_IceCreamActor>()) {
        auto& l = *iceCream;
        Add(r, {REF(fallRef), REF(fallParent), REF(levelActor), REF(fallHitSound),
                {"the ice cream in hand", l.transform()->childCount() > 0},
                {"the dropped one hidden", l.fallRef && !l.fallRef->gameObject()->activeSelf()}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho1_EddieBaddieActor>();
        Add(r, {REF(appearPos), REF(bullet), REF(bulletSmithTarget), REF(bulletJoeTarget), REF(smithActor),
                REF(JoeActor), REF(relatedLevelActor), REF(appearSound), REF(shootSound)});
    }
    return r;
}

TEST_F(SmithJoeVWhoLevelTest, EverySceneSetsItsReferences) {
    testkit::ExpectScenesSetTheirReferences({Level1}, [&](int level) { Open(level); });
}

}  // namespace
