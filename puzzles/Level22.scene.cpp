// A control desk with two big buttons at its ends, too far apart for one finger, and a dark
// screen above them.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level22.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel22() {
    LevelScreen s = BeginLevel("level22_desk");
    auto* level = s.level->AddComponent<game::Level22>();
    puzzles::scene::QuietSource(s.level, "level22_power_on", 1.5f);
    Picture(s.root, "ScreenOff", {0, 450}, {800, 600}, false);
    level->ekran = Picture(s.root, "ScreenOn", {0, 450}, {800, 600}, false);
    level->ekran->SetActive(false);
    level->btn1 = puzzles::scene::PressButton(s.root, "Button1", {-350, -500}, {260, 260});
    level->btn2 = puzzles::scene::PressButton(s.root, "Button2", {350, -500}, {260, 260});
    level->corr = puzzles::scene::EffectPrefab("Level22Correct", 3.0f);
}

}  // namespace

void RegisterLevel22(SceneRegistry& registry) {
    registry.Register("Level22", BuildLevel22);
    content::RegisterSolution("Level22", "press Button1\ntap Button2\nlift\n");
}

}  // namespace stories
