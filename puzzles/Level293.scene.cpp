// A man asleep on a bench in the park; a horn lies on the grass next to him.
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level293.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel293() {
    LevelScreen s = BeginLevel("level293_park");
    auto* level = s.level->AddComponent<game::Level293>();
    Picture(s.root, "Bench", {0, 0}, {800, 300}, false);
    std::vector<Ref<GameObject>> guy = Looks(s.root, {"GuySleeping", "GuyAwake"}, {0, 150}, {500, 300});
    level->guySleeping = guy[0];
    level->guyAwake = guy[1];
    GameObject* horn = Picture(s.root, "Horn", {0, -600}, {360, 200});
    // Blown by a swipe to the right or up; the swipes to the left and down do nothing.
    Swipes(horn, -45, 45, 120);
    Swipes(horn, 45, 135, 120);
    level->horn = Swipes(horn, 135, 225, 120);
    Swipes(horn, 225, 315, 120);
    level->dudukSound = Sound("level293_horn", 1.0f);
    level->jumpSound = Sound("level293_jump", 0.5f);
}

}  // namespace

void RegisterLevel293(SceneRegistry& registry) {
    registry.Register("Level293", BuildLevel293);
    content::RegisterSolution("Level293", "swipe Horn right\n");
}

}  // namespace stories
