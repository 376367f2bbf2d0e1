// Ten empty places in two rows and five buttons that drop 4, 2, 2, 1 and 1 balls into them.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level229.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel229() {
    LevelScreen s = BeginLevel("level229_shelf");
    auto* level = s.level->AddComponent<game::Level229>();
    GameObject* places = Group(s.root, "Places", {0, 420}, {1000, 400});
    GameObject* balls = Group(s.root, "Balls", {0, 420}, {1000, 400});
    std::vector<Ref<GameObject>> ball;
    for (int i = 0; i < 10; ++i) {
        const Vector2 at{-400.0f + 200.0f * (i % 5), i < 5 ? 100.0f : -100.0f};
        Picture(places->transform(), "Place" + std::to_string(i + 1), at, {170, 170}, false);
        GameObject* b = Picture(balls->transform(), "Ball" + std::to_string(i + 1), at, {150, 150}, false);
        b->SetActive(false);
        ball.push_back(b);
    }
    level->allBallsT = balls->transform();
    // The big button reaches past the pairs' places: it must come after them and the singles.
    level->b4Balls = {ball[1], ball[2], ball[3], ball[4], ball[5], ball[6], ball[9]};
    level->b21Balls = {ball[0], ball[1], ball[2]};
    level->b22Balls = {ball[7], ball[8], ball[9]};
    level->b11Balls = {ball[5]};
    level->b12Balls = {ball[6]};
    using puzzles::scene::PressButton;
    level->button4 = PressButton(s.root, "Button4", {0, -250}, {300, 200});
    level->button2_1 = PressButton(s.root, "Button2a", {-300, -520}, {240, 180});
    level->button2_2 = PressButton(s.root, "Button2b", {300, -520}, {240, 180});
    level->button1_1 = PressButton(s.root, "Button1a", {-300, -780}, {200, 160});
    level->button1_2 = PressButton(s.root, "Button1b", {300, -780}, {200, 160});
    level->ses = Sound("level229_pop", 0.3f);
}

}  // namespace

void RegisterLevel229(SceneRegistry& registry) {
    registry.Register("Level229", BuildLevel229);
    // The singles and the first pair before the four, each fill awaited by its last ball.
    content::RegisterSolution("Level229",
                              "tap Button1a\nwaitfor Ball6\ntap Button1b\nwaitfor Ball7\ntap Button2a\nwaitfor Ball2\n"
                              "tap Button4\nwaitfor Ball10\ntap Button2b\n");
}

}  // namespace stories
