// What every level of the story relies on, one row per level.
#include <algorithm>
#include <iterator>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "engine/audio/AudioSource.h"
#include "game/kit/ExplosionFX.h"
#include "stories/Agent/Agent1.h"
#include "stories/Agent/Agent2.h"
#include "stories/Agent/Agent4.h"
#include "stories/Agent/Agent5.h"
#include "stories/Agent/Agent6.h"
#include "stories/Agent/Agent7.h"
#include "stories/Agent/Agent8.h"
#include "stories/Agent/Agent9.h"
#include "stories/Agent/Agent10.h"
#include "stories/Agent/Agent11.h"
#include "stories/Agent/Agent12.h"
#include "stories/Agent/Agent13.h"
#include "stories/Agent/Agent14.h"
#include "stories/Agent/Agent15.h"
#include "stories/Agent/Agent16.h"
#include "stories/Agent/Agent17.h"
#include "stories/Agent/Agent18.h"
#include "stories/Agent/Agent19.h"
#include "stories/Agent/Agent20.h"
#include "stories/Agent/AgentLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using agenttest::AgentLevelTest;
using testkit::ReferenceSet;

// Each level specialises this with the named checks its scene has to pass. The general form has no
// body, so a row for a level without a specialisation breaks the build instead of passing with
// nothing checked.
template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Agent1>() {
    auto& l = testkit::LevelOf<game::Agent1>();
    // The named rows test the reference before following it. A missing one therefore shows up as a
    // failed row with its name and does not stop the run with a null access.
    return {REF(dolapOpenAudio), REF(dolapCloseAudio), REF(glass), REF(glassBlack), REF(glassSnapped), REF(dolap),
            REF(dolap1),         REF(dolap2),          REF(kalem), REF(kapak),      REF(hand1),        REF(hand2),
            {"pen's relay", l.kalem && l.kalem->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"cupboard's button", l.dolap && l.dolap->gameObject()->GetComponent<game::ButtonExtended>()},
            {"dark glasses draggable", l.glassBlack && l.glassBlack->gameObject()->GetComponent<game::DraggableItem>()},
            {"cupboard shut", l.dolap && l.dolap->sprite() == l.dolap1}};
}

template <>
ReferenceSet Fields<game::Agent2>() {
    auto& l = testkit::LevelOf<game::Agent2>();
    // The rows for hidden things ask for presence as well as inactivity: a bomb that was never set
    // fails "bomb hidden" too, instead of counting as hidden.
    return {REF(exlodeInsideAudio), REF(explodeOutsideAudio), REF(tickAudio), REF(unwrapAudio), REF(kasaCloseAudio),
            REF(kasaOpenAudio),     REF(package),             REF(bomb),      REF(fire),        REF(fireTarget),
            REF(exp),               REF(faceNormal),          REF(faceScared), REF(safe),       REF(safe1),
            REF(safe2),             REF(hand1),               REF(hand2),     REF(hand3),
            {"bomb draggable", l.bomb && l.bomb->gameObject()->GetComponent<game::DraggableItem>()},
            {"bomb hidden", l.bomb && !l.bomb->gameObject()->activeSelf()},
            {"explosion waiting", l.exp && !l.exp->gameObject()->activeSelf()},
            {"safe's button", l.safe && l.safe->gameObject()->GetComponent<game::ButtonExtended>()},
            {"safe's collider named safe", l.safe && l.safe->gameObject()->name() == "safe"},
            {"tick loops", l.tickAudio && l.tickAudio->loop}};
}

template <>
ReferenceSet Fields<game::Agent4>() {
    auto& l = testkit::LevelOf<game::Agent4>();
    // The slot has to be one of the items themselves, not just a set reference; the search
    // compares it with each entry.
    const bool slotOnStrip = std::find(l.items.begin(), l.items.end(), l.nineSnapped) != l.items.end();
    return {REF(carAudio), LIST(items, 2), REF(nine), REF(nineSnapped), REF(car),
            {"nine's drag", l.nine && l.nine->gameObject()->GetComponent<game::DraggableItem>()},
            {"slot moves with the strip", slotOnStrip},
            {"slot empty", l.nineSnapped && !l.nineSnapped->gameObject()->activeSelf()}};
}

template <>
ReferenceSet Fields<game::Agent5>() {
    auto& l = testkit::LevelOf<game::Agent5>();
    // Comparing the sizes catches a button added to the scene without its circle, or the reverse.
    return {REF(findAudio), LIST(btns, 2), LIST(circles, 2), {"a ring an item", l.btns.size() == l.circles.size()}};
}

