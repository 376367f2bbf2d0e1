// What every level of the story relies on, one row per level.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Family/Family1.h"
#include "stories/Family/Family2.h"
#include "stories/Family/Family3.h"
#include "stories/Family/Family4.h"
#include "stories/Family/Family5.h"
#include "stories/Family/Family6.h"
#include "stories/Family/Family7.h"
#include "stories/Family/Family8.h"
#include "stories/Family/Family9.h"
#include "stories/Family/Family10.h"
#include "stories/Family/FamilyLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using familytest::FamilyLevelTest;
using testkit::ReferenceSet;

// Every tile a draggable relay.
template <class L>
bool TilesDraggable(const L& l) {
    bool all = !l.items.empty();
    for (const auto& tile : l.items) all = all && tile && tile->template GetComponent<game::DraggableItem>();
    return all;
}

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Family1>() {
    auto& l = testkit::LevelOf<game::Family1>();
    return {REF(correctAudio), REF(slideAudio), LIST(ticks, 5), LIST(items, 5),
            {"tiles' drags", TilesDraggable(l)},
            {"ticks hidden", std::none_of(l.ticks.begin(), l.ticks.end(), [](const auto& t) { return t->activeSelf(); })}};
}

template <>
ReferenceSet Fields<game::Family2>() {
    auto& l = testkit::LevelOf<game::Family2>();
    return {REF(utuAudio),      REF(tieAudio), REF(tieBad),  REF(tieGood),  REF(pantBad),   REF(pantTableBad),
            REF(iron),          REF(pantTableGood), REF(pantGood), REF(faceSad), REF(faceHappy),
            {"ironUp", !l.ironUp.name().empty()},
            {"ironDown", !l.ironDown.name().empty()},
            {"the tie's swipe", l.tieBad && !l.tieBad->swipeOptions.empty()},
            {"iron's drag and picture", l.iron && game::family::DragOf(l.iron) && l.iron->template GetComponent<engine::Image>()},
            {"trousers' drags", game::family::DragOf(l.pantBad) && game::family::DragOf(l.pantTableGood)}};
}

template <>
ReferenceSet Fields<game::Family3>() {
    auto& l = testkit::LevelOf<game::Family3>();
    bool blocks = l.blocks.size() == 3;
    for (const auto& b : l.blocks)
        blocks = blocks && b && b->gameObject()->template GetComponent<game::DraggableItem>() &&
                 b->gameObject()->template GetComponent<game::TriggerEmitter>() &&
                 b->gameObject()->name().find("block") != std::string::npos;
    return {REF(yutAudio), REF(boxAudio), REF(momHead), REF(momBody), REF(babyMouth), REF(baby), REF(closestBlock),
            {"momHeadHappy", !l.momHeadHappy.name().empty()},
            {"momBodyHappy", !l.momBodyHappy.name().empty()},
            {"blocks draggable relays named block", blocks},
            {"baby's relay", l.baby && l.baby->gameObject()->template GetComponent<game::TriggerEmitter>()}};
}

template <>
ReferenceSet Fields<game::Family4>() {
    auto& l = testkit::LevelOf<game::Family4>();
    return {REF(fridgeOpenAudio), REF(eggBreakAudio), REF(milkAudio), REF(cerealAudio), REF(girlSmileAudio),
            REF(buySmileAudio),   REF(babyBottle),    REF(babySad),   REF(babyHappy),   REF(eggClosed),
            REF(eggShell),        REF(eggCooked),     REF(tava),      REF(eggOnPlate),  REF(nancySad),
            REF(nancyHappy),      REF(cerealBox),     REF(cerealAnim), REF(milkBox),    REF(milkAnim),
            REF(cerealImg),       REF(jackSad),       REF(jackHappy), REF(fridgeBtn),   REF(fridgeClosed),
            REF(fridgeOpen),      REF(momSad),        REF(momHappy),
            {"bowl sprites", !l.cerealSprite.name().empty() && !l.milkSprite.name().empty() &&
                                 !l.cerealAndMilkSprite.name().empty()},
            {"the bowl starts empty", l.cerealImg && !l.cerealImg->enabled()},
            {"the pan waits", game::family::DragOf(l.tava) && !game::family::DragOf(l.tava)->enabled()},
            {"drags", game::family::DragOf(l.babyBottle) && game::family::DragOf(l.eggClosed) &&
                          game::family::DragOf(l.cerealBox) && game::family::DragOf(l.milkBox)}};
}

