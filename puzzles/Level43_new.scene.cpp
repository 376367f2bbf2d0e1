// A pack of dogs in a yard; one of them is a cat in a dog costume.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level43_new.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel43_new() {
    LevelScreen s = BeginLevel("level43_new_yard");
    auto* level = s.level->AddComponent<game::Level43_new>();
    // The win and the wrong marks are both placed through this transform, so it has to be set
    // before a button is pressed.
    level->canvasUI = s.root;
    const Vector2 places[] = {{-300, 400}, {0, 450}, {300, 400}, {-300, -100}, {300, -100}, {0, -450}};
    for (int i = 0; i < 6; ++i) {
        using puzzles::scene::TapButton;
        // Index 4 puts the cat at {300, -100}; the other five places go to the dogs.
        if (i == 4) {
            level->cat = TapButton(s.root, "Cat", places[i], {240, 240});
            continue;
        }
        // Names count the dogs and not the places: at index 5 the list holds four dogs, so the
        // last one is Dog5 and the cat leaves no gap.
        level->dog.push_back(TapButton(s.root, "Dog" + std::to_string(level->dog.size() + 1), places[i], {240, 240}));
    }
}

}  // namespace

void RegisterLevel43_new(SceneRegistry& registry) {
    registry.Register("Level43_new", BuildLevel43_new);
    // Cat is the name given to the button above, and one tap on it is the whole solution.
    content::RegisterSolution("Level43_new", "tap Cat\n");
}

}  // namespace stories
