// What every level of the story relies on, one row per level.
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "engine/core/GameObject.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/SmithJoe2/SmithJoe21.h"
#include "stories/SmithJoe2/SmithJoe22.h"
#include "stories/SmithJoe2/SmithJoe23.h"
#include "stories/SmithJoe2/SmithJoe24.h"
#include "stories/SmithJoe2/SmithJoe25.h"
#include "stories/SmithJoe2/SmithJoe26.h"
#include "stories/SmithJoe2/SmithJoe27.h"
#include "stories/SmithJoe2/SmithJoe28.h"
#include "stories/SmithJoe2/SmithJoe29.h"
#include "stories/SmithJoe2/SmithJoe30.h"
#include "stories/SmithJoe2/SmithJoe31.h"
#include "stories/SmithJoe2/SmithJoe32.h"
#include "stories/SmithJoe2/SmithJoe33.h"
#include "stories/SmithJoe2/SmithJoe34.h"
#include "stories/SmithJoe2/SmithJoe35.h"
#include "stories/SmithJoe2/SmithJoe36.h"
#include "stories/SmithJoe2/SmithJoe37.h"
#include "stories/SmithJoe2/SmithJoe38.h"
#include "stories/SmithJoe2/SmithJoe39.h"
#include "stories/SmithJoe2/SmithJoe40.h"
#include "engine/ui/Text.h"
#include "game/kit/AnimationEventEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "content/Solutions.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "stories/SmithJoe/SmithJoe11.h"
#include "stories/SmithJoe2/SmithJoe2LevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using smithjoe2test::SmithJoe2LevelTest;
using Set = testkit::ReferenceSet;

// Declared without a body, so each level needs its own specialization. A level listed in the test
// below without one breaks the build instead of passing unchecked.
template <class L>
Set Fields();

// Each entry goes with one field, and the entries written out by hand further down show the form:
// the field's name, then whether it is set. LIST also takes a count, here 1 for books and for
// agentsad.
template <>
Set Fields<game::SmithJoe21>() {
    // Looked up when the function is called, so the scene has to be open by then. REF and LIST
    // reach the level through the name l, so that name must stay in every specialization.
    auto& l = testkit::LevelOf<game::SmithJoe21>();
    return {REF(agentBody),    LIST(books, 1),   REF(head),         REF(bookTarget),   REF(Dracula),
            REF(draculaFace1), REF(draculaFace2), LIST(agentsad, 1), REF(agentHappy),   REF(bookFlyAudio),
            REF(bookHitAudio), REF(fallAudio),    REF(hitFloorAudio), REF(agentDownAudio)};
}

// The bucket appears as two fields, kova and kovaOnZombie, and setting one does not cover the
// other.
template <>
Set Fields<game::SmithJoe22>() {
    auto& l = testkit::LevelOf<game::SmithJoe22>();
    return {REF(joe),          REF(wolf1),        REF(wolf2),        REF(zombie),     LIST(zombieArmors, 2),
            REF(target),       REF(shootBtn),     REF(arrow),        REF(kova),       REF(kovaOnZombie),
            REF(zombieDamlaFx), REF(arrowParent), REF(waterAudio),   REF(arrowReleaseAudio), REF(wolfAudio)};
}

// The sprite agentHappy is checked by its name, with an empty name counting as not set. The entry
// is written by hand because it needs that test in place of REF.
template <>
Set Fields<game::SmithJoe23>() {
    auto& l = testkit::LevelOf<game::SmithJoe23>();
    return {REF(agent),     REF(agentFace),      {"agentHappy", !l.agentHappy.name().empty()},
            REF(bullet1),   REF(bullet1RT),      REF(bullet1Pos), REF(crack), LIST(vamps, 1), REF(disappearAudio),
            REF(breakAudio), REF(bulletAudio),   REF(dieAudio)};
}

