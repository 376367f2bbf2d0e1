// What every level of the story relies on, one row per level.
#include <iterator>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/view/ViewHelpers.h"
#include "stories/CaptainMary/CaptainMary1.h"
#include "stories/CaptainMary/CaptainMary2.h"
#include "stories/CaptainMary/CaptainMary3.h"
#include "stories/CaptainMary/CaptainMary4.h"
#include "stories/CaptainMary/CaptainMary5.h"
#include "stories/CaptainMary/CaptainMary6.h"
#include "stories/CaptainMary/CaptainMary7.h"
#include "stories/CaptainMary/CaptainMary8.h"
#include "stories/CaptainMary/CaptainMary9.h"
#include "stories/CaptainMary/CaptainMary10.h"
#include "stories/CaptainMary/CaptainMary11.h"
#include "stories/CaptainMary/CaptainMary12.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using marytest::CaptainMaryLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::CaptainMary1>() {
    auto& l = testkit::LevelOf<game::CaptainMary1>();
    return {REF(appearAudio), REF(hmm), REF(mapDraggable), REF(stage1), REF(stage2), REF(stage3), REF(candle),
            REF(candle2),
            {"map's drag", l.mapDraggable && l.mapDraggable->GetComponent<game::DraggableItem>()},
            {"holder's image", l.candle2 && l.candle2->GetComponent<engine::Image>()},
            {"candle named for the holder", l.candle && l.candle->gameObject()->name() == "candle"}};
}

template <>
ReferenceSet Fields<game::CaptainMary2>() {
    auto& l = testkit::LevelOf<game::CaptainMary2>();
    return {REF(capaAudio), REF(sail2Audio), REF(vana), REF(capa1), REF(halat), REF(sail1), REF(sail2),
            {"valve's swipe", l.vana && !l.vana->swipeOptions.empty()},
            {"rope's swipe", l.halat && !l.halat->swipeOptions.empty()},
            {"sail furled at first", l.sail1 && l.sail1->activeSelf() && l.sail2 && !l.sail2->activeSelf()}};
}

template <>
ReferenceSet Fields<game::CaptainMary3>() {
    auto& l = testkit::LevelOf<game::CaptainMary3>();
    return {REF(appearAudio), REF(disappearAudio), REF(ship), REF(whirl1), REF(whirl2), REF(frontWater),
            {"ship's drag", l.ship && l.ship->GetComponent<game::DraggableItem>()},
            {"whirlpools on their own objects", l.whirl1 && l.whirl2 && l.whirl1->gameObject() != l.whirl2->gameObject()}};
}

template <>
ReferenceSet Fields<game::CaptainMary4>() {
    auto& l = testkit::LevelOf<game::CaptainMary4>();
    return {REF(expAudio), REF(flyAudio), REF(torch), REF(fire), REF(cannon), REF(ball), REF(ballTarget),
            REF(exp), REF(pirate), REF(face1), REF(face2), REF(ballMoving),
            {"torch's drag", l.torch && l.torch->GetComponent<game::DraggableItem>()},
            {"loose ball's drag", l.ballMoving && l.ballMoving->GetComponent<game::DraggableItem>()},
            {"ball not yet loaded", l.ball && !l.ball->enabled()},
            {"the pirate's tween", l.pirate && l.pirate->gameObject()->GetComponent<game::DoTweenRandomShake>() &&
                                       l.pirate->gameObject()->GetComponent<game::DoTweenRandomShake>()->id == "pirate"}};
}

