// What every level of the story relies on, one row per level.
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary1.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/SwipeableItem.h"
#include "stories/CaptainMary/CaptainMary13.h"
#include "stories/CaptainMary/CaptainMary14.h"
#include "stories/CaptainMary/CaptainMary15.h"
#include "stories/CaptainMary/CaptainMary16.h"
#include "stories/CaptainMary/CaptainMary17.h"
#include "stories/CaptainMary/CaptainMary18.h"
#include "stories/CaptainMary/CaptainMary19.h"
#include "stories/CaptainMary/CaptainMary20.h"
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

// Each level scene sets what its level reads, once the level has started.
TEST_F(CaptainMaryLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::CaptainMary1>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

template <>
ReferenceSet Fields<game::CaptainMary13>() {
    auto& l = testkit::LevelOf<game::CaptainMary13>();
    return {REF(batAudio), REF(fallAudio), REF(button), REF(shakeDetector), REF(left),  REF(right),
            REF(leftPos),  REF(rightPos),  REF(spider1), REF(spider2),      REF(front), LIST(face1, 1),
            LIST(face2, 1), REF(guy)};
}

template <>
ReferenceSet Fields<game::CaptainMary14>() {
    auto& l = testkit::LevelOf<game::CaptainMary14>();
    auto turns = [](const engine::Ref<engine::Transform>& ring) {
        return ring && ring->GetComponent<game::RotateableItem>() && ring->GetComponent<game::RotateableItem>()->btn();
    };
    return {REF(openAudio), REF(rotateAudio), REF(hole),  REF(t2),
            REF(ring1),     REF(ring2),       REF(ring3), LIST(face1, 1),
            LIST(face2, 1), {"rings turn under a press", turns(l.ring1) && turns(l.ring2) && turns(l.ring3)},
            {"the piece is named t", static_cast<bool>(engine::GameObject::Find("t"))}};
}

template <>
ReferenceSet Fields<game::CaptainMary15>() {
    auto& l = testkit::LevelOf<game::CaptainMary15>();
    auto flame = [](const engine::Ref<game::TriggerEmitter>& torch) {
        return torch && torch->GetComponent<engine::Image>() && torch->transform()->childCount() > 0;
    };
    return {REF(torch1), REF(torch2), REF(torch3), REF(on), REF(off), REF(draggableItem), REF(bg),
            {"torches with images and flames", flame(l.torch1) && flame(l.torch2) && flame(l.torch3)},
            {"the first torch in the hand",
             l.torch1 && l.draggableItem && l.torch1->transform()->parent() == l.draggableItem->transform()}};
}

template <>
ReferenceSet Fields<game::CaptainMary16>() {
    auto& l = testkit::LevelOf<game::CaptainMary16>();
    bool walkers = l.guys.size() == 3;
    for (const auto& g : l.guys) walkers = walkers && g && g->GetComponent<game::TriggerEmitter>();
    return {REF(blipAudio),       REF(batAudio),  REF(spiderFallAudio), REF(guyFallAudio),   REF(rocksFallAudio),
            {"three walkers", walkers},           REF(fallingRock),     REF(fallingRockTarget), REF(spider1),
            LIST(spider2, 1),     LIST(rocks, 1), REF(crack),           REF(broken),          REF(guy2),
            {"three flags each", l.finished.size() == 3 && l.isTouching.size() == 3},
            {"the boulder's image", l.fallingRock && l.fallingRock->GetComponent<engine::Image>()}};
}

template <>
ReferenceSet Fields<game::CaptainMary17>() {
    auto& l = testkit::LevelOf<game::CaptainMary17>();
    return {REF(legAudio), REF(expAudio), REF(bulletAudio), REF(expPrefab), REF(batPrefab), REF(spiderPrefab),
            REF(bulletPrefab), REF(bulletPos), REF(legL), REF(legR), REF(gun), REF(mary),
            {"legs with boxes", l.legL && l.legR && l.legL->GetComponent<engine::BoxCollider2D>() &&
                                    l.legR->GetComponent<engine::BoxCollider2D>()},
            {"the gun's drag", l.gun && l.gun->GetComponent<game::DraggableItem>()},
            {"the bullet named for its hits", l.bulletPrefab.name().find("Bullet") != std::string::npos}};
}

template <>
ReferenceSet Fields<game::CaptainMary18>() {
    auto& l = testkit::LevelOf<game::CaptainMary18>();
    return {REF(disappearAudio), REF(falAudio),      REF(mary),          REF(anim),          REF(corr1),
            REF(corr2),          REF(wrong3),        REF(wrong4),        REF(corr1Snapped),  REF(corr2Snapped),
            REF(wrong3Snapped),  REF(wrong4Snapped), LIST(items, 4),
            {"the outcome's sound", static_cast<bool>(l.GetComponent<engine::AudioSource>())},
            {"the jump waits for the tap", l.anim && !l.anim->enabled()}};
}

template <>
ReferenceSet Fields<game::CaptainMary19>() {
    auto& l = testkit::LevelOf<game::CaptainMary19>();
    return {REF(expAudio), REF(winAudio), REF(changeAudio), REF(slideAudio), LIST(posesArray, 16), REF(mary),
            REF(blue), REF(red), REF(brown), REF(expPrefab), REF(exp2Prefab), REF(maryI), REF(end),
            {"four ways to swipe", l.mary && l.mary->swipeOptions.size() >= 4},
            {"coloured tiles and rings", !l.reds.empty() && !l.browns.empty() && !l.redCircles.empty()}};
}

template <>
ReferenceSet Fields<game::CaptainMary20>() {
    auto& l = testkit::LevelOf<game::CaptainMary20>();
    auto drag = [](const engine::Ref<game::TriggerEmitter>& item) {
        return item ? item->GetComponent<game::DraggableItem>() : nullptr;
    };
    return {REF(ghostAudio), REF(openAudio), REF(fallAudio), REF(bulletAudio), REF(bulletPrefab), REF(arm),
            REF(hat),        REF(eyePatch),  REF(neck),      REF(chestClosed), REF(chestOpen),    REF(ghost),
            REF(maryBody),   REF(button),    REF(face1),     REF(face2),       REF(face3),        REF(bulletPos),
            {"the pieces start out of reach", drag(l.hat) && !drag(l.hat)->enabled() && drag(l.neck) &&
                                                   !drag(l.neck)->enabled()},
            {"the eye patch at hand", drag(l.eyePatch) && drag(l.eyePatch)->enabled()},
            {"the muzzle on the arm", l.bulletPos && l.arm && l.bulletPos->parent() == l.arm.get()}};
}

// The later levels' scenes, checked the same way.
TEST_F(CaptainMaryLevelTest, EveryLaterSceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::CaptainMary13>, Fields<game::CaptainMary14>, Fields<game::CaptainMary15>,
                            Fields<game::CaptainMary16>, Fields<game::CaptainMary17>, Fields<game::CaptainMary18>,
                            Fields<game::CaptainMary19>, Fields<game::CaptainMary20>};
    for (int i = 0; i < static_cast<int>(std::size(checks)); ++i) {
        SCOPED_TRACE(13 + i);
        Open(13 + i);
        h.Steps(2);
        for (const auto& [field, set] : checks[i]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
