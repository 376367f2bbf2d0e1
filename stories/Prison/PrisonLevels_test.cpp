// What every level of the story relies on, one row per level.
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
#include "stories/Prison/Prison2.h"
#include "stories/Prison/Prison3.h"
#include "stories/Prison/Prison4.h"
#include "stories/Prison/Prison5.h"
#include "stories/Prison/Prison6.h"
#include "stories/Prison/Prison7.h"
#include "stories/Prison/Prison8.h"
#include "stories/Prison/Prison9.h"
#include "stories/Prison/Prison10.h"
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

// The general template has no body, so a level named in the table of the test below needs its own
// specialisation or the build fails. Each specialisation lists the references its level reads,
// then adds named conditions on the state the scene must start in.
template <class L>
ReferenceSet Fields();

// The two waiting layers are tested for being set before their objects are read, so a missing
// reference makes the condition false instead of reading through null. Both must be inactive once
// the level has started.
template <>
ReferenceSet Fields<game::Prison1>() {
    auto& l = testkit::LevelOf<game::Prison1>();
    return {REF(swoshAudio), REF(photoAudio), REF(darkness2), REF(photo), REF(photo2), REF(flash), REF(cam),
            REF(guy1),       REF(guy2),       REF(hand1),     REF(hand2),
            {"the dark layer waits", l.darkness2 && !l.darkness2->gameObject()->activeSelf()},
            {"the side view waits", l.guy2 && !l.guy2->gameObject()->activeSelf()}};
}

// A scene object carries the component the level reaches through it.
template <class C, class T>
bool Has(const engine::Ref<T>& ref) {
    // The reference is tested first, so an unset one gives false. The word `template` is required
    // because the type of `ref` depends on T; without it the compiler would read the `<` after
    // GetComponent as less-than.
    return ref && ref->gameObject()->template GetComponent<C>() != nullptr;
}

// The bandana and its copy on the head are held back by `enabled`, not by an inactive object. Has
// comes before the drag is asked for its state, so a bandana without a DraggableItem gives false
// rather than a null access.
template <>
ReferenceSet Fields<game::Prison2>() {
    auto& l = testkit::LevelOf<game::Prison2>();
    return {REF(laughAudio), REF(hatAudio), REF(badGuy1), REF(badGuy1Target), REF(badGuy2), REF(badGuy2Target),
            REF(face1),      REF(face2),    REF(hat),     REF(gangMember),    REF(gangMember2), REF(bandana),
            REF(hatOnHead),  REF(hand1),    REF(hand2),
            {"the bandana's drag starts off", Has<game::DraggableItem>(l.bandana) &&
                                                  !l.bandana->GetComponent<game::DraggableItem>()->enabled()},
            {"the bandana on the head starts unseen", l.hatOnHead && !l.hatOnHead->enabled()},
            {"the hat's drag", Has<game::DraggableItem>(l.hat)}};
}

template <>
ReferenceSet Fields<game::Prison3>() {
    // The height condition is strict: standing at y -300 with andy2Y at -100 passes, while equal
    // values fail, as the jump would then have no height. Both ends of the range for `speed` are
    // shut out too, so 0 and 5 fail.
    auto& l = testkit::LevelOf<game::Prison3>();
    return {REF(successAudio1), REF(successAudio2), REF(failAudio), REF(jumpAudio), REF(andy1),
            REF(andy2),         REF(andyBtn),       REF(ball),      REF(arm),       REF(ball0),
            REF(ballTarget),    REF(ballTargetWrong), REF(face1),   REF(face2),     REF(guys1),
            REF(guys2),         REF(hand1),         REF(hand2),
            {"the ball's drag", Has<game::DraggableItem>(l.ball0)},
            {"the top of a jump above where he stands", l.andy2 && l.andy2->anchoredPosition().y < l.andy2Y},
            {"a throw that lasts", l.speed > 0.0f && l.speed < 5.0f}};
}

