// The storeroom. High up at the right a skylight stands open with a rope hanging from it, too
// short to reach from the floor; four crates stand along the floor, the one at the far left marked
// with a foothold, and a fifth on the shelf above it. Under the rope a crate stack four high puts the marked crate at the rope's end.
//
// Physics: the crates are solid boxes of 150 x 120 canvas units with their turn frozen, so
// crates dropped at the same place stack straight; gravity at the engine's default, no bounce.
// The floor's name has no "box" in it, so only crate-to-crate contacts count.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/CratePile.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison16.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison16() {
    LevelScreen s = BeginLevel("prison16_storeroom");
    Transform* root = s.level->transform();
    auto* level = s.level->AddComponent<game::Prison16>();
    GameObject* floor = Picture(root, "Floor", {0, -860}, {kWidth, 120}, false);
    floor->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
    Picture(root, "Skylight", {250, 760}, {300, 200}, false);
    GameObject* rope = Picture(root, "Rope", {250, 420}, {60, 480});
    level->rope = rope->AddComponent<game::ButtonExtended>();
    GameObject* pulled = Picture(root, "RopePulled", {250, 560}, {60, 320}, false);
    pulled->SetActive(false);
    level->rope2 = pulled;
    // The rope's end is in reach from the top of a crate stack four high under it.
    Zone(root, "trig", {250, -380}, {80, 40});
    level->face1 = Looks(root, {"PrisonerLooksUp"}, {-250, 300}, {240, 300});
    level->face2 = Looks(root, {"PrisonerOut"}, {-250, 300}, {240, 300});
    level->face2[0]->SetActive(false);

    const char* names[] = {"boxMarked", "box1", "box2", "box3", "box4"};
    // Four along the floor, the fifth on the shelf above the marked one.
    const Vector2 places[] = {{-470, -740}, {-310, -740}, {-150, -740}, {10, -740}, {-420, 60}};
    Picture(root, "Shelf", {-420, -20}, {260, 40}, false);
    for (int i = 0; i < 5; ++i) {
        GameObject* box = Picture(root, names[i], places[i], {150, 120});
        box->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
        auto* rb = box->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        rb->SetFreezeRotation(true);
        Draggable(box)->useRb2d = true;
        auto* emitter = box->AddComponent<game::TriggerEmitter>();
        if (i == 0) level->theBox = emitter;
        level->boxes.emplace_back(rb);
    }
    // Where a crate dropped falls onto the stack under the rope.
    Group(root, "UnderTheRope", {250, 400}, {20, 20});
    level->ropeAudio = Sound("prison16_rope", 1.0f);

    GameObject* lamp = Picture(root, "CratesStill", {-480, 860}, {50, 50}, false);
    auto* still = s.level->AddComponent<game::crates::PileStill>();
    still->boxes = level->boxes;
    still->mark = lamp;
}

}  // namespace

void RegisterPrison16(SceneRegistry& registry) {
    registry.Register("Prison16", BuildPrison16);
    // Three plain crates under the rope, each let settle, the marked one on top; then the rope.
    std::string moves;
    for (const char* box : {"box1", "box2", "box3", "boxMarked"})
        moves += std::string("drag ") + box + " UnderTheRope\nwaitfor CratesStill\n";
    content::RegisterSolution("Prison16", moves + "tap Rope\n");
}

}  // namespace stories
