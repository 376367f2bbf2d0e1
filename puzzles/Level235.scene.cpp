// A toy box seen from the front: a candy lies on its floor, a child reaches in at the top left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level235.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel235() {
    LevelScreen s = BeginLevel("level235_toybox");
    auto* level = s.level->AddComponent<game::Level235>();
    struct Wall {
        const char* name;
        Vector2 at, size;
    };
    for (const Wall& w : {Wall{"WallLeft", {-520, 0}, {40, 1920}}, Wall{"WallRight", {520, 0}, {40, 1920}},
                          Wall{"WallTop", {0, 940}, {1080, 40}}, Wall{"WallBottom", {0, -940}, {1080, 40}}}) {
        auto* box = Picture(s.root, w.name, w.at, w.size, false)->AddComponent<BoxCollider2D>();
        box->SetSizeToRect(true);
    }
    GameObject* hand = Target(s.root, "Hand", {-380, 780}, {220, 240});
    hand->SetTag("Player");
    GameObject* candy = Picture(s.root, "Candy", {300, -860}, {110, 110}, false);
    candy->AddComponent<CircleCollider2D>()->SetRadius(55.0f);
    auto* body = candy->AddComponent<Rigidbody2D>();
    body->SetFreezeRotation(true);
    body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);  // a resting candy still feels the next tilt
    level->candy = candy->AddComponent<game::TriggerEmitter>();
    level->candySound = Sound("level235_crunch", 0.5f);
}

}  // namespace

void RegisterLevel235(SceneRegistry& registry) {
    registry.Register("Level235", BuildLevel235);
    // Tipped up and to the left: the candy rolls into the hand in the top corner.
    content::RegisterSolution("Level235", "tilt -0.7 0.7 0\nwaitfor Correct(Clone)\ntilt 0 -1 0\n");
}

}  // namespace stories
