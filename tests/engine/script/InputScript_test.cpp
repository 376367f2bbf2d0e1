#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/script/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenContents.h"
#include "testkit/core/EngineHarness.h"
#include "testkit/core/ScriptRunner.h"

using namespace engine;

namespace {

TEST(InputScriptTest, ReportsTheFirstBadLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\njump\n", "line 2: unknown command 'jump'"},
        {"wait\n", "line 1: wait needs a number of seconds (0 to 86400)"},
        {"# only a comment\nswipe Box sideways\n", "line 2: swipe direction is left, right, up or down"},
        {"orientation Sideways", "line 1: unknown orientation"},
        {"tilt 1 2", "line 1: tilt needs three numbers"},
        {"while Level\ntap Play\n", "line 1: while without end"},
        {"tap Play\nend\n", "line 2: end without while"},
        // Times that never end, or end in a day's time, are typos.
        {"wait 1e39", "line 1: wait needs a number of seconds (0 to 86400)"},
        {"wait NaN", "line 1: wait needs a number of seconds (0 to 86400)"},
        {"wait -0.5", "line 1: wait needs a number of seconds (0 to 86400)"},
        {"at Infinity", "line 1: at needs a number of seconds (0 to 86400)"},
        {"hold 540 960 1e7", "line 1: hold needs a number of seconds (0 to 86400) after its point"},
        {"hold 540 960 86400.5", "line 1: hold needs a number of seconds (0 to 86400) after its point"},
        {"hold 540 960", "line 1: hold needs a number of seconds (0 to 86400) after its point"},
        {"hold Play 1 2", "line 1: hold needs a number of seconds (0 to 86400) after its point"},
        {"drag Box Target 1e39", "line 1: drag's time is a number of seconds (0 to 86400)"},
        {"drag Box Target soon", "line 1: drag's time is a number of seconds (0 to 86400)"},
        // Positions and lengths: finite, within a million pixels.
        {"tap NaN 10", "line 1: tap needs an object or a position on the screen"},
        {"tap 10 1e7", "line 1: tap needs an object or a position on the screen"},
        {"drag 1e9,0 Target", "line 1: drag needs points on the screen"},
        {"swipe Box left Infinity", "line 1: swipe length is a number of pixels"},
        {"tilt 0 Infinity 0", "line 1: tilt needs three numbers"},
        {"pinch Box 100", "line 1: pinch needs a point, two distances and at most a time"},
        {"pinch Box 0 100", "line 1: pinch distances are numbers of pixels above 0"},
        {"pinch Box 100 NaN", "line 1: pinch distances are numbers of pixels above 0"},
        {"pinch Box 100 0", "line 1: pinch distances are numbers of pixels above 0"},
        {"pinch Box 100 200 0.3 1", "line 1: pinch needs a point, two distances and at most a time"},
        {"pinch Box 100 200 -1", "line 1: pinch's time is a number of seconds (0 to 86400)"},
        {"twist Box", "line 1: twist needs a point, the degrees and at most a time"},
        {"twist Box 90 0.5 1", "line 1: twist needs a point, the degrees and at most a time"},
        {"twist Box NaN", "line 1: twist's turn is a number of degrees (-3600 to 3600)"},
        {"twist Box 1e9", "line 1: twist's turn is a number of degrees (-3600 to 3600)"},
        {"twist Box 180 -1", "line 1: twist's time is a number of seconds (0 to 86400)"},
        {"twist Box -3600.5", "line 1: twist's turn is a number of degrees (-3600 to 3600)"},
        // The script's own bytes are escaped when they are echoed.
        {"\x1B[2J\x07jump", "line 1: unknown command '\\x1B[2J\\x07jump'"},
        {"wait 1\n\xC2\x9B" "31m", "line 2: unknown command '\\xC2\\x9B31m'"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseInputScript(c.script);
        EXPECT_EQ(parsed.error, c.error) << c.script;
        EXPECT_TRUE(parsed.commands.empty()) << c.script;
    }
    auto ok = ParseInputScript(
        "waitfor Play  # comment\ntap Play\ndrag 10,20 Target 0.5\nhold 540 960 86400\nhold Play 0\nwait 0\nback\nquit\n"
        "twist Box 3600\ntwist 10,20 -90\n");
    EXPECT_EQ(ok.error, "");
    ASSERT_EQ(ok.commands.size(), 10u);
    EXPECT_EQ(ok.commands[3].seconds, 86400.0f);
    EXPECT_EQ(ok.commands[3].from.position, Vector2(540, 960));
    // Ten full turns at most; half a second unless told.
    EXPECT_EQ(ok.commands[8].vector.x, 3600.0f);
    EXPECT_EQ(ok.commands[9].vector.x, -90.0f);
    EXPECT_EQ(ok.commands[9].seconds, 0.5f);
    auto loops = ParseInputScript("tap A\nwhile L\ntap B\nwhile M\ntap C\nend\ntap D\nend\ntap E\n");
    ASSERT_EQ(loops.error, "");
    std::vector<bool> inLoop;
    for (const auto& c : loops.commands) inLoop.push_back(c.inLoop);
    EXPECT_EQ(inLoop, (std::vector<bool>{false, false, true, true, true, true, true, true, false}));
}

// The screen of the script tests: a button "Play" and a spot "Target".
void RegisterScreen(testkit::EngineHarness& h) {
    h.scenes().Register("Screen", [] {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* play = GameObject::CreateUI("Play", canvas->transform());
        play->rectTransform()->SetSizeDelta({300, 120});
        play->AddComponent<Image>();
        play->AddComponent<Button>();
        GameObject* target = GameObject::CreateUI("Target", canvas->transform());
        target->rectTransform()->SetAnchoredPosition({0, 600});
    });
    h.scenes().Register("Other", [] {});
}

// A move that finds nothing fails the script, so a level decided too early cannot hide behind the
// rest of its solution; in a while block the moves repeat until one lands, so there it is noted
// once a line and the loop goes on.
TEST(InputScriptTest, AMoveAtAnObjectThatIsNotThereFailsTheScriptOutsideLoops) {
    testkit::EngineHarness h;
    RegisterScreen(h);
    h.LoadScene("Screen");
    int clicks = 0;
    GameObject::Find("Play")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    const std::pair<const char*, const char*> failing[] = {
        {"tap Play\ntap Nowhere\ntap Play\n", "line 2: no object 'Nowhere' on screen"},
        {"hold Nowhere 0.5\n", "line 1: no object 'Nowhere' on screen"},
        {"drag Play Nowhere\n", "line 1: no object 'Nowhere' on screen"},
        {"swipe Nowhere left\n", "line 1: no object 'Nowhere' on screen"},
        {"pinch Nowhere 100 300\n", "line 1: no object 'Nowhere' on screen"},
        {"twist Nowhere 180\n", "line 1: no object 'Nowhere' on screen"},
    };
    for (const auto& [script, error] : failing) {
        SCOPED_TRACE(script);
        std::string why;
        clicks = 0;
        EXPECT_FALSE(testkit::PlayScript(h, script, 10.0f, &why));
        EXPECT_EQ(why, error);
        EXPECT_LE(clicks, 1) << "nothing runs after the failed move";
    }
    std::string why;
    EXPECT_FALSE(testkit::PlayScript(h, "tap Bad\x1B[2J\n", 10.0f, &why));
    EXPECT_EQ(why, "line 1: no object 'Bad\\x1B[2J' on screen");

    // In a loop: noted once, and the loop's other moves go on until the scene changes.
    clicks = 0;
    GameObject::Find("Play")->GetComponent<Button>()->onClick.AddListener([&] {
        if (clicks == 3) SceneManager::LoadScene("Other");
    });
    h.log().Clear();
    ASSERT_TRUE(testkit::PlayScript(h, "while Screen\ntap Nowhere\ndrag Play Nowhere\ntap Play\nend\nwaitscene Other\n", 10.0f, &why))
        << why;
    EXPECT_EQ(clicks, 3);
    const auto said = [&](std::string_view text) {
        const auto messages = h.log().Messages();
        return std::count_if(messages.begin(), messages.end(), [&](const std::string& m) { return m.find(text) != m.npos; });
    };
    EXPECT_EQ(said("line 2: no object 'Nowhere' on screen"), 1);
    EXPECT_EQ(said("line 3: no object 'Nowhere' on screen"), 1);
}

// Two fingers about the point, from one distance apart to the other, then both lifted.
TEST(InputScriptTest, APinchMovesTwoFingersApartAboutItsPoint) {
    struct Fingers : Behaviour {
        std::vector<int> counts;
        std::vector<float> apart;
        Vector2 middle;
        void Update() override {
            counts.push_back(Input::touchCount());
            if (Input::touchCount() != 2) return;
            const Vector2 a = Input::GetTouch(0).position, b = Input::GetTouch(1).position;
            apart.push_back(Vector2::Distance(a, b));
            middle = (a + b) * 0.5f;
        }
    };
    testkit::EngineHarness h;
    RegisterScreen(h);
    h.LoadScene("Screen");
    auto* fingers = GameObject::Create("Fingers")->AddComponent<Fingers>();
    std::string why;
    ASSERT_TRUE(testkit::PlayScript(h, "pinch Target 100 400 0.5\n", 5.0f, &why)) << why;
    h.Steps(2);
    ASSERT_FALSE(fingers->apart.empty());
    EXPECT_NEAR(fingers->apart.front(), 100.0f, 0.01f);
    EXPECT_NEAR(fingers->apart.back(), 400.0f, 0.01f);
    EXPECT_TRUE(std::is_sorted(fingers->apart.begin(), fingers->apart.end()));
    EXPECT_EQ(fingers->middle, ScreenContents::ScreenPositionOf(*GameObject::Find("Target")));
    EXPECT_EQ(*std::max_element(fingers->counts.begin(), fingers->counts.end()), 2);
    EXPECT_EQ(fingers->counts.back(), 0) << "both lifted";
    // Both fingers are down for the pinch's time, give or take the frames of its press and lift.
    const auto both = std::count(fingers->counts.begin(), fingers->counts.end(), 2);
    EXPECT_GE(both, 30);
    EXPECT_LE(both, 35);
}

// Two fingers either side of the point turn about it, the first from its right, then both lift.
TEST(InputScriptTest, ATwistTurnsTwoFingersAboutItsPoint) {
    struct Fingers : Behaviour {
        std::vector<Vector2> first, second;
        std::vector<int> counts;
        void Update() override {
            counts.push_back(Input::touchCount());
            const auto& touches = Input::touches();
            if (touches.size() != 2 || touches[0].fingerId != 0 || touches[1].fingerId != 1) return;
            first.push_back(touches[0].position);
            second.push_back(touches[1].position);
        }
    };
    struct Case {
        float degrees;
        Vector2 firstEnd;  // from the point
    };
    const Case cases[] = {{180.0f, {-100.0f, 0.0f}}, {90.0f, {0.0f, 100.0f}}, {-90.0f, {0.0f, -100.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        testkit::EngineHarness h;
        RegisterScreen(h);
        h.LoadScene("Screen");
        auto* fingers = GameObject::Create("Fingers")->AddComponent<Fingers>();
        std::string why;
        // A finger held by press is lifted first: the twist's two are the only ones down.
        ASSERT_TRUE(testkit::PlayScript(h, "press Play\ntwist Target " + std::to_string(c.degrees) + " 0.5\n", 5.0f, &why))
            << why;
        h.Steps(2);
        const Vector2 target = ScreenContents::ScreenPositionOf(*GameObject::Find("Target"));
        ASSERT_GE(fingers->first.size(), 30u);
        EXPECT_NEAR(Vector2::Distance(fingers->first.front(), target + Vector2(100.0f, 0.0f)), 0.0f, 20.0f)
            << "the first finger starts right of the point";
        EXPECT_NEAR(fingers->first.back().x, target.x + c.firstEnd.x, 0.01f);
        EXPECT_NEAR(fingers->first.back().y, target.y + c.firstEnd.y, 0.01f);
        EXPECT_NEAR(Vector2::Distance(fingers->second.back(), target - c.firstEnd), 0.0f, 0.01f) << "opposite";
        for (const Vector2& p : fingers->first) EXPECT_NEAR(Vector2::Distance(p, target), 100.0f, 0.01f);
        EXPECT_EQ(fingers->counts.back(), 0) << "both lifted";
    }
}

// A second finger held by press is lifted where it is before the pinch puts its two down.
TEST(InputScriptTest, APinchLiftsAHeldSecondFingerFirst) {
    struct SecondFinger : Behaviour {
        std::vector<std::pair<TouchPhase, Vector2>> seen;
        void Update() override {
            for (const Touch& t : Input::touches())
                if (t.fingerId == 1 && (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended))
                    seen.push_back({t.phase, t.position});
        }
    };
    testkit::EngineHarness h;
    RegisterScreen(h);
    h.LoadScene("Screen");
    auto* finger = GameObject::Create("SecondFinger")->AddComponent<SecondFinger>();
    std::string why;
    ASSERT_TRUE(testkit::PlayScript(h, "press Target\nwait 0.2\npinch Play 100 300\n", 5.0f, &why)) << why;
    h.Steps(2);
    const Vector2 target = ScreenContents::ScreenPositionOf(*GameObject::Find("Target"));
    const Vector2 play = ScreenContents::ScreenPositionOf(*GameObject::Find("Play"));
    ASSERT_EQ(finger->seen.size(), 4u);
    EXPECT_EQ(finger->seen[0], (std::pair{TouchPhase::Began, target}));
    EXPECT_EQ(finger->seen[1].first, TouchPhase::Ended) << "the held finger lifts";
    EXPECT_EQ(finger->seen[2], (std::pair{TouchPhase::Began, play + Vector2(50.0f, 0.0f)})) << "the pinch's own";
    EXPECT_EQ(finger->seen[3].first, TouchPhase::Ended);
}

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A gesture's moves are made as it plays: a day-long hold starts at once and holds the finger down
// frame after frame, and a short one lifts on time.
TEST(InputScriptTest, LongGesturesArePlayedAsTheyGoNotBuiltUpFront) {
    testkit::EngineHarness h;
    RegisterScreen(h);
    h.LoadScene("Screen");
    auto parsed = ParseInputScript("hold Play 86400\n");
    ASSERT_EQ(parsed.error, "");
    ScriptPlayer player(std::move(parsed.commands), [](const std::string&) {});
    const double start = h.engine().time().realtimeSinceStartup;
    const auto wallStart = std::chrono::steady_clock::now();
    const long peakBefore = PeakMemoryKb();
    for (int frame = 0; frame < 120; ++frame) {
        player.BeforeFrame(h.engine(), h.engine().time().realtimeSinceStartup - start);
        if (frame == 0) {
            EXPECT_LT(PeakMemoryKb() - peakBefore, 64 * 1024) << "the hold's five million moves were built at once";
        }
        h.Step();
        if (frame > 0) {
            ASSERT_EQ(Input::touchCount(), 1) << "frame " << frame;
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - wallStart, std::chrono::seconds(2))
        << "two seconds of a day-long hold cost what two seconds cost";
    EXPECT_FALSE(player.finished());

    // Half a second: 30 frames of moves, 3 to rest, then up.
    auto hold = ParseInputScript("hold 540 960 0.5\n");
    ScriptPlayer shortHold(std::move(hold.commands), [](const std::string&) {});
    const double from = h.engine().time().realtimeSinceStartup;
    int framesDown = 0;
    while (!shortHold.finished()) {
        shortHold.BeforeFrame(h.engine(), h.engine().time().realtimeSinceStartup - from);
        h.Step();
        framesDown += Input::touchCount() > 0 && Input::GetTouch(0).phase != TouchPhase::Ended;
        ASSERT_LT(h.engine().time().realtimeSinceStartup - from, 2.0);
    }
    EXPECT_EQ(framesDown, 33);
}

// A drag whose end the level takes away on the way (a spider swatted by the slipper) is no miss:
// the finger goes on to where the object was last, and lifts there.
TEST(InputScriptTest, ADragWhoseEndIsTakenAwayOnTheWayHeadsOnToWhereItWas) {
    testkit::EngineHarness h;
    RegisterScreen(h);
    h.LoadScene("Screen");
    GameObject* target = GameObject::Find("Target");
    const Vector2 end = ScreenContents::ScreenPositionOf(*target);
    auto parsed = ParseInputScript("drag Play Target 0.5\n");
    ScriptPlayer player(std::move(parsed.commands), [](const std::string&) {});
    const double start = h.engine().time().realtimeSinceStartup;
    Vector2 lastDown;
    for (int frame = 0; !player.finished(); ++frame) {
        ASSERT_LT(frame, 100);
        if (frame == 10) target->SetActive(false);
        player.BeforeFrame(h.engine(), h.engine().time().realtimeSinceStartup - start);
        h.Step();
        if (Input::touchCount() > 0) lastDown = Input::GetTouch(0).position;
    }
    EXPECT_FALSE(player.failed()) << player.error();
    EXPECT_NEAR(lastDown.x, end.x, 0.5f);
    EXPECT_NEAR(lastDown.y, end.y, 0.5f);
}

// A script that ends on a wait is over when the wait is: a test playing it then sees what the wait
// was for (a level's delayed pass), not the moment after the last tap.
TEST(InputScriptTest, AScriptEndingOnAWaitFinishesWhenTheWaitIsOver) {
    struct Case {
        const char* script;
        double seconds;  // how long it plays before it is finished
    };
    const Case cases[] = {
        {"tap Play\nwait 1.5\n", 1.6},  // the tap takes its six frames first
        {"wait 0.5\nwait 0.5\n", 1.0},
        {"at 2\n", 2.0},
        {"wait 1\nat 0.5\n", 1.0},  // an `at` already past holds nothing more
    };
    for (const Case& c : cases) {
        testkit::EngineHarness h;
        RegisterScreen(h);
        h.LoadScene("Screen");
        auto parsed = ParseInputScript(c.script);
        ASSERT_EQ(parsed.error, "");
        ScriptPlayer player(std::move(parsed.commands), [](const std::string&) {});
        const double start = h.engine().time().realtimeSinceStartup;
        double elapsed = 0.0;
        while (!player.finished()) {
            ASSERT_LT(elapsed, 10.0) << c.script;
            elapsed = h.engine().time().realtimeSinceStartup - start;
            player.BeforeFrame(h.engine(), elapsed);
            h.Step();
        }
        EXPECT_NEAR(elapsed, c.seconds, 0.05) << c.script;
    }
}

// A frame far longer than a gesture (a picture taken, a slow device) must not merge two gestures
// into one held touch: each one's finger goes down and comes up again.
TEST(InputScriptTest, LongFramesKeepGesturesApart) {
    testkit::EngineHarness h;
    RegisterScreen(h);
    h.LoadScene("Screen");
    int clicks = 0;
    GameObject::Find("Play")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    auto parsed = ParseInputScript("drag Play Target 0.2\ntap Play\ndrag Play Target 0.2\ntap Play\n");
    ASSERT_EQ(parsed.error, "");
    ScriptPlayer player(std::move(parsed.commands), [](const std::string&) {});
    int began = 0, ended = 0;
    for (int frame = 0; !player.finished(); ++frame) {
        ASSERT_LT(frame, 100);
        player.BeforeFrame(h.engine(), frame * 0.75);  // each frame three quarters of a second
        h.Step();
        for (const Touch& t : Input::touches()) {
            began += t.phase == TouchPhase::Began;
            ended += t.phase == TouchPhase::Ended;
        }
    }
    EXPECT_FALSE(player.failed()) << player.error();
    EXPECT_EQ(began, 4);
    EXPECT_EQ(ended, 4);
    EXPECT_EQ(clicks, 2);
}

TEST(InputScriptTest, TapsAndDragsReachTheScreenThroughTheEventSystem) {
    testkit::EngineHarness h;
    RegisterScreen(h);
    h.LoadScene("Screen");
    int clicks = 0;
    GameObject::Find("Play")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    std::string error;
    ASSERT_TRUE(testkit::PlayScript(h, "waitscene Screen\nwaitfor Play\ntap Play\nwait 0.5\ntap 10 10\ntap Play\n", 10.0f, &error))
        << error;
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(testkit::PlayScript(h, "waitfor Nowhere\n", 1.0f, &error));
    // A loop repeats while its scene is active, and ends when the scene changes.
    clicks = 0;
    GameObject::Find("Play")->GetComponent<Button>()->onClick.AddListener([&] {
        if (clicks == 3) SceneManager::LoadScene("Other");
    });
    ASSERT_TRUE(testkit::PlayScript(h, "while Screen\ntap Play\nend\nwaitscene Other\n", 10.0f, &error)) << error;
    EXPECT_EQ(clicks, 3) << "the third click changed the scene";
}

// A loop's pass ends where it stands when its scene is loaded anew (a lost level comes again: the
// next pass starts from the top in it) or left (the loop is over), even inside a wait that the
// scene it waited in will never end.
TEST(InputScriptTest, ALoopsPassEndsWhenItsSceneIsLoadedAnewOrLeft) {
    testkit::EngineHarness h;
    RegisterScreen(h);
    h.LoadScene("Screen");
    int clicks = 0;
    // The first click loads the screen again, the second one leaves it.
    const auto listen = [&] {
        GameObject::Find("Play")->GetComponent<Button>()->onClick.AddListener(
            [&] { SceneManager::LoadScene(++clicks == 1 ? "Screen" : "Other"); });
    };
    listen();
    h.engine().scenes().sceneLoaded.AddListener([&](engine::Scene s, engine::LoadSceneMode) {
        if (s.name() == "Screen") listen();
    });
    // Also with a further finger held meanwhile: lifted as the pass ends.
    for (const char* pass : {"tap Play\nwaitfor Never\n", "press Target\ntap Play\nwaitfor Never\n"}) {
        SCOPED_TRACE(pass);
        clicks = 0;
        h.LoadScene("Screen");
        std::string error;
        ASSERT_TRUE(testkit::PlayScript(h, "while Screen\n" + std::string(pass) + "end\nwaitscene Other\n", 10.0f, &error)) << error;
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(h.ActiveSceneName(), "Other");
        h.Steps(2);
        EXPECT_EQ(Input::touchCount(), 0) << "no finger left down";
    }
}

// A scene loaded anew in the middle of a gesture or a long wait: the gesture's finger (both of a
// pinch), and a further one held, are lifted, the wait is over, and the next pass starts from the top; when the scene is
// left, all fingers are up and the script is at its end.
TEST(InputScriptTest, AGestureOrAWaitCutByItsLoopsSceneEndsThere) {
    const std::pair<const char*, int> passes[] = {{"press Play\nhold Target 30\n", 2}, {"pinch Target 100 300 5\n", 2}, {"wait 30\n", 0}};
    for (const auto& [pass, fingerDowns] : passes) {
        SCOPED_TRACE(pass);
        testkit::EngineHarness h;
        RegisterScreen(h);
        h.LoadScene("Screen");
        auto parsed = ParseInputScript("while Screen\n" + std::string(pass) + "end\n");
        ASSERT_EQ(parsed.error, "");
        ScriptPlayer player(std::move(parsed.commands), [](const std::string&) {});
        const double start = h.engine().time().realtimeSinceStartup;
        int firstFingerDowns = 0;
        for (int frame = 0; !player.finished(); ++frame) {
            ASSERT_LT(frame, 200);
            if (frame == 30) h.LoadScene("Screen");
            if (frame == 60) h.LoadScene("Other");
            player.BeforeFrame(h.engine(), h.engine().time().realtimeSinceStartup - start);
            h.Step();
            for (const Touch& t : Input::touches())
                if (t.fingerId == 0 && t.phase == TouchPhase::Began) ++firstFingerDowns;
        }
        EXPECT_EQ(firstFingerDowns, fingerDowns) << "pressed again in the reloaded scene";
        h.Steps(2);
        EXPECT_EQ(Input::touchCount(), 0) << "no finger left down";
    }
}

// A second finger stays down while the first one's moves play: a hold with a shake, two hands.
TEST(InputScriptTest, ASecondFingerStaysDownUntilLifted) {
    testkit::EngineHarness h;
    RegisterScreen(h);
    h.LoadScene("Screen");
    int clicks = 0;
    GameObject::Find("Play")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    auto parsed = ParseInputScript("press Target\ntap Play\nwait 0.5\nlift\nwait 0.1\n");
    ASSERT_EQ(parsed.error, "");
    ScriptPlayer player(std::move(parsed.commands), [](const std::string&) {});
    const double start = h.engine().time().realtimeSinceStartup;
    const Vector2 target = ScreenContents::ScreenPositionOf(*GameObject::Find("Target"));
    int mostFingers = 0, framesHeld = 0;
    for (int frame = 0; !player.finished(); ++frame) {
        ASSERT_LT(frame, 200);
        player.BeforeFrame(h.engine(), h.engine().time().realtimeSinceStartup - start);
        h.Step();
        mostFingers = std::max(mostFingers, Input::touchCount());
        for (const Touch& t : Input::touches()) {
            if (t.fingerId == 1 && t.phase != TouchPhase::Ended) {
                ++framesHeld;
                EXPECT_NEAR(t.position.x, target.x, 0.5f);
            }
        }
    }
    EXPECT_EQ(clicks, 1) << "the first finger tapped meanwhile";
    EXPECT_EQ(mostFingers, 2);
    EXPECT_GT(framesHeld, 30);
    EXPECT_EQ(Input::touchCount(), 0) << "lifted";
    EXPECT_NE(ParseInputScript("press\n").error, "");
    EXPECT_NE(ParseInputScript("press Target 3\n").error, "");
}

// A press with an end slides its finger there and keeps it down: two drags held at once.
TEST(InputScriptTest, APressWithAnEndSlidesThereAndStaysDown) {
    testkit::EngineHarness h;
    RegisterScreen(h);
    h.LoadScene("Screen");
    auto parsed = ParseInputScript("press Target Play\nwait 0.5\nlift\nwait 0.1\n");
    ASSERT_EQ(parsed.error, "");
    ScriptPlayer player(std::move(parsed.commands), [](const std::string&) {});
    const double start = h.engine().time().realtimeSinceStartup;
    const Vector2 target = ScreenContents::ScreenPositionOf(*GameObject::Find("Target"));
    const Vector2 play = ScreenContents::ScreenPositionOf(*GameObject::Find("Play"));
    bool wentDownOnTarget = false;
    int framesOnPlay = 0;
    for (int frame = 0; !player.finished(); ++frame) {
        ASSERT_LT(frame, 200);
        player.BeforeFrame(h.engine(), h.engine().time().realtimeSinceStartup - start);
        h.Step();
        for (const Touch& t : Input::touches()) {
            if (t.fingerId != 1) continue;
            if (t.phase == TouchPhase::Began) wentDownOnTarget = (t.position - target).magnitude() < 0.5f;
            if (t.phase != TouchPhase::Ended && (t.position - play).magnitude() < 0.5f) ++framesOnPlay;
        }
    }
    EXPECT_TRUE(wentDownOnTarget);
    EXPECT_GT(framesOnPlay, 25) << "held at its end until lifted";
    EXPECT_EQ(Input::touchCount(), 0) << "lifted";
    EXPECT_NE(ParseInputScript("press Target Play 3\n").error, "");
    EXPECT_NE(ParseInputScript("press Target 3\n").error, "");
}

// Each press adds a held finger, up to three; lift brings them all up.
TEST(InputScriptTest, PressesHoldUpToThreeFingers) {
    testkit::EngineHarness h;
    RegisterScreen(h);
    h.LoadScene("Screen");
    auto parsed = ParseInputScript("press Target\npress Play\npress Target\npress Play\nwait 0.2\nlift\nwait 0.1\n");
    ASSERT_EQ(parsed.error, "");
    ScriptPlayer player(std::move(parsed.commands), [](const std::string&) {});
    const double start = h.engine().time().realtimeSinceStartup;
    const Vector2 play = ScreenContents::ScreenPositionOf(*GameObject::Find("Play"));
    int mostFingers = 0, mostOnPlay = 0;
    for (int frame = 0; !player.finished(); ++frame) {
        ASSERT_LT(frame, 200);
        player.BeforeFrame(h.engine(), h.engine().time().realtimeSinceStartup - start);
        h.Step();
        int down = 0, onPlay = 0;
        for (const Touch& t : Input::touches())
            if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
                ++down;
                onPlay += t.position == play;
            }
        mostFingers = std::max(mostFingers, down);
        mostOnPlay = std::max(mostOnPlay, onPlay);
    }
    EXPECT_EQ(mostFingers, 3);
    EXPECT_EQ(mostOnPlay, 2) << "a fourth press moves the last held finger";
    EXPECT_EQ(Input::touchCount(), 0) << "lifted";
}

}  // namespace
