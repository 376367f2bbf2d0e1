// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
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

// Each level scene sets what its level reads, once the level has started.
TEST_F(FitnessLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Fitness1>, Fields<game::Fitness2>, Fields<game::Fitness3>,
                            Fields<game::Fitness4>};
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
