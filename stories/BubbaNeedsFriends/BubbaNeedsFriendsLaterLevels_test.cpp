// What levels 11 to 20 of the story rely on, one row per level: the fields each actor reads,
// once the level has started, and every actor's way to the level's task list.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/BubbaNeedsFriends/NF11BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF11StarFishActor.h"
#include "stories/BubbaNeedsFriends/NF12BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF12GlueActor.h"
#include "stories/BubbaNeedsFriends/NF13ArmControlActor.h"
#include "stories/BubbaNeedsFriends/NF13BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF13TVActor.h"
#include "stories/BubbaNeedsFriends/NF14ChickenMeatActor.h"
#include "stories/BubbaNeedsFriends/NF14CokeAnchor.h"
#include "stories/BubbaNeedsFriends/NF15BirdActor.h"
#include "stories/BubbaNeedsFriends/NF15BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF15CarActor.h"
#include "stories/BubbaNeedsFriends/NF15WrenchActor.h"
#include "stories/BubbaNeedsFriends/NF16BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF16JoeActor.h"
#include "stories/BubbaNeedsFriends/NF16VampireActor.h"
#include "stories/BubbaNeedsFriends/NF17ArrowActor.h"
#include "stories/BubbaNeedsFriends/NF17BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF17CrossbowActor.h"
#include "stories/BubbaNeedsFriends/NF18BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF18GoatActor.h"
#include "stories/BubbaNeedsFriends/NF18RockActor.h"
#include "stories/BubbaNeedsFriends/NF19AppleActor.h"
#include "stories/BubbaNeedsFriends/NF19BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF19BucketActor.h"
#include "stories/BubbaNeedsFriends/NF19CowActor.h"
#include "stories/BubbaNeedsFriends/NF20BettyActor.h"
#include "stories/BubbaNeedsFriends/NF20HeartActor.h"
#include "stories/BubbaNeedsFriends/NF20JoeActor.h"
#include "stories/BubbaNeedsFriends/NF20WardrobeActor.h"
#include "stories/BubbaNeedsFriends/NFLaterLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using nftest::NFLaterLevelTest;
using testkit::Append;
using testkit::LevelOf;
using testkit::ReferenceSet;

// Every actor of the type, with its count.
template <class T>
void Each(ReferenceSet& r, const char* what, std::size_t count, const std::function<ReferenceSet(T&)>& check) {
    // One search serves both the count and the checks. The argument `true` matters for objects
    // that are hidden when the level opens, such as a heart that has yet to appear: they must be
    // counted and checked as well.
    auto actors = engine::FindObjectsOfType<T>(true);
    // The count has to match exactly, so a surplus actor fails this row just as a missing one
    // does. It also keeps an empty search from passing unnoticed, since the loop below would then
    // add no row at all.
    r.push_back({what, actors.size() == count});
    // The rows follow actor by actor behind the count row. Three starfish with three rows each,
    // for example, add 1 + 3 * 3 = 10 rows to the level's set.
    for (T* actor : actors) Append(r, check(*actor));
}

// The drag target of the actor's touchable object (read from the object: a hidden heart has not
// started yet).
template <class A>
game::InteractibleObjectActor* TouchableOf(const A& l) {
    // The type of `l` depends on the template parameter, so the keyword `template` is needed for
    // the compiler to read the angle brackets as arguments. The result is null when the object has
    // no touchable part, and callers test it before they read from it.
    return l.gameObject()->template GetComponent<game::InteractibleObjectActor>();
}
template <class A>
bool HasLaterTarget(const A& l) {
    // The first half guards the second: an actor without a touchable object gives false, and so a
    // failed row, and its target is not read.
    return TouchableOf(l) && TouchableOf(l)->targetObject;
}

