// A dragon hovering over its lair, a knight at the bottom of the hill and a small lake beside him.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level291.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel291() {
    LevelScreen s = BeginLevel("level291_lair");
    auto* level = s.level->AddComponent<game::Level291>();
    // The lake's listeners react to the tag Enemy, which the dragon carries and this zone does
    // not, so a lake lying in the zone alone does not count.
    Zone(s.root, "DangerZone", {0, 300}, {900, 700})->SetTag("Player");
    GameObject* dragon = Target(s.root, "Dragon", {0, 450}, {420, 420});
    dragon->SetTag("Enemy");
    level->dragon = dragon->rectTransform();
    level->dragonImg = dragon->GetComponent<Image>();
    // ShowDragon picks by position in this list: 0 is the calm picture and 1 the open mouth.
    level->dragonSprites = {Sprite::Named("Dragon", 420, 420), Sprite::Named("DragonMouthOpen", 420, 420)};
    level->dragonImg->SetSprite(level->dragonSprites[0]);
    // A child of the dragon, so it bobs along with it.
    level->dragonMouth = Group(dragon->transform(), "DragonMouth", {0, -120}, {20, 20})->transform();
    GameObject* fire = Picture(s.root, "Fire", {0, 50}, {300, 500}, false);
    fire->transform()->SetLocalScale({0, 0, 0});
    level->fire = fire->transform();
    for (int i = 0; i < 2; ++i) {
        // For i = 0 this gives Smoke1 at x -120, for i = 1 Smoke2 at x 120.
        GameObject* smoke = Picture(s.root, "Smoke" + std::to_string(i + 1), {-120.0f + 240.0f * i, 650}, {200, 200}, false);
        smoke->SetActive(false);
        level->smokes.push_back(smoke);
    }
    GameObject* lake = Picture(s.root, "Lake", {300, -550}, {300, 200});
    Draggable(lake);
    // The emitter sits on the same object as the drag component, because Level291 looks up the one
    // through the other.
    level->lake = Emitter(lake);
    GameObject* hero = Picture(s.root, "Hero", {-330, -650}, {180, 280});
    Draggable(hero);
    puzzles::scene::QuietSource(hero, "level291_steps", 1.0f, true);
    level->hero = Emitter(hero);
    level->dragonOpenMuhtSound = Sound("level291_roar", 2.0f);
    level->fireSound = Sound("level291_fire", 1.0f);
    level->smokeSound = Sound("level291_smoke", 1.0f);
}

}  // namespace

// In the solution the hero may stay in the zone: with the lake in place, Breath wins before it
// would look at isHeroSafe.
void RegisterLevel291(SceneRegistry& registry) {
    registry.Register("Level291", BuildLevel291);
    // The lake on the dragon first; the knight coming near makes it breathe into the water.
    content::RegisterSolution("Level291", "drag Lake Dragon\ndrag Hero 300,1150\n");
}

}  // namespace stories
