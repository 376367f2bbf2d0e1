// Two cannons at the bottom corners and three rows of targets across the sky; the cannons can be
// turned to a row each, and one button fires both.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level207.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

std::vector<Ref<Transform>> Row(Transform* parent, const std::string& name, float y) {
    return {Picture(parent, name + "Left", {-400, y}, {120, 120}, false)->transform(),
            Picture(parent, name + "Right", {400, y}, {120, 120}, false)->transform()};
}

void BuildLevel207() {
    LevelScreen s = BeginLevel("level207_sky");
    auto* level = s.level->AddComponent<game::Level207>();
    level->paras = Row(s.root, "TopRow", 700);
    level->mids = Row(s.root, "MiddleRow", 300);
    level->bots = Row(s.root, "BottomRow", -100);
    // The two middle aims cross halfway between the cannons.
    level->midPoint = Group(s.root, "Meeting", {0, -233})->transform();
    level->fx = Picture(s.root, "Fireworks", {0, -233}, {400, 400}, false);
    level->fx->SetActive(false);
    for (const char* side : {"CannonLeft", "CannonRight"}) {
        const float x = side[6] == 'L' ? -350.0f : 350.0f;
        auto* cannon = puzzles::scene::PressButton(s.root, side, {x, -700}, {220, 220});
        Group(cannon->transform(), std::string(side) + "Muzzle", {110, 0}, {20, 20});
        level->tops.push_back(cannon);
    }
    // Their starting aim: the left cannon at the top row, the right one at the bottom row.
    level->tops[0]->transform()->SetLocalEulerAngles({0, 0, 60});
    level->tops[1]->transform()->SetLocalEulerAngles({0, 0, 130});
    level->btn = puzzles::scene::TapButton(s.root, "Fire", {0, -850}, {260, 150});
    level->topPrefab = PicturePrefab("Shot", {60, 60});
    level->fireSound = Sound("level207_fire", 0.5f);
    level->expSound = Sound("level207_burst", 1.0f);
}

}  // namespace

void RegisterLevel207(SceneRegistry& registry) {
    registry.Register("Level207", BuildLevel207);
    content::RegisterSolution("Level207", "tap CannonLeft\ntap CannonRight\ntap CannonRight\ntap Fire\n");
}

}  // namespace stories