// REF and LIST are given a bare member name, with no object, so each block has to call the actor
// it checks `l`. The braces around a block let the next actor use the same name.
ReferenceSet Level11() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF11BubbaActor>();
        // The size is tested before anything is indexed. With any other number of poses `spots` is
        // false from the start, the loop does not run, and the row at the end of the block reports
        // it.
        bool spots = l.starFishPoses.size() == 4;
        // Only poses 0 to 2 are looked into, one for each of the three starfish; the fourth has to
        // be in the list but needs no children. The condition on `spots` ends the loop at the
        // first spot that falls short. A spot needs two children, and the second of them a child
        // of its own, which makes the three things the row names.
        for (size_t i = 0; spots && i < 3; ++i)
            spots = l.starFishPoses[i]->childCount() >= 2 && l.starFishPoses[i]->GetChild(1)->childCount() >= 1;
        Append(r, {REF(objectToMove), LIST(starFishPoses, 4), LIST(jumpPoses, 4), REF(armFront), REF(armBack),
                REF(frontLeg), REF(backLeg), REF(armFrontRef), REF(armBackRef), REF(frontLegRef), REF(backLegRef),
                REF(headSad), REF(headStressed), REF(headHappy), {"a drop, a sink and water at each spot", spots}});
    }
    Each<game::NF11StarFishActor>(r, "three starfish", 3, [](auto& l) -> ReferenceSet {
        return {REF(bubbaActor), REF(refPos), {"starfish's spot", HasLaterTarget(l)}};
    });
    return r;
}

ReferenceSet Level12() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF12BubbaActor>();
        // The list of several targets is a field of the touchable object, not of the actor. The
        // pointer stays null when there is no touchable object, so the next line can tell a
        // missing object from a list to look at.
        const auto* targets = TouchableOf(l) ? &TouchableOf(l)->multipleTargetObjects : nullptr;
        // The order of the two targets is part of the check. The name of the first must contain
        // "Door" with that capital, anywhere in it; of the second only its presence is asked,
        // through the size of exactly 2. The tests run from left to right, so `front()` is not
        // called on a missing or empty list.
        const bool doorFirst = targets && targets->size() == 2 && targets->front()->name().find("Door") != std::string::npos;
        Append(r, {REF(agent1), REF(agent2), REF(bubbaRef1), REF(bubbaRef2), REF(bubbaRef3), REF(bubbaRef4), REF(bubbaRef5),
                REF(mask), REF(ladder), REF(ladderRef), REF(frontArm), REF(backArm), REF(frontLeg), REF(backLeg),
                REF(frontArmRef), REF(backArmRef), REF(frontLegRef), REF(backLegRef), REF(bubbaFallRef),
                {"the door first, then the ladder", doorFirst}});
    }
    {
        auto& l = LevelOf<game::NF12GlueActor>();
        // The drag target has a row written by hand because it belongs to the touchable object,
        // while REF looks at members of the actor itself.
        Append(r, {REF(glueDrop), LIST(gluePoints, 2), LIST(gluePointRefs, 2), REF(glueRef2), REF(zzz), REF(zzzRef1),
                REF(zzzRef2), REF(bubbaActor), {"glue's ladder", HasLaterTarget(l)}});
    }
    return r;
}

ReferenceSet Level13() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF13TVActor>();
        // Starting from "not empty" makes an empty list fail. Had the flag started as true, a
        // level without dancers would pass, because the loop would have nothing to turn down.
        bool dancers = !l.humanList.empty();
        // A dancer counts when its entry is set and it has at least two children, one for each
        // look. The entry is tested before its children are counted, and one bad dancer keeps the
        // flag false for the rest of the loop.
        for (const auto& human : l.humanList) dancers = dancers && human && human->childCount() >= 2;
        Append(r, {LIST(tVCircles, 3), REF(bubbaActor), REF(relatedInteractableActor), {"dancers with two looks", dancers}});
    }
    {
        auto& l = LevelOf<game::NF13BubbaActor>();
        Append(r, {REF(leftArm), REF(rightArm), REF(leftArmRef), REF(rightArmRef), REF(headHappy), REF(headStressed),
                REF(bubbaJumpRef)});
    }
    // Filled by the lambda, which captures it by reference. Each calls the lambda before it
    // returns, so the total is complete by the time the row below reads it.
    int lefts = 0;
    Each<game::NF13ArmControlActor>(r, "two arm buttons", 2, [&](auto& l) -> ReferenceSet {
        lefts += l.leftArm ? 1 : 0;
        return {REF(tvActor), REF(bubbaActor)};
    });
    // Together with the count of two buttons this means one for the left arm and one for the
    // right. Two left buttons would give 2 and two right ones 0, and both fail.
    r.push_back({"one button an arm", lefts == 1});
    Each<game::NF13HumanActor>(r, "two dancers", 2, [](auto& l) -> ReferenceSet { return {REF(ref1)}; });
    Each<game::NF13MusicNoteActor>(r, "two notes", 2, [](auto& l) -> ReferenceSet { return {REF(ref1)}; });
    return r;
}

