// The farm stall on market day: four customers, one of them a big farmer, crowd together in
// front of the counter. Each can be led away with a finger.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/Emily/Emily2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily2() {
    LevelScreen s = BeginLevel("emily2_stall");
    Picture(s.root, "Stall", {0, 500}, {900, 500}, false);
    Picture(s.root, "Emily", {0, 560}, {200, 300}, false);
    auto* level = s.level->AddComponent<game::Emily2>();
    const Vector2 at[] = {{0, -150}, {90, -250}, {-90, -260}, {10, -380}};
    for (int i = 0; i < 4; ++i) {
        GameObject* customer = Picture(s.root, "Customer" + std::to_string(i + 1), at[i], {100, 100});
        // The big farmer needs more room.
        const float scale = i == 3 ? 2.0f : 1.5f;
        customer->transform()->SetLocalScale({scale, scale, 1.0f});
        Draggable(customer);
        level->customers.push_back(customer->rectTransform());
    }
    level->canvas = s.canvas->rectTransform();
}

}  // namespace

void RegisterEmily2(SceneRegistry& registry) {
    registry.Register("Emily2", BuildEmily2);
    content::RegisterSolution("Emily2",
                              "drag Customer1 240,1100\n"
                              "drag Customer2 840,1100\n"
                              "drag Customer3 240,400\n"
                              "drag Customer4 840,400\n");
}

}  // namespace stories
