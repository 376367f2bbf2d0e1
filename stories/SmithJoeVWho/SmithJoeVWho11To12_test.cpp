#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho11.h"
#include "stories/SmithJoeVWho/SmithJoeVWho12.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeTest.h"

namespace {

using vwhotest::EscapeLevelTest;

class SmithJoeVWho11Test : public EscapeLevelTest {
protected:
    void Barrels(int count) {
        for (int i = 1; i <= count; ++i) Play("drag Barrel" + std::to_string(i) + " DoorTarget\n");
    }
    game::SmithJoeVWho11_DoorActor& Door() { return LevelOf<game::SmithJoeVWho11_DoorActor>(); }
};

TEST_F(SmithJoeVWho11Test, TheRegisteredSolutionWins) {
    Open(11);
    Solve();
    EXPECT_TRUE(Passed(12.0f));
    EXPECT_EQ(h.ActiveSceneName(), "NextLevel");
}

// The count when the door's timer runs out decides: three barrels or more hold it, two let Eddie
// in, who shoots both heroes; the cross comes 0.5 s after the second hit, and the level can then
// still be won.
TEST_F(SmithJoeVWho11Test, TheCountAtTheTimerDecides) {
    for (int barrels : {3, 4}) {
        SCOPED_TRACE(barrels);
        Open(11);
        Barrels(barrels);
        EXPECT_EQ(Door().placedBarrelCounter, barrels);
        EXPECT_TRUE(Passed(15.0f));
    }
    EXPECT_EQ(Played("vwho11_horror"), 0);
    Open(11);
    Barrels(2);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DoorOpen"); }, 9.0f));
    EXPECT_FALSE(Shown("DoorClosed"));
    EXPECT_EQ(Played("vwho11_horror"), 1);
    EXPECT_FALSE(Shown("BruteLifting"));
    // In at once, the barrels being too few; a third now changes nothing.
    Play("drag Barrel3 DoorTarget\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("JoeFallen"); }, 2.0f));
    EXPECT_TRUE(Shown("SmithFallen"));
    EXPECT_EQ(Played("vwho11_shoot"), 2);
    EXPECT_TRUE(LostWithCrossAfter(0.5f, 0.1f));
    EXPECT_FALSE(Shown("BruteLifting"));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

// Each barrel slides into the next free slot, the fourth into the fourth; a barrel dropped away
// from the door goes back and counts for nothing.
TEST_F(SmithJoeVWho11Test, BarrelsFillTheSlotsInOrder) {
    Open(11);
    Play("drag Barrel4 540,200\n");
    EXPECT_EQ(Door().placedBarrelCounter, 0);
    Play("drag Barrel4 DoorTarget\ndrag Barrel2 DoorTarget\ndrag Barrel1 DoorTarget\ndrag Barrel3 DoorTarget\n");
    h.Advance(0.3f);
    const char* order[] = {"Barrel4", "Barrel2", "Barrel1", "Barrel3"};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_LT(Apart(order[slot], ("BarrelSlot" + std::to_string(slot + 1)).c_str()), 1.0f) << order[slot];
    EXPECT_FALSE(Object("Barrel4").interactable);
}

// A scene with fewer slots than barrels: a barrel beyond the last slot is neither moved nor
// counted, and the three that fit still hold the door.
TEST_F(SmithJoeVWho11Test, ABarrelBeyondTheLastSlotIsIgnored) {
    Open(11);
    h.Get("BarrelSlot4").transform()->SetParent(h.Get("Door").transform(), true);
    ASSERT_EQ(h.Get("BarrelSlots").transform()->childCount(), 3);
    Barrels(3);
    Play("drag Barrel4 DoorTarget\n");
    const engine::Vector3 dropped = Position("Barrel4");
    h.Advance(0.3f);
    EXPECT_EQ(Door().placedBarrelCounter, 3);
    EXPECT_LT(engine::Vector3::Distance(Position("Barrel4"), dropped), 1.0f) << "left where it was dropped";
    EXPECT_GT(Apart("Barrel4", "BarrelSlot4"), 50.0f);
    EXPECT_TRUE(Passed(15.0f));
}

// The win comes with the second hero's jump: 1.5 s after the cover was lifted, not at the end of
// the jumps; both heroes end inside the hole.
TEST_F(SmithJoeVWho11Test, TheWinComesWithTheSecondJump) {
    Open(11);
    Barrels(3);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BruteLifting"); }, 9.0f));
    EXPECT_FALSE(Shown("SewerCover"));
    EXPECT_EQ(Played("vwho11_sewer_cover"), 1);
    EXPECT_NEAR(SecondsUntilWon(2.0f), 1.5f, 0.05f);
    EXPECT_TRUE(ChildOf("Brute", "SewerOpenRef"));
    h.Advance(1.0f);
    EXPECT_TRUE(ChildOf("Smith", "HoleMask"));
    EXPECT_TRUE(ChildOf("Joe", "HoleMask"));
    EXPECT_LT(Apart("Joe", "JoeJumpRef2"), 1.0f);
    EXPECT_EQ(Played("vwho11_jump"), 2);
    EXPECT_TRUE(Passed());
}

class SmithJoeVWho12Test : public EscapeLevelTest {
protected:
    game::SmithJoeVWho12_BoatActor& Boat() { return LevelOf<game::SmithJoeVWho12_BoatActor>(); }
    void BruteIntoTheSea() { Play("drag Brute BoatTarget\nwait 0.4\ndrag Brute SeaTarget\nwait 0.4\n"); }
};

TEST_F(SmithJoeVWho12Test, TheRegisteredSolutionWins) {
    Open(12);
    Solve();
    ASSERT_GT(SecondsUntilWon(4.0f), 0.0f);
    EXPECT_TRUE(ChildOf("Brute", "BruteTargetRef"));
    EXPECT_TRUE(Shown("SmithBodySeated"));
    EXPECT_TRUE(Shown("JoeBodySeated"));
    EXPECT_TRUE(Passed());
}

// Three aboard at once sink the boat, whichever order they come in: the faces turn scared at
// once, the boat goes down in 1.5 s and the cross follows; the level can then still be won.
TEST_F(SmithJoeVWho12Test, AThirdPassengerSinksTheBoat) {
    Open(12);
    Play("drag Smith BoatTarget\nwait 0.4\ndrag Joe BoatTarget\nwait 0.4\n");
    EXPECT_EQ(Boat().passengerCount, 2);
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Brute BoatTarget\n");
    ASSERT_TRUE(h.RunUntil([&] { return Boat().passengerCount == 3; }, 1.0f));
    EXPECT_TRUE(Shown("BruteFaceScared"));
    EXPECT_TRUE(Shown("SmithFaceScared"));
    EXPECT_TRUE(Shown("JoeFaceScared"));
    EXPECT_EQ(Played("vwho12_bubbles"), 1);
    EXPECT_FALSE(Lost(1.4f));
    EXPECT_TRUE(Lost(0.2f));
    EXPECT_LT(Apart("Boat", "BoatSinkRef"), 1.0f);
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(8.0f));
}

// The brute leaves the boat for the sea, so both heroes may then board: two aboard, no sinking.
TEST_F(SmithJoeVWho12Test, TheBruteInTheSeaMakesRoom) {
    Open(12);
    BruteIntoTheSea();
    EXPECT_TRUE(ChildOf("Brute", "BruteSeaRef"));
    EXPECT_FALSE(Object("Brute").interactable);
    EXPECT_TRUE(Object("BruteArm1").interactable);
    EXPECT_TRUE(Drawn("BruteArm2"));
    EXPECT_TRUE(ChildOf("SeaPart", "SeaFront"));
    Play("drag Smith BoatTarget\nwait 0.4\ndrag Joe BoatTarget\nwait 0.4\n");
    EXPECT_EQ(Boat().passengerCount, 2);
    EXPECT_TRUE(StillUndecided(2.0f));
}

// A hero aboard whose drag reaches nothing goes back to his seat in the boat, not to the shore.
TEST_F(SmithJoeVWho12Test, AHeroAboardGoesBackToHisSeat) {
    Open(12);
    Play("drag Smith BoatTarget\nwait 0.4\n");
    EXPECT_TRUE(ChildOf("Smith", "SmithBoatSeat"));
    EXPECT_TRUE(Object("Smith").multipleTargetObjects.empty()) << "the boat is no longer his target";
    Play("drag Smith 300,1500\nwait 0.3\n");
    EXPECT_LT(Apart("Smith", "SmithBoatSeat"), 1.0f);
    EXPECT_EQ(Boat().passengerCount, 1);
}

// Heroes aboard are still handled: with the brute in the sea, from their boat seats onto his
// raised arms, and the two seated heroes win.
TEST_F(SmithJoeVWho12Test, FromTheBoatOntoTheArms) {
    Open(12);
    Play("drag Smith BoatTarget\nwait 0.4\n");
    EXPECT_TRUE(Object("Smith").interactable);
    BruteIntoTheSea();
    Play("drag Joe BoatTarget\nwait 0.4\n");
    EXPECT_EQ(Boat().passengerCount, 2);
    Play("tap BruteArm1\ntap BruteArm2\ndrag Smith BruteArm1Seat\nwait 0.3\ndrag Joe BruteArm2Seat\nwait 0.3\n");
    EXPECT_TRUE(ChildOf("Smith", "BruteArm1Seat"));
    EXPECT_TRUE(ChildOf("Joe", "BruteArm2Seat"));
    EXPECT_TRUE(Shown("JoeBodySeated"));
    EXPECT_GT(SecondsUntilWon(3.5f), 2.0f);
    EXPECT_TRUE(Passed());
}

// Only raised arms are seats, a seat taken by one hero is no longer the other's, and one seated
// hero never wins: the walk-out needs the second.
TEST_F(SmithJoeVWho12Test, SeatsOnTheRaisedArms) {
    Open(12);
    BruteIntoTheSea();
    EXPECT_EQ(Object("Joe").multipleTargetObjects.size(), 1u) << "the boat only";
    Play("tap BruteArm1\n");
    EXPECT_TRUE(Shown("BruteArm1Raised"));
    EXPECT_FALSE(Shown("BruteArm1Lowered"));
    EXPECT_EQ(Object("Joe").multipleTargetObjects.size(), 2u);
    Play("drag Smith BruteArm1Seat\nwait 0.3\n");
    EXPECT_TRUE(ChildOf("Smith", "BruteArm1Seat"));
    EXPECT_EQ(Object("Joe").multipleTargetObjects.size(), 1u);
    EXPECT_TRUE(StillUndecided(3.5f));
    Play("tap BruteArm2\ndrag Joe BruteArm2Seat\n");
    EXPECT_GT(SecondsUntilWon(3.5f), 2.5f) << "0.5 s, then a walk of 2.5 s";
    EXPECT_EQ(Played("vwho12_wade"), 1);
    EXPECT_TRUE(Passed());
}

}  // namespace
