// Virus levels 1 to 4: the queue kept apart, the mask turned over, the hands washed and the sick
// man shut out.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "content/LevelSceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/Virus/Virus1.h"
#include "stories/Virus/Virus2.h"
#include "stories/Virus/Virus3.h"
#include "stories/Virus/Virus4.h"
#include "stories/Virus/VirusLevelTest.h"

namespace {

using virustest::VirusLevelTest;

TEST_F(VirusLevelTest, Virus1SomeCustomersApartIsNotEnoughAllApartWins) {
    Open(1);
    EXPECT_TRUE(StillUndecided(1.0f)) << "the crowded queue";
    // The careless first try: the back two led away, one still at the served customer's back.
    Play("drag Customer4 FloorMark4\ndrag Customer3 FloorMark3\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Customer2 FloorMark2\n");
    EXPECT_TRUE(PassedOnce());
}

// The distance is judged between the rectangles' positions, and exactly minDist is apart.
TEST_F(VirusLevelTest, Virus1ExactlyMinDistCountsAsApart) {
    struct Case {
        float gap;  // between the two last customers, in units of minDist
        bool wins;
    };
    const Case cases[] = {{0.999f, false}, {1.0f, true}, {3.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Open(1);
        auto& l = LevelOf<game::Virus1>();
        const float d = l.minDist;
        const engine::Vector2 at[] = {{-400, 600}, {400, 600}, {-400, -500}};
        for (int i = 0; i < 3; ++i) l.customers[i]->SetAnchoredPosition(at[i]);
        l.customers[3]->SetAnchoredPosition({-400 + d * c.gap, -500});
        EXPECT_EQ(EffectCame(1.0f), c.wins);
    }
}

// Customers apart from the start win at the first look, 0.2 s in, with the tick at once.
TEST_F(VirusLevelTest, Virus1ApartFromTheStartWinsAtTheFirstLook) {
    OpenScene("Virus1");
    auto& l = LevelOf<game::Virus1>();
    for (int i = 0; i < 4; ++i) l.customers[i]->SetAnchoredPosition({-450.0f + 300.0f * i, 0});
    h.Advance(0.15f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.1f));
    EXPECT_TRUE(Shown("Correct(Clone)"));
    EXPECT_TRUE(l.over);
    EXPECT_TRUE(PassedOnce());
}

float TurnOf(const char* name, testkit::GameHarness& h) { return h.Get(name).transform()->localEulerAngles().z; }

TEST_F(VirusLevelTest, Virus2OneFingerMovesTheMaskTwoTurnItAndOnlyTurnedItFits) {
    Open(2);
    const engine::Vector2 bench = At("Mask");
    // The careless first try: the mask as it lies, straight onto his face.
    Play("drag Mask GuyFace\n");
    EXPECT_LT((At("Mask") - At("GuyFace")).magnitude(), 5.0f) << "one finger drags the mask";
    EXPECT_NEAR(TurnOf("Mask", h), 0.0f, 0.01f) << "one finger does not turn it";
    EXPECT_TRUE(StillUndecided(1.0f)) << "inside out it does not fit";
    EXPECT_TRUE(Shown("Mask"));
    Play("drag Mask " + std::to_string(540 + bench.x) + "," + std::to_string(960 + bench.y) + "\n");
    // A quarter turn is not enough; turned on to half way round it locks at exactly 180.
    Play("twist Mask 90\n");
    EXPECT_NEAR(TurnOf("Mask", h), 90.0f, 5.0f);
    EXPECT_FALSE(LevelOf<game::Virus2>().isRotated);
    EXPECT_LT((At("Mask") - bench).magnitude(), 1.0f) << "two fingers do not drag it";
    Play("twist Mask 90\n");
    EXPECT_TRUE(LevelOf<game::Virus2>().isRotated);
    EXPECT_FLOAT_EQ(TurnOf("Mask", h), 180.0f);
    EXPECT_TRUE(StillUndecided(0.5f)) << "turned, it waits for his face";
    Play("drag Mask GuyFace\n");
    EXPECT_FALSE(Shown("Mask"));
    EXPECT_EQ(SpriteOf("Guy"), "GuyMasked");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(PassedOnce());
}

// The mask locks when its angle, brought into 0 to 360, lies from 170 to 190.
TEST_F(VirusLevelTest, Virus2TheMaskLocksFrom170To190Degrees) {
    struct Case {
        float angle;
        bool locks;
    };
    const Case cases[] = {{169.9f, false}, {170.0f, true}, {180.0f, true}, {190.0f, true}, {190.1f, false},
                          {-180.0f, true}, {530.0f, true}, {10.0f, false}, {-10.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Open(2);
        auto& l = LevelOf<game::Virus2>();
        l.mask->SetAngle(c.angle);
        h.Steps(2);
        EXPECT_EQ(l.isRotated, c.locks);
        EXPECT_EQ(h.Get("Mask").GetComponent<engine::BoxCollider2D>()->enabled(), c.locks);
        if (c.locks) {
            EXPECT_FLOAT_EQ(TurnOf("Mask", h), 180.0f);
        }
    }
}

// Turned over, the mask wins on its first contact, whatever it touches.
TEST_F(VirusLevelTest, Virus2TheTurnedMaskWinsOnAnyContact) {
    Open(2);
    content::scene::Zone(h.Get("Canvas").transform(), "Bag", At("Mask"), {100, 100});
    h.Steps(2);
    EXPECT_TRUE(StillUndecided(0.3f)) << "inside out the mask touches nothing";
    Play("twist Mask 180\n");
    EXPECT_TRUE(EffectCame(2.5f));
    EXPECT_EQ(SpriteOf("Guy"), "GuyMasked");
    EXPECT_TRUE(PassedOnce());
}

TEST_F(VirusLevelTest, Virus3BothHandsTheTapThenTheSoap) {
    Open(3);
    auto& l = LevelOf<game::Virus3>();
    const engine::Vector2 soapAt = At("Soap");
    // One hand alone does nothing; the tap and the soap are not usable yet.
    Play("drag Hand1 centerTrig\n");
    EXPECT_TRUE(l.isHand1Tocuhing);
    EXPECT_FALSE(Shown("HandsTogether"));
    Play("tap Tap\n");
    EXPECT_FALSE(Shown("Water"));
    EXPECT_EQ(Played("virus3_tap_open"), 0);
    Play("drag Soap centerTrig\n");
    EXPECT_EQ(At("Soap"), soapAt) << "the soap stays on the shelf";
    // A hand that left the middle no longer counts; back again, it does.
    Play("drag Hand1 140,300\ndrag Hand2 centerTrig\n");
    EXPECT_FALSE(l.isHand1Tocuhing);
    EXPECT_FALSE(Shown("HandsTogether"));
    Play("drag Hand1 centerTrig\n");
    EXPECT_TRUE(Shown("HandsTogether"));
    EXPECT_FALSE(Shown("Hand1"));
    EXPECT_FALSE(Shown("Hand2"));
    EXPECT_TRUE(h.Get("Tap").GetComponent<game::ButtonExtended>()->interactable);
    // The tap: its sound, the water, the running sound 0.3 s later.
    auto* running = l.GetComponent<engine::AudioSource>();
    Play("tap Tap\n");
    EXPECT_EQ(Played("virus3_tap_open"), 1);
    EXPECT_TRUE(Shown("Water"));
    h.Advance(0.35f);
    EXPECT_TRUE(running->isPlaying());
    EXPECT_TRUE(StillUndecided(0.5f)) << "water alone does not wash";
    // The soap: foaming pictures in turn, the soap back on the shelf, then the washed hands.
    Play("drag Soap centerTrig\n");
    EXPECT_TRUE(Shown("HandsSoapy"));
    EXPECT_FALSE(Shown("Soap"));
    EXPECT_EQ(Played("virus3_soap"), 1);
    h.Advance(0.6f);
    EXPECT_EQ(Played("virus3_soap"), 2);
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("HandsFoaming"));
    EXPECT_TRUE(Shown("Soap"));
    EXPECT_EQ(At("Soap"), soapAt);
    EXPECT_EQ(Effect(), nullptr);
    h.Advance(2.0f);
    EXPECT_TRUE(Shown("HandsTogether"));
    EXPECT_FALSE(Shown("HandsFoaming"));
    EXPECT_EQ(Effect(), nullptr) << "the tick a second after the washed hands";
    EXPECT_TRUE(EffectCame(1.1f));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(VirusLevelTest, Virus4LeftAloneHeReachesTheGrandmaThenTheLevelStartsOverInPlace) {
    Open(4);
    const engine::Vector2 start = At("Sick");
    h.Advance(1.0f);
    EXPECT_NEAR(At("Sick").x - start.x, 100.0f, 2.0f) << "100 units a second towards her";
    ASSERT_TRUE(EffectCame(9.0f));
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    EXPECT_LT((At("Sick") - At("SickTarget")).magnitude(), 20.0f);
    const engine::Vector2 stopped = At("Sick");
    h.Advance(0.5f);
    EXPECT_EQ(At("Sick"), stopped) << "nothing moves while the cross shows";
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 5.0f));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "Virus4") << "no reload";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_LT((At("Sick") - start).magnitude(), 5.0f);
    EXPECT_EQ(Played("virus4_cough"), 1) << "he coughs as he comes back";
    Solve();
    EXPECT_TRUE(PassedOnce());
}

