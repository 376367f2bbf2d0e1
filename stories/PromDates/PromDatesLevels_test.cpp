// What every level of the story relies on, one row per level.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates1.h"
#include "stories/PromDates/PromDatesLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using promdatestest::PromDatesLevelTest;
using testkit::ReferenceSet;

template <class T>
bool Hidden(const engine::Ref<T>& r) {
    if (!r) return false;
    if constexpr (std::is_same_v<T, engine::GameObject>) return !r->activeSelf();
    else return !r->gameObject()->activeSelf();
}
bool Off(const engine::Ref<engine::Image>& image) { return image && !image->enabled(); }
bool NamedCollider(const engine::Ref<game::DraggableItem>& item, const char* name) {
    return item && item->gameObject()->name() == name && item->gameObject()->GetComponent<engine::Collider2D>();
}

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::PromDates1>() {
    auto& l = testkit::LevelOf<game::PromDates1>();
    return {REF(pickUp), REF(kayma), REF(yerlesme), REF(kaydirak), REF(appear_uzun), REF(jack_yes), REF(igne_batma),
            REF(man_angry_hey), LIST(draggables, 1), REF(draggablePen), REF(chairEmitter), REF(jackEmitter),
            REF(placedPin), REF(teacher), REF(teacherSittingPosition), REF(head), REF(leftArmStanding),
            REF(rightArmStanding), REF(legStanding), REF(leftArmSitting), REF(rightArmSitting), REF(legSitting),
            REF(leftArmSuprised), REF(rightArmSuprised), REF(teacherNormalFace), REF(teacherPainFace), REF(jack),
            REF(jackStanding), REF(jackStandingPosition), REF(jackWalkingArm), REF(jackOnBoardArm),
            REF(jackNormalFace), REF(jackHappyFace), REF(studentNormalFace), REF(studentHappyFace),
            {"the pencil named for Jack", NamedCollider(l.draggablePen, "pencil")},
            {"a pin among the draggables", !l.draggables.empty() && NamedCollider(l.draggables[0], "pin")},
            {"what waits hidden", Hidden(l.placedPin) && Hidden(l.jackStanding) && Hidden(l.leftArmSitting) &&
                                      Hidden(l.legSitting) && Hidden(l.leftArmSuprised) && Hidden(l.jackOnBoardArm)},
            {"the happy and hurt faces off", Off(l.teacherPainFace) && Off(l.jackHappyFace) && Off(l.studentHappyFace)}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(PromDatesLevelTest, EverySceneSetsItsReferences) {
    const auto open = [&](int level) {
        Open(level);
        h.Steps(2);
    };
    testkit::ExpectScenesSetTheirReferences({Fields<game::PromDates1>}, open);
}

}  // namespace
