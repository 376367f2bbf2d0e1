// A river down the middle of the screen, a one-seat boat at the right bank, and on that bank a
// sheep, a wolf and a lettuce. Everyone must get to the left bank, and nobody gets eaten.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level112.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using puzzles::scene::TapButton;

game::Level112::Places Figure(Transform* root, Transform* boat, const std::string& name, float y) {
    game::Level112::Places places;
    places[game::Level112::kLeft] = TapButton(root, name + "Left", {-420, y}, {200, 200});
    places[game::Level112::kRight] = TapButton(root, name + "Right", {420, y}, {200, 200});
    places[game::Level112::kBoat] = TapButton(boat, name + "Boat", {0, 170}, {180, 180});  // above the hull
    places[game::Level112::kLeft]->gameObject()->SetActive(false);
    places[game::Level112::kBoat]->gameObject()->SetActive(false);
    return places;
}

void BuildLevel112() {
    LevelScreen s = BeginLevel("level112_river");
    Picture(s.root, "River", {0, 0}, {560, 1920}, false);
    auto* level = s.level->AddComponent<game::Level112>();
    level->boatPosLeft = Group(s.root, "BoatStopLeft", {-150, -100})->transform();
    level->boatPosRight = Group(s.root, "BoatStopRight", {150, -100})->transform();
    level->boat = TapButton(s.root, "Boat", {150, -100}, {260, 140});
    Transform* boat = level->boat->transform();
    level->sheep = Figure(s.root, boat, "Sheep", 300);
    level->wolf = Figure(s.root, boat, "Wolf", 0);
    level->marul = Figure(s.root, boat, "Lettuce", -300);
    level->snapSound = Sound("level112_snap", 0.3f);
    level->slideSound = Sound("level112_row", 1.0f);
}

}  // namespace

void RegisterLevel112(SceneRegistry& registry) {
    registry.Register("Level112", BuildLevel112);
    // A crossing takes the boat a second; the passengers are tapped once it has landed.
    content::RegisterSolution("Level112",
                              "tap SheepRight\ntap Boat\nwait 1.2\ntap SheepBoat\ntap Boat\nwait 1.2\n"
                              "tap WolfRight\ntap Boat\nwait 1.2\ntap SheepLeft\ntap Boat\nwait 1.2\n"
                              "tap LettuceRight\ntap Boat\nwait 1.2\ntap LettuceBoat\ntap Boat\nwait 1.2\n"
                              "tap SheepRight\ntap Boat\nwait 1.2\ntap SheepBoat\n");
}

}  // namespace stories