// The four tent fields are separate entries, so each is checked under its own name.
template <>
Set Fields<game::SmithJoe24>() {
    auto& l = testkit::LevelOf<game::SmithJoe24>();
    return {REF(smith),  LIST(smithTargets, 2), REF(tentR),      REF(tentL),      REF(tentR2),
            REF(tentL2), REF(hay),              REF(haySnapped), REF(startAudio), REF(openGuneslikAudio),
            REF(touchGuneslikAudio), REF(dieAudio)};
}

// The lists for car places, zombie places, zombie targets and bats all carry 3, matching the lanes
// 0 to 2 that LaneAdvice walks through. The prefab is checked by its conversion to bool.
template <>
Set Fields<game::SmithJoe25>() {
    auto& l = testkit::LevelOf<game::SmithJoe25>();
    return {REF(car),        LIST(carPoses, 3),        REF(swiper),      {"humanPrefab", static_cast<bool>(l.humanPrefab)},
            LIST(zombiePos, 3), LIST(zombieTargetPos, 3), LIST(bats, 3),  REF(arrow),
            REF(arrowRT),    REF(arrowParent),         REF(crashAudio),  REF(killAudio),
            REF(shootAudio), REF(carSwipeAudio)};
}

// Here carOpen is a sprite and is checked by name, while car itself is an ordinary reference.
template <>
Set Fields<game::SmithJoe26>() {
    auto& l = testkit::LevelOf<game::SmithJoe26>();
    return {REF(btn),         REF(car),         {"carOpen", !l.carOpen.name().empty()}, REF(lid),
            REF(gas),         REF(gasTargetPos), REF(explosionFX), LIST(bats, 1), REF(yarasaAudio),
            REF(doorAudio),   REF(jumpAudio),    REF(expAudio)};
}

// Leaves out tPos, which Start fills in, and the two durations, which have defaults in the class.
// Both face lists carry 2, one face each for Smith and Joe.
template <>
Set Fields<game::SmithJoe27>() {
    auto& l = testkit::LevelOf<game::SmithJoe27>();
    return {REF(train),      REF(trainStopPos), REF(trenLoop),        REF(lid),         REF(bone),
            REF(boneSnapped), REF(dog),         {"dog2", !l.dog2.name().empty()},       REF(dogTarget),
            REF(cat),        {"cat2", !l.cat2.name().empty()},        REF(catTarget),   LIST(face1, 2),
            LIST(face2, 2),  REF(kapakAcmaAudio), REF(havAudio),      REF(catRunAudio), REF(catFlyAudio),
            REF(trenStopAudio)};
}

// The numbers minx and vagon2Speed are left out, since the scene keeps the defaults of the class.
// Each face list carries 2, for the agent and Joe.
template <>
Set Fields<game::SmithJoe28>() {
    auto& l = testkit::LevelOf<game::SmithJoe28>();
    return {REF(crow),      REF(agent),          REF(joe),          REF(vagon2),        LIST(face1, 2),
            LIST(face2, 2), REF(sopaSokAudio),   REF(gevsetmeAudio), REF(kilitOpenAudio)};
}

// The scene does not set signRT; SmithJoe29::Start does. This set is therefore complete only after
// the level has started, not merely after its scene is built.
template <>
Set Fields<game::SmithJoe29>() {
    auto& l = testkit::LevelOf<game::SmithJoe29>();
    return {REF(sign),          REF(signRT),          REF(signTarget),   REF(sea),
            REF(levHaUzaAudio), REF(levHaKisalAudio), REF(hitHeadAudio), REF(fallAudio)};
}

// Both guards, their targets and their radars are listed one by one. Of the door's two fields,
// door2 is a sprite and goes by its name.
template <>
Set Fields<game::SmithJoe30>() {
    auto& l = testkit::LevelOf<game::SmithJoe30>();
    return {REF(agent),        REF(agent2),       REF(guard1),     REF(guard2),      REF(guard1Target),
            REF(guard2Target), REF(radar1),       REF(radar2),     REF(handle),      REF(handleTarget),
            REF(door),         {"door2", !l.door2.name().empty()}, REF(rock1),       REF(rock2),
            REF(salterAudio),  REF(doorAudio),    REF(windowAudio)};
}

