// Every level scene fills what its level reads: each reference, list, picture and sound is there
// when the scene has loaded.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Tom/Tom1.h"
#include "stories/Tom/Tom10.h"
#include "stories/Tom/Tom11.h"
#include "stories/Tom/Tom12.h"
#include "stories/Tom/Tom13.h"
#include "stories/Tom/Tom14.h"
#include "stories/Tom/Tom15.h"
#include "stories/Tom/Tom16.h"
#include "stories/Tom/Tom17.h"
#include "stories/Tom/Tom18.h"
#include "stories/Tom/Tom19.h"
#include "stories/Tom/Tom2.h"
#include "stories/Tom/Tom20.h"
#include "stories/Tom/Tom21.h"
#include "stories/Tom/Tom22.h"
#include "stories/Tom/Tom23.h"
#include "stories/Tom/Tom24_fear.h"
#include "stories/Tom/Tom25.h"
#include "stories/Tom/Tom26.h"
#include "stories/Tom/Tom3.h"
#include "stories/Tom/Tom4.h"
#include "stories/Tom/Tom5.h"
#include "stories/Tom/Tom6.h"
#include "stories/Tom/Tom7.h"
#include "stories/Tom/Tom8.h"
#include "stories/Tom/Tom9.h"
#include "stories/Tom/Tom999.h"
#include "stories/Tom/TomLevelTest.h"

