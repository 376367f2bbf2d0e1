// A cookie on a plate at the bottom; above, a child's open mouth and a dog's bowl. The cookie
// goes to the child; the dog's bowl sends it back to the plate.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level11_Cookie.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel11_Cookie() {
    LevelScreen s = BeginLevel("level11_kitchen");
    // The cookie moves in a frame whose lower edge is the plate's height.
    GameObject* area = Group(s.root, "CookieArea", {0, -500}, {1080, 920});
    Picture(area->transform(), "Plate", {0, -80}, {300, 80}, false);
    Picture(s.root, "Child", {-250, 650}, {360, 500}, false);
    Zone(s.root, "ChildMouth", {-250, 550}, {140, 120})->SetTag("Player");
    Picture(s.root, "DogBowl", {250, 300}, {240, 120}, false);
    Zone(s.root, "DogBowlZone", {250, 300}, {200, 100})->SetTag("Enemy");
    GameObject* cookie = Picture(area->transform(), "Cookie", {0, 0}, {140, 140});
    Draggable(cookie);
    Emitter(cookie);
    auto* level = cookie->AddComponent<game::Level11_Cookie>();
    level->telSound = Sound("level11_woof", 0.6f);
    level->correctIcon = puzzles::scene::EffectPrefab("Yum", 2.0f);
    level->lv11 = s.level->transform();
}

}  // namespace

void RegisterLevel11_Cookie(SceneRegistry& registry) {
    registry.Register("Level11_Cookie", BuildLevel11_Cookie);
    content::RegisterSolution("Level11_Cookie", "drag Cookie ChildMouth\n");
}

}  // namespace stories
