// A sad horse under a tree; a star lies half hidden by a low branch.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level231.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel231() {
    LevelScreen s = BeginLevel("level231_meadow");
    auto* level = s.level->AddComponent<game::Level231>();
    GameObject* horse = Picture(s.root, "Horse", {200, 150}, {640, 700}, false);
    level->horseSadEye = Picture(horse->transform(), "SadEye", {120, 230}, {60, 40}, false)->GetComponent<Image>();
    auto faded = [&](const char* name, Vector2 at, Vector2 size) {
        Image* image = Picture(horse->transform(), name, at, size, false)->GetComponent<Image>();
        image->SetColor(Color(1, 1, 1, 0));
        return image;
    };
    level->horseHappyEye = faded("HappyEye", {120, 230}, {60, 40});
    level->backWing = faded("BackWing", {-60, 80}, {300, 220});
    level->frontWing = faded("FrontWing", {-20, 40}, {320, 240});
    GameObject* swiped = Picture(horse->transform(), "StarOnHorse", {140, 340}, {110, 110}, false);
    swiped->SetActive(false);
    level->starSwiped = swiped;
    level->startMinPos = Group(s.root, "HeadHeight", {200, 420}, {40, 40})->transform();
    GameObject* star = Picture(s.root, "Star", {-330, -560}, {150, 150});
    level->star = Draggable(star);
    // Drawn after the star: it covers most of it and takes the taps there.
    GameObject* branch = Picture(s.root, "Branch", {-280, -560}, {420, 160});
    level->dal = Draggable(branch);
}

}  // namespace

void RegisterLevel231(SceneRegistry& registry) {
    registry.Register("Level231", BuildLevel231);
    // The branch pulled up out of the way, and the star taken to the head while it springs back.
    content::RegisterSolution("Level231", "drag Branch 260,1000 0.3\ndrag Star 740,1500 0.4\n");
}

}  // namespace stories
