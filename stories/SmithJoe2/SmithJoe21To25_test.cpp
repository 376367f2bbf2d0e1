#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/SmithJoe2/SmithJoe21.h"
#include "stories/SmithJoe2/SmithJoe2LevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using smithjoe2test::SmithJoe2LevelTest;

bool Draggable(GameObject& go) { return go.GetComponent<game::DraggableItem>()->enabled(); }

// A screen point ("x,y", origin bottom left) of a canvas position.
std::string ScreenPoint(Vector2 canvas) {
    return std::to_string(static_cast<int>(std::lround(canvas.x + 540.0f))) + "," +
           std::to_string(static_cast<int>(std::lround(canvas.y + 960.0f)));
}

float RotationZ(engine::Transform* t) {
    float z = t->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// ---- SmithJoe21: the book against the vampire

// The agent's shoulders taken round to `degrees` (negative: clockwise) about his middle.
std::string TurnAgent(float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    const Vector2 centre{-300.0f, -200.0f};
    return "drag AgentShoulders " + ScreenPoint(centre + Vector2{-std::sin(a), std::cos(a)} * 180.0f) + " 0.5\n";
}

TEST_F(SmithJoe2LevelTest, SmithJoe21TheLyingAgentKicksTheBookIntoTheVampire) {
    Open(1);
    h.Steps(2);
    EXPECT_TRUE(Sent("c_start_story_smithjoe2"));
    auto& level = LevelOf<game::SmithJoe21>();
    Play(TurnAgent(-60.0f));
    EXPECT_FALSE(level.isUp);
    EXPECT_FALSE(level.agentBody->enabled()) << "he lies for good";
    EXPECT_NEAR(RotationZ(h.Get("AgentBody").transform()), -80.0f, 0.01f);
    Play("drag Book2 bookTrig\n");
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(h.Get("AgentBody").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_NEAR(RotationZ(h.Get("AgentBody").transform()), 0.0f, 0.01f) << "up again to throw";
    EXPECT_TRUE(level.bookFlyAudio->isPlaying());
    for (const char* book : {"Book1", "Book2", "Book3"}) EXPECT_FALSE(Draggable(h.Get(book))) << book;
    EXPECT_FALSE(Shown("DraculaFaceHit"));
    const Vector3 target = h.Get("BookTarget").transform()->position();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DraculaFaceHit"); }, 4.0f));
    EXPECT_LT(Vector3::Distance(h.Get("Book2").transform()->position(), target), 10.0f);
    EXPECT_FALSE(Shown("DraculaFace"));
    EXPECT_FALSE(level.bookFlyAudio->isPlaying());
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the vampire still falls";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("AgentHappy"); }, 2.0f));
    EXPECT_NEAR(RotationZ(h.Get("Dracula").transform()), 90.0f, 0.01f);
    EXPECT_FALSE(Shown("AgentSad"));
    EXPECT_GT(h.Get("Book2").transform()->position().x, target.x + 50.0f) << "the book flies on past him";
    EXPECT_TRUE(Passed());
}

// What a player tries first: the book at the standing agent, the book at the vampire, the agent
// leant over but not laid down. None of them throws, and the level is still there to win.
TEST_F(SmithJoe2LevelTest, SmithJoe21NoThrowUnlessTheAgentLies) {
    struct Case {
        const char* what;
        std::string moves;
    } cases[] = {{"the book at his head while he stands", "drag Book1 AgentHead\n"},
                 {"the book where his head will lie", "drag Book1 bookTrig\n"},
                 {"the book thrown at the vampire", "drag Book1 Dracula\n"},
                 {"leant over by forty-five degrees", TurnAgent(-45.0f) + "drag Book1 bookTrig\n"},
                 {"turned the other way", TurnAgent(70.0f) + "drag Book1 bookTrig\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(1);
        Play(c.moves);
        EXPECT_TRUE(StillUndecided(3.0f));
        EXPECT_TRUE(LevelOf<game::SmithJoe21>().isUp);
        EXPECT_FALSE(Shown("DraculaFaceHit"));
        EXPECT_TRUE(Draggable(h.Get("Book1")));
    }
    // A book left at his head goes as soon as he lies down.
    Play(TurnAgent(-60.0f));
    ASSERT_TRUE(h.RunUntil([] { return Shown("DraculaFaceHit"); }, 4.0f));
    EXPECT_TRUE(Passed());
}

// Beyond fifty degrees he goes down, short of it he stays up; however far the finger went, he lies
// at eighty.
TEST_F(SmithJoe2LevelTest, SmithJoe21HowFarTheAgentIsTurned) {
    struct Case {
        float degrees;
        bool down;
    } cases[] = {{-40.0f, false}, {-48.0f, false}, {-53.0f, true}, {-70.0f, true}, {-120.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Open(1);
        Play(TurnAgent(c.degrees));
        auto& level = LevelOf<game::SmithJoe21>();
        EXPECT_EQ(level.isUp, !c.down);
        if (c.down) EXPECT_NEAR(RotationZ(h.Get("AgentBody").transform()), -80.0f, 0.01f);
        else EXPECT_NEAR(RotationZ(h.Get("AgentBody").transform()), c.degrees, 2.0f);
    }
}

// Two books at his head when he lies: only one of them flies.
TEST_F(SmithJoe2LevelTest, SmithJoe21OneThrowWhenSeveralBooksTouch) {
    Open(1);
    Play("drag Book1 bookTrig\ndrag Book3 bookTrig\n" + TurnAgent(-60.0f));
    h.Steps(3);
    const Vector3 b1 = h.Get("Book1").transform()->position(), b3 = h.Get("Book3").transform()->position();
    ASSERT_TRUE(h.RunUntil([] { return Shown("DraculaFaceHit"); }, 4.0f));
    const bool firstFlew = Vector3::Distance(h.Get("Book1").transform()->position(), b1) > 100.0f;
    const bool thirdFlew = Vector3::Distance(h.Get("Book3").transform()->position(), b3) > 100.0f;
    EXPECT_NE(firstFlew, thirdFlew);
    EXPECT_TRUE(Passed());
}

}  // namespace
