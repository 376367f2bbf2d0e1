// The levels from Level291 to Level294: the dragon and the lake, the question mark and the
// rocket, the horn and the sleeper, and the things that fall on the angry man.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level291.h"
#include "puzzles/Level292.h"
#include "puzzles/Level293.h"
#include "puzzles/Level294.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;

constexpr const char* kIntoTheZone = "drag Hero 300,1150\n";
constexpr const char* kOutOfTheZone = "drag Hero 300,300\n";

// The knight caught in the fire: the cross, then he is back at the start and all is calm.
TEST_F(PuzzleTest, Level291AHeroInTheZoneAtTheBreathBurnsAndResets) {
    OpenScene("Level291");
    auto& level = LevelOf<game::Level291>();
    const engine::Vector2 start = Rect("Hero").anchoredPosition();
    Play(kIntoTheZone);
    EXPECT_TRUE(level.isDragonFiring);
    EXPECT_EQ(SpriteOf("Dragon"), "DragonMouthOpen");
    Play(kOutOfTheZone);
    Play(kIntoTheZone);  // a second entry during the warning starts no second breath
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(audio.PlayCount("level291_roar"), 1);
    ASSERT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_EQ(audio.PlayCount("level291_fire"), 1);
    EXPECT_FALSE(level.hero->GetComponent<game::DraggableItem>()->dragging);
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(Rect("Hero").anchoredPosition(), start);
    EXPECT_EQ(h.Get("Fire").transform()->localScale().x, 0.0f);
    EXPECT_FALSE(level.isDragonFiring);
    EXPECT_EQ(SpriteOf("Dragon"), "Dragon");
    Solve();
    EXPECT_TRUE(PassedOnce());
}

// Out of the zone before the fire has grown: the fire dies down and the dragon calms.
TEST_F(PuzzleTest, Level291LeavingWithinTheWarningSavesTheHero) {
    OpenScene("Level291");
    auto& level = LevelOf<game::Level291>();
    Play(kIntoTheZone);
    h.Advance(1.0f);
    Play(kOutOfTheZone);
    ASSERT_TRUE(h.RunUntil([] { return engine::GameObject::Find("Fire")->transform()->localScale().x > 0.0f; }, 1.5f));
    EXPECT_TRUE(level.isDragonFiring) << "the fire grows and goes out";
    EXPECT_TRUE(h.RunUntil([&] { return !level.isDragonFiring; }, 1.0f));
    EXPECT_EQ(h.Get("Fire").transform()->localScale().x, 0.0f);
    EXPECT_EQ(SpriteOf("Dragon"), "Dragon");
    EXPECT_EQ(EffectCount(), 0);
}

// The lake counts where it lies at the end of the warning, not when the hero comes.
TEST_F(PuzzleTest, Level291TheLakeMustLieOnTheDragonWhenItBreathes) {
    OpenScene("Level291");
    auto& level = LevelOf<game::Level291>();
    Play("drag Lake Dragon\n");
    EXPECT_TRUE(level.isLakeOnDragon);
    Play(kIntoTheZone);
    Play("drag Lake 900,300\n");  // taken off again during the warning
    EXPECT_FALSE(level.isLakeOnDragon);
    ASSERT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    Play(kIntoTheZone);
    Play("drag Lake Dragon\n");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    const int fires = audio.PlayCount("level291_fire");
    ASSERT_TRUE(h.RunUntil([&] { return !engine::Tweens::IsTweening("dragon"); }, 3.0f)) << "the bobbing stops";
    EXPECT_FALSE(level.lake->GetComponent<game::DraggableItem>()->enabled());
    h.Advance(1.1f);
    EXPECT_TRUE(Shown("Smoke1"));
    EXPECT_TRUE(Shown("Smoke2"));
    EXPECT_EQ(audio.PlayCount("level291_fire"), fires) << "the win comes without any fire";
    EXPECT_TRUE(PassedOnce());
}

// The breath comes 2 s after the hero enters the zone.
TEST_F(PuzzleTest, Level291TheBreathComesTwoSecondsAfterTheWarning) {
    OpenScene("Level291");
    auto& level = LevelOf<game::Level291>();
    level.hero->OnTriggerEnter2d.Invoke(*h.Get("DangerZone").GetComponent<engine::Collider2D>());
    level.hero->OnTriggerExit2d.Invoke(*h.Get("DangerZone").GetComponent<engine::Collider2D>());
    h.Advance(1.95f);
    EXPECT_EQ(h.Get("Fire").transform()->localScale().x, 0.0f);
    h.Advance(0.1f);
    EXPECT_GT(h.Get("Fire").transform()->localScale().x, 0.0f);
}

TEST_F(PuzzleTest, Level292TheQuestionMarkShowsTheResultAndTheRocketDriftsOn) {
    OpenScene("Level292");
    Solve();
    EXPECT_FALSE(Shown("QuestionMark"));
    EXPECT_TRUE(Shown("Result"));
    const engine::Vector3 at = h.Get("Rocket").transform()->position();
    h.Advance(0.5f);
    EXPECT_NE(h.Get("Rocket").transform()->position(), at);
    EXPECT_TRUE(PassedOnce());
}

// Up or right blows the horn, once; left and down do nothing.
TEST_F(PuzzleTest, Level293OnlyTheFirstTwoSwipesBlowTheHornOnce) {
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    for (const char* dir : {"left", "down"}) {
        SCOPED_TRACE(dir);
        OpenScene("Level293");
        Play(std::string("swipe Horn ") + dir + "\n");
        EXPECT_FALSE(LevelOf<game::Level293>().over);
        EXPECT_TRUE(StillUndecided(1.5f));
    }
    OpenScene("Level293");
    const engine::Vector2 awake = Rect("GuyAwake").anchoredPosition();
    Play("swipe Horn up\n");
    Play("swipe Horn right\n");
    EXPECT_EQ(audio.PlayCount("level293_horn"), 1);
    EXPECT_TRUE(Shown("GuySleeping")) << "the horn blows for a second first";
    h.Advance(1.1f);
    EXPECT_TRUE(Shown("GuyAwake"));
    h.Advance(0.5f);
    EXPECT_NEAR(Rect("GuyAwake").anchoredPosition().y, awake.y + 250.0f, 0.5f);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level294OnlyFaceDownWinsOnce) {
    OpenScene("Level294");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Play("drag Pot GuyAngry\n");  // a collision only sounds the anger
    EXPECT_EQ(audio.PlayCount("level294_grumble"), 1);
    for (auto o : {engine::DeviceOrientation::Portrait, engine::DeviceOrientation::LandscapeLeft,
                   engine::DeviceOrientation::LandscapeRight, engine::DeviceOrientation::FaceUp,
                   engine::DeviceOrientation::PortraitUpsideDown}) {
        h.input().SetOrientation(o);
        h.Steps(2);
        EXPECT_FALSE(LevelOf<game::Level294>().over);
    }
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("orientation FaceDown\n");
    h.Steps(1);
    EXPECT_TRUE(Shown("GuyHappy"));
    h.input().SetOrientation(engine::DeviceOrientation::Portrait);
    h.Steps(1);
    h.input().SetOrientation(engine::DeviceOrientation::FaceDown);
    h.Steps(1);
    EXPECT_EQ(audio.PlayCount("level294_fall"), 1);
    h.input().SetOrientation(engine::DeviceOrientation::Portrait);
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
