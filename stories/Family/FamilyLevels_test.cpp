// What every level of the story relies on, one row per level.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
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
#include "stories/Family/Family11.h"
#include "stories/Family/Family12.h"
#include "stories/Family/Family13.h"
#include "stories/Family/Family14.h"
#include "stories/Family/Family15.h"
#include "stories/Family/Family16.h"
#include "stories/Family/Family17.h"
#include "stories/Family/Family18.h"
#include "stories/Family/Family19.h"
#include "stories/Family/Family20.h"
#include "stories/Family/FamilyLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using familytest::FamilyLevelTest;
using testkit::ReferenceSet;

// Every tile a draggable relay.
template <class L>
bool TilesDraggable(const L& l) {
    // An empty list fails here, since the loop alone would pass it. In the loop the tile is tested
    // before it is dereferenced, so an unset one gives false.
    bool all = !l.items.empty();
    for (const auto& tile : l.items) all = all && tile && tile->template GetComponent<game::DraggableItem>();
    return all;
}

// Has no body, so naming a level without a specialisation below breaks the build. The
// specialisations take no level as argument: they look up the running one through LevelOf, so that
// level has to be open before the call, and they must stand above the tests that name them.
template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Family1>() {
    auto& l = testkit::LevelOf<game::Family1>();
    // The ticks must start switched off, by their own flag rather than a parent's. On an empty
    // list none_of is true, so that row says nothing about how many ticks there are.
    return {REF(correctAudio), REF(slideAudio), LIST(ticks, 5), LIST(items, 5),
            {"tiles' drags", TilesDraggable(l)},
            {"ticks hidden", std::none_of(l.ticks.begin(), l.ticks.end(), [](const auto& t) { return t->activeSelf(); })}};
}

template <>
ReferenceSet Fields<game::Family2>() {
    auto& l = testkit::LevelOf<game::Family2>();
    // The two iron sprites count as set when they have a name. The tie needs at least one swipe
    // option besides its reference. Of the four trouser objects, pantBad and pantTableGood must
    // carry drag helpers; the other two need just their references.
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
    // Exactly three blocks: two or four fail. Each must carry a drag helper and a relay on the
    // same object and have "block" in its name, in lower case, so "Block1" would fail and
    // "redblock" would pass. The reference is tested first, which keeps an unset one from being
    // dereferenced.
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
    // These rows check the starting state as well as the references. The bowl's image must exist
    // but be disabled, and the pan must already have its drag helper, also disabled. The other
    // four drag helpers need only exist; whether they are enabled is not tested. The three bowl
    // sprites share one row, so a failure there does not tell which is unset.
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
    // The crank must have its ButtonExtended on the same object as the component that item refers
    // to.
    return {REF(audioShort), REF(audioLong), REF(item), REF(block), REF(block2),
            {"the crank's button", l.item && l.item->template GetComponent<game::ButtonExtended>()}};
}

