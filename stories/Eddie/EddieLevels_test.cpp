// What every level of the story relies on, one row per level.
#include <iterator>

#include "content/LevelSceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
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
#include "stories/Eddie/Eddie11.h"
#include "stories/Eddie/Eddie12.h"
#include "stories/Eddie/Eddie13.h"
#include "stories/Eddie/Eddie14.h"
#include "stories/Eddie/Eddie15.h"
#include "stories/Eddie/Eddie16.h"
#include "stories/Eddie/Eddie17.h"
#include "stories/Eddie/Eddie18.h"
#include "stories/Eddie/Eddie19.h"
#include "stories/Eddie/Eddie20.h"
#include "stories/Eddie/EddieLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using eddietest::EddieLevelTest;
using testkit::ReferenceSet;

// Declared without a body on purpose: a level listed in the test below but lacking its own
// specialization fails the build instead of passing with an empty set. A new specialization has to
// stand above that test, since it must be declared before its first use.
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
    // Here guards is a single reference, hence REF; in Eddie2 and Eddie20 the same name is a list
    // and goes through LIST with a count.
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
    // The handwritten rows pair a name with a bool. For swipeOptions the swiper is tested first,
    // so an unset swiper fails its row instead of being dereferenced; two options or more pass.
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
    // OnWalkingElephant hides Tom's first child and quietly skips that step if there is none. The
    // extra row makes a Tom without a picture fail here, where play alone would not stop on it.
    auto& l = testkit::LevelOf<game::Eddie7>();
    return {REF(blink),     REF(elephantVoice), REF(ziplama), REF(dusme), REF(elephant),
            REF(elephant2), REF(targetPos),     REF(tom),     REF(tom2),  {"tom's picture", l.tom && l.tom->transform()->childCount() > 0}};
}

template <>
ReferenceSet Fields<game::Eddie8>() {
    // One strawberry is all that Eddie8::Start needs, as it reads strawberrys[0] and then loops
    // over however many there are; the scene gives two. startPos has no row because Start works it
    // out itself.
    auto& l = testkit::LevelOf<game::Eddie8>();
    return {REF(buzdolabiAcma), REF(pickup),         REF(tavukYeme), REF(birlesme), REF(fridge),
            REF(fridgeOpen),    LIST(strawberrys, 1), REF(cindy),    REF(cindy2)};
}

