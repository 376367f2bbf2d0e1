#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaLevelTest.h"
#include "stories/FitnessWithBubba/IceCreamActor.h"
#include "stories/FitnessWithBubba/ScrewDriverActor.h"
#include "stories/FitnessWithBubba/WardrobeActor.h"

namespace {

namespace fwb = game::fitnesswithbubba;

using testing::ElementsAre;
using testing::IsEmpty;

using FitnessLevelTest = fitnesswithbubbatest::FitnessWithBubbaLevelTest;

class FitnessWithBubba18Test : public FitnessLevelTest {
protected:
    float X(const char* name) { return h.Get(name).transform()->position().x; }
    bool PuffMoves() {
        const float before = X("ExhaustPuff0") + X("ExhaustPuff1");
        h.Advance(0.2f);
        return std::fabs(X("ExhaustPuff0") + X("ExhaustPuff1") - before) > 0.5f;
    }
};

TEST_F(FitnessWithBubba18Test, FitnessWithBubba18TheRegisteredSolutionWins) {
    Open(18);
    Solve();
    EXPECT_TRUE(Passed());
}

// The hatch opens on the first cone; each cone stuck in the exhaust drops its scoop and hands on
// to the next, whose puffs go on after the stuck cone has given up its actor.
TEST_F(FitnessWithBubba18Test, FitnessWithBubba18ThreeConesChokeTheTruck) {
    Open(18);
    EXPECT_TRUE(PuffMoves()) << "the exhaust puffs from the start";
    Play("drag IceCream1 Exhaust\n");
    h.Advance(0.3f);
    EXPECT_GT(Apart("IceCream1", "ExhaustOpeningRef"), 100.0f) << "the cone stays behind the pane";
    EXPECT_THAT(TaskList(), ElementsAre("Hatch", "IceCream1", "IceCream2", "IceCream3")) << "shut in";

    Play("tap TruckHatch\n");
    EXPECT_TRUE(Shown("TruckHatchOpen"));
    EXPECT_TRUE(Object("IceCream1").interactable);
    EXPECT_THAT(TaskList(), ElementsAre("IceCream1", "IceCream2", "IceCream3"));
    Play("tap TruckHatch\n");
    EXPECT_EQ(Played("fitness18_hatch"), 2) << "the pane still takes taps";

    Play("drag IceCream1 Exhaust\n");
    EXPECT_EQ(Played("fitness18_plop"), 1);
    h.Advance(0.25f);
    EXPECT_EQ(h.Get("IceCream1").transform()->parent(), h.Get("ExhaustOpeningRef").transform());
    EXPECT_TRUE(Shown("IceCreamTop1"));
    EXPECT_THAT(TaskList(), ElementsAre("IceCream2", "IceCream3")) << "reported when the scoop starts to fall";
    EXPECT_TRUE(Shown("IceCream2"));
    h.Advance(0.15f);
    EXPECT_TRUE(Shown("FallenScoop0"));
    EXPECT_FALSE(Shown("IceCreamScoop1"));
    EXPECT_EQ(h.Get("IceCream1").GetComponent<fwb::IceCreamActor>(), nullptr) << "the stuck cone gave up its actor";
    EXPECT_TRUE(PuffMoves());

    Play("drag IceCream2 Exhaust\n");
    h.Advance(0.4f);
    EXPECT_TRUE(Shown("FallenScoop1"));
    EXPECT_TRUE(Shown("IceCream3"));
    EXPECT_THAT(TaskList(), ElementsAre("IceCream3"));

    Play("drag IceCream3 Exhaust\n");
    h.Advance(0.25f);
    EXPECT_THAT(TaskList(), ElementsAre("IceCream3")) << "the last reports with the finish";
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 0.3f));
    EXPECT_EQ(Played("fitness18_big_smoke"), 1);
    EXPECT_FALSE(Shown("ExhaustPuff0"));
    EXPECT_TRUE(Shown("FallenScoop2"));
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("SellerSmoked"));
    EXPECT_TRUE(Shown("BubbaHeadLaughing"));
    EXPECT_FALSE(Shown("CindyEyesGrinning"));
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("CindyEyesGrinning"));
    EXPECT_NEAR(h.Get("BigSmoke1").transform()->localScale().x, 1.0f, 0.01f);
    EXPECT_TRUE(Passed());
}

