// What every level of the pack relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Virus/Virus1.h"
#include "stories/Virus/Virus10.h"
#include "stories/Virus/Virus11.h"
#include "stories/Virus/Virus8.h"
#include "stories/Virus/Virus9.h"
#include "stories/Virus/VirusLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using testkit::ReferenceSet;
using virustest::VirusLevelTest;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Virus1>() {
    auto& l = testkit::LevelOf<game::Virus1>();
    bool movable = !l.customers.empty();
    for (const auto& c : l.customers) movable = movable && c && c->gameObject()->GetComponent<game::DraggableItem>();
    return {LIST(customers, 2), {"each customer's drag", movable}};
}

template <>
ReferenceSet Fields<game::Virus8>() {
    auto& l = testkit::LevelOf<game::Virus8>();
    bool emitters = !l.humans.empty();
    for (const auto& human : l.humans) emitters = emitters && human && human->gameObject()->GetComponent<game::TriggerEmitter>();
    return {LIST(humans, 3), LIST(targets, 2), LIST(items, 1), {"each walker's emitter", emitters}};
}

template <>
ReferenceSet Fields<game::Virus9>() {
    auto& l = testkit::LevelOf<game::Virus9>();
    return {REF(burger),
            REF(burgerRT),
            REF(boy),
            {"boySprites", l.boySprites.size() == 3},
            {"the boy's emitter", l.boy && l.boy->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"the chase sound", l.GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::Virus10>() {
    auto& l = testkit::LevelOf<game::Virus10>();
    bool pictures = !l.arms.empty();
    for (const auto& arm : l.arms) {
        auto* rt = arm ? arm->gameObject()->rectTransform() : nullptr;
        pictures = pictures && rt && rt->childCount() > 0 && rt->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    }
    return {LIST(arms, 6), LIST(armTriggers, 6), REF(body), {"each arm's picture", pictures},
            {"six arms, one place each", l.arms.size() == 6 && l.armTriggers.size() == 6}};
}

template <>
ReferenceSet Fields<game::Virus11>() {
    auto& l = testkit::LevelOf<game::Virus11>();
    return {LIST(all, 1), REF(winImg), REF(arm), REF(head1), REF(head2), REF(drops)};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(VirusLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    struct Row {
        int level;
        Check check;
    };
    const Row rows[] = {{1, Fields<game::Virus1>},   {8, Fields<game::Virus8>},   {9, Fields<game::Virus9>},
                        {10, Fields<game::Virus10>}, {11, Fields<game::Virus11>}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        Open(row.level);
        h.Steps(2);
        for (const auto& [field, set] : row.check()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
