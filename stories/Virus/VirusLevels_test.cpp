// What every level of the pack relies on, one row per level.
#include <iterator>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Virus/Virus1.h"
#include "stories/Virus/Virus10.h"
#include "stories/Virus/Virus11.h"
#include "stories/Virus/Virus2.h"
#include "stories/Virus/Virus3.h"
#include "stories/Virus/Virus4.h"
#include "stories/Virus/Virus5.h"
#include "stories/Virus/Virus6.h"
#include "stories/Virus/Virus7.h"
#include "stories/Virus/Virus8.h"
#include "stories/Virus/Virus9.h"
#include "stories/Virus/VirusLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using testkit::ReferenceSet;
using virustest::VirusLevelTest;

// Declared without a body, so a level named in the test at the end needs its own specialization,
// or the program does not link. Each one fetches the running level and returns rows that pair a
// label with whether the reference or condition holds.
template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Virus1>() {
    auto& l = testkit::LevelOf<game::Virus1>();
    // Starts false for an empty list, since the loop alone would find nothing wrong with no
    // customers.
    bool movable = !l.customers.empty();
    // Once one customer fails, the flag stays false and the rest are no longer looked at.
    for (const auto& c : l.customers) movable = movable && c && c->gameObject()->GetComponent<game::DraggableItem>();
    return {LIST(customers, 2), {"each customer's drag", movable}};
}

template <>
ReferenceSet Fields<game::Virus2>() {
    auto& l = testkit::LevelOf<game::Virus2>();
    // An unset reference becomes a null object here, so the combined row below turns false instead
    // of following a null pointer.
    auto* mask = l.mask ? l.mask->gameObject() : nullptr;
    return {REF(mask), REF(guy), REF(guyMasked), REF(maskDI),
            {"mask's drag, relay, box and button",
             mask && mask->GetComponent<game::DraggableItem>() && mask->GetComponent<game::TriggerEmitter>() &&
                 mask->GetComponent<engine::BoxCollider2D>() && mask->GetComponent<game::ButtonExtended>()}};
}

template <>
ReferenceSet Fields<game::Virus3>() {
    auto& l = testkit::LevelOf<game::Virus3>();
    // The hands' row needs both hands to be draggable. centerTrig is looked up by its object name
    // and not through a field of the level, so renaming it in the scene fails its row.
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
    // The rows on components test the reference before following it, so an unset door or sick man
    // gives a false row and not a crash.
    return {REF(doorAudio), REF(door), REF(doorOpenSprite), REF(doorCloseSprite), REF(sick), REF(sickTarget),
            REF(sickRT), REF(sickDI),
            {"door's drag and box", l.door && l.door->gameObject()->GetComponent<game::DraggableItem>() &&
                                        l.door->gameObject()->GetComponent<engine::BoxCollider2D>()},
            {"sick man's cough", l.sick && l.sick->gameObject()->GetComponent<engine::AudioSource>()}};
}

template <>
ReferenceSet Fields<game::Virus5>() {
    auto& l = testkit::LevelOf<game::Virus5>();
    // The size has to be settled first because the loop indexes four entries: with three microbes
    // the flag is already false and the loop never runs.
    bool named = l.microbes.size() == 4;
    // Order matters as well as presence: index 0 must hold virus1 and index 3 virus4, so swapping
    // two entries fails the row even though all four exist.
    for (std::size_t i = 0; named && i < 4; ++i)
        named = l.microbes[i] && l.microbes[i]->gameObject()->name() == "virus" + std::to_string(i + 1) &&
                l.microbes[i]->gameObject()->GetComponent<engine::Collider2D>();
    return {REF(eatAudio), LIST(microbes, 4), REF(antidote),
            {"viruses virus1 to virus4 with colliders", named},
            {"antidote's drag", l.antidote && l.antidote->gameObject()->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Virus6>() {
    auto& l = testkit::LevelOf<game::Virus6>();
    auto* parcel = l.box ? l.box->gameObject() : nullptr;
    // The spray must carry the exact object name "spray" besides being referenced, and the man is
    // found by his name alone. Renaming either in the scene fails its row.
    return {REF(doorAudio), REF(btn), REF(door), REF(doorOpen), REF(box), REF(spray),
            {"parcel's drag, animator and end of animation",
             parcel && parcel->GetComponent<game::DraggableItem>() && parcel->GetComponent<engine::Animator>() &&
                 parcel->GetComponent<game::AnimationEventEmitter>()},
            {"spray's drag and collider", l.spray && l.spray->gameObject()->name() == "spray" &&
                                              l.spray->gameObject()->GetComponent<game::DraggableItem>() &&
                                              l.spray->gameObject()->GetComponent<engine::Collider2D>()},
            {"the man", engine::GameObject::Find("guy") != nullptr}};
}

template <>
ReferenceSet Fields<game::Virus7>() {
    auto& l = testkit::LevelOf<game::Virus7>();
    // The count is exact, so a tenth thing fails the row just as a missing one does.
    bool things = l.items.size() == 9;
    for (const auto& item : l.items)
        things = things && item && item->gameObject()->GetComponent<engine::Collider2D>() &&
                 item->gameObject()->GetComponent<engine::Image>();
    return {REF(healthAudio), REF(guy), LIST(items, 9), LIST(places, 3), REF(targetPlace),
            {"things with collider and picture", things},
            {"the man's drag", l.guy && l.guy->gameObject()->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Virus8>() {
    auto& l = testkit::LevelOf<game::Virus8>();
    // As with the customers of Virus1, an empty list must not pass as a list without faults.
    bool emitters = !l.humans.empty();
    for (const auto& human : l.humans) emitters = emitters && human && human->gameObject()->GetComponent<game::TriggerEmitter>();
    return {LIST(humans, 3), LIST(targets, 2), LIST(items, 1), {"each walker's emitter", emitters}};
}

template <>
ReferenceSet Fields<game::Virus9>() {
    auto& l = testkit::LevelOf<game::Virus9>();
    // The scene builder does not set burgerRT; Virus9::Start takes it from burger, so its row
    // holds only after the level has started. Exactly three sprites are asked for because the
    // level shows indexes 0 to 2, and ShowSprite silently ignores an index past the end, which
    // would hide a missing picture during play.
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
        // An unset arm gives a null transform, which the next line turns into a failed row.
        auto* rt = arm ? arm->gameObject()->rectTransform() : nullptr;
        // The picture is expected on the arm's first child, not on the arm itself. The child count
        // is tested before GetChild(0), so an arm without children fails the row instead of
        // reaching for a child that is not there.
        pictures = pictures && rt && rt->childCount() > 0 && rt->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    }
    // The last row compares both sizes with six, so an extra arm or an arm without its place fails
    // it.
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
    // Open already runs one frame, so three have passed in all before the fields are read. That
    // leaves time for references that a level fills in itself when it starts.
    const auto open = [&](int level) {
        Open(level);
        h.Steps(2);
    };
    // The functions carry no level number, so their order has to follow the scenes, from Virus1 in
    // first place to Virus11 in last. A new level needs both a specialization above and an entry
    // here.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::Virus1>, Fields<game::Virus2>, Fields<game::Virus3>, Fields<game::Virus4>, Fields<game::Virus5>,
         Fields<game::Virus6>, Fields<game::Virus7>, Fields<game::Virus8>, Fields<game::Virus9>,
         Fields<game::Virus10>, Fields<game::Virus11>},
        open);
}

}  // namespace
