// The hallway: the holiday photo in its frame, cut into six squares in two rows of three, shuffled.
// A square dragged onto another swaps places with it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily9() {
    LevelScreen s = BeginLevel("family9_hallway");
    Picture(s.root, "PhotoFrame", {0, 0}, {1020, 700}, false);
    auto* level = s.level->AddComponent<game::Family9>();
    // Row by row the squares show parts 5, 6, 2 and 1, 4, 3 of the photo.
    const int parts[] = {5, 6, 2, 1, 4, 3};
    for (int k = 0; k < 6; ++k) {
        const Vector2 at{-320.0f + 320.0f * static_cast<float>(k % 3), k < 3 ? 160.0f : -160.0f};
        GameObject* piece = Picture(s.root, "Piece" + std::to_string(parts[k]), at, {300, 300});
        Draggable(piece);
        level->items.push_back(Emitter(piece));
    }
    level->swipeAudio = Sound("family9_swap", 0.4f);
}

}  // namespace

void RegisterFamily9(SceneRegistry& registry) {
    registry.Register("Family9", BuildFamily9);
    // Four swaps of neighbours, none with a square still gliding: top left with bottom left, top
    // middle with top right, bottom left with bottom middle, top right with bottom right.
    content::RegisterSolution("Family9",
                              "drag Piece5 220,800\n"
                              "drag Piece6 860,1120\n"
                              "drag Piece5 540,800\n"
                              "drag Piece6 860,800\n");
}

}  // namespace stories
