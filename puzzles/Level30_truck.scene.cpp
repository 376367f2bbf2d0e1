// A big truck in front of a low garage door; the garage is much too small for it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "puzzles/Level30_truck.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel30_truck() {
    LevelScreen s = BeginLevel("level30_street");
    Picture(s.root, "Garage", {0, 500}, {500, 420}, false);
    Zone(s.root, "GarageDoor", {0, 420}, {200, 120});
    GameObject* road = Group(s.root, "Road", {0, -300}, {1080, 600});
    GameObject* truck = Hitbox(Picture(road->transform(), "Truck", {0, -150}, {560, 340}));
    truck->transform()->SetLocalScale({1.4f, 1.4f, 1.0f});
    truck->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* drag = Draggable(truck);
    drag->supportMultiTouch = true;
    truck->AddComponent<game::Level30_truck>();
}

}  // namespace

void RegisterLevel30_truck(SceneRegistry& registry) {
    registry.Register("Level30_truck", BuildLevel30_truck);
    // Shrunk with two fingers while it is held, then driven in.
    content::RegisterSolution("Level30_truck", "pinch Truck 400 150\ndrag Truck GarageDoor\n");
}

}  // namespace stories
