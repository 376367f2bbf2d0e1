// A lion cub asleep under an apple tree; its mother waits off screen.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level220.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Apples are counted, not told apart, so they may be tapped in any order.
void BuildLevel220() {
    LevelScreen s = BeginLevel("level220_savanna");
    auto* level = s.level->AddComponent<game::Level220>();
    Picture(s.root, "Tree", {0, 500}, {900, 800}, false);
    GameObject* cub = Picture(s.root, "Cub", {0, -450}, {360, 300}, false);
    level->lionImage = cub->GetComponent<Image>();
    level->appleTarget = Group(s.root, "CubHead", {0, -380})->transform();
    level->lionHit = Picture(s.root, "Bump", {0, -300}, {120, 80}, false);
    // Drop shows the bump for 0.3 s at a landing; it has to start hidden.
    level->lionHit->SetActive(false);
    // The order matters: the first apple leaves the cub dazed, the second dizzy, the third crying.
    // The size repeats the cub's own 360 by 300.
    for (const char* look : {"CubDazed", "CubDizzy", "CubCrying"}) level->lionSprites.push_back(Sprite::Named(look, 360, 300));
    level->apple1 = puzzles::scene::PressButton(s.root, "Apple1", {-300, 550}, {130, 130});
    // The highest apple falls 1130 units to CubHead (750 down to -380) and Apple3 only 830, yet
    // both take the same 1.0 s, because Drop uses a fixed duration.
    level->apple2 = puzzles::scene::PressButton(s.root, "Apple2", {50, 750}, {130, 130});
    level->apple3 = puzzles::scene::PressButton(s.root, "Apple3", {320, 450}, {130, 130});
    level->motherLion = Picture(s.root, "MotherLion", {900, -450}, {500, 420}, false);
    // Same height as MotherLion's start, so she slides in level, 620 units from x 900 to 280.
    level->motherLionTarget = Group(s.root, "MotherSpot", {280, -450})->transform();
    level->appleFallSound = Sound("level220_fall", 1.0f);
    level->appleCrashSound = Sound("level220_bonk", 0.4f);
    level->motherLionSound = Sound("level220_roar", 1.5f);
}

}  // namespace

void RegisterLevel220(SceneRegistry& registry) {
    registry.Register("Level220", BuildLevel220);
    content::RegisterSolution("Level220", "tap Apple1\ntap Apple2\ntap Apple3\n");
}

}  // namespace stories