ReferenceSet Level14() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF14CokeAnchor>();
        Append(r, {REF(cokeRef), REF(cokeOnTheFloor), {"drink's spot", HasLaterTarget(l)}});
    }
    {
        auto& l = LevelOf<game::NF14ChickenMeatActor>();
        Append(r, {REF(bubbaActor), REF(chickenFallRef), {"chicken's eye", HasLaterTarget(l)}});
    }
    {
        auto& l = LevelOf<game::NF14BubbaActor>();
        Append(r, {REF(chickenMeatActor), REF(head1), REF(head2), REF(head3), REF(frontArm), REF(backArm), REF(frontArmRef),
                REF(frontArmRef2), REF(backArmRef), REF(backArmRef2)});
    }
    return r;
}

ReferenceSet Level15() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF15BubbaActor>();
        Append(r, {REF(bubbaTarget), REF(betty), REF(bubbaWrenchCrashRef), REF(bettyWrenchCrashRef), REF(bubbaCarCrashRef),
                REF(bettyCarCrashRef), REF(carCrashYRef), REF(bubbaSlideBottomPoint), REF(keepGoingRef), REF(carActor)});
    }
    {
        auto& l = LevelOf<game::NF15BirdActor>();
        Append(r, {REF(birdRightTarget), REF(birdFallRef)});
    }
    {
        auto& l = LevelOf<game::NF15WrenchActor>();
        // The bird and Bubba appear twice, as the objects and as their actors. These are separate
        // links, and one being set says nothing about the other, so each has its own row.
        Append(r, {REF(target), REF(crashBirdReflectionPoint), REF(crashBubbaReflectionPoint), REF(bird), REF(wrench),
                REF(bubba), REF(birdActor), REF(bubbaActor)});
    }
    {
        auto& l = LevelOf<game::NF15CarActor>();
        Append(r, {REF(target), REF(car), REF(bubba), REF(bubbaActor)});
    }
    return r;
}

ReferenceSet Level16() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF16BubbaActor>();
        Append(r, {REF(bubba), LIST(targetToKillColliders, 1), LIST(targetToDieColliders, 4), REF(vampire2), REF(vampire3),
                {"deadVampire", static_cast<bool>(l.deadVampire)}, LIST(vampireDeadPoses, 3), REF(arrow), REF(head1),
                REF(head2), REF(head3), REF(bubbaFallRef), REF(joeActor)});
    }
    {
        auto& l = LevelOf<game::NF16JoeActor>();
        Append(r, {REF(head1), REF(head2), REF(arrow), REF(arrowShootRef), REF(arrowTargetPos), REF(fallAnchor), REF(fallRef),
                REF(loopVampire)});
    }
    Each<game::NF16VampireActor>(r, "three vampires", 3, [](auto& l) -> ReferenceSet {
        // The body must be set and must also be the very first child, compared by identity and not
        // by name. Adding another child in front of it in the scene breaks this row even though
        // every reference is still set.
        const bool bodyFirst = l.vampireBody && l.transform()->childCount() > 0 &&
                               l.transform()->GetChild(0) == l.vampireBody->transform();
        return {REF(vampireBody), REF(batBody), REF(fakePos), REF(joe), REF(bubbaActor), {"its body is child 0", bodyFirst}};
    });
    return r;
}