template <>
ReferenceSet Fields<game::Prison4>() {
    // The placed book is held back by its disabled Image, so its object may well be active; a
    // scene that deactivates the object instead would not meet this condition. The four drags
    // share one condition, so a single missing DraggableItem makes the whole of it false.
    auto& l = testkit::LevelOf<game::Prison4>();
    return {REF(breakAudio), REF(bar1),  REF(bar2),   REF(book),   REF(bookSnapped), REF(blackM1),
            REF(blackM2),    REF(horBar), REF(white2), REF(wheel1), REF(wheel2),      LIST(wheelSnapped1, 1),
            LIST(wheelSnapped2, 1), LIST(wheelSnapped1_2, 1), LIST(wheelSnapped2_2, 1), REF(whiteM1),
            REF(whiteM2),    REF(andyM1), REF(andyM2),
            {"the placed book starts unseen",
             l.bookSnapped && !l.bookSnapped->GetComponent<engine::Image>()->enabled()},
            {"drags of book, bar and weights", Has<game::DraggableItem>(l.book) && Has<game::DraggableItem>(l.horBar) &&
                                                   Has<game::DraggableItem>(l.wheel1) &&
                                                   Has<game::DraggableItem>(l.wheel2)}};
}

// The bread needs its trigger relay and its drag on the same object. Its name is compared letter
// for letter, so renaming the object to "Bread" in the scene breaks the condition even with all
// references set.
template <>
ReferenceSet Fields<game::Prison5>() {
    auto& l = testkit::LevelOf<game::Prison5>();
    return {REF(hideAudio), REF(kas), REF(donuts), REF(kas2), REF(bread), REF(chisel), REF(face1), REF(face2),
            {"the bread's relay and drag", Has<game::TriggerEmitter>(l.bread) && Has<game::DraggableItem>(l.bread)},
            {"the bread is named so", l.bread && l.bread->gameObject()->name() == "bread"},
            {"the chisel's drag", Has<game::DraggableItem>(l.chisel)}};
}

template <>
ReferenceSet Fields<game::Prison6>() {
    // The sign is hidden by an x scale of 0 rather than by being inactive. The guard's range may
    // shrink to one point but not be reversed: -100 to 100 passes, 100 to -100 fails, because no
    // position lies inside it.
    auto& l = testkit::LevelOf<game::Prison6>();
    return {REF(hitAudio), REF(paperAudio), REF(guard), REF(guardTarget), REF(disclamer), REF(arm), REF(hole),
            REF(btn),      REF(poster1),    REF(poster2), REF(face1),     REF(face2),
            {"the sign starts unseen", l.disclamer && l.disclamer->localScale().x == 0.0f},
            {"a range the guard passes", l.guardXMin <= l.guardXMax}};
}

template <>
ReferenceSet Fields<game::Prison7>() {
    // The lid's condition compares the sprite on show with the one kept in toiletClosed, so the
    // scene must give the same sprite to both. The beam must be called exactly "light" and carry a
    // Collider2D on that same object.
    auto& l = testkit::LevelOf<game::Prison7>();
    return {REF(closeAudio), REF(openAudio), REF(light), REF(chisel), REF(btn), REF(toilet),
            REF(toiletClosed), REF(toiletOpen), REF(chiselInToilet), REF(face1), REF(face2), REF(cop),
            REF(disclaimer),
            {"the lid starts closed", l.toilet && l.toilet->sprite() == l.toiletClosed},
            {"the chisel's drag and picture", Has<game::DraggableItem>(l.chisel) && Has<engine::Image>(l.chisel)},
            {"the beam is named light", l.light && l.light->gameObject()->name() == "light" &&
                                            Has<engine::Collider2D>(l.light)}};
}

template <>
ReferenceSet Fields<game::Prison8>() {
    // Each guard must carry his own relay and his own box collider. This asks for BoxCollider2D by
    // name, where the beam of Prison7 only has to have a Collider2D.
    auto& l = testkit::LevelOf<game::Prison8>();
    return {REF(AS), REF(btn), REF(tunnel), REF(cop1), REF(cop2), REF(cop1Target), REF(cop2Target),
            {"the guards' relays and views", Has<game::TriggerEmitter>(l.cop1) && Has<engine::BoxCollider2D>(l.cop1) &&
                                                 Has<game::TriggerEmitter>(l.cop2) && Has<engine::BoxCollider2D>(l.cop2)}};
}