// Similar names hide different kinds: guy2 is a sprite checked by name, while smith2 is a
// reference like smith.
template <>
Set Fields<game::SmithJoe31>() {
    auto& l = testkit::LevelOf<game::SmithJoe31>();
    return {REF(hat),        REF(hatSnapped),  REF(guy),          {"guy2", !l.guy2.name().empty()}, REF(gun),
            REF(smith),      REF(smith2),      REF(bullet),       REF(bulletTarget), REF(kapakAudio),
            REF(fallAudio),  REF(bulletAudio), REF(smithFallAudio), REF(weaponFallAudio)};
}

// The shortest set, with two objects and two sounds. Entries must use the member's exact spelling,
// as splahsAudio does.
template <>
Set Fields<game::SmithJoe32>() {
    auto& l = testkit::LevelOf<game::SmithJoe32>();
    return {REF(joe), REF(joeDropped), REF(splahsAudio), REF(dieAudio)};
}

// Three sprites, zombies2, joe2 and bucket2, are checked by name. The other bucket fields, bucketB
// and bucketDropping, are references and use REF.
template <>
Set Fields<game::SmithJoe33>() {
    auto& l = testkit::LevelOf<game::SmithJoe33>();
    return {LIST(zombies, 4), REF(zombie3Target), {"zombies2", !l.zombies2.name().empty()}, LIST(hearts, 1),
            REF(joe),         {"joe2", !l.joe2.name().empty()}, REF(bucket), {"bucket2", !l.bucket2.name().empty()},
            REF(bucketB),     REF(bucketDropping), REF(drop), REF(bounceAudio), REF(dropWaterAudio), REF(kalpAudio)};
}

// The prefab needs the bool test and the enemies a count of 7; the rest are plain references.
template <>
Set Fields<game::SmithJoe34>() {
    auto& l = testkit::LevelOf<game::SmithJoe34>();
    return {LIST(enemies, 7), REF(agent),  {"bulletPrefab", static_cast<bool>(l.bulletPrefab)}, REF(bulletPOs),
            REF(boss2),       REF(hole),   REF(btn),          REF(lid),          REF(laughAudio),
            REF(bulletAudio), REF(dieAyudio), REF(lidOpenAudio), REF(bossDieAudio)};
}

// The three box lists carry the same count, 7, so a change in the number of boxes touches all
// three entries.
template <>
Set Fields<game::SmithJoe35>() {
    auto& l = testkit::LevelOf<game::SmithJoe35>();
    return {LIST(boxes, 7),   LIST(boxesDI, 7), LIST(boxesC, 7),  REF(wrench),
            REF(lid),         REF(exitTrig),    REF(sokAudio),    REF(slideAudio)};
}

// Buttons, levers and platforms each carry 4, so these three counts change together too.
template <>
Set Fields<game::SmithJoe36>() {
    auto& l = testkit::LevelOf<game::SmithJoe36>();
    return {REF(joe), REF(enemy), LIST(buttons, 4), LIST(levers, 4), LIST(platforms, 4), REF(switchAudio), REF(fallAudio)};
}

// Three places for the bomb, and two faces in each of the lists face1 and face2.
template <>
Set Fields<game::SmithJoe37>() {
    auto& l = testkit::LevelOf<game::SmithJoe37>();
    return {REF(bomb),   LIST(bombPoses, 3), REF(bombButton), REF(bombText),     LIST(face1, 2),
            LIST(face2, 2), REF(exp),        REF(man),        REF(manTarget),    REF(tickAudio),
            REF(bombJumpAudio), REF(expAudio), REF(dieAudio)};
}

// The list blocks and the single reference blockUp are separate fields, and both are needed.
template <>
Set Fields<game::SmithJoe38>() {
    auto& l = testkit::LevelOf<game::SmithJoe38>();
    return {LIST(guys, 2),   LIST(blocks, 1),  REF(blockUp),    REF(exp),           REF(runAudio),
            REF(noAudio),    REF(jumpAudio),   REF(buttonAudio), REF(destAudio),    REF(trollDieAudio)};
}