ReferenceSet Level17() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF17BubbaActor>();
        Append(r, {REF(arm), REF(armLeftEulerRef), REF(armRightEulerRef), REF(SuccessfulShootLeftBorder),
                REF(SuccessfulShootRightBorder), REF(hitVampirePos), REF(arrowTargetPos), REF(crossBow), REF(vampireActor)});
    }
    {
        auto& l = LevelOf<game::NF17CrossbowActor>();
        Append(r, {REF(bubbaActor)});
    }
    {
        auto& l = LevelOf<game::NF17VampireActor>();
        Append(r, {REF(body), REF(deadBody), REF(arrow), REF(arrowTip), REF(fallRef), REF(bubbaActor)});
    }
    // Three arrows at least, so that one is left after two misses.
    Each<game::NF17ArrowActor>(r, "three arrows", 3, [](auto& l) -> ReferenceSet {
        // The actors come from the scene and not from a list in another actor, so an arrow that
        // nothing else links to is checked too.
        return {REF(bubbaActor), REF(gunArrowPos), REF(vampireActor), {"arrow's crossbow", HasLaterTarget(l)}};
    });
    return r;
}

ReferenceSet Level18() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF18BubbaActor>();
        Append(r, {REF(head1), REF(head2), REF(head3), REF(emilyHead1), REF(emilyHead2), REF(gotHitRef), REF(gotHitYRef),
                REF(frontArm), REF(backArm), REF(frontArmRef), REF(backArmRef), REF(goatActor), REF(rockActor),
                {"Bubba's Emily", HasLaterTarget(l)}});
    }
    {
        auto& l = LevelOf<game::NF18GoatActor>();
        Append(r, {REF(targetRef), REF(goat), REF(rock), REF(bubba), REF(crashedGoat), REF(bubbaActor)});
    }
    {
        auto& l = LevelOf<game::NF18RockActor>();
        Append(r, {REF(rockTopPoint)});
    }
    return r;
}

ReferenceSet Level19() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF19BubbaActor>();
        Append(r, {REF(chickenActor), REF(head1), REF(head2), REF(head3)});
    }
    {
        auto& l = LevelOf<game::NF19ChickenACtor>();
        Append(r, {REF(chicken), REF(chickenMeat)});
    }
    {
        auto& l = LevelOf<game::NF19CowActor>();
        Append(r, {REF(cow1), REF(cow2), REF(cow3), LIST(hays, 3)});
    }
    {
        auto& l = LevelOf<game::NF19BucketActor>();
        Append(r, {REF(bucket1), REF(bucket2), REF(fallRef), REF(fallYRef), REF(milkingPos), REF(cowActor), REF(bubbaActor),
                {"bucket's cow", HasLaterTarget(l)}});
    }
    // A fourth apple: the one too many.
    Each<game::NF19AppleActor>(r, "four apples", 4, [](auto& l) -> ReferenceSet {
        return {REF(bubbaActor), {"apple's basket", HasLaterTarget(l)}};
    });
    Each<game::NF19HayActor>(r, "three bundles of hay", 3, [](auto& l) -> ReferenceSet {
        return {REF(cowActor), {"hay's trough", HasLaterTarget(l)}};
    });
    return r;
}

