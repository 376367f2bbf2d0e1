// An archery range: the bow at the bottom left points up at the aim mark in the top right; the
// target board stands aside, out of the line of fire.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level259.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel259() {
    LevelScreen s = BeginLevel("level259_range");
    auto* level = s.level->AddComponent<game::Level259>();
    Picture(s.root, "Bow", {-330, -500}, {160, 260}, false);
    level->arrowPos = Group(s.root, "ArrowPos", {-300, -500}, {20, 20})->GetComponent<RectTransform>();
    // The aim mark is also the spot the board must stand on.
    GameObject* aim = Hitbox(Picture(s.root, "Aim", {250, 500}, {200, 200}, false));
    level->aim = aim->GetComponent<RectTransform>();
    GameObject* target = Hitbox(Picture(s.root, "Target", {330, -150}, {240, 240}));
    Draggable(target);
    level->targetCollider = target->GetComponent<Collider2D>();
    level->arrowPrefab = PrefabOf<RectTransform>(PicturePrefab("Arrow", {180, 36}));
    level->shootButton = puzzles::scene::PressButton(s.root, "Shoot", {0, -800}, {360, 180});
    level->throwSound = Sound("level259_twang", 0.4f);
    level->placeSound = Sound("level259_thud", 0.4f);
}

}  // namespace

void RegisterLevel259(SceneRegistry& registry) {
    registry.Register("Level259", BuildLevel259);
    // The board onto the aim mark first: a shot at the bare mark flies on and is lost.
    content::RegisterSolution("Level259", "drag Target Aim\ntap Shoot\n");
}

}  // namespace stories
