// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison1.h"
#include "stories/Prison/Prison11.h"
#include "stories/Prison/Prison12.h"
#include "stories/Prison/Prison13.h"
#include "stories/Prison/Prison14.h"
#include "stories/Prison/Prison15.h"
#include "stories/Prison/Prison16.h"
#include "stories/Prison/Prison17.h"
#include "stories/Prison/Prison18.h"
#include "stories/Prison/Prison19.h"
#include "stories/Prison/Prison20.h"
#include "stories/Prison/PrisonLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using prisontest::PrisonLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Prison1>() {
    auto& l = testkit::LevelOf<game::Prison1>();
    return {REF(swoshAudio), REF(photoAudio), REF(darkness2), REF(photo), REF(photo2), REF(flash), REF(cam),
            REF(guy1),       REF(guy2),       REF(hand1),     REF(hand2),
            {"the dark layer waits", l.darkness2 && !l.darkness2->gameObject()->activeSelf()},
            {"the side view waits", l.guy2 && !l.guy2->gameObject()->activeSelf()}};
}

TEST_F(PrisonLevelTest, EverySceneOfTheFirstHalfSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Prison1>};
    for (int i = 0; i < static_cast<int>(std::size(checks)); ++i) {
        SCOPED_TRACE(1 + i);
        Open(1 + i);
        h.Steps(2);
        for (const auto& [field, set] : checks[i]()) EXPECT_TRUE(set) << field;
    }
}

template <class C>
bool Carries(const engine::Component* c) {
    return c && c->gameObject()->GetComponent<C>() != nullptr;
}

template <>
ReferenceSet Fields<game::Prison11>() {
    auto& l = testkit::LevelOf<game::Prison11>();
    return {REF(eatAudio), REF(hitAudio), REF(bone),  REF(meat),         REF(guyFace1), REF(guyFace2),
            REF(screw),    REF(face1),    REF(face2), REF(screwSnapped), REF(fingers),  REF(boneSnapped),
            {"bone's drag", Carries<game::DraggableItem>(l.bone.get())},
            {"screw's drag, off at first",
             Carries<game::DraggableItem>(l.screw.get()) && !l.screw->GetComponent<game::DraggableItem>()->enabled()},
            {"hidden at start", !l.screwSnapped->activeSelf() && !l.fingers->activeSelf() && !l.boneSnapped->activeSelf()}};
}

template <>
ReferenceSet Fields<game::Prison12>() {
    auto& l = testkit::LevelOf<game::Prison12>();
    return {REF(fallAudio), REF(vidaSokAudio), REF(popAppearAudio), REF(wcSlideAudio), REF(guard), REF(guardTarget),
            REF(disclamer), REF(face1), REF(face2), REF(toilet), REF(toiletTarget), REF(screwDriver), REF(bg2),
            LIST(vidas, 4), REF(screwDriverBig), REF(duvar1), REF(duvar2),
            {"two swipe options", l.toilet && l.toilet->swipeOptions.size() == 2},
            {"screwdriver's drag", Carries<game::DraggableItem>(l.screwDriver.get())},
            {"sign at scale 0", l.disclamer && l.disclamer->localScale().x == 0.0f},
            {"a range to be seen in", l.guardXMin <= l.guardXMax}};
}

template <>
ReferenceSet Fields<game::Prison13>() {
    auto& l = testkit::LevelOf<game::Prison13>();
    return {REF(AS), LIST(boxes, 1), LIST(trigs, 4), LIST(targets, 9), REF(andy),
            {"figure's relay", Carries<game::TriggerEmitter>(l.andy.get())}};
}

template <>
ReferenceSet Fields<game::Prison14>() {
    auto& l = testkit::LevelOf<game::Prison14>();
    bool buttons = l.btns.size() == 6;
    for (const auto& b : l.btns) buttons = buttons && Carries<game::ButtonExtended>(b.get());
    return {REF(doorAudio), REF(btnAudio), REF(scareAudio), REF(mouseAppearAudio), REF(mouseBtn), REF(mouse),
            REF(spriteOff), REF(spriteOn), REF(head), REF(guy), REF(guyFace1), REF(guyFace2), REF(door1), REF(door2),
            REF(paperS2), REF(paper), REF(paper2), REF(face1), REF(face2),
            {"six switches with buttons", buttons},
            {"mouse hidden", !l.mouse->activeSelf()}};
}

