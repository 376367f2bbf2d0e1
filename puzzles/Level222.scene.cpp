// A catapult before a castle on a hill, and a burning torch stuck in the ground beside it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level222.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A stone with a hitbox (the torch lights it) and its flame, hidden, as its first child.
Prefab StonePrefab() {
    // Both are made once and captured by value; the builder below runs per stone, so each stone
    // gets a flame of its own.
    Prefab picture = PicturePrefab("Stone", {110, 110});
    Prefab flame = PicturePrefab("StoneFlame", {130, 160});
    return Prefab("Stone", [picture, flame] {
        GameObject* go = picture.builder()();
        Hitbox(go);
        GameObject* f = flame.builder()();
        // Shoot lights the stone by activating child 0, so the flame has to be the first child
        // added.
        f->transform()->SetParent(go->transform(), false);
        // Stays hidden on the resting stone; CatapultFire shows there that it is lit, and Shoot
        // turns this flame on for the flight.
        f->SetActive(false);
        return go;
    });
}

void BuildLevel222() {
    LevelScreen s = BeginLevel("level222_siege");
    auto* level = s.level->AddComponent<game::Level222>();
    level->castle = Picture(s.root, "Castle", {200, 450}, {600, 600}, false);
    // Measured from the centre, castle and ruins share a bottom edge at y 150 (450 - 300 and 350 -
    // 200), so the swap leaves the ruins standing on the same ground.
    level->castleDestroyed = Picture(s.root, "CastleRuins", {200, 350}, {600, 400}, false);
    level->castleDestroyed->SetActive(false);
    level->stoneTargetPos = Group(s.root, "CastleWall", {200, 450})->transform();
    GameObject* catapult = Picture(s.root, "Catapult", {-250, -500}, {400, 300}, false);
    level->catapult = catapult->GetComponent<Image>();
    // Level222 reads these by index: 0 when loading, 1 when throwing.
    level->catapultSprites = {Sprite::Named("CatapultLoaded", 400, 300), Sprite::Named("CatapultThrown", 400, 300)};
    level->stoneStartPosLow = Group(s.root, "StoneRest", {-330, -450})->transform();
    level->stoneStartPos = Group(s.root, "StoneThrow", {-250, -250})->transform();
    // Sits 50 units above StoneRest, over the waiting stone.
    level->fire = Picture(s.root, "CatapultFire", {-330, -400}, {130, 160}, false);
    level->fire->SetActive(false);
    GameObject* torch = Picture(s.root, "Torch", {300, -600}, {100, 280});
    Draggable(torch);
    // The torch carries the trigger and the stone the hitbox, so dragging one onto the other is
    // what lights it.
    level->torch = Emitter(torch);
    level->btn = puzzles::scene::PressButton(s.root, "Lever", {-250, -800}, {220, 160});
    level->stonePrefab = StonePrefab();
    level->expPrefab = PicturePrefab("Explosion", {400, 400});
    level->expSmokePrefab = PicturePrefab("Smoke", {250, 250});
    level->throwSound = Sound("level222_throw", 0.5f);
    level->hitSound = Sound("level222_hit", 0.5f);
    level->collapseSound = Sound("level222_collapse", 1.2f);
}

}  // namespace

void RegisterLevel222(SceneRegistry& registry) {
    registry.Register("Level222", BuildLevel222);
    // The stone is spawned at run time, hence the clone's name. Waiting for CatapultFire matters:
    // a lever tapped earlier throws an unlit stone and only makes smoke.
    content::RegisterSolution("Level222", "drag Torch Stone(Clone)\nwaitfor CatapultFire\ntap Lever\n");
}

}  // namespace stories