// Every cone sticks in the exhaust lying on its side, at 90 degrees.
TEST_F(FitnessWithBubba18Test, FitnessWithBubba18EachConeSticksOnItsSide) {
    Open(18);
    Play("tap TruckHatch\n");
    for (const char* cone : {"IceCream1", "IceCream2", "IceCream3"}) {
        SCOPED_TRACE(cone);
        Play(std::string("drag ") + cone + " Exhaust\nwait 0.4\n");
        EXPECT_NEAR(std::remainder(Z(cone) - 90.0f, 360.0f), 0.0f, 0.5f);
    }
}

// The pane keeps taking taps, and every tap frees the first cone again, even once it is stuck.
TEST_F(FitnessWithBubba18Test, FitnessWithBubba18EveryTapOnThePaneFreesTheFirstCone) {
    Open(18);
    Play("tap TruckHatch\ndrag IceCream1 Exhaust\nwait 0.4\n");
    EXPECT_FALSE(Object("IceCream1").interactable);
    Play("tap TruckHatch\n");
    EXPECT_TRUE(Object("IceCream1").interactable);
    EXPECT_EQ(Played("fitness18_hatch"), 2);
    EXPECT_THAT(TaskList(), ElementsAre("IceCream2", "IceCream3"));
}

// At the finish Bubba first lowers his pointing arm (0.2 s); then the seller comes out smoked.
TEST_F(FitnessWithBubba18Test, FitnessWithBubba18BubbaLowersHisArmBeforeTheSellerComesOut) {
    Open(18);
    Play("tap TruckHatch\ndrag IceCream1 Exhaust\nwait 0.4\ndrag IceCream2 Exhaust\nwait 0.4\ndrag IceCream3 Exhaust\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.0f));
    h.Advance(0.1f);
    EXPECT_FALSE(Shown("SellerSmoked"));
    h.Advance(0.15f);
    EXPECT_TRUE(Shown("SellerSmoked"));
    EXPECT_NEAR(std::remainder(Z("BubbaPointingArm"), 360.0f), 0.0f, 0.5f);
}

// The two puffs take turns: the first fades while the second rises (1.2 s), then the second fades.
TEST_F(FitnessWithBubba18Test, FitnessWithBubba18ThePuffsFadeInTurn) {
    Open(18);
    auto alpha = [&](const char* cloud) { return h.Get(cloud).GetComponent<engine::Image>()->color().a; };
    h.Advance(1.2f + 0.65f);
    EXPECT_LT(alpha("ExhaustPuffCloud0"), 0.05f) << "faded while the second rose";
    EXPECT_GT(alpha("ExhaustPuffCloud1"), 0.95f);
    h.Advance(1.05f);
    EXPECT_LT(alpha("ExhaustPuffCloud1"), 0.06f);
}

// The truck choked: Bubba laughs as the seller comes out smoked, Cindy grins a second later.
TEST_F(FitnessWithBubba18Test, FitnessWithBubba18CindyGrinsASecondAfterTheSeller) {
    Open(18);
    Play("tap TruckHatch\ndrag IceCream1 Exhaust\nwait 0.4\ndrag IceCream2 Exhaust\nwait 0.4\ndrag IceCream3 Exhaust\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SellerSmoked"); }, 1.0f));
    EXPECT_TRUE(Shown("BubbaHeadLaughing"));
    h.Advance(0.95f);
    EXPECT_TRUE(Shown("CindyEyes"));
    EXPECT_TRUE(Shown("CindyMouth"));
    h.Advance(0.1f);
    EXPECT_TRUE(Shown("CindyEyesGrinning"));
    EXPECT_TRUE(Shown("CindyMouthGrinning"));
    EXPECT_FALSE(Shown("CindyMouth"));
}

