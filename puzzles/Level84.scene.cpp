// A crying kid at a birthday table; a wrapped gift stands on a shelf out of her reach.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level84.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel84() {
    LevelScreen s = BeginLevel("level84_party");
    auto* level = s.level->AddComponent<game::Level84>();
    puzzles::scene::QuietSource(s.level, "level84_yay", 1.0f);
    GameObject* kid = Target(s.root, "Kid", {-200, -350}, {380, 600});
    level->kid = kid->GetComponent<Image>();
    level->kidHappy = Sprite::Named("KidHappy", 380, 600);
    Picture(s.root, "Shelf", {250, 550}, {460, 60}, false);
    GameObject* gift = Picture(s.root, "Gift", {250, 680}, {200, 200});
    Draggable(gift);
    level->gift = Emitter(gift);
}

}  // namespace

void RegisterLevel84(SceneRegistry& registry) {
    registry.Register("Level84", BuildLevel84);
    content::RegisterSolution("Level84", "drag Gift Kid\n");
}

}  // namespace stories
