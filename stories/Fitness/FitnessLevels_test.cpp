// What every level of the story relies on, one row per level.
#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/audio/AudioSource.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness1.h"
#include "stories/Fitness/Fitness2.h"
#include "stories/Fitness/Fitness3.h"
#include "stories/Fitness/Fitness4.h"
#include "stories/Fitness/Fitness4_old.h"
#include "stories/Fitness/Fitness5.h"
#include "stories/Fitness/Fitness6.h"
#include "stories/Fitness/Fitness7.h"
#include "stories/Fitness/Fitness8.h"
#include "stories/Fitness/Fitness9.h"
#include "stories/Fitness/Fitness10.h"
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
ReferenceSet Fields<game::Fitness2>() {
    auto& l = testkit::LevelOf<game::Fitness2>();
    return {REF(changeAudio), REF(breatheAudio), REF(exp),    REF(face),  REF(ter1), REF(ter2),
            REF(burger),      REF(burgerRT),     REF(boy),    REF(hand1), LIST(boySprites, 2),
            {"boy's relay", l.boy && l.boy->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"the chase sound", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr},
            {"face on the boy", l.face && l.boy && l.face->parent() == l.boy->transform()}};
}

template <>
ReferenceSet Fields<game::Fitness3>() {
    auto& l = testkit::LevelOf<game::Fitness3>();
    return {REF(open2Audio), REF(openAudio), REF(bellAudio), REF(btn),   REF(baston), REF(bastonSnapped),
            REF(cindy),      REF(target1),   REF(target2),   REF(face1), REF(face2),  REF(door1),
            REF(door2),      REF(hand1),     REF(hand2),     REF(hand3),
            {"stick's relay", l.baston && l.baston->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"stick's drag", l.baston && l.baston->gameObject()->GetComponent<game::DraggableItem>()},
            {"the open door is door2", l.door2 && l.door2->name() == "door2"}};
}

template <class Stairs>
ReferenceSet StairsFields(Stairs& l) {
    bool drags = !l.btns.empty();
    for (const auto& btn : l.btns) drags = drags && btn && btn->gameObject()->template GetComponent<game::DraggableItem>();
    return {REF(face1), REF(face2), REF(girl), LIST(btns, 6), LIST(platforms, 6),
            {"a platform a handle", l.btns.size() == l.platforms.size()},
            {"handles' drags", drags}};
}

template <>
ReferenceSet Fields<game::Fitness4>() {
    auto& l = testkit::LevelOf<game::Fitness4>();
    ReferenceSet set = StairsFields(l);
    set.insert(set.end(), {REF(stairMoveAudio), REF(girlMoveAudio)});
    return set;
}

template <>
ReferenceSet Fields<game::Fitness5>() {
    auto& l = testkit::LevelOf<game::Fitness5>();
    return {REF(waterAudio), REF(openFridgeAudio), REF(fridge1), REF(fridge2), REF(legen),
            REF(girl1),      REF(girl2),           REF(water),   REF(water2),  LIST(waterInLegen, 2),
            REF(face1),      REF(face2)};
}

template <>
ReferenceSet Fields<game::Fitness6>() {
    auto& l = testkit::LevelOf<game::Fitness6>();
    return {REF(openDrawerAudio), REF(openTVAudio), REF(drawer1), REF(drawer2), REF(face1), REF(face2), REF(tv),
            {"the spot's relay", l.gameObject()->GetComponent<game::TriggerEmitter>() != nullptr},
            {"the win's child", l.transform()->childCount() > 0},
            {"the television's picture", l.tv && l.tv->gameObject()->GetComponent<engine::Image>()}};
}

template <>
ReferenceSet Fields<game::Fitness7>() {
    auto& l = testkit::LevelOf<game::Fitness7>();
    return {REF(phone), REF(card), REF(cardInHand), REF(phoneInHand), REF(face1), REF(face2)};
}

template <>
ReferenceSet Fields<game::Fitness8>() {
    auto& l = testkit::LevelOf<game::Fitness8>();
    return {REF(flyAudio),   REF(treadmill1AS), REF(treadmill2AS), REF(breatheAudio), REF(bant),
            REF(bantTarget), REF(girl),         REF(btn),          REF(face1),        REF(face2),
            REF(ter1),       REF(ter2),         REF(btn1),         REF(btn2),         REF(sholace1_1),
            REF(sholace2_1), REF(sholace1_2),   REF(sholace2_2),   REF(exp),          REF(girl2)};
}

template <>
ReferenceSet Fields<game::Fitness9>() {
    auto& l = testkit::LevelOf<game::Fitness9>();
    bool helpers = !l.itemsBtn.empty();
    for (const auto& handle : l.itemsBtn)
        helpers = helpers && handle && handle->gameObject()->GetComponent<game::DraggableItem>() &&
                  handle->gameObject()->GetComponent<game::TriggerEmitter>();
    return {REF(stretchAudio), LIST(items, 1), LIST(itemsBtn, 1),
            {"a handle a band", l.items.size() == l.itemsBtn.size()},
            {"handles' drags and relays", helpers}};
}

template <>
ReferenceSet Fields<game::Fitness10>() {
    auto& l = testkit::LevelOf<game::Fitness10>();
    return {REF(throwAudio), REF(fridgeOpenAudio), LIST(allitems, 6), REF(fridge1), REF(fridge2), REF(trash),
            REF(arm),        REF(cake),            REF(face1),        REF(face2),
            {"the cake among the foods",
             std::find(l.allitems.begin(), l.allitems.end(), l.cake) != l.allitems.end()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(FitnessLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Fitness1>, Fields<game::Fitness2>, Fields<game::Fitness3>,
                            Fields<game::Fitness4>, Fields<game::Fitness5>, Fields<game::Fitness6>,
                            Fields<game::Fitness7>, Fields<game::Fitness8>, Fields<game::Fitness9>,
                            Fields<game::Fitness10>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

// The level-4 scene of the earlier script.
TEST_F(FitnessLevelTest, TheEarlierLevelFourSceneSetsItsReferences) {
    OpenAs(4, "Fitness4_old");
    h.Steps(2);
    auto& l = testkit::LevelOf<game::Fitness4_old>();
    for (const auto& [field, set] : StairsFields(l)) EXPECT_TRUE(set) << field;
}

}  // namespace
