// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty1.h"
#include "stories/Betty/Betty2.h"
#include "stories/Betty/Betty3.h"
#include "stories/Betty/Betty4.h"
#include "stories/Betty/Betty5.h"
#include "stories/Betty/Betty6.h"
#include "stories/Betty/Betty7.h"
#include "stories/Betty/Betty8.h"
#include "stories/Betty/Betty9.h"
#include "stories/Betty/Betty10.h"
#include "stories/Betty/Betty11.h"
#include "stories/Betty/Betty12.h"
#include "stories/Betty/Betty13.h"
#include "stories/Betty/Betty14.h"
#include "stories/Betty/Betty15.h"
#include "stories/Betty/Betty16.h"
#include "stories/Betty/Betty17.h"
#include "stories/Betty/Betty18.h"
#include "stories/Betty/Betty19.h"
#include "stories/Betty/Betty20.h"
#include "engine/animation/Animator.h"
#include "game/kit/AnimationEventEmitter.h"
#include "engine/audio/AudioSource.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/SwipeableItem.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/Betty/BettyLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using bettytest::BettyLevelTest;
using testkit::ReferenceSet;

// Declared without a body on purpose of the build: a level named in the test below but lacking its
// own specialization fails to link, where a default body would let it pass with an empty set.
template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Betty1>() {
    // The level is looked up when the function runs, so its scene has to be open by then. REF and
    // LIST are given bare member names; the local l is what ties them to this level, so keep that
    // name in a new specialization.
    auto& l = testkit::LevelOf<game::Betty1>();
    return {REF(muzAudio), REF(wipeAudio), REF(doorAudio), REF(doorClosed), REF(doorOpen),  REF(betty),
            REF(body),     REF(body2),     REF(head),      REF(head2),      REF(bettyTarget), REF(bez)};
}

template <>
ReferenceSet Fields<game::Betty2>() {
    auto& l = testkit::LevelOf<game::Betty2>();
    return {REF(kovaFillAudio), REF(kovaEmptyAudio), REF(smileAudio),     REF(boat),   REF(betty),
            REF(betty2),        REF(kova),           REF(kovaNormal),     REF(kovaNormalEmpty),
            REF(kovaNormalFull), REF(kovaEmptying),  REF(water1),         REF(water2), REF(plug),
            REF(plugPlugged),   REF(waterDrop),      REF(olta)};
}

template <>
ReferenceSet Fields<game::Betty3>() {
    auto& l = testkit::LevelOf<game::Betty3>();
    // The arm lists armImages, arms and armTriggers each carry the number 6, in separate rows, so
    // a scene that fills two of them and forgets the third is still caught, and the failing row
    // tells which one it was.
    return {REF(bubbleAudio), REF(armRipOffAudio), REF(dieAudio), LIST(stars, 1),  LIST(armImages, 6),
            REF(mobRT),       REF(mob),            REF(body),     REF(scaredSprite), REF(betty),
            REF(mouth),       REF(bubblePrefab),   LIST(arms, 6), LIST(armTriggers, 6)};
}

template <>
ReferenceSet Fields<game::Betty4>() {
    auto& l = testkit::LevelOf<game::Betty4>();
    // betty1 is a list here while betty2 is a single reference, so they need different rows. The
    // same names in Betty6 are both lists: check the level's header before copying a row.
    return {LIST(rocks, 1), REF(betty), LIST(betty1, 2), REF(betty2), REF(bettyBody), LIST(seaLines, 1)};
}

template <>
ReferenceSet Fields<game::Betty5>() {
    auto& l = testkit::LevelOf<game::Betty5>();
    return {REF(kissAudio),     REF(sismeAudio),  REF(frog),       REF(frog1),         REF(frog2),
            REF(frogDraggable), REF(frogKissing), REF(eyesClosed), LIST(eyesOpen, 2)};
}

template <>
ReferenceSet Fields<game::Betty6>() {
    auto& l = testkit::LevelOf<game::Betty6>();
    // gurva goes by its length instead of REF: a length of zero counts as unset. A row written by
    // hand like this one is a label and a bool, true meaning that the scene has done its part.
    return {REF(appleHitAudio), REF(appleDropAudio), LIST(betty1, 1), LIST(betty2, 1), REF(apple),
            REF(appleTE),       REF(appleTarget),    REF(bear),       REF(betty),      REF(shakeDetector),
            {"gurva", l.gurva.length() > 0}};
}