template <>
ReferenceSet Fields<game::Prison15>() {
    auto& l = testkit::LevelOf<game::Prison15>();
    bool images = true;
    for (const auto& d : l.jailDoors) images = images && Carries<engine::Image>(d.get());
    return {REF(bigDoorCloseAudio), REF(bigDoorAudio), REF(moveAudio), REF(doorOpenAudio), LIST(jailDoors, 3),
            LIST(jailDoorSprites, 2), LIST(guys, 3), REF(door), LIST(doorSprites, 2), REF(guyTarget), REF(copTarget),
            LIST(cops, 2), LIST(copDisclaimer, 2), LIST(poses, 4),
            {"cell doors' images", images}};
}

template <>
ReferenceSet Fields<game::Prison16>() {
    auto& l = testkit::LevelOf<game::Prison16>();
    bool kit = true;
    for (const auto& b : l.boxes)
        kit = kit && Carries<game::DraggableItem>(b.get()) && Carries<game::TriggerEmitter>(b.get()) && b->isKinematic();
    return {REF(ropeAudio), REF(theBox), LIST(face1, 1), LIST(face2, 1), REF(rope), REF(rope2), LIST(boxes, 5),
            LIST(boxesDI, 5), {"each crate's drag and relay, held at first", kit}};
}

template <>
ReferenceSet Fields<game::Prison17>() {
    auto& l = testkit::LevelOf<game::Prison17>();
    return {REF(fightAudio), REF(yellAudio), REF(hitAudio), LIST(faces1, 1), LIST(faces2, 1), REF(gun),
            REF(gun2), LIST(copFaces, 3), LIST(cops, 2), REF(fight), LIST(guys, 1), LIST(poses, 3),
            {"gun's drag", Carries<game::DraggableItem>(l.gun.get())}};
}

template <>
ReferenceSet Fields<game::Prison18>() {
    auto& l = testkit::LevelOf<game::Prison18>();
    return {REF(moveAudio), REF(btn2Audio), REF(btn1Audio), REF(doorCloseAudio), REF(doorOpenAudio), REF(btn1),
            REF(btn2), REF(door), REF(doorTarget), REF(doorTarget2), REF(muscle), LIST(muslce2, 1), REF(face1),
            REF(face2), LIST(guys, 1), LIST(guysTargets, 1),
            {"a target per prisoner", l.guys.size() == l.guysTargets.size()},
            {"strong man's drag", Carries<game::DraggableItem>(l.muscle.get())}};
}

template <>
ReferenceSet Fields<game::Prison19>() {
    auto& l = testkit::LevelOf<game::Prison19>();
    bool images = true;
    for (const auto& hole : l.holes) images = images && Carries<engine::Image>(hole.get());
    return {REF(fallAudio), REF(moveAudio), REF(kapakOpenAudio), REF(digAudio), REF(closetOpenAudio),
            LIST(faces1, 1), LIST(faces2, 1), REF(closet1), REF(closet2), LIST(kapaks, 3), LIST(holes, 3),
            REF(dirtCleanedSprite), LIST(cops, 3), LIST(copPoses, 3),
            {"holes' images", images}};
}

template <>
ReferenceSet Fields<game::Prison20>() {
    auto& l = testkit::LevelOf<game::Prison20>();
    return {REF(moveAS), REF(appearAudio), REF(light), REF(btn), REF(guys), REF(walking), REF(stopped),
            REF(won), LIST(moves, 1), LIST(movesTargets, 1), REF(guard), REF(guardDisc), REF(guardTarget),
            {"one of walking and standing shown", l.walking->activeSelf() != l.stopped->activeSelf()},
            {"a target per figure", l.moves.size() == l.movesTargets.size()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(PrisonLevelTest, TheLaterScenesSetTheirReferences) {
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::Prison11>, Fields<game::Prison12>, Fields<game::Prison13>, Fields<game::Prison14>,
         Fields<game::Prison15>, Fields<game::Prison16>, Fields<game::Prison17>, Fields<game::Prison18>,
         Fields<game::Prison19>, Fields<game::Prison20>},
        [&](int level) {
            Open(level + 10);
            h.Steps(2);
        });
}

}  // namespace
