// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "game/view/ViewHelpers.h"
#include "stories/Fitness/Fitness1.h"
#include "stories/Fitness/Fitness11.h"
#include "stories/Fitness/Fitness12.h"
#include "stories/Fitness/Fitness13.h"
#include "stories/Fitness/Fitness14.h"
#include "stories/Fitness/Fitness15.h"
#include "stories/Fitness/Fitness16.h"
#include "stories/Fitness/Fitness17.h"
#include "stories/Fitness/Fitness18.h"
#include "stories/Fitness/Fitness19.h"
#include "stories/Fitness/Fitness20.h"
#include "stories/Fitness/FitnessLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using fitnesstest::FitnessLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Fitness1>() {
    auto& l = testkit::LevelOf<game::Fitness1>();
    return {REF(cipsAudio), REF(hit1Audio), REF(raf),    REF(girl),  REF(ketchup), REF(chips),
            REF(chipsTarget), REF(face1),   REF(face2),  REF(hand1), REF(hand2),
            {"curve", l.curve.length() > 1},
            {"girl's drag", l.girl && l.girl->gameObject()->GetComponent<game::DraggableItem>()},
            {"a step back before the push", l.pos1 < l.pos2}};
}

template <>
ReferenceSet Fields<game::Fitness11>() {
    auto& l = testkit::LevelOf<game::Fitness11>();
    bool dragged = l.dumbles.size() >= 2;
    for (const auto& d : l.dumbles) dragged = dragged && d && d->gameObject()->GetComponent<game::DraggableItem>();
    return {REF(swishAudio), REF(breatheAudio), REF(armL), REF(armR), REF(faceRed), LIST(dumbles, 2),
            LIST(dumblesPlaced, 2), REF(moon),
            {"dumbbells' drags", dragged},
            {"moon's pinch", l.moon && l.moon->gameObject()->GetComponent<game::PinchableItem>()}};
}

template <>
ReferenceSet Fields<game::Fitness12>() {
    auto& l = testkit::LevelOf<game::Fitness12>();
    return {REF(rockAudio), REF(javAudio), REF(openLockAudio), REF(door), REF(door2), REF(girl), REF(girl2),
            REF(lck), REF(trig),
            {"girl's image", l.girl && l.girl->gameObject()->GetComponent<engine::Image>()},
            {"lock's animator", l.lck && l.lck->gameObject()->GetComponent<engine::Animator>()}};
}

template <>
ReferenceSet Fields<game::Fitness13>() {
    auto& l = testkit::LevelOf<game::Fitness13>();
    return {REF(dumbellSnapAudio), REF(yuvarAS), REF(girlFallAudio), REF(takoz), REF(ball), REF(armGirl),
            REF(armGirlF1), REF(armGirlF2), REF(weightTrigL), REF(weightTrigR), LIST(weightSnappedL, 2),
            LIST(weightSnappedR, 2), REF(girl2), REF(girl2F1), REF(girl2F2), REF(face1), REF(face2),
            {"ball's trigger", l.ball && l.ball->gameObject()->GetComponent<game::TriggerEmitter>()}};
}

template <>
ReferenceSet Fields<game::Fitness14>() {
    auto& l = testkit::LevelOf<game::Fitness14>();
    return {REF(fingerAudio), REF(swishAudio), REF(btnUp), REF(btnDown), REF(armL), REF(armR), REF(body),
            REF(legL), REF(legR), REF(hand), REF(handIdle), REF(handUp), REF(handDown), LIST(exp, 1),
            {"the coach's moves", !l.correctMoves.empty()}};
}

template <>
ReferenceSet Fields<game::Fitness15>() {
    auto& l = testkit::LevelOf<game::Fitness15>();
    return {REF(tapAudio), LIST(allButtons, 4), REF(homeBtn), LIST(uselessBtn, 1), REF(instaBtn),
            REF(plusButton), REF(likeButton), REF(screen), REF(black), REF(home), REF(insta1), REF(insta2),
            REF(counter), REF(heartPos),
            {"heart", static_cast<bool>(l.heart)}};
}

template <>
ReferenceSet Fields<game::Fitness16>() {
    auto& l = testkit::LevelOf<game::Fitness16>();
    return {REF(touchAudio), REF(btnL), REF(btnR), LIST(items, 1),
            {"left pad's swipe", l.btnL && !l.btnL->swipeOptions.empty()},
            {"right pad's swipe", l.btnR && !l.btnR->swipeOptions.empty()}};
}

template <>
ReferenceSet Fields<game::Fitness17>() {
    auto& l = testkit::LevelOf<game::Fitness17>();
    return {REF(brokoliAudio), REF(dropAudio), REF(fallAudio), REF(cream), REF(creamTarget), REF(bag), REF(bag2),
            LIST(items, 1), LIST(itemTargets, 1), REF(iceCream), REF(face1), REF(face2),
            {"a spot for each item", l.items.size() == l.itemTargets.size()},
            {"bag's drag", l.bag && l.bag->gameObject()->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Fitness18>() {
    auto& l = testkit::LevelOf<game::Fitness18>();
    return {REF(openDrawerAudio), REF(removeBulbAudio), REF(moveAudio), REF(drawer1), LIST(drawer2, 1),
            REF(lampDrag), REF(btn), REF(btnImage), REF(btnOn), REF(btnOff), REF(lamp), REF(lampOn),
            REF(lampOff), REF(lampNull), REF(bed), REF(bedFull), REF(bedEmpty), REF(girlWalking),
            REF(girlWalkingArm), REF(girlWalkingTarget), REF(girlOnBed), REF(girlOnBedArm), REF(lampInHand),
            REF(girlTarget2),
            {"new bulb's drag", l.lampDrag && l.lampDrag->gameObject()->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Fitness19>() {
    auto& l = testkit::LevelOf<game::Fitness19>();
    return {REF(swishAudio), REF(convertAudio), REF(face1), REF(face2), REF(girl1), REF(girl2), REF(exp),
            LIST(hands, 1), REF(horBar), REF(bar), REF(girl),
            {"girl's drag", l.girl1 && l.girl1->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Fitness20>() {
    auto& l = testkit::LevelOf<game::Fitness20>();
    return {REF(juiceAudio), REF(mixerAudio), REF(snapAudio), REF(fridgeAudio), REF(girl1), REF(girl2),
            REF(blender), REF(blenderRT), REF(fridge), LIST(fridge2, 1), REF(milk), REF(berry), REF(banana),
            REF(apple), REF(blackBerry), REF(smoothie),
            {"blender's drag", l.blender && l.blender->gameObject()->GetComponent<game::DraggableItem>()},
            {"banana's image", l.banana && l.banana->gameObject()->GetComponent<engine::Image>()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(FitnessLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    auto expectSet = [this](int level, Check fields) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : fields()) EXPECT_TRUE(set) << field;
    };
    const Check checks[] = {Fields<game::Fitness1>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) expectSet(level, checks[level - 1]);
    const Check later[] = {Fields<game::Fitness11>, Fields<game::Fitness12>, Fields<game::Fitness13>,
                           Fields<game::Fitness14>, Fields<game::Fitness15>, Fields<game::Fitness16>,
                           Fields<game::Fitness17>, Fields<game::Fitness18>, Fields<game::Fitness19>,
                           Fields<game::Fitness20>};
    for (int i = 0; i < static_cast<int>(std::size(later)); ++i) expectSet(11 + i, later[i]);
}

}  // namespace