// Every entry is a plain reference, with no list, sprite or prefab to test differently.
template <>
Set Fields<game::SmithJoe39>() {
    auto& l = testkit::LevelOf<game::SmithJoe39>();
    return {REF(clipper),  REF(ropeL2),       REF(ropeR2),        REF(left),        REF(right),
            REF(varilAudio), REF(plug),       REF(plugSnapped),   REF(smoke),       REF(ropeAudio),
            REF(varilHitAudio), REF(tankExpAudio), REF(dieAudio)};
}

// The size of bulbSprites must be exactly 3: two or four sprites would fail. Their names are not
// looked at, unlike those of the single sprites above.
template <>
Set Fields<game::SmithJoe40>() {
    auto& l = testkit::LevelOf<game::SmithJoe40>();
    return {REF(eddie),  {"bulletPrefab", static_cast<bool>(l.bulletPrefab)}, REF(bulletPos), REF(smith),
            REF(joe),    LIST(bulbs, 4), {"bulbSprites", l.bulbSprites.size() == 3}, LIST(stuffToDisable, 1),
            LIST(exps, 1), REF(portal), REF(electricAudio), REF(bulletAudio), REF(dieAudio), REF(disappearAudio)};
}

#undef REF
#undef LIST

// Each level scene sets what its level reads, once the level has started.
TEST_F(SmithJoe2LevelTest, EverySceneSetsItsReferences) {
    const auto open = [&](int level) {
        Open(level);
        // Lets the level start before its fields are read. Without these steps, a field filled in
        // Start, such as signRT of SmithJoe29, would still be empty.
        h.Steps(2);
    };
    // The order follows the level numbers, from SmithJoe21 as level 1 to SmithJoe40 as level 20.
    // SmithJoe35 is fifteenth, and the delay test opens it as 15. A new entry belongs at its
    // level's place.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::SmithJoe21>, Fields<game::SmithJoe22>, Fields<game::SmithJoe23>, Fields<game::SmithJoe24>,
         Fields<game::SmithJoe25>, Fields<game::SmithJoe26>, Fields<game::SmithJoe27>, Fields<game::SmithJoe28>,
         Fields<game::SmithJoe29>, Fields<game::SmithJoe30>, Fields<game::SmithJoe31>, Fields<game::SmithJoe32>,
         Fields<game::SmithJoe33>, Fields<game::SmithJoe34>, Fields<game::SmithJoe35>, Fields<game::SmithJoe36>,
         Fields<game::SmithJoe37>, Fields<game::SmithJoe38>, Fields<game::SmithJoe39>, Fields<game::SmithJoe40>},
        open);
}

// Played right, each level shows its tick as long after the win as it means to: a moment to see
// what happened.
TEST_F(SmithJoe2LevelTest, EachWinsTickComesOnTime) {
    // In seconds, one for each level in order. Most are 1.5, the value SmithJoe27 passes to Win as
    // the seventh level. The longer ones are 2.5 for levels 3 and 11 and 4.5 for level 6.
    const float waits[] = {1.5f, 1.5f, 2.5f, 1.5f, 1.5f, 4.5f, 1.5f, 1.5f, 1.5f, 1.5f,
                           2.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f};
    // Levels count from 1 and the array from 0, hence level - 1 below. The bound of 20 must match
    // the number of waits, or the last reads would run past the array.
    for (int level = 1; level <= 20; ++level) {
        // Adds the level's number to a failure message, since the same check runs for all twenty.
        SCOPED_TRACE(level);
        Open(level);
        // The tolerance of 0.05 s lets a wait of 1.5 pass from 1.45 to 1.55.
        EXPECT_NEAR(EffectDelay({}, 60.0f), waits[level - 1], 0.05f);
    }
}

}  // namespace