namespace {

using tomtest::TomLevelTest;

// The names of what is missing.
class Missing {
public:
    // Notes the name when the value is missing and returns the same object, so that the calls
    // chain from one temporary Missing up to str(). The temporary lives until the end of that full
    // expression, which is why str() hands back a string of its own and not a reference into it.
    // What counts as missing depends on what the type offers: empty() is asked for first, then
    // get(), and a comparison with nullptr is left for the rest.
    template <class T>
    Missing& operator()(const char* name, const T& value) {
        // The choice is made while compiling, and the branches not taken are dropped for that
        // type. A list therefore never has to compare with nullptr, and a type that fits none of
        // the three ways fails to build instead of passing unchecked.
        if constexpr (requires { value.empty(); }) {
            if (value.empty()) names_.push_back(name);
            // Lists whose items have get() are searched for unset items as well. Three leaves with
            // the second unset add "leaves entry" once; two unset ones add it twice, without
            // telling which they are. A list of other items is tested for being empty and no more.
            // front() is never run here, as it stands inside a requires, so an empty list does no
            // harm and just reports its own name.
            if constexpr (requires { value.front().get(); }) {
                for (const auto& item : value)
                    if (!item) names_.push_back(std::string(name) + " entry");
            }
        } else if constexpr (requires { value.get(); }) {
            // Single references come here: they have get() but no empty(), and an unset one is
            // false.
            if (!value) names_.push_back(name);
        } else {
            if (value == nullptr) names_.push_back(name);
        }
        return *this;
    }
    // Joins the names in the order they were checked, with a space after each: an unset bone and
    // dog1 give "bone dog1 ". With nothing missing the result is the empty string the test
    // compares with.
    std::string str() const {
        std::string all;
        for (const std::string& n : names_) all += n + " ";
        return all;
    }

private:
    std::vector<std::string> names_;
};

// Gives the level object of the scene now loaded. Use it after Open, and don't keep the reference
// across the next Open, which brings another scene.
template <class T>
T& L() {
    return testkit::LevelOf<T>();
}

// Guards against gaps that play can hide. Levels such as Tom8 and Tom9 test many references before
// use and skip the step when one is unset, so a forgotten one may cost no more than a sound or a
// changed face, with no failure at run time.
TEST_F(TomLevelTest, EveryScenesReferencesAreSet) {
    using namespace game;
    // The position in this list is the level number less one: entry 0 checks level 1 and entry 25
    // checks level 26. A new entry has to go in its level's place, or the check would look for one
    // level's class in another level's scene. The checks are stored as functions because no scene
    // is open while the list is being built; each one runs after its own scene has loaded.
    const std::vector<std::function<std::string()>> levels = {
        [] { auto& l = L<Tom1>(); return Missing()("laughSound", l.laughSound)("image", l.image)("catStages", l.catStages)("button", l.button).str(); },
        [] { auto& l = L<Tom2>(); return Missing()("meat", l.meat)("tomFace", l.tomFace)("tomFaceHappySprite", l.tomFaceHappySprite).str(); },
        [] {
            auto& l = L<Tom3>();
            return Missing()("blinkAudio", l.blinkAudio)("button", l.button)("channel", l.channel)("guyHeadHappy", l.guyHeadHappy)(
                       "guyHeadDistracted", l.guyHeadDistracted)("guyHeadAngry", l.guyHeadAngry)("catHead", l.catHead)(
                       "catSpriteHappy", l.catSpriteHappy)("fish", l.fish)
                .str();
        },
        [] {
            auto& l = L<Tom4>();
            return Missing()("snapAudio", l.snapAudio)("smileAudio", l.smileAudio)("balls", l.balls)("tomFace", l.tomFace)(
                       "tomFaceHappySprite", l.tomFaceHappySprite)
                .str();
        },
        [] {
            auto& l = L<Tom5>();
            return Missing()("uflemeAudio", l.uflemeAudio)("boomAudio", l.boomAudio)("miyavAudio", l.miyavAudio)("mouthAngry", l.mouthAngry)(
                       "mouthShocked", l.mouthShocked)("baloon", l.baloon)("baloonSprites", l.baloonSprites)("tomAsleep", l.tomAsleep)(
                       "tomAwake", l.tomAwake)("boom", l.boom)("baloonEndPos", l.baloonEndPos)("tomFace", l.tomFace)(
                       "tomHappySprite", l.tomHappySprite)
                .str();
        },
        [] {
            auto& l = L<Tom6>();
            return Missing()("cheeseFallAudio", l.cheeseFallAudio)("canvas", l.canvas)("hat", l.hat)("cheese", l.cheese)(
                       "cheeseFallPos", l.cheeseFallPos)("mouseSad", l.mouseSad)("mouseHappy", l.mouseHappy)
                .str();
        },
        [] {
            auto& l = L<Tom7>();
            return Missing()("tvOnAudio", l.tvOnAudio)("tvOffAudio", l.tvOffAudio)("slideAudio", l.slideAudio)("pourAudio", l.pourAudio)(
                       "pantsAudio", l.pantsAudio)("openDoorAudio", l.openDoorAudio)("snoreAS", l.snoreAS)("remote", l.remote)(
                       "key", l.key)("water", l.water)("waterFalling", l.waterFalling)("doorClosed", l.doorClosed)(
                       "doorOpen", l.doorOpen)("tv", l.tv)("tomFace", l.tomFace)("tomHappySprite", l.tomHappySprite)
                .str();
        },
        [] {
            auto& l = L<Tom8>();
            // Some gaps here would block the level and others would just dull it. Without bone,
            // Start returns before it listens to the drags; without dogSleepingFall or kapak the
            // lid stays locked; without dog2 the win is never reached. An unset tomFace merely
            // leaves the face unchanged. The bone's home and its trigger flag are private state
            // that Tom8 sets itself, so they are not checked.
            return Missing()("fallAudio", l.fallAudio)("fightAudio", l.fightAudio)("barkAudio", l.barkAudio)("shakeDetector", l.shakeDetector)(
                       "dogSleeping", l.dogSleeping)("dogSleepingFall", l.dogSleepingFall)("dogFight", l.dogFight)("kapak", l.kapak)(
                       "bone", l.bone)("dog1Idle", l.dog1Idle)("dog1", l.dog1)("dog2", l.dog2)("tomFace", l.tomFace)(
                       "tomHappySprite", l.tomHappySprite)
                .str();
        },
        [] {
            auto& l = L<Tom9>();
            // An unset slider makes Update return every frame, so the level could never be won,
            // while an unset image just leaves the smell unfilled.
            return Missing()("miyavAudio", l.miyavAudio)("smellAudio", l.smellAudio)("slider", l.slider)("image", l.image)(
                       "tomSleeling", l.tomSleeling)("tomAwake", l.tomAwake)
                .str();
        },
        [] {
            auto& l = L<Tom10>();
            return Missing()("breakAudio", l.breakAudio)("keyAudio", l.keyAudio)("barkAudio", l.barkAudio)(
                       "girlCatMeowAudio", l.girlCatMeowAudio)("chocolate", l.chocolate)("mouse", l.mouse)("key", l.key)(
                       "mouse2", l.mouse2)("bench", l.bench)("benchBroken", l.benchBroken)("cats", l.cats)("cat2", l.cat2)(
                       "cageClosed", l.cageClosed)("cageOpen", l.cageOpen)("catFace", l.catFace)("catHappySprite", l.catHappySprite)(
                       "tomFace", l.tomFace)("tomHappySprite", l.tomHappySprite)
                .str();
        },
        [] {
            auto& l = L<Tom11>();
            return Missing()("waterPourAudio", l.waterPourAudio)("openLuggageAudio", l.openLuggageAudio)("screamAudio", l.screamAudio)(
                       "mice", l.mice)("hat", l.hat)("hatOnCat", l.hatOnCat)("womanShockedMouth", l.womanShockedMouth)(
                       "bagClosed", l.bagClosed)("bagOpen", l.bagOpen)("tshirt", l.tshirt)("jacket", l.jacket)("catNormal", l.catNormal)(
                       "catWithJacket", l.catWithJacket)("bucket", l.bucket)("security", l.security)
                .str();
        },
        [] { auto& l = L<Tom12>(); return Missing()("ses", l.ses)("timerTextField", l.timerTextField)("plane", l.plane).str(); },
        [] {
            auto& l = L<Tom13>();
            return Missing()("yatirmaAudio", l.yatirmaAudio)("sockAudio", l.sockAudio)("btn", l.btn)("woman1", l.woman1)("woman2", l.woman2)(
                       "socks", l.socks)("sock1", l.sock1)("sock2", l.sock2)("tom1", l.tom1)("tom2", l.tom2)
                .str();
        },
        [] {
            auto& l = L<Tom14>();
            return Missing()("fallAudio", l.fallAudio)("jumpAudio", l.jumpAudio)("clouds", l.clouds)("btn", l.btn)("tomFace", l.tomFace)(
                       "tomHappySprite", l.tomHappySprite)
                .str();
        },
        [] {
            auto& l = L<Tom15>();
            return Missing()("jumpAudio", l.jumpAudio)("bugAppearAudio", l.bugAppearAudio)("bugEatAudio", l.bugEatAudio)("leaves", l.leaves)(
                       "cat", l.cat)("bugButton", l.bugButton)("bug", l.bug)("frog", l.frog)("frogWithCat", l.frogWithCat)
                .str();
        },
        [] {
            auto& l = L<Tom16>();
            return Missing()("monkeyScreamAudio", l.monkeyScreamAudio)("slideAudio", l.slideAudio)("coconutAudio", l.coconutAudio)(
                       "coconutAudio2", l.coconutAudio2)("monkey", l.monkey)("coconutButton", l.coconutButton)("coconut", l.coconut)(
                       "coconutTargetPos", l.coconutTargetPos)("coconutTargetPosWin", l.coconutTargetPosWin)("specialPos", l.specialPos)(
                       "monkeyPoses", l.monkeyPoses)("monkeyDizzy", l.monkeyDizzy)
                .str();
        },
        [] {
            auto& l = L<Tom17>();
            return Missing()("featherBlinkAudio", l.featherBlinkAudio)("smokeAudio", l.smokeAudio)("birdAudio", l.birdAudio)(
                       "feather", l.feather)("featherFire", l.featherFire)("pitFire", l.pitFire)("smoke", l.smoke)
                .str();
        },
        [] {
            auto& l = L<Tom18>();
            return Missing()("iceriAudio", l.iceriAudio)("disariAudio", l.disariAudio)("scareAudio", l.scareAudio)("kukreAudio", l.kukreAudio)(
                       "stones", l.stones)("holes", l.holes)("moles", l.moles)("specialMole", l.specialMole)("lion1", l.lion1)(
                       "lion2", l.lion2)("lion3", l.lion3)("tomFace", l.tomFace)("tomHappySprite", l.tomHappySprite)("meat", l.meat)
                .str();
        },
        [] {
            auto& l = L<Tom19>();
            return Missing()("leafAudio", l.leafAudio)("disappearAudio", l.disappearAudio)("tom", l.tom)("mick", l.mick)(
                       "lionHeads", l.lionHeads)("lionHeadLeftSprite", l.lionHeadLeftSprite)("lionHeadMidSprite", l.lionHeadMidSprite)(
                       "leaves", l.leaves)("leavesTargetPos", l.leavesTargetPos)
                .str();
        },
        [] {
            auto& l = L<Tom20>();
            return Missing()("hippo", l.hippo)("treeWithHippo", l.treeWithHippo)("tomFace", l.tomFace)("tomHappySprite", l.tomHappySprite).str();
        },
        [] {
            auto& l = L<Tom21>();
            return Missing()("birdBounceAudio", l.birdBounceAudio)("stoneFallAudio", l.stoneFallAudio)(
                       "stoneOnElephantAudio", l.stoneOnElephantAudio)("elephantScareAudio", l.elephantScareAudio)("bird", l.bird)(
                       "birdFeet", l.birdFeet)("rock", l.rock)("rockFallPos", l.rockFallPos)("fil", l.fil)("filAwakeSprite", l.filAwakeSprite)(
                       "filRunningSprite", l.filRunningSprite)("filSleepFX", l.filSleepFX)("mouse", l.mouse)("toMFace", l.toMFace)(
                       "tomHappySprite", l.tomHappySprite)
                .str();
        },
        [] {
            auto& l = L<Tom22>();
            return Missing()("breakeAudio", l.breakeAudio)("fallAudio", l.fallAudio)("tom", l.tom)("lion", l.lion)("bridges", l.bridges).str();
        },
        [] {
            auto& l = L<Tom23>();
            return Missing()("crabBiteAudio", l.crabBiteAudio)("eatAudio", l.eatAudio)("crab", l.crab)("donkey", l.donkey)(
                       "donkeyNormalSprite", l.donkeyNormalSprite)("donkeyScreamSprite", l.donkeyScreamSprite)("bison", l.bison)(
                       "bisonAwake", l.bisonAwake)("banana", l.banana)("gorilla", l.gorilla)("gorillaHappySprite", l.gorillaHappySprite)(
                       "tomFace", l.tomFace)("tomHappySprite", l.tomHappySprite)
                .str();
        },
        [] {
            // The class for level 24 is Tom24_fear, and it still has to stand in the twenty-fourth
            // place.
            auto& l = L<Tom24_fear>();
            return Missing()("snakeAudio", l.snakeAudio)("smokeAudio", l.smokeAudio)("lionAudio", l.lionAudio)("smoke", l.smoke)(
                       "smokeOnLion", l.smokeOnLion)("level", l.level)("tomFace", l.tomFace)("tomHappySprite", l.tomHappySprite)
                .str();
        },
        [] {
            auto& l = L<Tom25>();
            return Missing()("gorillaWinAudio", l.gorillaWinAudio)("turtleAudio", l.turtleAudio)("fightAudio", l.fightAudio)(
                       "fallAudio", l.fallAudio)("turtleOpen", l.turtleOpen)("turtleClosed", l.turtleClosed)("armBtn", l.armBtn)(
                       "armTop", l.armTop)("armBot", l.armBot)("helmets", l.helmets)("buttonFight", l.buttonFight)("lions", l.lions)(
                       "fightPoint", l.fightPoint)("gorilla", l.gorilla)("lionsLost", l.lionsLost)("gorillaLost", l.gorillaLost)(
                       "gorillaMouth", l.gorillaMouth)("tomFace", l.tomFace)("tomHappySprite", l.tomHappySprite)
                .str();
        },
        [] {
            auto& l = L<Tom26>();
            return Missing()("biteAppleAudio", l.biteAppleAudio)("fartAudio", l.fartAudio)("jumpAudio", l.jumpAudio)("jumpAudio2", l.jumpAudio2)(
                       "stickAudio", l.stickAudio)("lionFallAudio", l.lionFallAudio)("lionFallAudio2", l.lionFallAudio2)(
                       "lionFallAudio3", l.lionFallAudio3)("lionScareAudio", l.lionScareAudio)("apples", l.apples)("gorilla", l.gorilla)(
                       "stick", l.stick)("lion", l.lion)("lionPos2", l.lionPos2)("lionPos3", l.lionPos3)("snake", l.snake)("lion2", l.lion2)(
                       "lion3", l.lion3)("lionFace", l.lionFace)("lionScaredSprite", l.lionScaredSprite)("mushroom", l.mushroom)(
                       "fart", l.fart)("tom", l.tom)("tomFace", l.tomFace)("tomHappySprite", l.tomHappySprite)
                .str();
        },
    };
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The trace shows the level number and not the index, so a failure in the eighth entry
        // reads 8.
        SCOPED_TRACE(i + 1);
        // The scene has to be open before the check runs, since the check fetches its level from
        // the loaded scene.
        Open(static_cast<int>(i) + 1);
        // Comparing with the empty string puts the missing names themselves into the failure
        // message. As an EXPECT it lets the loop go on, so one run lists the gaps of all the
        // levels.
        EXPECT_EQ(levels[i](), "");
    }
    // The end screen has no place among the numbered levels, so it is loaded by its scene name.
    game::GameManager::LoadScene("Tom999");
    // Loading may take some frames. The test stops here if the scene doesn't come within two
    // seconds, because the next line needs its level object.
    ASSERT_TRUE(h.WaitForScene("Tom999", 2.0f));
    // Tom999 returns quietly from Awake when its button is unset, which would leave the player on
    // a screen with no way back and no error to show for it.
    EXPECT_TRUE(testkit::LevelOf<game::Tom999>().button);
}

}  // namespace