template <>
ReferenceSet Fields<game::Family6>() {
    auto& l = testkit::LevelOf<game::Family6>();
    // The balloon's name must match "balon" exactly. The losing script for level 6 in
    // FamilyDelays_test.cpp also uses that name as its drag target, so a rename has to be made in
    // both places. The pop is checked through its object's active flag, not through a component
    // being disabled.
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
    // The fright's component must be set but disabled at the start. One row covers the drag
    // helpers of purple and red, and both references are tested before either is used.
    return {REF(boyAudio), REF(nanchAudio), REF(purple), REF(red), REF(redTarget), REF(anim), REF(faces1), REF(faces2),
            {"the fright waits", l.anim && !l.anim->enabled()},
            {"both drag", l.purple && l.red && l.purple->gameObject()->template GetComponent<game::DraggableItem>() &&
                              l.red->gameObject()->template GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Family8>() {
    auto& l = testkit::LevelOf<game::Family8>();
    // Exactly four heads, each set and with a drag helper on its object; DragOf gives null when
    // that helper is missing.
    bool heads = l.heads.size() == 4;
    for (const auto& head : l.heads) heads = heads && head && game::family::DragOf(head);
    // An unset place gives false, as does one whose name lacks "Trig" in that spelling, so
    // "redtrig" would fail.
    auto named = [](const engine::Ref<engine::GameObject>& p) { return p && p->name().find("Trig") != std::string::npos; };
    // The box must be disabled at the start and yet have its button. It is the component that is
    // off here; the row says nothing about the object's active flag.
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
    // The win needs six tiles: kTarget in Family9.cpp asks for tiles 0 to 5, and Holds is false
    // for an index past the list. With five tiles, slot 2 would ask for tile 5 and the level could
    // not be won. positions and poses have no row, because Start fills them.
    return {REF(swipeAudio), LIST(items, 6), {"tiles' drags", TilesDraggable(l)}};
}

template <>
ReferenceSet Fields<game::Family10>() {
    auto& l = testkit::LevelOf<game::Family10>();
    // The moaning is an AudioSource on the level's own object, not a field, so it is looked up as
    // a component. items2, the picture for afterwards, must start switched off.
    return {REF(clickAudio), REF(btnSofa), REF(btnModem), REF(items1), REF(items2),
            {"the moaning", l.template GetComponent<engine::AudioSource>() != nullptr},
            {"after hidden", l.items2 && !l.items2->activeSelf()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(FamilyLevelTest, EverySceneSetsItsReferences) {
    // Calls the fixture's own Open, which also runs one frame. The level's Start has therefore run
    // before its fields are read.
    const auto open = [&](int level) {
        Open(level);
    };
    // The list runs in level order from 1, and the call passes no level numbers beside it, so a
    // new entry must keep that order.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::Family1>, Fields<game::Family2>, Fields<game::Family3>, Fields<game::Family4>,
         Fields<game::Family5>, Fields<game::Family6>, Fields<game::Family7>, Fields<game::Family8>,
         Fields<game::Family9>, Fields<game::Family10>},
        open);
}

// ---- levels 11 to 20

// Every relay of the list carries a drag helper.
template <class List>
bool AllDraggable(const List& list) {
    // Works like TilesDraggable but takes the list itself, for levels whose draggable things are
    // not called items. An empty list fails here too.
    bool all = !list.empty();
    for (const auto& e : list) all = all && e && e->template GetComponent<game::DraggableItem>();
    return all;
}

template <>
ReferenceSet Fields<game::Family11>() {
    auto& l = testkit::LevelOf<game::Family11>();
    // The coins are counted over both lists: five in the piggy and three in the sand pass, four
    // and three do not. Spare magnet spots are allowed, but four sand coins with three spots fail.
    // The strike is hidden by switching off its whole object.
    return {REF(collectAudio), REF(breakAudio), REF(coinFindAudio), REF(hammer), REF(hammerAnim), REF(piggy),
            REF(piggyBroken),  LIST(coinsInPiggy, 1), REF(magnet), LIST(magnetPoses, 1), LIST(coinsInSand, 1),
            REF(sad), REF(happy),
            {"eight coins at least", l.coinsInPiggy.size() + l.coinsInSand.size() >= 8},
            {"a magnet spot for each sand coin", l.magnetPoses.size() >= l.coinsInSand.size()},
            {"hammer's drag", l.hammer && l.hammer->GetComponent<game::DraggableItem>()},
            {"magnet's drag", l.magnet && l.magnet->GetComponent<game::DraggableItem>()},
            {"the strike hidden", l.hammerAnim && !l.hammerAnim->gameObject()->activeSelf()}};
}

template <>
ReferenceSet Fields<game::Family12>() {
    auto& l = testkit::LevelOf<game::Family12>();
    // Among these fields, the shower head alone is also checked for a drag helper; both buttons
    // and the long shower are checked as references and no further.
    return {REF(babySmileAudio), REF(waterAudio), REF(muslukAudio), REF(cryAudio), REF(showerHead), REF(showerWall),
            REF(showerLong), REF(water), REF(buttonWrong), REF(buttonRight), LIST(extraClouds, 1), REF(heatSign),
            LIST(sad, 1), LIST(happy, 1),
            {"shower head's drag", l.showerHead && l.showerHead->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Family13>() {
    auto& l = testkit::LevelOf<game::Family13>();
    // Three things must be draggable here: the vacuum, its container and the sofa. The container
    // needs an Image on the same object as well, and that has a row of its own so that a failure
    // tells which of the two is missing.
    return {REF(emptyAudio), REF(wacoomAudio), REF(tozYutAudio), REF(vacum), REF(point), REF(hazne),
            REF(hazneEmptySprite), REF(hazneFullSprite), REF(sofa), REF(hiddenDirt), REF(sad), REF(happy),
            {"vacuum's drag", l.vacum && l.vacum->GetComponent<game::DraggableItem>()},
            {"container's drag", l.hazne && l.hazne->GetComponent<game::DraggableItem>()},
            {"container's image", l.hazne && l.hazne->GetComponent<engine::Image>()},
            {"sofa's drag", l.sofa && l.sofa->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Family14>() {
    auto& l = testkit::LevelOf<game::Family14>();
    // The names can mislead: armL and armR must carry the ButtonExtended, while armLBtn and
    // armRBtn are the handles with drag helpers. The level's own object needs both an Animator and
    // an AnimationEventEmitter, the pair that PlaysWithEvents adds.
    return {REF(slideAudio), REF(moveAudio), REF(armL), REF(armR), REF(armL2), REF(armLBtn), REF(armRBtn),
            REF(armRBtnResetPos), REF(armLBtnResetPos), REF(armR2),
            {"arms' buttons", l.armL && l.armL->GetComponent<game::ButtonExtended>() && l.armR &&
                                  l.armR->GetComponent<game::ButtonExtended>()},
            {"handles' drags", l.armLBtn && l.armLBtn->GetComponent<game::DraggableItem>() && l.armRBtn &&
                                   l.armRBtn->GetComponent<game::DraggableItem>()},
            {"the level's clip", l.GetComponent<engine::Animator>() && l.GetComponent<game::AnimationEventEmitter>()}};
}

template <>
ReferenceSet Fields<game::Family15>() {
    auto& l = testkit::LevelOf<game::Family15>();
    // The headphones on the mother are hidden by a disabled component, so their object may still
    // be active. The baby needs a relay and the loose headphones a drag helper.
    return {REF(tvAudio), REF(headPhone), REF(headOnMom), REF(beb), REF(bebTarget), REF(bab), REF(babHappy),
            {"baby's relay", l.beb && l.beb->GetComponent<game::TriggerEmitter>()},
            {"headphones' drag", l.headPhone && l.headPhone->GetComponent<game::DraggableItem>()},
            {"headphones on the mother hidden", l.headOnMom && !l.headOnMom->enabled()}};
}

template <>
ReferenceSet Fields<game::Family16>() {
    auto& l = testkit::LevelOf<game::Family16>();
    // The clip's Animator and emitter are looked for on the level's own object, as in level 14.
    // Either one missing fails the row.
    return {REF(siseAudio), REF(boyHoldAudio), REF(snapAudio), LIST(socks, 4), REF(ballSprite),
            {"socks' drags", AllDraggable(l.socks)},
            {"the kid's clip", l.GetComponent<engine::Animator>() && l.GetComponent<game::AnimationEventEmitter>()}};
}

template <>
ReferenceSet Fields<game::Family17>() {
    auto& l = testkit::LevelOf<game::Family17>();
    // The range runs from x to y and must not be empty: 100 to 140 passes, while 100 to 100 or a
    // reversed pair fails. The shake detector belongs on the level's own object, next to the level
    // component.
    return {REF(boyAudio), REF(fallAudio), REF(roofAudio), REF(content), REF(panel1), REF(panel2), REF(head),
            {"a range to fall in", l.contentPosNeededToFall.x < l.contentPosNeededToFall.y},
            {"head's drag", l.head && l.head->GetComponent<game::DraggableItem>()},
            {"the shake detector", l.GetComponent<game::ShakeDetector>() != nullptr}};
}

template <>
ReferenceSet Fields<game::Family18>() {
    auto& l = testkit::LevelOf<game::Family18>();
    // The two nose lists must be equally long, unlike the magnet spots of level 11, where spares
    // are allowed: four noses with five placed ones fail.
    return {REF(happyAudio), REF(burunAudio), LIST(sad, 1), LIST(happy, 1), LIST(noses, 1), LIST(nosesPlaced, 1),
            {"a face for each nose", l.noses.size() == l.nosesPlaced.size()},
            {"noses' drags", AllDraggable(l.noses)},
            {"the level's sound", l.GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::Family19>() {
    auto& l = testkit::LevelOf<game::Family19>();
    // darkness2 and darkenss are two separate fields, both needed. The comb must have a relay and
    // the bottle a drag helper; neither is tested for the other's component.
    return {REF(photoAudio), REF(lampAudio), REF(darkness2), REF(photo), REF(darkenss), REF(lampClosed), REF(lampOpen),
            REF(biberon), REF(dadSad), REF(dadHappy), REF(flash), REF(cam), REF(canvas), REF(kid1), REF(kid2),
            REF(kid1_2), REF(kid2_2), REF(comb), REF(AS),
            {"comb's relay", l.comb && l.comb->GetComponent<game::TriggerEmitter>()},
            {"bottle's drag", l.biberon && l.biberon->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Family20>() {
    auto& l = testkit::LevelOf<game::Family20>();
    // The four people and the box are checked as references, while the things in items must also
    // be draggable.
    return {REF(humanDisappearAudio), REF(humanSlideAudio), REF(putItemToRoomAudio), REF(boxClickAudio),
            LIST(items, 4), REF(dad), REF(mom), REF(girl), REF(boy), REF(box),
            {"things' drags", AllDraggable(l.items)}};
}

TEST_F(FamilyLevelTest, TheLaterScenesSetTheirReferences) {
    using Check = ReferenceSet (*)();
    // The position in this array gives the level: entry 0 is checked against level 11 and entry 9
    // against level 20. An entry put in the wrong place would look for its level's component in
    // another level's scene.
    const Check checks[] = {Fields<game::Family11>, Fields<game::Family12>, Fields<game::Family13>,
                            Fields<game::Family14>, Fields<game::Family15>, Fields<game::Family16>,
                            Fields<game::Family17>, Fields<game::Family18>, Fields<game::Family19>,
                            Fields<game::Family20>};
    for (int i = 0; i < static_cast<int>(std::size(checks)); ++i) {
        // Adds the level number to a failure message, which otherwise names just the field.
        SCOPED_TRACE(11 + i);
        // Must come before the check is called, because the check reads the level that is running.
        Open(11 + i);
        // EXPECT_TRUE lets the loop go on after a failure, so one run lists the unset fields of
        // all ten levels, not just the first.
        for (const auto& [field, set] : checks[i]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
