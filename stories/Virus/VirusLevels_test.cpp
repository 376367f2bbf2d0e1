// What every level of the pack relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Virus/Virus1.h"
#include "stories/Virus/Virus2.h"
#include "stories/Virus/Virus3.h"
#include "stories/Virus/Virus4.h"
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
ReferenceSet Fields<game::Virus2>() {
    auto& l = testkit::LevelOf<game::Virus2>();
    auto* mask = l.mask ? l.mask->gameObject() : nullptr;
    return {REF(mask), REF(guy), REF(guyMasked), REF(maskDI),
            {"mask's drag, relay, box and button",
             mask && mask->GetComponent<game::DraggableItem>() && mask->GetComponent<game::TriggerEmitter>() &&
                 mask->GetComponent<engine::BoxCollider2D>() && mask->GetComponent<game::ButtonExtended>()}};
}

template <>
ReferenceSet Fields<game::Virus3>() {
    auto& l = testkit::LevelOf<game::Virus3>();
    return {REF(muslukOpenAudio), REF(sabunAudio), REF(hand1), REF(hand2), REF(handsTogether), REF(soap),
            REF(handsTogether2), REF(handsTogether3), REF(musluk), LIST(water, 1),
            {"soap's drag", l.soap && l.soap->gameObject()->GetComponent<game::DraggableItem>()},
            {"hands' drags", l.hand1 && l.hand2 && l.hand1->gameObject()->GetComponent<game::DraggableItem>() &&
                                 l.hand2->gameObject()->GetComponent<game::DraggableItem>()},
            {"running water", l.GetComponent<engine::AudioSource>() != nullptr},
            {"centerTrig", engine::GameObject::Find("centerTrig") != nullptr}};
}

template <>
ReferenceSet Fields<game::Virus4>() {
    auto& l = testkit::LevelOf<game::Virus4>();
    return {REF(doorAudio), REF(door), REF(doorOpenSprite), REF(doorCloseSprite), REF(sick), REF(sickTarget),
            REF(sickRT), REF(sickDI),
            {"door's drag and box", l.door && l.door->gameObject()->GetComponent<game::DraggableItem>() &&
                                        l.door->gameObject()->GetComponent<engine::BoxCollider2D>()},
            {"sick man's cough", l.sick && l.sick->gameObject()->GetComponent<engine::AudioSource>()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(VirusLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Virus1>, Fields<game::Virus2>, Fields<game::Virus3>, Fields<game::Virus4>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