template <>
ReferenceSet Fields<game::Agent6>() {
    auto& l = testkit::LevelOf<game::Agent6>();
    // Here exp is asked for activeSelf directly, while Agent2's goes through gameObject(), so a
    // row cannot be copied between levels without a look at the field's type.
    return {REF(explodeAudio), REF(cutAudio), REF(timerAudio), LIST(items, 2), REF(sayac), REF(makas), REF(exp),
            {"scissors draggable", l.makas && l.makas->gameObject()->GetComponent<game::DraggableItem>()},
            {"explosion waiting", l.exp && !l.exp->activeSelf()}};
}

template <>
ReferenceSet Fields<game::Agent9>() {
    auto& l = testkit::LevelOf<game::Agent9>();
    // Agent9::Start skips a villain without an emitter, and Hit ignores colliders not named "car";
    // either slip would leave a level that can only be lost. The button must start inactive
    // because Lid is what brings it out. No code in Agent9 starts runAudio, so the last row checks
    // that the source plays by itself.
    return {REF(hitAudio),    REF(carAudio),     REF(pushAudio), REF(kapakOpenAudio), REF(runAudio),
            REF(agent),       REF(badguy),       REF(car),       REF(agentTarget),    REF(badguyTarget),
            REF(carTarget),   REF(red),          REF(green),     REF(closed),         REF(open),
            {"villain's relay", l.badguy && l.badguy->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"car's collider named car", l.car && l.car->gameObject()->name() == "car"},
            {"button under the lid", l.open && !l.open->gameObject()->activeSelf()},
            {"running from the start", l.runAudio && l.runAudio->isPlaying()}};
}