ReferenceSet Level20() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF20WardrobeActor>();
        Append(r, {REF(joeActor), REF(bettyActor), LIST(UIObjectsToWatch, 2)});
    }
    {
        auto& l = LevelOf<game::NF20JoeActor>();
        Append(r, {REF(sceneRef), REF(screneRef2), REF(heart), REF(door), REF(wardrobeActor)});
    }
    {
        auto& l = LevelOf<game::NF20BettyActor>();
        Append(r, {REF(sceneRef), REF(screneRef2), REF(sceneYRef), REF(rot1Ref), REF(rot2Ref), REF(rot3Ref), REF(rot4Ref),
                REF(heart), REF(door), REF(body1), REF(body2), REF(wardrobeActor)});
    }
    {
        auto& l = LevelOf<game::NF20BubbaActor>();
        // The tests go from the size to the third entry and then to the heart's component, so
        // index 2 is read only from a list of exactly three. Only the last heart is examined this
        // way; the first two are left to the LIST row.
        const bool own = l.hearts.size() == 3 && l.hearts[2] && l.hearts[2]->gameObject()->GetComponent<game::NF20HeartActor>();
        Append(r, {LIST(hearts, 3), REF(frontArm1), REF(frontArm2), REF(backArm1), REF(backArm2), REF(head1), REF(head2),
                {"his own heart last", own}});
    }
    {
        auto& l = LevelOf<game::NF20CindyActor>();
        Append(r, {REF(heart), REF(frontArm), REF(frontArmRef1), REF(backArm), REF(backArmRef1), REF(head1), REF(head2)});
    }
    int friends = 0;
    Each<game::NF20HeartActor>(r, "three hearts", 3, [&](auto& l) -> ReferenceSet {
        // Counts the hearts that carry the friends' flag. Of three hearts two must have it, which
        // leaves exactly one without.
        friends += l.friendsHeath ? 1 : 0;
        // In the inert row the touchable object must exist and have its input off. Without the
        // first half, a heart lacking that object would be a null pointer read and not a failed
        // row.
        return {REF(bubbaActor), REF(wardrobeActor), REF(cindyActor), {"heart's place", HasLaterTarget(l)},
                {"inert at the start", TouchableOf(l) && !TouchableOf(l)->interactable}};
    });
    r.push_back({"two friends' hearts", friends == 2});
    return r;
}

// Every actor and every touchable object reports to the level's own task officer, whether or not
// the player ever touches it.
ReferenceSet TaskLinks() {
    ReferenceSet r;
    // The links are compared with the address of the officer found in the open level, which cannot
    // be null. An unset link therefore fails, and so does one that points to some other officer.
    const game::LevelTaskOfficer* tasks = &LevelOf<game::LevelTaskOfficer>();
    for (auto* actor : engine::FindObjectsOfType<game::InteractableObjectsActorAbstract>(true))
        r.push_back({"an actor's task officer", actor->relatedLevelTaskOfficer.get() == tasks});
    for (auto* object : engine::FindObjectsOfType<game::InteractibleObjectActor>(true))
        r.push_back({"a touchable object's task officer", object->relatedLevelTaskOfficer.get() == tasks});
    return r;
}

// The level's function is a template argument and not a parameter, so that WithTaskLinks<Level11>
// is itself a function without parameters and can stand in the table like the plain level
// functions do.
template <ReferenceSet (*Fields)()>
ReferenceSet WithTaskLinks() {
    // The level's own rows come first, followed by those of the links, which are the same check
    // for all ten levels.
    ReferenceSet r = Fields();
    Append(r, TaskLinks());
    return r;
}

TEST_F(NFLaterLevelTest, EveryLaterSceneSetsItsReferences) {
    // The place in the table decides which scene is opened: the numbers passed to the lambda start
    // at 1, so the first entry opens level 1 + 10 = 11 and the tenth level 20. A new entry belongs
    // at the end, as one put in between would shift all those after it to the wrong scene.
    testkit::ExpectScenesSetTheirReferences(
        {WithTaskLinks<Level11>, WithTaskLinks<Level12>, WithTaskLinks<Level13>, WithTaskLinks<Level14>,
         WithTaskLinks<Level15>, WithTaskLinks<Level16>, WithTaskLinks<Level17>, WithTaskLinks<Level18>,
         WithTaskLinks<Level19>, WithTaskLinks<Level20>},
        [&](int level) { Open(level + 10); });
}

}  // namespace