template <>
ReferenceSet Fields<game::Family5>() {
    auto& l = testkit::LevelOf<game::Family5>();
    return {REF(audioShort), REF(audioLong), REF(item), REF(block), REF(block2),
            {"the crank's button", l.item && l.item->template GetComponent<game::ButtonExtended>()}};
}

template <>
ReferenceSet Fields<game::Family6>() {
    auto& l = testkit::LevelOf<game::Family6>();
    return {REF(bebeStartPos), REF(bebe),    REF(boomAudio), REF(swishAudio), REF(balon),   REF(comb),
            REF(boom),         REF(btnL),    REF(btnR),      REF(armL),       REF(armR),    REF(momArmL),
            REF(momArmR),      REF(faceSad), REF(faceHappy),
            {"the balloon is \"balon\"", l.balon && l.balon->gameObject()->name() == "balon"},
            {"the pop hidden", l.boom && !l.boom->gameObject()->activeSelf()},
            {"the comb's drag", game::family::DragOf(l.comb) != nullptr}};
}

template <>
ReferenceSet Fields<game::Family7>() {
    auto& l = testkit::LevelOf<game::Family7>();
    return {REF(boyAudio), REF(nanchAudio), REF(purple), REF(red), REF(redTarget), REF(anim), REF(faces1), REF(faces2),
            {"the fright waits", l.anim && !l.anim->enabled()},
            {"both drag", l.purple && l.red && l.purple->gameObject()->template GetComponent<game::DraggableItem>() &&
                              l.red->gameObject()->template GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Family8>() {
    auto& l = testkit::LevelOf<game::Family8>();
    bool heads = l.heads.size() == 4;
    for (const auto& head : l.heads) heads = heads && head && game::family::DragOf(head);
    auto named = [](const engine::Ref<engine::GameObject>& p) { return p && p->name().find("Trig") != std::string::npos; };
    return {REF(babyHeadDropAudio), REF(kapakAudio), REF(redTrig), REF(greenTrig), REF(blueTrig), REF(lit), REF(box),
            REF(greenTarget), REF(faces1), REF(faces2),
            {"four draggable heads", heads},
            {"places named Trig", named(l.redTrig) && named(l.greenTrig) && named(l.blueTrig)},
            {"the box waits", l.box && !l.box->enabled()},
            {"the box's button", l.box && l.box->template GetComponent<game::ButtonExtended>()}};
}

template <>
ReferenceSet Fields<game::Family9>() {
    auto& l = testkit::LevelOf<game::Family9>();
    return {REF(swipeAudio), LIST(items, 6), {"tiles' drags", TilesDraggable(l)}};
}

template <>
ReferenceSet Fields<game::Family10>() {
    auto& l = testkit::LevelOf<game::Family10>();
    return {REF(clickAudio), REF(btnSofa), REF(btnModem), REF(items1), REF(items2),
            {"the moaning", l.template GetComponent<engine::AudioSource>() != nullptr},
            {"after hidden", l.items2 && !l.items2->activeSelf()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(FamilyLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Family1>, Fields<game::Family2>, Fields<game::Family3>, Fields<game::Family4>,
                            Fields<game::Family5>, Fields<game::Family6>, Fields<game::Family7>, Fields<game::Family8>,
                            Fields<game::Family9>, Fields<game::Family10>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
