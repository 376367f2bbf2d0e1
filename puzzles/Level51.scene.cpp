// A river with a wooden bridge over it; the bridge has a crack in the middle, and a car waits
// on the left bank.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level51.h"
#include "puzzles/Level51_Crack.h"
#include "puzzles/Level51_car.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The car, the crack and the bridge, whole: a crash is undone by a fresh copy.
Prefab ItemsPrefab() {
    return Prefab("Items", [] {
        GameObject* items = Group(nullptr, "Items", {}, {kWidth, kHeight});
        GameObject* bridge = Picture(items->transform(), "Bridge", {0, -150}, {760, 120}, false);
        GameObject* broken = Picture(items->transform(), "BrokenBridge", {0, -180}, {760, 160}, false);
        broken->SetActive(false);
        GameObject* crack = Hitbox(Picture(items->transform(), "Crack", {0, -150}, {90, 90}));
        crack->AddComponent<game::ButtonExtended>();
        crack->AddComponent<game::Level51_Crack>();
        GameObject* car = Hitbox(Picture(items->transform(), "Car", {-380, -110}, {200, 120}));
        car->AddComponent<Button>();
        car->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        puzzles::scene::QuietSource(car, "level51_engine", 3.0f);
        auto* drive = car->AddComponent<game::Level51_car>();
        drive->kopruUpdated = Sound("level51_bridge_breaks", 1.0f);
        drive->bridge = bridge;
        drive->broken = broken;
        return items;
    });
}

void BuildLevel51() {
    LevelScreen s = BeginLevel("level51_river");
    Picture(s.root, "LeftBank", {-460, -250}, {200, 300}, false);
    Picture(s.root, "RightBank", {460, -250}, {200, 300}, false);
    s.level->AddComponent<game::Level51>()->itemsPrefab = ItemsPrefab();
}

}  // namespace

void RegisterLevel51(SceneRegistry& registry) {
    registry.Register("Level51", BuildLevel51);
    // The crack held shut while the car drives over it.
    content::RegisterSolution("Level51", "press Crack\ntap Car\nwait 3.2\nlift\n");
}

}  // namespace stories
