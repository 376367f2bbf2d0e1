// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Prison/Prison1.h"
#include "stories/Prison/Prison2.h"
#include "stories/Prison/Prison3.h"
#include "stories/Prison/Prison4.h"
#include "stories/Prison/Prison5.h"
#include "stories/Prison/Prison6.h"
#include "stories/Prison/Prison7.h"
#include "stories/Prison/Prison8.h"
#include "stories/Prison/Prison9.h"
#include "stories/Prison/Prison10.h"
#include "stories/Prison/PrisonLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using prisontest::PrisonLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Prison1>() {
    auto& l = testkit::LevelOf<game::Prison1>();
    return {REF(swoshAudio), REF(photoAudio), REF(darkness2), REF(photo), REF(photo2), REF(flash), REF(cam),
            REF(guy1),       REF(guy2),       REF(hand1),     REF(hand2),
            {"the dark layer waits", l.darkness2 && !l.darkness2->gameObject()->activeSelf()},
            {"the side view waits", l.guy2 && !l.guy2->gameObject()->activeSelf()}};
}

// A scene object carries the component the level reaches through it.
template <class C, class T>
bool Has(const engine::Ref<T>& ref) {
    return ref && ref->gameObject()->template GetComponent<C>() != nullptr;
}

template <>
ReferenceSet Fields<game::Prison2>() {
    auto& l = testkit::LevelOf<game::Prison2>();
    return {REF(laughAudio), REF(hatAudio), REF(badGuy1), REF(badGuy1Target), REF(badGuy2), REF(badGuy2Target),
            REF(face1),      REF(face2),    REF(hat),     REF(gangMember),    REF(gangMember2), REF(bandana),
            REF(hatOnHead),  REF(hand1),    REF(hand2),
            {"the bandana's drag starts off", Has<game::DraggableItem>(l.bandana) &&
                                                  !l.bandana->GetComponent<game::DraggableItem>()->enabled()},
            {"the bandana on the head starts unseen", l.hatOnHead && !l.hatOnHead->enabled()},
            {"the hat's drag", Has<game::DraggableItem>(l.hat)}};
}

template <>
ReferenceSet Fields<game::Prison3>() {
    auto& l = testkit::LevelOf<game::Prison3>();
    return {REF(successAudio1), REF(successAudio2), REF(failAudio), REF(jumpAudio), REF(andy1),
            REF(andy2),         REF(andyBtn),       REF(ball),      REF(arm),       REF(ball0),
            REF(ballTarget),    REF(ballTargetWrong), REF(face1),   REF(face2),     REF(guys1),
            REF(guys2),         REF(hand1),         REF(hand2),
            {"the ball's drag", Has<game::DraggableItem>(l.ball0)},
            {"the top of a jump above where he stands", l.andy2 && l.andy2->anchoredPosition().y < l.andy2Y},
            {"a throw that lasts", l.speed > 0.0f && l.speed < 5.0f}};
}

template <>
ReferenceSet Fields<game::Prison4>() {
    auto& l = testkit::LevelOf<game::Prison4>();
    return {REF(breakAudio), REF(bar1),  REF(bar2),   REF(book),   REF(bookSnapped), REF(blackM1),
            REF(blackM2),    REF(horBar), REF(white2), REF(wheel1), REF(wheel2),      LIST(wheelSnapped1, 1),
            LIST(wheelSnapped2, 1), LIST(wheelSnapped1_2, 1), LIST(wheelSnapped2_2, 1), REF(whiteM1),
            REF(whiteM2),    REF(andyM1), REF(andyM2),
            {"the placed book starts unseen",
             l.bookSnapped && !l.bookSnapped->GetComponent<engine::Image>()->enabled()},
            {"drags of book, bar and weights", Has<game::DraggableItem>(l.book) && Has<game::DraggableItem>(l.horBar) &&
                                                   Has<game::DraggableItem>(l.wheel1) &&
                                                   Has<game::DraggableItem>(l.wheel2)}};
}

