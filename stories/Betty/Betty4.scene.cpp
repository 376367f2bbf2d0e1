// The open sea from above: Betty treads water at the top, a piece of wood floats nearby, two
// rocks stick out of the water below her and the beach is the strip at the bottom. On the wood
// she drifts down; a finger steers her.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty4() {
    LevelScreen s = BeginLevel("betty4_sea");
    auto* level = s.level->AddComponent<game::Betty4>();
    for (int i = 0; i < 4; ++i) {
        GameObject* line = Picture(s.root, "SeaLine" + std::to_string(i + 1), {-300.0f + 200.0f * i, 500.0f - 300.0f * i}, {160, 20}, false);
        level->seaLines.push_back(line->GetComponent<Image>());
    }
    Zone(s.root, "winTrig", {0, -700}, {1080, 200});
    Picture(s.root, "Beach", {0, -760}, {1080, 320}, false);
    level->rocks = {Target(s.root, "rock1", {0, 0}, {240, 170}), Target(s.root, "rock2", {-330, -260}, {240, 170})};
    GameObject* wood = Hitbox(Picture(s.root, "wood", {-350, 650}, {220, 70}));
    Draggable(wood);

    GameObject* betty = Picture(s.root, "Betty", {0, 400}, {200, 260});
    GameObject* body = Group(betty->transform(), "BettyBody", {0, 0}, {200, 260});
    GameObject* swimming = Picture(body->transform(), "BettySwimming", {0, 0}, {200, 260}, false);
    GameObject* waves = Picture(body->transform(), "BettyInWater", {0, -90}, {220, 80}, false);
    GameObject* onWood = Picture(body->transform(), "BettyOnWood", {0, 0}, {220, 260}, false);
    onWood->SetActive(false);
    Draggable(betty);

    level->betty = Emitter(betty);
    level->betty1 = {swimming, waves};
    level->betty2 = onWood;
    level->bettyBody = body->rectTransform();
}

}  // namespace

void RegisterBetty4(SceneRegistry& registry) {
    registry.Register("Betty4", BuildBetty4);
    content::RegisterSolution("Betty4",
                              "drag wood Betty\n"
                              "waitfor BettyOnWood\n"
                              "drag Betty 870,1360\n");
}

}  // namespace stories