template <>
ReferenceSet Fields<game::Prison9>() {
    auto& l = testkit::LevelOf<game::Prison9>();
    // Starting from the count keeps a short or empty list from passing the loop unnoticed: with
    // three pins `drags` is false from the outset, and the && below can never make it true again.
    bool drags = l.pins.size() == 4;
    for (const auto& pin : l.pins) drags = drags && Has<game::DraggableItem>(pin);
    // The flags in `snaps` are held to the number of pins, so adding a pin to the scene means
    // adding a flag as well.
    return {REF(openDoorAudio), REF(goToDoorAudio), REF(yayOpenAudio), REF(yayCloseAudio), REF(andy),
            REF(andyTarget),    REF(chisel),        REF(pop),          REF(face1),         REF(face2),
            REF(door1),         REF(door2),         LIST(yays, 4),     LIST(pins, 4),      REF(chiselBig),
            {"a drag a pin", drags},
            {"a flag a pin", l.snaps.size() == l.pins.size()}};
}

template <>
ReferenceSet Fields<game::Prison10>() {
    auto& l = testkit::LevelOf<game::Prison10>();
    // Four pillows are required, each set and each disabled. The null test stands before
    // enabled(), so an empty entry turns `off` false without being read, and one pillow enabled
    // too early does the same.
    bool off = l.pillows.size() == 4;
    for (const auto& p : l.pillows) off = off && p && !p->enabled();
    return {REF(closeKapakAudio), REF(goInAudio), REF(havluAudio), REF(openKapakAudio), REF(guy), REF(guyTarget),
            REF(andy), REF(kapak), LIST(pillows, 4), REF(car), REF(carTarget),
            {"the towels wait for the lid", off},
            {"Andy's drag", Has<game::DraggableItem>(l.andy)},
            {"the lid's picture", Has<engine::Image>(l.kapak)}};
}

// Asks the same question as Has, but takes a plain Component pointer, which is why callers pass
// get(). Null gives false, and the component is looked for on the object that `c` belongs to.
template <class C>
bool Carries(const engine::Component* c) {
    return c && c->gameObject()->GetComponent<C>() != nullptr;
}

template <>
ReferenceSet Fields<game::Prison11>() {
    // The screw must have a drag and that drag must be disabled, while the bone only needs to have
    // one. The three snapped or finger objects are hidden by being inactive, unlike the pictures
    // of Prison2 and Prison4, which are disabled.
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
    // Exactly two swipe options are expected, so a swipe added to the toilet or taken from it has
    // to be matched here. As in Prison6, the sign is hidden by its x scale and the guard's range
    // may be a single point.
    auto& l = testkit::LevelOf<game::Prison12>();
    return {REF(fallAudio), REF(vidaSokAudio), REF(popAppearAudio), REF(wcSlideAudio), REF(guard), REF(guardTarget),
            REF(disclamer), REF(face1), REF(face2), REF(toilet), REF(toiletTarget), REF(screwDriver), REF(bg2),
            LIST(vidas, 4), REF(screwDriverBig), REF(duvar1), REF(duvar2),
            {"two swipe options", l.toilet && l.toilet->swipeOptions.size() == 2},
            {"screwdriver's drag", Carries<game::DraggableItem>(l.screwDriver.get())},
            {"sign at scale 0", l.disclamer && l.disclamer->localScale().x == 0.0f},
            {"a range to be seen in", l.guardXMin <= l.guardXMax}};
}

// Beyond its references this level only needs the relay on `andy`; an unset reference reaches
// Carries as null and gives false.
template <>
ReferenceSet Fields<game::Prison13>() {
    auto& l = testkit::LevelOf<game::Prison13>();
    return {REF(AS), LIST(boxes, 1), LIST(trigs, 4), LIST(targets, 9), REF(andy),
            {"figure's relay", Carries<game::TriggerEmitter>(l.andy.get())}};
}