template <>
ReferenceSet Fields<game::Eddie9>() {
    // Start and OnCow use the DraggableItem of emilies[0] without testing it, so the scene must
    // provide one. The size is checked before the index, and the entry before its component; the
    // && chain also turns the found pointer into the bool that the row takes.
    auto& l = testkit::LevelOf<game::Eddie9>();
    return {REF(ariUcma), REF(blink), REF(pickup),      REF(yerlesme), REF(dogsFight), REF(cow),
            REF(cow2),    LIST(emilies, 2), REF(drop), REF(bee),
            {"emily's drag", l.emilies.size() > 0 && l.emilies[0] && l.emilies[0]->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Eddie10>() {
    // A set umbrella isn't enough: its object must also carry a ButtonExtended, which a plain
    // REF(umbrella) row would not tell.
    auto& l = testkit::LevelOf<game::Eddie10>();
    return {REF(giggle),    REF(pickup), REF(cloudsAppear), REF(yerlesme), REF(appearUzun), REF(umbrella),
            REF(umbrella2), REF(betty),  REF(betty2),
            {"umbrella's button", l.umbrella && l.umbrella->gameObject()->GetComponent<game::ButtonExtended>()}};
}

template <>
ReferenceSet Fields<game::Eddie11>() {
    // The umbrella must hang under another transform; one without a parent fails this row even
    // though REF(umbrella) passes.
    auto& l = testkit::LevelOf<game::Eddie11>();
    return {REF(appearUzun), REF(yildirim),   REF(yereInme), REF(sadBetty),
            REF(cloud),      REF(cloudBlack), REF(umbrella),
            {"umbrella's parent", l.umbrella && l.umbrella->transform()->parent()}};
}

template <>
ReferenceSet Fields<game::Eddie12>() {
    auto& l = testkit::LevelOf<game::Eddie12>();
    return {REF(chearleading), REF(bugAppear), REF(yereInme),  REF(dogsFight),  REF(bettyShadow),
            REF(betty),        REF(eddie),     REF(pyramid),   REF(pyramid2),   REF(ponponRed),
            REF(ponponBlue),   REF(ponponYellow)};
}

template <>
ReferenceSet Fields<game::Eddie13>() {
    // The hole's own reference and its DraggableItem get separate rows, so a failure tells a
    // missing hole from a hole that can't be dragged.
    auto& l = testkit::LevelOf<game::Eddie13>();
    return {REF(bulutAppear), REF(open),  REF(pickup),   REF(yerlesme), REF(yereDusme), REF(manLaugh),
            REF(jack),        REF(eddie), REF(hole),     REF(holeMask), REF(grass),     REF(sewerLid),
            {"hole's drag", l.hole && l.hole->gameObject()->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Eddie14>() {
    auto& l = testkit::LevelOf<game::Eddie14>();
    return {REF(disappear), REF(pickup), REF(acilma),    REF(hayalet), REF(window), REF(overlay),
            LIST(maries, 2), REF(chest), REF(chestOpen), REF(ghost),   REF(key)};
}

template <>
ReferenceSet Fields<game::Eddie15>() {
    auto& l = testkit::LevelOf<game::Eddie15>();
    return {REF(bombaPatlama), REF(disappear), REF(yerlesme), REF(fire),   REF(ball1),   REF(ball2),
            REF(target1),      REF(eddie),     LIST(trees, 2), REF(coco),  REF(cannon),  LIST(fires, 1),
            REF(ship),         {"eddie's drag", l.eddie && l.eddie->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Eddie16>() {
    auto& l = testkit::LevelOf<game::Eddie16>();
    return {REF(bulutAppear), REF(scream), REF(okuSalma), REF(okVurma), REF(bombaPatlama), REF(spider),
            REF(arrow),       REF(explosion), REF(people), REF(joe),  REF(joePos)};
}

template <>
ReferenceSet Fields<game::Eddie17>() {
    auto& l = testkit::LevelOf<game::Eddie17>();
    return {REF(smithKosma), REF(hammerDonme), REF(appear), REF(metaleCarpma), REF(sopaylaVurma), REF(dogsFight),
            REF(magnet),     REF(smith),       REF(eddie),  REF(rock),
            {"magnet's drag", l.magnet && l.magnet->gameObject()->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Eddie18>() {
    auto& l = testkit::LevelOf<game::Eddie18>();
    return {REF(yereInme), REF(kaybolma), REF(otYerken), REF(dogsFight), REF(smith),
            REF(road),     REF(tent),     REF(horse),    REF(hay),       REF(smokeAnimation)};
}

template <>
ReferenceSet Fields<game::Eddie19>() {
    // The size is compared before the three entries are indexed, so a short list fails without
    // reading past its end. Both counts are exact: a fourth sprite or a third colour fails as
    // well. The colours are only counted, their values are not looked at.
    auto& l = testkit::LevelOf<game::Eddie19>();
    return {REF(elektrik), REF(pushButton), REF(yesileDonme), REF(monsterNo), REF(bl),      REF(br),
            REF(tr),       REF(tl),         REF(ball),        REF(monster),   REF(portalMonster),
            {"sprites", l.sprites.size() == 3 && l.sprites[0] && l.sprites[1] && l.sprites[2]},
            {"colors", l.colors.size() == 2}};
}

template <>
ReferenceSet Fields<game::Eddie20>() {
    // One swipe option is enough for the bubble, whereas the swiper of Eddie5 needs two.
    auto& l = testkit::LevelOf<game::Eddie20>();
    return {REF(kaydirma), REF(manLaugh), REF(isikYansima), REF(eddieCry), REF(bubble), LIST(dreams, 3),
            LIST(guards, 2), REF(lightBeam), LIST(faces, 4),
            {"bubble's swipe", l.bubble && !l.bubble->swipeOptions.empty()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(EddieLevelTest, EverySceneSetsItsReferences) {
    // The fixture's Open already runs the first frame; two more follow, so the rows are read after
    // three.
    const auto open = [&](int level) {
        Open(level);
        h.Steps(2);
    };
    // Keep the entries in level order, Eddie1 first: an entry carries no level number, so its
    // place is what ties it to the level that open is given. Fields<game::Eddie7>, for example,
    // stands seventh and reads the level of type Eddie7.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::Eddie1>, Fields<game::Eddie2>, Fields<game::Eddie3>, Fields<game::Eddie4>, Fields<game::Eddie5>,
         Fields<game::Eddie6>, Fields<game::Eddie7>, Fields<game::Eddie8>, Fields<game::Eddie9>,
         Fields<game::Eddie10>, Fields<game::Eddie11>, Fields<game::Eddie12>, Fields<game::Eddie13>,
         Fields<game::Eddie14>, Fields<game::Eddie15>, Fields<game::Eddie16>, Fields<game::Eddie17>,
         Fields<game::Eddie18>, Fields<game::Eddie19>, Fields<game::Eddie20>},
        open);
}

// The story's start goes out from its first level only.
TEST_F(EddieLevelTest, OnlyTheFirstLevelSendsTheStorysStart) {
    // Level 1 is left out because it is the one meant to send the event. The check comes once,
    // after the loop, so a failure doesn't say which of the nine levels sent it.
    for (int level = 2; level <= 10; ++level) {
        Open(level);
        h.Steps(2);
    }
    EXPECT_FALSE(Sent("c_start_story_eddie"));
}

// The door, Eddie and Betty react to their one object only: anything else put on them does nothing.
TEST_F(EddieLevelTest, AStrangersContactDoesNothing) {
    // A null stays means that the row has no picture to check, and the open outcome alone decides.
    struct Case {
        int level;
        const char* on;
        const char* stays;  // shown still, when the contact would have changed it
    };
    const Case cases[] = {{2, "Door", "Door"}, {3, "Eddie", nullptr}, {4, "Eddie", nullptr}, {10, "Betty", "Betty"}};
    for (const Case& c : cases) {
        // Adds the level number to the message of a failure inside this pass of the loop.
        SCOPED_TRACE(c.level);
        Open(c.level);
        engine::RectTransform& on = Rect(c.on);
        // The zone gets the same parent as its target, so the same anchored position puts it right
        // on top. Its name is the point: the contact is real, but comes from an object the level
        // does not wait for.
        content::scene::Zone(on.parent(), "stranger", on.anchoredPosition(), {120, 120});
        // Long enough for a late outcome to show: the longest wait in the delay tests is 1.5 s,
        // half of this.
        h.Advance(3.0f);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        // Skips the Eddie rows, whose null name must not reach Shown.
        if (c.stays) {
            EXPECT_TRUE(Shown(c.stays));
        }
    }
}

}  // namespace
