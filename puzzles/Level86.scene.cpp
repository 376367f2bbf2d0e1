// A guy at the bottom of a dark street, zombies shuffling about, and a lit door at the top.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level86.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel86() {
    LevelScreen s = BeginLevel("level86_street");
    auto* level = s.level->AddComponent<game::Level86>();
    puzzles::scene::QuietSource(s.level, "level86_run", 0.8f, true);
    // A quick dash outruns them; a slow walk is caught.
    level->zombieSpeed = 0.8f;
    Target(s.root, "Door", {0, 780}, {260, 300})->SetTag("Player");
    const Vector2 places[] = {{-360, 100}, {360, -150}, {-330, 450}};
    for (int i = 0; i < 3; ++i) {
        GameObject* zombie = Target(s.root, "Zombie" + std::to_string(i + 1), places[i], {200, 260});
        zombie->SetTag("Enemy");
        level->zombies.push_back(zombie->transform());
    }
    GameObject* guy = Picture(s.root, "Guy", {0, -700}, {160, 240});
    Draggable(guy);
    level->guy = Emitter(guy);
}

}  // namespace

void RegisterLevel86(SceneRegistry& registry) {
    registry.Register("Level86", BuildLevel86);
    content::RegisterSolution("Level86", "drag Guy Door 0.4\n");
}

}  // namespace stories
