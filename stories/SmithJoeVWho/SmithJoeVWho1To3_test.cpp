#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/core/Strings.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoLevelTest.h"

namespace {

using sjvtest::SmithJoeVWhoLevelTest;

// ---- level 1

class SmithJoeVWho1Test : public SmithJoeVWhoLevelTest {
protected:
    void SetUp() override { Open(1); }
    // The cover is off and the smell has risen (0.4 s + 0.7 s).
    void OpenTheSewer() {
        Play("tap SewerCover\n");
        h.Advance(1.2f);
    }
};

TEST_F(SmithJoeVWho1Test, TheRegisteredSolutionWins) {
    EXPECT_EQ(h.Get("TaskBalloonText").GetComponent<engine::Text>()->text(),
              game::Strings::Get("question_SmithJoeVWho1"));
    Solve();
    EXPECT_TRUE(Passed(20.0f));
}

// The careless first tries: the smell taken before the cover is off, and while it still rises.
// Neither moves it; once it waits at its place it goes.
TEST_F(SmithJoeVWho1Test, TheSmellCanBeTakenOnlyOnceItHasRisen) {
    const engine::Vector2 inSewer = At("Smell");
    Play("drag Smell SmellSpot\nwait 0.3\n");
    EXPECT_EQ(At("Smell"), inSewer);
    Play("tap SewerCover\nwait 0.5\ndrag Smell SmellSpot 0.3\nwait 0.3\n");
    EXPECT_FALSE(Shown("SmithFace2"));
    EXPECT_LT(Apart("Smell", "SmellReadyPos"), 1.0f) << "it has risen, not been carried";
    EXPECT_TRUE(Object("Smell").interactable);
    EXPECT_TRUE(StillUndecided(3.0f));
    Play("drag Smell SmellSpot\n");
    EXPECT_FALSE(Object("Smell").interactable);
    EXPECT_TRUE(Passed(20.0f));
}

// A smell dropped short of Smith goes back to where it waited, and can be brought again.
TEST_F(SmithJoeVWho1Test, ASmellDroppedShortGoesBackToItsPlace) {
    OpenTheSewer();
    Play("drag Smell 700,1300\nwait 0.3\n");
    EXPECT_LT(Apart("Smell", "SmellReadyPos"), 1.0f);
    EXPECT_TRUE(Object("Smell").interactable);
    EXPECT_FALSE(Shown("SmithFace2"));
}

// The scene after the smell: shake 1.5 s and fade 0.7 s by Smith's nose; disgust; 1 s later the
// first ice cream falls, 1 s on Joe holds the new one, 1.3 s on Eddie Baddie is there and shoots
// Smith (0.7 s), and 1.9 s later Joe. The tick comes 1.5 s after Joe's hit, not before.
TEST_F(SmithJoeVWho1Test, EddieBaddieShootsSmithThenJoeAndTheSecondHitWins) {
    OpenTheSewer();
    Play("drag Smell SmellSpot\n");
    h.Advance(0.25f);
    EXPECT_LT(Apart("Smell", "SmellSpot"), 10.0f);
    h.Advance(2.2f);
    EXPECT_NEAR(Alpha("Smell"), 0.0f, 1e-3f);
    EXPECT_TRUE(Shown("SmithFace2"));
    EXPECT_FALSE(Shown("SmithFace1"));
    EXPECT_TRUE(Shown("SmithArm2"));
    EXPECT_FALSE(Shown("SmithArm1"));
    EXPECT_EQ(Played("sjv1_disgust"), 1);
    EXPECT_FALSE(Shown("IceCream1Dropped"));
    h.Advance(1.35f);
    EXPECT_TRUE(Shown("IceCream1Dropped"));
    EXPECT_FALSE(Shown("IceCream1InHand"));
    EXPECT_EQ(Played("sjv1_ice_cream_splat"), 1);
    h.Advance(1.35f);
    EXPECT_LT(Apart("IceCream2", "IceCreamHold"), 1.0f) << "Joe holds the new one";
    EXPECT_EQ(Played("sjv1_joe_happy"), 1);
    EXPECT_EQ(Played("sjv1_eddie_appear"), 0);
    h.Advance(1.0f);
    EXPECT_EQ(Played("sjv1_eddie_appear"), 1);
    h.Advance(0.35f);
    EXPECT_LT(Apart("EddieBaddie", "EddieAppearPos"), 1.0f);
    EXPECT_TRUE(PictureOn("Bullet"));
    EXPECT_TRUE(Shown("Smith1"));
    h.Advance(0.75f);
    EXPECT_TRUE(Shown("Smith2"));
    EXPECT_FALSE(Shown("Smith1"));
    EXPECT_TRUE(Shown("JoeScareFace"));
    EXPECT_TRUE(Shown("IceCream2Dropped")) << "Joe drops the new one too";
    EXPECT_FALSE(PictureOn("Bullet"));
    EXPECT_TRUE(Shown("Joe1"));
    EXPECT_TRUE(StillUndecided(1.7f));
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Joe2"));
    EXPECT_EQ(Played("sjv1_shoot"), 2);
    EXPECT_FALSE(EffectCame(1.4f));
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeVWho1Test, IsSilentWithTheSoundOff) {
    SoundOff();
    Solve();
    ASSERT_TRUE(Passed(20.0f));
    for (const char* clip : {"sjv1_disgust", "sjv1_smith_fall", "sjv1_joe_happy", "sjv1_joe_fall",
                             "sjv1_ice_cream_splat", "sjv1_eddie_appear", "sjv1_shoot"})
        EXPECT_EQ(Played(clip), 0) << clip;
}

}  // namespace