template <>
ReferenceSet Fields<game::Prison14>() {
    auto& l = testkit::LevelOf<game::Prison14>();
    // The six switches are counted before they are looked at, so five good ones fail as surely as
    // six with one lacking its ButtonExtended.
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
    // This starts at true, not from a count as in Prison14, so the loop speaks only for the doors
    // that are in the list: an empty list would leave it true.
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
    // A crate passes only with a drag, a relay and a kinematic body, which gravity and forces do
    // not move, so none falls before the level lets go. isKinematic() is read last, after Carries
    // has already turned a null crate into false.
    bool kit = true;
    for (const auto& b : l.boxes)
        kit = kit && Carries<game::DraggableItem>(b.get()) && Carries<game::TriggerEmitter>(b.get()) && b->isKinematic();
    return {REF(ropeAudio), REF(theBox), LIST(face1, 1), LIST(face2, 1), REF(rope), REF(rope2), LIST(boxes, 5),
            LIST(boxesDI, 5), {"each crate's drag and relay, held at first", kit}};
}

template <>
ReferenceSet Fields<game::Prison17>() {
    // The gun is the one object here whose component matters to the condition: a picture without a
    // DraggableItem would fill the reference and still fail.
    auto& l = testkit::LevelOf<game::Prison17>();
    return {REF(fightAudio), REF(yellAudio), REF(hitAudio), LIST(faces1, 1), LIST(faces2, 1), REF(gun),
            REF(gun2), LIST(copFaces, 3), LIST(cops, 2), REF(fight), LIST(guys, 1), LIST(poses, 3),
            {"gun's drag", Carries<game::DraggableItem>(l.gun.get())}};
}

template <>
ReferenceSet Fields<game::Prison18>() {
    // Prisoners and targets are compared by count alone: three of each pass, three and two fail.
    // Whether each target stands in the right place is not looked at.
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
    // As with the cell doors of Prison15, one hole without an Image is enough to turn this false
    // for the rest of the loop.
    bool images = true;
    for (const auto& hole : l.holes) images = images && Carries<engine::Image>(hole.get());
    return {REF(fallAudio), REF(moveAudio), REF(kapakOpenAudio), REF(digAudio), REF(closetOpenAudio),
            LIST(faces1, 1), LIST(faces2, 1), REF(closet1), REF(closet2), LIST(kapaks, 3), LIST(holes, 3),
            REF(dirtCleanedSprite), LIST(cops, 3), LIST(copPoses, 3),
            {"holes' images", images}};
}

template <>
ReferenceSet Fields<game::Prison20>() {
    // Comparing the two flags with != demands that exactly one figure is active: walking on and
    // standing off passes, as does the reverse, while both on or both off fail. The figures in
    // `moves` need as many targets as there are figures.
    auto& l = testkit::LevelOf<game::Prison20>();
    return {REF(moveAS), REF(appearAudio), REF(light), REF(btn), REF(guys), REF(walking), REF(stopped),
            REF(won), LIST(moves, 1), LIST(movesTargets, 1), REF(guard), REF(guardDisc), REF(guardTarget),
            {"one of walking and standing shown", l.walking->activeSelf() != l.stopped->activeSelf()},
            {"a target per figure", l.moves.size() == l.movesTargets.size()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(PrisonLevelTest, EverySceneSetsItsReferences) {
    // The table holds the functions themselves, in level order from 1 to 20, not their results,
    // because LevelOf can only reach a level that has been opened. A new level needs a
    // specialisation above and its entry here.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::Prison1>,  Fields<game::Prison2>,  Fields<game::Prison3>,  Fields<game::Prison4>,
         Fields<game::Prison5>,  Fields<game::Prison6>,  Fields<game::Prison7>,  Fields<game::Prison8>,
         Fields<game::Prison9>,  Fields<game::Prison10>, Fields<game::Prison11>, Fields<game::Prison12>,
         Fields<game::Prison13>, Fields<game::Prison14>, Fields<game::Prison15>, Fields<game::Prison16>,
         Fields<game::Prison17>, Fields<game::Prison18>, Fields<game::Prison19>, Fields<game::Prison20>},
        [&](int level) {
            // Open has already run the first frame, in which the level starts, so with these two
            // steps the conditions are read on a settled scene, after three frames.
            Open(level);
            h.Steps(2);
        });
}

}  // namespace
