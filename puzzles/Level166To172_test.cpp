// The levels from Level166 to Level172: the cards in reverse order, every button once, the
// smile, the red button, the curtain and the cat across the screen's edges.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level166.h"
#include "puzzles/Level167.h"
#include "puzzles/Level169.h"
#include "puzzles/Level170.h"
#include "puzzles/Level172.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using testkit::LevelOf;

// The cards' names, slot by slot.
std::string Order() {
    std::string order;
    for (const auto& slot : LevelOf<game::Level166>().slots)
        order += slot.cardIn ? slot.cardIn->gameObject()->name().substr(4) : std::string("-");
    return order;
}

// A pull given in fractions of the screen, in pixels.
engine::Vector2 Pixels(engine::Vector2 fraction) {
    return {fraction.x * static_cast<float>(engine::Screen::width()), fraction.y * static_cast<float>(engine::Screen::height())};
}

TEST_F(PuzzleTest, Level166ACardDraggedOverOthersSlidesThemIntoTheFreePlace) {
    OpenScene("Level166");
    Play("drag Card3 Place1\n");
    h.Advance(0.6f);
    EXPECT_EQ(Order(), "312") << "the other two slid right";
    for (int i = 1; i <= 3; ++i) {
        const std::string card = "Card" + std::string(Order().substr(i - 1, 1));
        EXPECT_EQ(At(card.c_str()), At(("Place" + std::to_string(i)).c_str())) << card;
    }
    Play("tap Battle\n");
    EXPECT_TRUE(Shown("Wrong(Clone)")) << "only the first is right";
    EXPECT_EQ(Order(), "312") << "a wrong order stays";
    h.Advance(3.5f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_EQ(Order(), "321");
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(h.Get("Card" + std::to_string(i)).GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level166TheBattleButtonWaitsWhileACardIsHeld) {
    OpenScene("Level166");
    const int finger = h.input().Press("Card2");
    EXPECT_FALSE(h.Get("Battle").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(Order(), "1-3");
    h.input().Release(finger);
    h.Advance(0.6f);
    EXPECT_TRUE(h.Get("Battle").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(Order(), "123");
}

// Two fingers: the card held first is pushed home by the second card's drag and is let go only
// after every slot is full again. It goes home and no slot loses it.
TEST_F(PuzzleTest, Level166ACardLetGoWithEverySlotFullStaysInItsPlace) {
    OpenScene("Level166");
    const int first = h.input().Press("Card1");
    h.input().Tap("Card2");  // a second finger
    h.Advance(0.7f);
    EXPECT_EQ(Order(), "123");
    ASSERT_TRUE(h.Get("Card1").GetComponent<game::DraggableItem>()->dragging) << "still in the first finger";
    ASSERT_TRUE(h.Get("Card1").GetComponent<game::DraggableItem>()->enabled());
    h.input().MoveTo(first, h.input().ScreenPositionOf("Place2") + engine::Vector2{0.0f, 300.0f}, 0.2f);
    EXPECT_NE(At("Card1"), At("Place1")) << "it follows the finger again";
    h.input().Release(first);
    h.Advance(0.6f);
    EXPECT_EQ(Order(), "123");
    EXPECT_EQ(At("Card1"), At("Place1"));
    EXPECT_EQ(LevelOf<game::Level166>().cardInHand(), nullptr);
    Solve();
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level167EveryButtonCountsOnceAndTheLastWinsAtOnce) {
    OpenScene("Level167");
    auto& level = LevelOf<game::Level167>();
    Play("tap Button1\ntap Button1\n");
    EXPECT_EQ(level.count, 1);
    EXPECT_TRUE(Shown("Light1"));
    EXPECT_FALSE(Shown("Light2"));
    for (int i = 2; i <= 8; ++i) Play("tap Button" + std::to_string(i) + "\n");
    EXPECT_EQ(level.count, 8);
    EXPECT_TRUE(StillUndecided(1.0f)) << "one is left";
    const int finger = h.input().Press("Button9");
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1) << "with the last press";
    h.input().Release(finger);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level169OnlyAnUpwardPullTurnsACorner) {
    struct Case {
        engine::Vector2 pull;  // in fractions of the screen's width and height
        bool turns;
    };
    const Case cases[] = {{{0, 0.1f}, true},         {{0, 0.045f}, false},      {{0.06f, 0.065f}, true},
                          {{0.08f, 0.075f}, false},   {{-0.06f, 0.065f}, true},  {{-0.08f, 0.075f}, false},
                          {{-0.1f, 0}, false},        {{0, -0.1f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pull.x << "," << c.pull.y);
        OpenScene("Level169");
        const engine::Vector2 from = h.input().ScreenPositionOf("MouthLeftHandle");
        h.input().Drag(from, from + Pixels(c.pull));
        EXPECT_EQ(LevelOf<game::Level169>().mouthLeftDone, c.turns);
        EXPECT_EQ(h.Get("MouthLeft").transform()->localScale().y, c.turns ? -1.5f : 1.0f);
    }
}

// Pulls at exactly 45 degrees from straight up: from and to are points whose screen fractions are
// exact, so both components of the pull are equal; the finger jumps there in one frame, so no
// point on the way is read.
class ExactPullTest : public PuzzleTest {
protected:
    void PullAtOnce(engine::Vector2 from, engine::Vector2 to) {
        const int finger = h.input().Press(from);
        h.input().MoveTo(finger, to);
        h.Steps(1);
        h.input().Release(finger);
    }
};

TEST_F(ExactPullTest, Level169APullAtExactly45DegreesTurnsNothing) {
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        OpenScene("Level169");
        const engine::Vector2 from = Pixels({0.375f, 0.4375f});  // on the left corner's handle
        PullAtOnce(from, from + Pixels({0.125f * side, 0.125f}));
        EXPECT_FALSE(LevelOf<game::Level169>().mouthLeftDone);
        h.input().Drag(from, from + Pixels({0.0f, 0.125f}));
        EXPECT_TRUE(LevelOf<game::Level169>().mouthLeftDone) << "the handle was under the finger";
    }
}

TEST_F(PuzzleTest, Level169BothCornersSmileAndWinASecondLater) {
    OpenScene("Level169");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Play("swipe MouthRightHandle up 200\n");
    EXPECT_TRUE(LevelOf<game::Level169>().mouthRightDone) << "kept after the release";
    EXPECT_TRUE(StillUndecided(1.5f)) << "one corner alone";
    Play("swipe MouthLeftHandle up 200\n");
    EXPECT_EQ(audio.PlayCount("level169_squeak"), 2);
    EXPECT_EQ(audio.PlayCount("level169_smile"), 1);
    EXPECT_TRUE(LevelOf<game::Level169>().over);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits a second";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level16_ButonThePressWinsOnce) {
    OpenScene("Level16_Buton");
    auto* hum = h.Get("RedButton").GetComponent<engine::AudioSource>();
    EXPECT_TRUE(hum->isPlaying());
    Play("tap RedButton\n");
    EXPECT_FALSE(hum->isPlaying());
    EXPECT_FALSE(Shown("WarningStripe"));
    EXPECT_FALSE(h.Get("RedButton").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("button_click"), 1);
    Play("tap RedButton\n");
    EXPECT_TRUE(StillUndecided(0.9f)) << "a second's wait";
    ASSERT_TRUE(h.RunUntil([] { return Shown("CorrectIcon(Clone)"); }, 0.3f));
    EXPECT_EQ(h.Get("CorrectIcon(Clone)").transform()->position(), h.Get("TickPlace").transform()->position());
    EXPECT_EQ(MostEffectsUntilPassed("CorrectIcon(Clone)"), 1);
    h.Advance(1.0f);
    EXPECT_EQ(Passes(), 1);
}

TEST_F(PuzzleTest, Level170TheCurtainOpensOnlyToAPullSideways) {
    struct Case {
        engine::Vector2 pull;
        const char* opened;  // the curtain shown, or none
    };
    // In fractions of the screen's width and height.
    const Case cases[] = {{{-0.1f, 0}, "CurtainOpenLeft"},     {{0.1f, 0.02f}, "CurtainOpenRight"},
                          {{-0.1f, -0.08f}, "CurtainOpenLeft"}, {{0.1f, -0.08f}, "CurtainOpenRight"},
                          {{0, 0.1f}, nullptr},                 {{0, -0.1f}, nullptr},
                          {{0.1f, 0.12f}, nullptr},             {{-0.1f, -0.12f}, nullptr},
                          {{0.045f, 0}, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pull.x << "," << c.pull.y);
        OpenScene("Level170");
        const engine::Vector2 from = h.input().ScreenPositionOf("CurtainHandle");
        h.input().Drag(from, from + Pixels(c.pull));
        EXPECT_EQ(Shown("CurtainClosed"), c.opened == nullptr);
        EXPECT_EQ(Shown("VampireBurnt"), c.opened != nullptr);
        if (c.opened) {
            EXPECT_TRUE(Shown(c.opened));
            EXPECT_TRUE(Shown("KidSaved"));
            EXPECT_EQ(Effect(), nullptr) << "the tick after a second and a half";
            EXPECT_FALSE(Shown("Darkness"));
            h.input().Drag(from, from - Pixels(c.pull));  // the other way after it opened
            EXPECT_EQ(Shown("CurtainOpenLeft") + Shown("CurtainOpenRight"), 1);
            EXPECT_TRUE(PassedOnce());
        } else {
            EXPECT_TRUE(StillUndecided(2.0f));
        }
    }
}

// As above: pulls at exactly 45 degrees, up or down, to either side.
TEST_F(ExactPullTest, Level170APullAtExactly45DegreesOpensNothing) {
    const engine::Vector2 pulls[] = {{0.125f, 0.125f}, {-0.125f, 0.125f}, {0.125f, -0.125f}, {-0.125f, -0.125f}};
    for (const engine::Vector2 pull : pulls) {
        SCOPED_TRACE(testing::Message() << pull.x << "," << pull.y);
        OpenScene("Level170");
        const engine::Vector2 from = Pixels({0.5f, 0.75f});  // on the handle
        PullAtOnce(from, from + Pixels(pull));
        EXPECT_TRUE(Shown("CurtainClosed"));
        h.input().Drag(from, from + Pixels({pull.x, 0.0f}));
        EXPECT_FALSE(Shown("CurtainClosed")) << "the handle was under the finger";
    }
}

TEST_F(PuzzleTest, Level172TheFishFirstFailsAndPutsEverythingBack) {
    OpenScene("Level172");
    const engine::Vector2 cat = At("Cat");
    Play("drag Cat fish\n");
    EXPECT_FALSE(h.Get("Cat").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(Effect(), nullptr) << "the cross half a second later";
    EXPECT_TRUE(Shown("fish"));
    ASSERT_TRUE(EffectCame(1.0f));
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    h.Advance(3.5f);
    EXPECT_EQ(At("Cat"), cat);
    EXPECT_TRUE(h.Get("Cat").GetComponent<game::DraggableItem>()->enabled());
    // One food, then the fish: still too early, and the count starts again.
    Play("drag 360,1060 0,1060\ndrag CatTwin 960,1460\n");
    EXPECT_FALSE(Shown("cheese"));
    EXPECT_EQ(LevelOf<game::Level172>().count, 1);
    Play("drag CatTwin fish\n");
    ASSERT_TRUE(EffectCame(1.0f));
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    h.Advance(3.5f);
    EXPECT_TRUE(Shown("cheese"));
    EXPECT_EQ(LevelOf<game::Level172>().count, 0);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_FALSE(Shown("fish"));
    EXPECT_EQ(Effect(), nullptr) << "the tick half a second later";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level172TheTwinStandsAScreenAwayOnTheOtherSide) {
    struct Case {
        float x;      // where the cat is dragged
        float twinX;  // where its twin then stands
    };
    const Case cases[] = {{-200.0f, -1280.0f}, {-539.0f, -1619.0f}, {-541.0f, 539.0f}, {-700.0f, 380.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        OpenScene("Level172");
        const int finger = h.input().Press("Cat");
        const engine::Vector2 offset = At("Cat") - h.input().ScreenPositionOf("Cat");
        // Up above the fish first, then along the top of the kitchen.
        h.input().MoveTo(finger, engine::Vector2{-300.0f, 700.0f} - offset, 0.2f);
        h.input().MoveTo(finger, engine::Vector2{c.x, 700.0f} - offset, 0.2f);
        EXPECT_NEAR(At("CatTwin").x, c.twinX, 0.5f);
        EXPECT_NEAR(At("CatTwin").y, 100.0f, 0.01f) << "the twin keeps its height";
        h.input().Release(finger);
        EXPECT_EQ(LevelOf<game::Level172>().count, 0);
    }
    // Dragged by the twin, the cat follows by the same rule.
    OpenScene("Level172");
    Play("drag 360,1060 0,1060\n");  // the twin comes in on the right
    EXPECT_NEAR(At("CatTwin").x, 420.0f, 0.5f);
    Play("drag CatTwin 860,1060\n");
    EXPECT_NEAR(At("CatTwin").x, 320.0f, 0.5f);
    EXPECT_NEAR(At("Cat").x, -760.0f, 0.5f);
}

}  // namespace