template <>
ReferenceSet Fields<game::Agent7>() {
    auto& l = testkit::LevelOf<game::Agent7>();
    bool named = false;
    // Agent7::Update wins only on a kid of this name, so without one the level could not be
    // finished. For glass, lamp and phone the flag goes false, false, true.
    for (const auto& kid : l.kids) named = named || (kid && kid->name() == "phone");
    // Agent7 passes null for a kid that has no prints and skips a missing sound, so neither gap
    // would stop the game. The size row and the sound row make them visible here. The sound is no
    // field of the level but a component on its object, hence the separate lookup.
    return {REF(fircaAudio), REF(part), REF(canvas), LIST(kids, 2), LIST(kids2, 2), REF(comb), REF(comb1), REF(comb2),
            {"prints for every object", l.kids.size() == l.kids2.size()},
            {"one of them the phone", named},
            {"brush's relay", l.comb && l.comb->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"brushing sound", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::Agent8>() {
    auto& l = testkit::LevelOf<game::Agent8>();
    // The glasses need their drag component, but switched off: Agent8::Update enables it once the
    // hair has moved far enough. Were it on from the start, the glasses could be pulled away and
    // the level won without the fan.
    return {REF(perukAudio), REF(fanInner), REF(fan), REF(peruk), REF(hair), REF(hairBack), REF(glasses), REF(glassesRT),
            {"fan draggable", l.fan && l.fan->gameObject()->GetComponent<game::DraggableItem>()},
            {"glasses held", l.glasses && !l.glasses->enabled()}};
}

template <>
ReferenceSet Fields<game::Agent10>() {
    auto& l = testkit::LevelOf<game::Agent10>();
    // Starts true and is only ever narrowed, so one bad tile is enough to fail the row, while an
    // empty list would leave it true.
    bool lettered = true;
    // The child count is tested before GetChild(0), so a tile without children fails the check
    // without being asked for its first child.
    for (const auto& tile : l.texts)
        lettered = lettered && tile && tile->transform()->childCount() > 0 &&
                   tile->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    // Spare tiles are allowed, spare slots are not: with an answer of five letters, eight tiles
    // and five places pass, but six places fail.
    return {REF(btn), LIST(texts, 5), LIST(places, 5), {"a tile's letter on its first child", lettered},
            {"as many tiles as slots at least", l.texts.size() >= l.places.size()},
            {"a slot for each letter", l.places.size() == l.answer.size()}};
}

template <>
ReferenceSet Fields<game::Agent11>() {
    auto& l = testkit::LevelOf<game::Agent11>();
    // The giggle is looked up on the level's own object because no field refers to it. The sole
    // must be set and still inactive when the check runs.
    return {REF(laughAudio), REF(shoe),       REF(tickleTrig), REF(canvas), REF(guyFace),
            REF(guyNormal),  REF(guyRed),     REF(guyLaough),  REF(agentSad), REF(agentHappy), REF(brush),
            {"sole hidden", l.tickleTrig && !l.tickleTrig->activeSelf()},
            {"brush's relay", l.brush && l.brush->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"giggle", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::Agent12>() {
    auto& l = testkit::LevelOf<game::Agent12>();
    // Both components have to sit on the agent's own object; one on a child would not be found by
    // this lookup.
    return {REF(windowAudio), REF(inVarilAudio), REF(guard1), REF(guard2), REF(guard1Target), REF(guard2Target),
            REF(agent),       REF(radar1),       REF(radar2),
            {"agent draggable", l.agent && l.agent->gameObject()->GetComponent<game::DraggableItem>()},
            {"agent's picture", l.agent && l.agent->gameObject()->GetComponent<engine::Image>()}};
}

template <>
ReferenceSet Fields<game::Agent13>() {
    auto& l = testkit::LevelOf<game::Agent13>();
    // The screen object must carry an Image, since its enabled flag is read straight away; dark
    // means that the Image is off, not that the object is inactive. The card has to be a child of
    // the open safe, so that it appears and disappears with it.
    return {REF(idVermeAudio), REF(kasaOpenAudio), REF(slideAudio), REF(samdan), REF(safeClosed), REF(safeOpen),
            REF(id),           REF(books),         REF(booksTarget), REF(screen),
            {"card draggable", l.id && l.id->gameObject()->GetComponent<game::DraggableItem>()},
            {"screen dark", l.screen && !l.screen->GetComponent<engine::Image>()->enabled()},
            {"card in the safe", l.id && l.safeOpen && l.id->transform()->parent() == l.safeOpen->transform()}};
}

template <>
ReferenceSet Fields<game::Agent14>() {
    auto& l = testkit::LevelOf<game::Agent14>();
    // The loose piece and the placed piece are two references: the first must be draggable, the
    // second must start inactive.
    return {REF(greenAudio), REF(btn1),        REF(line1),   REF(btn2),     REF(line2),   REF(line3),
            REF(line3Placed), REF(btn4),       REF(line4),   REF(btn),      REF(btnRed),  REF(btnGreen),
            {"loose piece draggable", l.line3 && l.line3->gameObject()->GetComponent<game::DraggableItem>()},
            {"big button's picture", l.btn && l.btn->gameObject()->GetComponent<engine::Image>()},
            {"placed piece hidden", l.line3Placed && !l.line3Placed->activeSelf()}};
}

template <>
ReferenceSet Fields<game::Agent15>() {
    auto& l = testkit::LevelOf<game::Agent15>();
    // The bullets and their start positions are separate references, so each of the four is
    // checked.
    return {REF(bulletAudio), REF(dieAudio), REF(bullet1Pos), REF(bullet2Pos), REF(bullet1),   REF(bullet2),
            REF(guy1),        REF(guy2),     REF(agent),      REF(agentFace),  REF(agentHappy),
            {"agent draggable", l.agent && l.agent->gameObject()->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Agent16>() {
    auto& l = testkit::LevelOf<game::Agent16>();
    // The gate is checked by its exact name, so renaming the object in the scene fails this row
    // even though the reference is still set.
    return {REF(tekerAudio), REF(doorOpenAudio), REF(crashAudio), REF(carAudio),   REF(runAudio),
            REF(agent),      REF(agentTarget),   REF(badguy1),    REF(badguy2),    REF(badguytarget),
            REF(nail),       REF(carWhite),      REF(carWhite2),  REF(button),     REF(doorClosed),
            REF(doorOpen1),  REF(doorOpen2),     REF(exp),        REF(carAgent),   REF(carBad),
            {"nail draggable", l.nail && l.nail->gameObject()->GetComponent<game::DraggableItem>()},
            {"gate's collider", l.doorClosed && l.doorClosed->name() == "gateClosed"}};
}

template <>
ReferenceSet Fields<game::Agent17>() {
    auto& l = testkit::LevelOf<game::Agent17>();
    // The hammer that is dragged and the one that strikes are separate references; the drag
    // component is wanted on the first, the Animator on the second.
    return {REF(hit2Audio), REF(hit1Audio), REF(bombXray), REF(bombXrayPos), REF(xRay), REF(hammer),
            REF(crack1),    REF(crack2),    REF(hammerHitting),
            {"scanner draggable", l.xRay && l.xRay->gameObject()->GetComponent<game::DraggableItem>()},
            {"hammer draggable", l.hammer && l.hammer->gameObject()->GetComponent<game::DraggableItem>()},
            {"blow's animator", l.hammerHitting && l.hammerHitting->gameObject()->GetComponent<engine::Animator>()}};
}

template <>
ReferenceSet Fields<game::Agent18>() {
    auto& l = testkit::LevelOf<game::Agent18>();
    // The comparison is strict and uses the anchored position: a helicopter at 199 passes, one at
    // 200 fails. It is read a few frames after the start, so it must not have crossed by then.
    return {REF(hitAudio), REF(tank),  REF(tankLeft),  REF(tankRight), REF(legLeft), REF(legRight),
            REF(agent),    REF(agentDead), REF(copter), REF(exp),
            {"helicopter left of the line", l.copter && l.copter->gameObject()->rectTransform()->anchoredPosition().x < 200.0f}};
}

template <>
ReferenceSet Fields<game::Agent19>() {
    auto& l = testkit::LevelOf<game::Agent19>();
    // Only the open umbrella has a row for its state; the closed one merely has to be set.
    return {REF(umbOpenAudio), REF(flyAudio),  REF(fallAudio), REF(agent), REF(agentWithUmbrella),
            REF(agentTarget),  REF(umbClosed), REF(umbOpen),
            {"agent draggable", l.agent && l.agent->gameObject()->GetComponent<game::DraggableItem>()},
            {"open umbrella hidden", l.umbOpen && !l.umbOpen->activeSelf()}};
}

template <>
ReferenceSet Fields<game::Agent20>() {
    auto& l = testkit::LevelOf<game::Agent20>();
    // Equal sizes come first, as boxes and boxesDI describe the same crates; the loop then narrows
    // the result crate by crate.
    bool cratesReady = l.boxes.size() == l.boxesDI.size();
    for (const auto& box : l.boxes)
        cratesReady = cratesReady && box && box->GetComponent<game::DraggableItem>() &&
                      box->GetComponent<game::TriggerEmitter>() && box->isKinematic();
    // The crates share one row, so a failure there means a size mismatch or at least one crate
    // lacking a drag, an emitter or the kinematic setting.
    return {REF(dieAudio),  REF(agentDownAudio), REF(agentUpAudio), REF(bulletHitMetalAudio), REF(bulletAudio),
            LIST(boxes, 3), LIST(boxesDI, 3),    REF(bullet),       REF(bulletPos),           REF(agentBody),
            LIST(agentsad, 1), REF(agentHappy),  REF(eddie),        REF(eddieDead),
            {"crates kinematic, draggable, reporting", cratesReady},
            {"body's button", l.agentBody && l.agentBody->gameObject()->GetComponent<game::ButtonExtended>()}};
}

// Ties a level's number to its check. The check is kept as a function pointer and not as a result,
// because LevelOf needs the level to be open when Fields runs.
struct Row {
    int number;
    ReferenceSet (*check)();
};

TEST_F(AgentLevelTest, EverySceneSetsItsReferences) {
    // The table is written by hand and not compared with the story's list, so a new level needs
    // its own row here. There is no 3, as the list has none.
    const Row rows[] = {{1, Fields<game::Agent1>}, {2, Fields<game::Agent2>}, {4, Fields<game::Agent4>},
                        {5, Fields<game::Agent5>}, {6, Fields<game::Agent6>},
                        {7, Fields<game::Agent7>},  {8, Fields<game::Agent8>},  {9, Fields<game::Agent9>},
                        {10, Fields<game::Agent10>}, {11, Fields<game::Agent11>}, {12, Fields<game::Agent12>},
                        {13, Fields<game::Agent13>}, {14, Fields<game::Agent14>}, {15, Fields<game::Agent15>},
                        {16, Fields<game::Agent16>}, {17, Fields<game::Agent17>}, {18, Fields<game::Agent18>},
                        {19, Fields<game::Agent19>}, {20, Fields<game::Agent20>}};
    for (const Row& row : rows) {
        // Adds the level's number to each failure below, as names such as "agent draggable" occur
        // in several levels.
        SCOPED_TRACE(row.number);
        Open(row.number);
        // Open has already run one frame, so the checks look at the third: Start is done and
        // Update has had its turn. States such as "glasses held" must therefore outlast the first
        // frames, not just the building of the scene.
        h.Steps(2);
        // EXPECT lets the loop go on after a failure, so one run names all unset fields of all
        // rows.
        for (const auto& [field, set] : row.check()) EXPECT_TRUE(set) << field;
    }
}

// The list skips 3: no scene of that number exists, and the third place opens level 4.
TEST_F(AgentLevelTest, TheListHasNoLevelThree) {
    // Zero is the fixture's answer for a number not in the list, which is why Open insists on an
    // index above zero.
    EXPECT_EQ(IndexOf(3), 0);
    // Up to 2 the place equals the number; after the gap it is one less, so 4 is at 3 and 20 at
    // 19.
    EXPECT_EQ(IndexOf(2), 2);
    EXPECT_EQ(IndexOf(4), 3);
    EXPECT_EQ(IndexOf(20), 19);
}

}  // namespace
