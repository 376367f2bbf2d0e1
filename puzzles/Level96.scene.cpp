// Two cows far apart in a meadow; a small heart floats between them.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level96.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Wires the meadow by hand: the level component gets its references to the heart, one cow and the
// calves here, and the order of the kids list is the order in which they are created.
void BuildLevel96() {
    LevelScreen s = BeginLevel("level96_meadow");
    auto* level = s.level->AddComponent<game::Level96>();
    puzzles::scene::QuietSource(s.level, "level96_moo", 1.0f);
    GameObject* heart = Picture(s.root, "Heart", {0, 350}, {260, 240}, false);
    // A fifth of full size, which leaves the heart room to grow once the cows have met.
    heart->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
    level->heart = heart->transform();
    GameObject* cow1 = Picture(s.root, "Cow1", {-300, -100}, {320, 260});
    Draggable(cow1);
    level->cow1 = Emitter(cow1);
    GameObject* cow2 = Picture(s.root, "Cow2", {300, -100}, {320, 260});
    Draggable(cow2);
    // The second cow gets a hitbox but no emitter, so contacts are listened for on Cow1 alone.
    Hitbox(cow2);
    // These are the final places of the calves: each returns to its own after running out from the
    // heart.
    const Vector2 places[] = {{-360, -550}, {-120, -600}, {120, -600}, {360, -550}};
    for (int i = 0; i < 4; ++i) {
        Button* kid = puzzles::scene::TapButton(s.root, "Calf" + std::to_string(i + 1), places[i], {180, 160});
        puzzles::scene::QuietSource(kid->gameObject(), "level96_calf", 0.5f);
        // The calf already stands at its place when it is hidden, so that place can still be read
        // from its transform.
        kid->gameObject()->SetActive(false);
        level->kids.push_back(kid);
    }
}

}  // namespace

void RegisterLevel96(SceneRegistry& registry) {
    registry.Register("Level96", BuildLevel96);
    // The script finds objects by the names given above. The extra second after Calf4 shows lets
    // the calves finish their run before they are tapped.
    content::RegisterSolution("Level96", "drag Cow1 Cow2\nwaitfor Calf4\nwait 1\ntap Calf1\ntap Calf2\ntap Calf3\ntap Calf4\n");
}

}  // namespace stories
