// A nursery: a crying baby in a cot, a balloon tied to the chair across the room.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level240.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel240() {
    LevelScreen s = BeginLevel("level240_nursery");
    auto* level = s.level->AddComponent<game::Level240>();
    // Sits on the level object, where Level240 looks for the source it has to stop.
    puzzles::scene::QuietSource(s.level, "level240_crying", 2.0f, true)->playOnAwake = true;
    // Created before the baby so that the baby is drawn in front of it.
    Picture(s.root, "Cot", {-150, -300}, {600, 360}, false);
    level->baby = Picture(s.root, "Baby", {-150, -200}, {260, 220}, false)->GetComponent<Image>();
    level->babyHappySprite = Sprite::Named("BabyHappy", 260, 220);
    level->cryFX = Picture(s.root, "Tears", {-150, -100}, {300, 120}, false);
    // This lies (110, 140) from the baby, about 178 away and so outside the winning distance of
    // 100. That does no harm, because success is already set when the balloon is put here.
    level->balloonPos = Group(s.root, "BalloonInHand", {-40, -60}, {20, 20})->transform();
    level->balloon = Draggable(Picture(s.root, "Balloon", {330, 500}, {200, 300}));
    level->smileSound = Sound("level240_giggle", 1.0f);
}

}  // namespace

void RegisterLevel240(SceneRegistry& registry) {
    registry.Register("Level240", BuildLevel240);
    // Dropping the balloon on the baby brings their centres together, well within range.
    content::RegisterSolution("Level240", "drag Balloon Baby\n");
}

}  // namespace stories
