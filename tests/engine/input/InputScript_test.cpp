/*
 * Tests the text scripts that drive the engine, first in the parser alone and then played against
 * a small scene. The parser reports a problem through an error string that is empty on success;
 * the player returns whether the script got through.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
        {"wait\n", "line 1: wait needs a number of seconds"},
        {"# only a comment\nswipe Box sideways\n", "line 2: swipe direction is left, right, up or down"},
        {"orientation Sideways", "line 1: unknown orientation"},
        {"tilt 1 2", "line 1: tilt needs three numbers"},
        {"while Level\ntap Play\n", "line 1: while without end"},
        {"tap Play\nend\n", "line 2: end without while"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInputScript(c.script).error, c.error) << c.script;
    auto ok = ParseInputScript("waitfor Play  # comment\ntap Play\ndrag 10,20 Target 0.5\nback\nquit\n");
    EXPECT_EQ(ok.error, "");
    // Five lines make five commands; the comment behind waitfor adds none.
    EXPECT_EQ(ok.commands.size(), 5u);
}

TEST(InputScriptTest, TapsAndDragsReachTheScreenThroughTheEventSystem) {
    testkit::EngineHarness h;
    h.scenes().Register("Screen", [] {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* play = GameObject::CreateUI("Play", canvas->transform());
        play->rectTransform()->SetSizeDelta({300, 120});
        play->AddComponent<Image>();
        play->AddComponent<Button>();
    });
    h.LoadScene("Screen");
    int clicks = 0;
    GameObject::Find("Play")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    std::string error;
    ASSERT_TRUE(testkit::PlayScript(h, "waitscene Screen\nwaitfor Play\ntap Play\nwait 0.5\ntap 10 10\ntap Play\n", 10.0f, &error))
        << error;
    // Three taps but two clicks, since the one at 10 10 misses the button.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(testkit::PlayScript(h, "waitfor Nowhere\n", 1.0f, &error));
    // A loop repeats while its scene is active, and ends when the scene changes.
    clicks = 0;
    // Added after the counting listener and called after it, so on the third tap it already sees
    // 3.
    GameObject::Find("Play")->GetComponent<Button>()->onClick.AddListener([&] {
        if (clicks == 3) SceneManager::LoadScene("Other");
    });
    // Has to be registered before the script runs, because the third click loads it by name.
    h.scenes().Register("Other", [] {});
    ASSERT_TRUE(testkit::PlayScript(h, "while Screen\ntap Play\nend\nwaitscene Other\n", 10.0f, &error)) << error;
    EXPECT_EQ(clicks, 3) << "the third click changed the scene";
}

}  // namespace