template <>
ReferenceSet Fields<game::Prison5>() {
    auto& l = testkit::LevelOf<game::Prison5>();
    return {REF(hideAudio), REF(kas), REF(donuts), REF(kas2), REF(bread), REF(chisel), REF(face1), REF(face2),
            {"the bread's relay and drag", Has<game::TriggerEmitter>(l.bread) && Has<game::DraggableItem>(l.bread)},
            {"the bread is named so", l.bread && l.bread->gameObject()->name() == "bread"},
            {"the chisel's drag", Has<game::DraggableItem>(l.chisel)}};
}

template <>
ReferenceSet Fields<game::Prison6>() {
    auto& l = testkit::LevelOf<game::Prison6>();
    return {REF(hitAudio), REF(paperAudio), REF(guard), REF(guardTarget), REF(disclamer), REF(arm), REF(hole),
            REF(btn),      REF(poster1),    REF(poster2), REF(face1),     REF(face2),
            {"the sign starts unseen", l.disclamer && l.disclamer->localScale().x == 0.0f},
            {"a range the guard passes", l.guardXMin <= l.guardXMax}};
}

template <>
ReferenceSet Fields<game::Prison7>() {
    auto& l = testkit::LevelOf<game::Prison7>();
    return {REF(closeAudio), REF(openAudio), REF(light), REF(chisel), REF(btn), REF(toilet),
            REF(toiletClosed), REF(toiletOpen), REF(chiselInToilet), REF(face1), REF(face2), REF(cop),
            REF(disclaimer),
            {"the lid starts closed", l.toilet && l.toilet->sprite() == l.toiletClosed},
            {"the chisel's drag and picture", Has<game::DraggableItem>(l.chisel) && Has<engine::Image>(l.chisel)},
            {"the beam is named light", l.light && l.light->gameObject()->name() == "light" &&
                                            Has<engine::Collider2D>(l.light)}};
}

template <>
ReferenceSet Fields<game::Prison8>() {
    auto& l = testkit::LevelOf<game::Prison8>();
    return {REF(AS), REF(btn), REF(tunnel), REF(cop1), REF(cop2), REF(cop1Target), REF(cop2Target),
            {"the guards' relays and views", Has<game::TriggerEmitter>(l.cop1) && Has<engine::BoxCollider2D>(l.cop1) &&
                                                 Has<game::TriggerEmitter>(l.cop2) && Has<engine::BoxCollider2D>(l.cop2)}};
}

template <>
ReferenceSet Fields<game::Prison9>() {
    auto& l = testkit::LevelOf<game::Prison9>();
    bool drags = l.pins.size() == 4;
    for (const auto& pin : l.pins) drags = drags && Has<game::DraggableItem>(pin);
    return {REF(openDoorAudio), REF(goToDoorAudio), REF(yayOpenAudio), REF(yayCloseAudio), REF(andy),
            REF(andyTarget),    REF(chisel),        REF(pop),          REF(face1),         REF(face2),
            REF(door1),         REF(door2),         LIST(yays, 4),     LIST(pins, 4),      REF(chiselBig),
            {"a drag a pin", drags},
            {"a flag a pin", l.snaps.size() == l.pins.size()}};
}

template <>
ReferenceSet Fields<game::Prison10>() {
    auto& l = testkit::LevelOf<game::Prison10>();
    bool off = l.pillows.size() == 4;
    for (const auto& p : l.pillows) off = off && p && !p->enabled();
    return {REF(closeKapakAudio), REF(goInAudio), REF(havluAudio), REF(openKapakAudio), REF(guy), REF(guyTarget),
            REF(andy), REF(kapak), LIST(pillows, 4), REF(car), REF(carTarget),
            {"the towels wait for the lid", off},
            {"Andy's drag", Has<game::DraggableItem>(l.andy)},
            {"the lid's picture", Has<engine::Image>(l.kapak)}};
}

TEST_F(PrisonLevelTest, EverySceneOfTheFirstHalfSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Prison1>, Fields<game::Prison2>, Fields<game::Prison3>, Fields<game::Prison4>,
                            Fields<game::Prison5>, Fields<game::Prison6>, Fields<game::Prison7>, Fields<game::Prison8>,
                            Fields<game::Prison9>, Fields<game::Prison10>};
    for (int i = 0; i < static_cast<int>(std::size(checks)); ++i) {
        SCOPED_TRACE(1 + i);
        Open(1 + i);
        h.Steps(2);
        for (const auto& [field, set] : checks[i]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
