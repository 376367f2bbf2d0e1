// What every level of the story relies on, one row per level.
#include <iterator>

#include "content/LevelSceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie1.h"
#include "stories/Eddie/Eddie2.h"
#include "stories/Eddie/Eddie3.h"
#include "stories/Eddie/Eddie4.h"
#include "stories/Eddie/Eddie5.h"
#include "stories/Eddie/Eddie6.h"
#include "stories/Eddie/Eddie7.h"
#include "stories/Eddie/Eddie8.h"
#include "stories/Eddie/Eddie9.h"
#include "stories/Eddie/Eddie10.h"
#include "stories/Eddie/EddieLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using eddietest::EddieLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Eddie1>() {
    auto& l = testkit::LevelOf<game::Eddie1>();
    return {REF(open),  REF(pickup),   REF(yerlesmeTom), REF(yereDusme), REF(manLaugh),
            REF(guard), REF(guardPos), REF(guardPos2),   REF(hole),      REF(sewerLid)};
}

template <>
ReferenceSet Fields<game::Eddie2>() {
    auto& l = testkit::LevelOf<game::Eddie2>();
    return {REF(manLaugh), REF(siren),      REF(pickup), REF(kilitSesi),      REF(bulutAppear),
            REF(birlesmeSesi), REF(dogsFight), REF(door), REF(doorOpen),     REF(bully),
            LIST(guards, 3), REF(eddie),    REF(key)};
}

template <>
ReferenceSet Fields<game::Eddie3>() {
    auto& l = testkit::LevelOf<game::Eddie3>();
    return {REF(siren), REF(disappear), REF(manLaugh), REF(eddie),    REF(guards),
            REF(pos1),  REF(pos2),      REF(building), REF(buildingDownPos)};
}

template <>
ReferenceSet Fields<game::Eddie4>() {
    auto& l = testkit::LevelOf<game::Eddie4>();
    return {REF(boyLaugh), REF(oldmanLaugh), REF(pickup),   REF(ekranDisi), REF(yerineYerlesme),
            REF(sopaylaVurma), REF(kaybolma), REF(boyOuch), REF(eddie),     REF(stick),
            LIST(faces, 3), REF(pos1),       REF(oldman),   REF(key),       REF(eddieHand),
            REF(dizySign)};
}

template <>
ReferenceSet Fields<game::Eddie5>() {
    auto& l = testkit::LevelOf<game::Eddie5>();
    return {REF(carSwipeAudio),      REF(dogFight),           REF(sirenAS),         REF(swiper),
            REF(car),                REF(police),             LIST(carPoses, 3),    LIST(policePoses, 3),
            LIST(zombiePos, 3),      LIST(zombieTargetPos, 3), {"humanPrefab", static_cast<bool>(l.humanPrefab)},
            {"swipeOptions", l.swiper && l.swiper->swipeOptions.size() >= 2}};
}

template <>
ReferenceSet Fields<game::Eddie6>() {
    auto& l = testkit::LevelOf<game::Eddie6>();
    return {REF(boyHoldAudio), REF(snapAudio), REF(manLaugh),   REF(boyLaugh),       REF(isimlerKayma),
            REF(coconutDusme), LIST(socks, 2), REF(ballSprite), LIST(boys, 2),       LIST(fathers, 2)};
}

template <>
ReferenceSet Fields<game::Eddie7>() {
    auto& l = testkit::LevelOf<game::Eddie7>();
    return {REF(blink),     REF(elephantVoice), REF(ziplama), REF(dusme), REF(elephant),
            REF(elephant2), REF(targetPos),     REF(tom),     REF(tom2),  {"tom's picture", l.tom && l.tom->transform()->childCount() > 0}};
}

template <>
ReferenceSet Fields<game::Eddie8>() {
    auto& l = testkit::LevelOf<game::Eddie8>();
    return {REF(buzdolabiAcma), REF(pickup),         REF(tavukYeme), REF(birlesme), REF(fridge),
            REF(fridgeOpen),    LIST(strawberrys, 1), REF(cindy),    REF(cindy2)};
}

template <>
ReferenceSet Fields<game::Eddie9>() {
    auto& l = testkit::LevelOf<game::Eddie9>();
    return {REF(ariUcma), REF(blink), REF(pickup),      REF(yerlesme), REF(dogsFight), REF(cow),
            REF(cow2),    LIST(emilies, 2), REF(drop), REF(bee),
            {"emily's drag", l.emilies.size() > 0 && l.emilies[0] && l.emilies[0]->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Eddie10>() {
    auto& l = testkit::LevelOf<game::Eddie10>();
    return {REF(giggle),    REF(pickup), REF(cloudsAppear), REF(yerlesme), REF(appearUzun), REF(umbrella),
            REF(umbrella2), REF(betty),  REF(betty2),
            {"umbrella's button", l.umbrella && l.umbrella->gameObject()->GetComponent<game::ButtonExtended>()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(EddieLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Eddie1>, Fields<game::Eddie2>, Fields<game::Eddie3>, Fields<game::Eddie4>,
                            Fields<game::Eddie5>, Fields<game::Eddie6>, Fields<game::Eddie7>, Fields<game::Eddie8>,
                            Fields<game::Eddie9>, Fields<game::Eddie10>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

// The story's start goes out from its first level only.
TEST_F(EddieLevelTest, OnlyTheFirstLevelSendsTheStorysStart) {
    for (int level = 2; level <= 10; ++level) {
        Open(level);
        h.Steps(2);
    }
    EXPECT_FALSE(Sent("c_start_story_eddie"));
}

// The door, Eddie and Betty react to their one object only: anything else put on them does nothing.
TEST_F(EddieLevelTest, AStrangersContactDoesNothing) {
    struct Case {
        int level;
        const char* on;
        const char* stays;  // shown still, when the contact would have changed it
    };
    const Case cases[] = {{2, "Door", "Door"}, {3, "Eddie", nullptr}, {4, "Eddie", nullptr}, {10, "Betty", "Betty"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        engine::RectTransform& on = Rect(c.on);
        content::scene::Zone(on.parent(), "stranger", on.anchoredPosition(), {120, 120});
        h.Advance(3.0f);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        if (c.stays) {
            EXPECT_TRUE(Shown(c.stays));
        }
    }
}

}  // namespace
