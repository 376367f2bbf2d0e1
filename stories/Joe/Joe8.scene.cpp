// A foggy graveyard: Joe with his crossbow on the left, five zombie heads bobbing over the
// graves. One arrow flies straight across; the heads are pulled into its line, exactly four.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe8() {
    LevelScreen s = BeginLevel("joe8_graveyard");
    Transform* root = s.level->transform();
    Picture(root, "Joe", {-420, 80}, {180, 300}, false);
    GameObject* arrow = Picture(root, "Arrow", {-290, 100}, {170, 36}, false);
    GameObject* target = Group(root, "ArrowTarget", {720, 100});
    auto* level = s.level->AddComponent<game::Joe8>();
    // The first head already floats in the arrow's line (y 100).
    const Vector2 starts[] = {{-110, 100}, {40, 440}, {190, -260}, {340, 470}, {430, -230}};
    for (int i = 0; i < 5; ++i) {
        GameObject* head = Picture(root, "Head" + std::to_string(i + 1), starts[i], {130, 130});
        head->AddComponent<CircleCollider2D>()->SetRadius(65.0f);
        auto* body = head->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetDrag(8.0f);
        body->SetFreezeRotation(true);
        auto* drag = Draggable(head);
        drag->useRb2d = true;
        level->heads.emplace_back(drag);
    }
    GameObject* shoot = Picture(root, "ShootButton", {0, -800}, {300, 160});
    level->btn = shoot->AddComponent<game::ButtonExtended>();
    level->arrow = Emitter(arrow);
    level->arrowTarget = target->transform();
    level->arrowReleaseAudio = Sound("joe8_arrow_release", 0.5f);
    level->hitAudio = Sound("joe8_head_hit", 0.4f);
}

}  // namespace

void RegisterJoe8(SceneRegistry& registry) {
    registry.Register("Joe8", BuildJoe8);
    // Three more heads into the line (canvas y 100) at x 40, 190 and 340, then the shot.
    content::RegisterSolution("Joe8", "drag Head2 580,1060\ndrag Head3 730,1060\ndrag Head4 880,1060\ntap ShootButton\n");
}

}  // namespace stories
