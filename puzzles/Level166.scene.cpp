// A card battle: three hero cards on the table in the wrong order, and the battle button.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level166.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel166() {
    LevelScreen s = BeginLevel("level166_table");
    auto* level = s.level->AddComponent<game::Level166>();
    Picture(s.root, "Enemy", {0, 620}, {500, 500}, false);
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{-330.0f + 330.0f * i, -100.0f};
        const std::string n = std::to_string(i + 1);
        level->cardPlaces.push_back(Group(s.root, "Place" + n, at, {280, 400})->transform());
        Picture(s.root, "PlaceMark" + n, at, {290, 410}, false);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* card = Picture(s.root, "Card" + std::to_string(i + 1), {-330.0f + 330.0f * i, -100.0f}, {280, 400});
        // Two fingers can hold two cards; the second takes the first one's place.
        Draggable(card)->supportMultiTouch = true;
        level->cards.push_back(Emitter(card));
    }
    level->battleButton = puzzles::scene::TapButton(s.root, "Battle", {0, -650}, {460, 180});
    level->slideSound = Sound("level166_slide", 0.4f);
}

}  // namespace

void RegisterLevel166(SceneRegistry& registry) {
    registry.Register("Level166", BuildLevel166);
    // The first card to the last place (the others slide left), then the middle one back.
    content::RegisterSolution("Level166", "drag Card1 Place3\nwait 0.6\ndrag Card2 Place2\nwait 0.6\ntap Battle\n");
}

}  // namespace stories