template <>
ReferenceSet Fields<game::Betty7>() {
    auto& l = testkit::LevelOf<game::Betty7>();
    return {REF(beeAudio), LIST(stars, 1), REF(beeHive), REF(bear1), REF(bear2), REF(beeHiveFloor)};
}

template <>
ReferenceSet Fields<game::Betty8>() {
    auto& l = testkit::LevelOf<game::Betty8>();
    // The sound source is no field of the level but a component on the level's own object, so no
    // member name can stand for it. The last row looks the component up and passes when it is
    // found.
    return {REF(blinkAudio), REF(eatAudio),   REF(otmeAudio), REF(poopAudio),  REF(dalBreakAudio),
            REF(dalPressAudio), REF(birdAss), REF(sign),      REF(pooOnFace),  REF(eyeClosed),
            LIST(eyesOpen, 1),  REF(dal),     REF(dalTarget), REF(bird),       REF(bird1),
            REF(bird2),         REF(birdTarget), REF(birdMouth), REF(poo),     REF(pooTarget),
            {"the flight's sound source", l.GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::Betty9>() {
    auto& l = testkit::LevelOf<game::Betty9>();
    // The scene puts three water runs into seaLines while this row says 1, so the number beside a
    // list is a least size and not an exact one. Where the exact size matters, the specializations
    // compare size() themselves.
    return {REF(yayAudio), REF(washFaceAudio), REF(kurulamaAudio), REF(damlaAudio), LIST(seaLines, 1), REF(hand1),
            REF(hand2),    REF(handsTogether), REF(handsTogether2), REF(face),      REF(face2),        REF(face3),
            REF(leaf)};
}

template <>
ReferenceSet Fields<game::Betty10>() {
    auto& l = testkit::LevelOf<game::Betty10>();
    return {REF(smileAudio), REF(eatAudio), REF(karinAudio), LIST(items, 4), REF(fruit),
            REF(betty),      REF(face1),    REF(face2),      REF(mouth),     REF(bubble)};
}

template <>
ReferenceSet Fields<game::Betty11>() {
    auto& l = testkit::LevelOf<game::Betty11>();
    return {REF(biteAudio), REF(arabaAudio), REF(beeAudio), REF(bee),       REF(honey),
            REF(arm),       REF(finger2),    REF(car),      REF(carTarget), REF(betty)};
}

template <>
ReferenceSet Fields<game::Betty12>() {
    auto& l = testkit::LevelOf<game::Betty12>();
    return {REF(failAudio), REF(handBreakAudio), REF(kemerAudio), REF(beltPiece), REF(belt),  REF(betty),
            LIST(guys, 1),  REF(fren),           REF(fren2),      REF(car),       REF(face1), REF(face2)};
}

template <>
ReferenceSet Fields<game::Betty13>() {
    auto& l = testkit::LevelOf<game::Betty13>();
    return {REF(hitAudio), REF(jumpAudio), REF(betty), REF(rock), REF(rockTarget),
            {"the roll's sound source", l.GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::Betty14>() {
    auto& l = testkit::LevelOf<game::Betty14>();
    // The row asks for two things at once: the Animator has to exist, and it has to be switched
    // off when the fields are read. A scene that adds it and leaves it enabled fails here. The
    // null test comes first, so a missing Animator gives a failed row instead of a crash.
    const auto* clash = l.GetComponent<engine::Animator>();
    return {REF(copterAudio), REF(hornAudio), REF(collideAudio), REF(goat1Audio), REF(goat2Audio), REF(otAudio),
            REF(jumpAudio),   REF(goat1),     REF(goat2),        REF(goatAngry),  REF(ot1),        REF(ot2),
            REF(boynuz),      REF(betty1),    REF(betty2),       REF(copter),     REF(copterTarge),
            {"clash animation, off", clash && !clash->enabled()}};
}

template <>
ReferenceSet Fields<game::Betty15>() {
    auto& l = testkit::LevelOf<game::Betty15>();
    // The relay row tests shovel before asking it for a TriggerEmitter, so an unset shovel fails
    // its row without being dereferenced. Note that betty is a list in this level, though it is a
    // single reference in many others.
    return {REF(smileAudio), REF(AS), LIST(betty, 1), LIST(bgStages, 3), REF(canvas), REF(shovel), REF(face1), REF(face2),
            {"shovel relay", l.shovel && l.shovel->GetComponent<game::TriggerEmitter>()}};
}

template <>
ReferenceSet Fields<game::Betty16>() {
    auto& l = testkit::LevelOf<game::Betty16>();
    return {REF(wakeAudio), REF(rotateAudio), REF(fish1), REF(fish2), REF(fish3), REF(eskimo1),
            REF(eskimo2),   REF(face1),       REF(face2), REF(zz)};
}

template <>
ReferenceSet Fields<game::Betty17>() {
    auto& l = testkit::LevelOf<game::Betty17>();
    // Starts as the size test and can only turn false from there. Six entries with one unset, or
    // with one lacking its DraggableItem or its Image, give false; five good entries are false
    // from the start, and the && then skips the other tests.
    bool dogs = l.items.size() == 6;
    for (const auto& dog : l.items) dogs = dogs && dog && dog->GetComponent<game::DraggableItem>() && dog->GetComponent<engine::Image>();
    // whip needs more than being set: the object it refers to must carry an Animator, so REF alone
    // would not be enough. sprites asks for six, the same number as items.
    return {REF(flyAudio), REF(dogAudio), REF(slideAudio), REF(kızak1), REF(kızak2Target), REF(betty), REF(bettyTarget),
            {"whip", l.whip && l.whip->GetComponent<engine::Animator>()}, REF(btn), {"items", dogs},
            LIST(sprites, 6), LIST(runSprites, 3)};
}

template <>
ReferenceSet Fields<game::Betty18>() {
    auto& l = testkit::LevelOf<game::Betty18>();
    // waterLevels must hold exactly 3 entries: 2 fail, and so do 4, which a LIST row with 3 would
    // let through.
    return {REF(ufoLeaveAudio), REF(bettyTeleportAudio), REF(ufoComeAudio), REF(meltAudio),
            {"waterLevels", l.waterLevels.size() == 3}, REF(sun), REF(water), LIST(animItems, 4), REF(ufo),
            REF(ufoTarget), REF(ufoTarget2), REF(light), REF(betty)};
}

template <>
ReferenceSet Fields<game::Betty19>() {
    auto& l = testkit::LevelOf<game::Betty19>();
    // wrenchAnim is checked like whip in Betty17: first that it is set, then that its object has
    // an Animator.
    return {REF(goOutAudio), REF(hit2Audio), REF(hit1Audio), REF(clickAudio), REF(crack),
            {"wrenchAnim", l.wrenchAnim && l.wrenchAnim->GetComponent<engine::Animator>()},
            REF(btn), REF(helm), REF(wrench), REF(betty1), REF(betty2), REF(hole), REF(alien1), REF(alien2)};
}

template <>
ReferenceSet Fields<game::Betty20>() {
    auto& l = testkit::LevelOf<game::Betty20>();
    // The size tests also cover the empty list: the loops below would run zero times over it and
    // leave the result as it was. Each entry is a record, not a reference, so its rt is what gets
    // tested.
    bool planets = l.planets.size() == 3, asteroids = l.asteroids.size() == 4;
    for (const auto& p : l.planets) planets = planets && p.rt;
    for (const auto& a : l.asteroids) asteroids = asteroids && a.rt;
    return {REF(disappearAudio), REF(explodeAudio), {"planets", planets}, {"asteroids", asteroids}, REF(ufoTE), REF(exp)};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(BettyLevelTest, EverySceneSetsItsReferences) {
    // Steps the harness twice after opening, so that the fields are read from a level that has run
    // its start code and not from a scene only just built.
    const auto open = [&](int level) {
        Open(level);
        h.Steps(2);
    };
    // The functions are handed over uncalled, because each reads a level that exists only after
    // open has run for it. Nothing but the order ties a function to its scene: the ninth entry
    // belongs to level 9, so a new level goes in at its own number.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::Betty1>, Fields<game::Betty2>, Fields<game::Betty3>, Fields<game::Betty4>, Fields<game::Betty5>,
         Fields<game::Betty6>, Fields<game::Betty7>, Fields<game::Betty8>, Fields<game::Betty9>,
         Fields<game::Betty10>, Fields<game::Betty11>, Fields<game::Betty12>, Fields<game::Betty13>,
         Fields<game::Betty14>, Fields<game::Betty15>, Fields<game::Betty16>, Fields<game::Betty17>,
         Fields<game::Betty18>, Fields<game::Betty19>, Fields<game::Betty20>},
        open);
}

}  // namespace
