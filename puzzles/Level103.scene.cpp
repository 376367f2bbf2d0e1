// A bar counter with three smeared glasses; each is rubbed until it shines.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level103.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Level103::Start finds the pictures by child index, so the dirt has to be added before the shine;
// swapped, the shine would fade and the dirt would be switched on.
game::ButtonExtended* Glass(Transform* parent, int i, Vector2 at) {
    const std::string name = "Glass" + std::to_string(i);
    auto* button = puzzles::scene::PressButton(parent, name, at, {240, 380});
    Picture(button->transform(), name + "Dirt", {}, {240, 380}, false);
    // Stays hidden until the level finishes this glass; the solution script waits for it by name,
    // such as Glass2Shine for i = 2.
    Picture(button->transform(), name + "Shine", {0, 60}, {200, 200}, false)->SetActive(false);
    return button;
}

void BuildLevel103() {
    LevelScreen s = BeginLevel("level103_bar");
    Picture(s.root, "Counter", {0, -300}, {1080, 300}, false);
    auto* level = s.level->AddComponent<game::Level103>();
    // Centres 330 apart and buttons 240 wide leave a gap of 90 between neighbours.
    level->glass1Btn = Glass(s.root, 1, {-330, 0});
    level->glass2Btn = Glass(s.root, 2, {0, 0});
    level->glass3Btn = Glass(s.root, 3, {330, 0});
    auto* rub = Group(s.root, "RubSound")->AddComponent<AudioSource>();
    rub->clip = Sound("level103_rub", 0.8f);
    // Played on press and stopped on release, so it loops to cover a stroke of any length.
    rub->loop = true;
    level->rubSound = rub;
    // This source sits on the level object because Level103 looks it up with its own GetComponent;
    // the rub sound has an object of its own, so the two are not mixed up.
    s.level->AddComponent<AudioSource>()->clip = Sound("level103_clean", 0.6f);
    level->mousePosThreshold = 3.0f;
}

}  // namespace

void RegisterLevel103(SceneRegistry& registry) {
    registry.Register("Level103", BuildLevel103);
    // Each glass rubbed by a finger that keeps moving for longer than the two seconds.
    content::RegisterSolution("Level103",
                              "drag Glass1 210,100 2.5\nwaitfor Glass1Shine\n"
                              "drag Glass2 540,100 2.5\nwaitfor Glass2Shine\n"
                              "drag Glass3 870,100 2.5\nwaitfor Glass3Shine\n");
}

}  // namespace stories
