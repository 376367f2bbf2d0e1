// A maze of pipes seen from above: a mouse at the bottom left, the cheese at the top. Turning
// blocks shut or open the branches; two mousetraps wait on the wrong ways.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level135.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel135() {
    LevelScreen s = BeginLevel("level135_pipes");
    auto* level = s.level->AddComponent<game::Level135>();
    level->canvas = s.canvas->rectTransform();
    level->speed = 0.25f;
    // The route network's waypoints 0 to 14 (0 is the mouse's hole).
    const Vector2 at[] = {{-400, -800}, {-400, -600}, {-400, -300}, {-400, 0},  {-200, 0},
                          {0, 0},       {0, 400},     {0, 700},     {0, -600},  {300, 0},
                          {300, 400},   {450, 400},   {450, 700},   {400, 700}, {300, 700}};
    for (int i = 0; i < 15; ++i) level->points.push_back(Group(s.root, "Point" + std::to_string(i), at[i], {10, 10})->transform());
    // Blocks 0, 1 and 3 stand on the way to the cheese, 8 on a way behind a trap; the others
    // turn for nothing. A block across a vertical pipe is horizontal when shut, and the other
    // way round for those whose name says "vert".
    struct Block {
        const char* name;
        Vector2 at;
    };
    const Block blocks[] = {{"Block0", {-400, -450}}, {"Block1", {-400, -150}}, {"Block2", {-250, -300}},
                            {"Block3", {0, 200}},     {"Block4vert", {-150, 500}}, {"Block5", {250, -300}},
                            {"Block6vert", {150, -150}}, {"Block7", {-250, 400}}, {"Block8", {300, 550}}};
    for (const Block& b : blocks) {
        auto* button = puzzles::scene::PressButton(s.root, b.name, b.at, {160, 40});
        Hitbox(button->gameObject());
        if (std::string(b.name).find("vert") != std::string::npos) button->transform()->SetLocalEulerAngles({0, 0, 90});
        level->blocks.push_back(button);
    }
    Target(s.root, "Trap1", {0, -300}, {120, 80});
    Target(s.root, "Trap2", {300, 200}, {120, 80});
    Target(s.root, "Cheese", {0, 700}, {160, 160})->SetTag("Player");
    GameObject* mouse = Picture(s.root, "Mouse", at[0], {80, 80}, false);
    level->mouse = Emitter(mouse);
    level->goBtn = puzzles::scene::TapButton(s.root, "Go", {380, -800}, {220, 140});
    level->blockSes = Sound("level135_turn", 0.3f);
    auto* walk = s.level->AddComponent<AudioSource>();
    walk->clip = Sound("level135_patter", 1.0f);
    walk->loop = true;
    walk->playOnAwake = false;
}

}  // namespace

void RegisterLevel135(SceneRegistry& registry) {
    registry.Register("Level135", BuildLevel135);
    content::RegisterSolution("Level135", "tap Block0\ntap Block1\ntap Block3\ntap Go\nwaitfor Correct(Clone)\n");
}

}  // namespace stories