template <>
ReferenceSet Fields<game::CaptainMary5>() {
    auto& l = testkit::LevelOf<game::CaptainMary5>();
    bool slotsNamed = l.mushrooms.size() == 4;
    for (const auto& m : l.mushrooms)
        slotsNamed = slotsNamed && m && m->gameObject()->name().find("mushroom") != std::string::npos &&
                     m->gameObject()->GetComponent<engine::Collider2D>() && !m->enabled();
    return {REF(removeAudio), LIST(shrooms, 1), REF(guysTarget), REF(guy1), REF(guy2), REF(guy1Face1),
            REF(guy1Face2), REF(guy2Face1), REF(guy2Face2), LIST(mushrooms, 4),
            {"slots named, with colliders, empty", slotsNamed},
            {"the men's drags", l.guy1 && l.guy1->gameObject()->GetComponent<game::DraggableItem>() && l.guy2 &&
                                    l.guy2->gameObject()->GetComponent<game::DraggableItem>()},
            {"the steps' sound", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::CaptainMary6>() {
    auto& l = testkit::LevelOf<game::CaptainMary6>();
    return {REF(finalAudio), REF(expAudio), LIST(balls, 3), REF(cannon), REF(ship), REF(cannonColl), REF(ballPos),
            {"expPrefab", static_cast<bool>(l.expPrefab)},
            {"a start place per ball", l.ballPoses.size() == l.balls.size()},
            {"cannon named for the balls", l.cannon && l.cannon->gameObject()->name() == "cannon"}};
}

template <>
ReferenceSet Fields<game::CaptainMary7>() {
    auto& l = testkit::LevelOf<game::CaptainMary7>();
    return {REF(guys), REF(ship), {"crew's drag", l.guys && l.guys->gameObject()->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::CaptainMary8>() {
    auto& l = testkit::LevelOf<game::CaptainMary8>();
    return {REF(disappearAudio), REF(appearAudio), REF(wheel), REF(needle), REF(island1), REF(island1Target),
            REF(island2), REF(island2Target)};
}

template <>
ReferenceSet Fields<game::CaptainMary9>() {
    auto& l = testkit::LevelOf<game::CaptainMary9>();
    return {REF(breakAudio), REF(cocoAudio), REF(tailAudio), REF(moveAudio), REF(tail), REF(face1), REF(face2),
            REF(face3), REF(neck), REF(coco), REF(banana), REF(monkey),
            {"coconut's emitter", l.coco && l.coco->GetComponent<game::AnimationEventEmitter>()},
            {"monkey's relay and collider", l.monkey && l.monkey->gameObject()->GetComponent<game::TriggerEmitter>() &&
                                                l.monkey->gameObject()->GetComponent<engine::Collider2D>()},
            {"coconut still", l.coco && !l.coco->enabled()}};
}

template <>
ReferenceSet Fields<game::CaptainMary10>() {
    auto& l = testkit::LevelOf<game::CaptainMary10>();
    return {REF(guy), REF(arm), REF(holePos), REF(holeGood), REF(holeBad),
            {"holePrefab", static_cast<bool>(l.holePrefab)},
            {"digger's relay", l.guy && l.guy->GetComponent<game::TriggerEmitter>()},
            {"the digging sound", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::CaptainMary11>() {
    auto& l = testkit::LevelOf<game::CaptainMary11>();
    bool named = true;
    for (const auto* p : {l.maryguy.get(), l.guy1.get(), l.guy2.get()})
        named = named && p && p->gameObject()->name().find("guy") != std::string::npos;
    for (const auto* b : {l.bat1.get(), l.bat2.get()})
        named = named && b && b->gameObject()->name().find("bat") != std::string::npos &&
                b->gameObject()->name().find("guy") == std::string::npos;
    return {REF(expAudio), REF(warning1), REF(warning2), REF(bat1), REF(bat2), REF(maryguy), REF(guy1), REF(guy2),
            REF(exp), {"people and bats named apart", named}};
}

template <>
ReferenceSet Fields<game::CaptainMary12>() {
    auto& l = testkit::LevelOf<game::CaptainMary12>();
    bool reflectors = !l.guys.empty();
    for (const auto& g : l.guys)
        reflectors = reflectors && g && g->GetComponent<engine::Rigidbody2D>() && g->transform()->childCount() > 0;
    return {REF(hatAudio), REF(lightAudio), REF(refl1), REF(refl2), REF(refl3), LIST(hats, 1), LIST(guys, 1),
            REF(glass2), {"buffers of four", l.res.size() == 4 && l.res2.size() == 4 && l.res3.size() == 4},
            {"reflectors with bodies and a start point", reflectors},
            {"the glass", engine::GameObject::Find("glass1") != nullptr}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(CaptainMaryLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::CaptainMary1>, Fields<game::CaptainMary2>, Fields<game::CaptainMary3>,
                            Fields<game::CaptainMary4>, Fields<game::CaptainMary5>, Fields<game::CaptainMary6>,
                            Fields<game::CaptainMary7>, Fields<game::CaptainMary8>, Fields<game::CaptainMary9>,
                            Fields<game::CaptainMary10>, Fields<game::CaptainMary11>, Fields<game::CaptainMary12>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