class FitnessWithBubba19Test : public FitnessLevelTest {};

TEST_F(FitnessWithBubba19Test, FitnessWithBubba19TheRegisteredSolutionWins) {
    Open(19);
    Solve();
    EXPECT_TRUE(Passed());
}

// The screw turns one whole turn, the TV falls and cracks, and the loose screw drilled into the
// can stops Bubba drinking; he drinks on until then.
TEST_F(FitnessWithBubba19Test, FitnessWithBubba19TheScrewDrillsTheCan) {
    Open(19);
    EXPECT_TRUE(Playing("fitness19_bubba_slurp"));
    Play("drag ScrewDriver Tv\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Object("ScrewDriver").interactable) << "only the screw takes it";
    Play("drag ScrewDriver TvScrew\n");
    const float start = Z("TvScrew");
    float turned = 0, last = start;
    for (int i = 0; i < 160; ++i) {
        h.Step();
        float d = Z("TvScrew") - last;
        if (d < -180) d += 360;
        if (d > 180) d -= 360;
        turned += d;
        last = Z("TvScrew");
    }
    EXPECT_EQ(Played("fitness19_screwing"), 1);
    EXPECT_NEAR(turned, 360.0f, 2.0f) << "a whole turn, not the short way";
    EXPECT_FALSE(Shown("TvCrack"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("TvCrack"); }, 0.4f));
    EXPECT_FALSE(Shown("TvChannel"));
    EXPECT_TRUE(Shown("BubbaEyesSad"));
    EXPECT_THAT(TaskList(), ElementsAre("Screw"));
    EXPECT_EQ(Played("fitness19_tv_crash"), 1);
    EXPECT_TRUE(Shown("LooseScrew"));
    EXPECT_FALSE(Object("LooseScrew").interactable);
    const engine::Vector3 mouth = h.Get("BubbaDrinkingMouth").transform()->localScale();
    h.Advance(0.15f);
    EXPECT_TRUE(Object("LooseScrew").interactable);
    EXPECT_NE(h.Get("BubbaDrinkingMouth").transform()->localScale().x, mouth.x) << "still drinking";

    Play("drag LooseScrew BubbaCan\n");
    h.Advance(0.55f);
    EXPECT_TRUE(Shown("CokeJet"));
    EXPECT_FALSE(Playing("fitness19_bubba_slurp"));
    EXPECT_TRUE(Shown("BubbaHeadSoaked"));
    const float pulse = h.Get("BubbaDrinkingMouth").transform()->localScale().x;
    h.Advance(1.0f);
    EXPECT_EQ(h.Get("BubbaDrinkingMouth").transform()->localScale().x, pulse);
    EXPECT_THAT(TaskList(), ElementsAre("Screw"));
    h.Advance(0.55f);
    EXPECT_NEAR(h.Get("CokePool").transform()->localScale().x, 2.5f, 0.01f);
    EXPECT_TRUE(Shown("CindyMouthLaughing"));
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

// The screwdriver's task counts once the TV lies on the floor, 0.2 s after it starts to fall.
TEST_F(FitnessWithBubba19Test, FitnessWithBubba19TheScrewdriverCountsOnceTheTvIsDown) {
    Open(19);
    Play("drag ScrewDriver TvScrew\n");
    ASSERT_TRUE(h.RunUntil([&] { return Played("fitness19_tv_crash") == 1; }, 3.0f));
    h.Advance(0.15f);
    EXPECT_THAT(TaskList(), ElementsAre("ScrewDriver", "Screw")) << "the TV is still falling";
    EXPECT_GT(Apart("Tv", "TvFallenRef"), 0.5f);
    h.Advance(0.07f);
    EXPECT_THAT(TaskList(), ElementsAre("Screw"));
    EXPECT_LT(Apart("Tv", "TvFallenRef"), 0.5f);
}

// The drill first turns and sets on the can (0.4 s), goes in (0.1 s), and only then the coke squirts.
TEST_F(FitnessWithBubba19Test, FitnessWithBubba19TheCokeSquirtsOnceTheDrillIsIn) {
    Open(19);
    Play("drag ScrewDriver TvScrew\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("LooseScrew").interactable; }, 3.5f));
    Play("drag LooseScrew BubbaCan\n");
    h.Advance(0.45f);
    EXPECT_FALSE(Shown("CokeJet"));
    EXPECT_TRUE(Playing("fitness19_bubba_slurp"));
    h.Advance(0.1f);
    EXPECT_TRUE(Shown("CokeJet"));
    EXPECT_FALSE(Playing("fitness19_bubba_slurp"));
}

// On the screw the screwdriver turns into it in 0.2 s; only then does it start screwing.
TEST_F(FitnessWithBubba19Test, FitnessWithBubba19TheScrewdriverSetsOnInAFifthOfASecond) {
    Open(19);
    Play("drag ScrewDriver TvScrew\n");
    h.Advance(0.15f);
    EXPECT_EQ(Played("fitness19_screwing"), 0);
    h.Advance(0.1f);
    EXPECT_EQ(Played("fitness19_screwing"), 1);
}

// The crash saddens Bubba's eyes and brows, and the screen is cracked.
TEST_F(FitnessWithBubba19Test, FitnessWithBubba19TheCrashSaddensBubba) {
    Open(19);
    Play("drag ScrewDriver TvScrew\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("TvCrack"); }, 3.5f));
    EXPECT_TRUE(Swapped({{"BubbaEyes", "BubbaEyesSad"}, {"BubbaEyeBrows", "BubbaEyeBrowsSad"}, {"TvChannel", "TvCrack"}}));
}

// Done with the screw, the screwdriver is laid on the shelf, turned flat, in 0.3 s.
TEST_F(FitnessWithBubba19Test, FitnessWithBubba19TheScrewdriverIsLaidOnTheShelf) {
    Open(19);
    Play("drag ScrewDriver TvScrew\n");
    ASSERT_TRUE(h.RunUntil([&] { return Played("fitness19_tv_crash") == 1; }, 3.0f));
    h.Advance(0.35f);
    EXPECT_LT(Apart("ScrewDriver", "ScrewDriverShelfRef"), 0.5f);
    EXPECT_LT(TurnOff("ScrewDriver", 90.0f), 0.5f);
}

// Screwing, the screwdriver pumps: squeezed to 0.55 of its height and back to 0.65, four times.
TEST_F(FitnessWithBubba19Test, FitnessWithBubba19TheScrewdriverPumpsAsItScrews) {
    Open(19);
    Play("drag ScrewDriver TvScrew\n");
    ASSERT_TRUE(h.RunUntil([&] { return Played("fitness19_screwing") == 1; }, 0.5f));
    EXPECT_NEAR(LowestOver(36, [&] { return Scale("ScrewDriver").y; }), 0.55f, 0.01f);
    EXPECT_EQ(DipsOver(108, 0.56f, 0.64f, [&] { return Scale("ScrewDriver").y; }), 3) << "three more";
    EXPECT_NEAR(Scale("ScrewDriver").y, 0.65f, 0.01f);
}

class FitnessWithBubba20Test : public FitnessLevelTest {
protected:
    fwb::WardrobeActor& Wardrobe() { return LevelOf<fwb::WardrobeActor>(); }
};

TEST_F(FitnessWithBubba20Test, FitnessWithBubba20TheRegisteredSolutionWins) {
    Open(20);
    Solve();
    EXPECT_TRUE(Passed());
}

// While a pop-up of the bar is up the wardrobe ignores taps and stays tappable; a watched object
// switched on under a hidden parent counts as up.
TEST_F(FitnessWithBubba20Test, FitnessWithBubba20APopUpKeepsTheWardrobeShut) {
    Open(20);
    EXPECT_EQ(Wardrobe().UIObjectsToWatch.size(), 4u);
    engine::GameObject& bg = h.Get("HintPopUpBg");
    EXPECT_TRUE(std::any_of(Wardrobe().UIObjectsToWatch.begin(), Wardrobe().UIObjectsToWatch.end(),
                            [&](const engine::Ref<engine::GameObject>& go) { return go.get() == &bg; }));
    bg.SetActive(true);
    engine::GameObject* popUp = bg.transform()->parent()->gameObject();
    popUp->SetActive(false);
    Wardrobe().ObjectProcess(nullptr);
    EXPECT_FALSE(Shown("WardrobeDoorsOpen"));
    EXPECT_TRUE(Object("Wardrobe").interactable);
    EXPECT_THAT(TaskList(), ElementsAre("Wardrobe", "InnerDoor"));
    popUp->SetActive(true);
    bg.SetActive(false);
    Play("tap Wardrobe\n");
    EXPECT_TRUE(Shown("WardrobeDoorsOpen"));
    EXPECT_FALSE(Object("Wardrobe").interactable);
    EXPECT_TRUE(Object("WardrobeInnerDoor").interactable);
    EXPECT_THAT(TaskList(), ElementsAre("InnerDoor"));
    EXPECT_EQ(Played("fitness20_wardrobe_open"), 1);
}

// Each pop-up of the bar keeps the wardrobe shut while its background is up.
TEST_F(FitnessWithBubba20Test, FitnessWithBubba20EveryPopUpOfTheBarKeepsTheWardrobeShut) {
    for (const char* name : {"HintPopUpBg", "Hint2PopUpBg", "SkipPopUpBg", "WatchAdPopUpBg"}) {
        SCOPED_TRACE(name);
        Open(20);
        engine::GameObject& bg = h.Get(name);
        bg.SetActive(true);
        Wardrobe().ObjectProcess(nullptr);
        EXPECT_FALSE(Shown("WardrobeDoorsOpen"));
        EXPECT_TRUE(Object("Wardrobe").interactable);
        EXPECT_FALSE(Object("WardrobeInnerDoor").interactable);
        EXPECT_THAT(TaskList(), ElementsAre("Wardrobe", "InnerDoor"));
        bg.SetActive(false);
        Play("tap Wardrobe\n");
        EXPECT_TRUE(Shown("WardrobeDoorsOpen"));
        EXPECT_THAT(TaskList(), ElementsAre("InnerDoor"));
    }
}

// The stash tumbles out in its fixed order, each item onto its own spot; Bubba blushes and Cindy
// reacts 0.3 s later.
TEST_F(FitnessWithBubba20Test, FitnessWithBubba20TheStashFallsInItsOrder) {
    const std::vector<std::string> order = {"Can1", "Bone1", "BigBucket", "CokeCan1", "Bone2", "CokeCan2",
                                            "Can2", "Bone3", "Can3", "WaterBottle", "CokeCan3", "Bone4"};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Open(20);
        const int snacks = Played("fitness20_snacks_falling"), shy = Played("fitness20_bubba_shy");
        std::map<std::string, engine::Vector3> start;
        for (const auto& n : order) start[n] = h.Get(n).transform()->position();
        Play("tap Wardrobe\nwaitfor WardrobeInnerDoor\ntap WardrobeInnerDoor\n");
        EXPECT_EQ(Played("fitness20_snacks_falling"), snacks + 1);
        std::vector<std::string> seen;
        float t = 0;
        while (seen.size() < order.size() && t < 3.0f) {
            h.Step();
            t += 1.0f / 60.0f;
            for (const auto& n : order)
                if (std::find(seen.begin(), seen.end(), n) == seen.end() &&
                    engine::Vector3::Distance(h.Get(n).transform()->position(), start[n]) > 0.01f)
                    seen.push_back(n);
        }
        EXPECT_EQ(seen, order);
        EXPECT_GE(t, 0.5f);
        EXPECT_LE(t, 2.25f);
        EXPECT_TRUE(Shown("BubbaHeadBlushing"));
        EXPECT_EQ(Played("fitness20_bubba_shy"), shy + 1);
        EXPECT_THAT(TaskList(), ElementsAre("InnerDoor"));
        h.Advance(0.32f);
        EXPECT_TRUE(Shown("CindyArmsCrossed"));
        EXPECT_THAT(TaskList(), IsEmpty());
        h.Advance(0.5f);
        for (const auto& n : order) EXPECT_NEAR(Apart(n.c_str(), (n + "Ref").c_str()), 0.0f, 0.5f) << n;
        EXPECT_TRUE(Passed());
    }
}

// When the stash is out Cindy changes her look: the crossed arms replace her first look.
TEST_F(FitnessWithBubba20Test, FitnessWithBubba20CindyCrossesHerArms) {
    Open(20);
    Play("tap Wardrobe\nwaitfor WardrobeInnerDoor\ntap WardrobeInnerDoor\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("CindyArmsCrossed"); }, 3.0f));
    EXPECT_FALSE(Shown("Cindy"));
    EXPECT_TRUE(Shown("BubbaHeadBlushing"));
    EXPECT_FALSE(Shown("BubbaHead"));
}

// Each item of the stash sets off 0.05 to 0.2 s after the one before, drops within 0.3 of its fall
// time and lands within 0.4 s of setting off; three plays, as the times are drawn anew every time.
TEST_F(FitnessWithBubba20Test, FitnessWithBubba20EachItemSetsOffAndLandsInItsTime) {
    const std::vector<std::string> order = {"Can1", "Bone1", "BigBucket", "CokeCan1", "Bone2", "CokeCan2",
                                            "Can2", "Bone3", "Can3", "WaterBottle", "CokeCan3", "Bone4"};
    constexpr float kFrame = 1.0f / 60.0f;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Open(20);
        std::map<std::string, engine::Vector3> start;
        for (const auto& n : order) start[n] = h.Get(n).transform()->position();
        Play("tap Wardrobe\nwaitfor WardrobeInnerDoor\n");
        // The inner door tapped by hand, so the clock starts with the tap.
        auto& in = engine::InputSystem::Current();
        in.PressTouch(0, Flat("WardrobeInnerDoor"));
        h.Step();
        in.ReleaseTouch(0);
        std::map<std::string, float> off, landed, high;
        for (float t = 0; t < 3.5f && landed.size() < order.size(); t += kFrame) {
            h.Step();
            for (const auto& n : order) {
                if (!off.count(n) && engine::Vector3::Distance(h.Get(n).transform()->position(), start[n]) > 0.01f) off[n] = t;
                if (off.count(n) && !landed.count(n) && Apart(n.c_str(), (n + "Ref").c_str()) < 0.5f) landed[n] = t;
                // The last moment the item is still above (or bouncing off) its spot.
                if (std::fabs(h.Get(n).transform()->position().y - h.Get(n + "Ref").transform()->position().y) > 0.5f) high[n] = t;
            }
        }
        ASSERT_EQ(landed.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE(order[i]);
            if (i > 0) {
                const float gap = off[order[i]] - off[order[i - 1]];
                // The last item follows the eleventh without a gap of its own.
                if (i + 1 < order.size()) {
                    EXPECT_GE(gap, 0.05f - kFrame);
                    EXPECT_LE(gap, 0.2f + kFrame);
                }
            }
            EXPECT_LE(landed[order[i]] - off[order[i]], 0.4f + kFrame);
            EXPECT_LE(high[order[i]] - off[order[i]], 0.3f * 0.4f + kFrame) << "it drops in 0.3 of its fall time";
        }
    }
}

}  // namespace