TEST_F(VirusLevelTest, Virus4DroppedAtTheGrandmaHeFailsToo) {
    Open(4);
    Play("drag Sick SickTarget\n");
    EXPECT_TRUE(EffectCame(0.5f));
    EXPECT_TRUE(Shown("Wrong(Clone)"));
}

// He fails once he is closer than 20 to his goal, standing or carried.
TEST_F(VirusLevelTest, Virus4HeFailsCloserThan20ToHisGoal) {
    struct Case {
        float away;
        bool fails;
    };
    const Case cases[] = {{20.0f, false}, {19.9f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Open(4);
        auto& l = LevelOf<game::Virus4>();
        l.sickSpeed = 0.0f;
        l.sickRT->SetAnchoredPosition(l.sickTarget->anchoredPosition() - engine::Vector2(c.away, 0.0f));
        EXPECT_EQ(EffectCame(0.5f), c.fails);
    }
}

// His first contact (here the porch steps) is ignored; the next one shuts him in. With the door left
// where it is he comes out again after 2 s; with the door carried off, the level is won.
TEST_F(VirusLevelTest, Virus4ShutInHeComesOutAgainUnlessTheDoorIsCarriedOff) {
    Open(4);
    auto& l = LevelOf<game::Virus4>();
    Play("drag Sick 540,760\n");
    EXPECT_TRUE(l.firstTouch);
    EXPECT_TRUE(Shown("Sick")) << "the first contact is ignored";
    Play("drag Sick Door\n");
    EXPECT_FALSE(Shown("Sick"));
    EXPECT_EQ(SpriteOf("Door"), "DoorClosed");
    EXPECT_FALSE(h.Get("Door").GetComponent<engine::BoxCollider2D>()->enabled());
    // The careless try: the door left standing.
    h.Advance(2.1f);
    EXPECT_TRUE(Shown("Sick"));
    EXPECT_EQ(SpriteOf("Door"), "DoorOpen");
    EXPECT_EQ(Played("virus4_door_opens"), 1);
    EXPECT_EQ(Played("virus4_cough"), 1) << "he coughs as he comes back";
    EXPECT_FALSE(h.Get("Door").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(Effect(), nullptr);
    // Now a contact on the way (the porch) shuts him in at once.
    Solve();
    EXPECT_TRUE(PassedOnce());
}

// The door counts as carried off when it is more than doorMinDist from where it stood.
TEST_F(VirusLevelTest, Virus4TheDoorMustGoMoreThanDoorMinDist) {
    struct Case {
        float by;
        bool wins;
    };
    const Case cases[] = {{50.0f, false}, {50.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        Open(4);
        Play("drag Sick 540,760\ndrag Sick Door\n");
        ASSERT_FALSE(Shown("Sick"));
        Rect("Door").SetAnchoredPosition(LevelOf<game::Virus4>().doorStartPos + engine::Vector2(0.0f, c.by));
        h.Advance(2.1f);
        EXPECT_EQ(Shown("Sick"), !c.wins);
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, c.wins);
    }
}

}  // namespace
