// A crowded car seen from the side, shaking with its engine running: two passengers and Betty in
// the middle of the back seat, her seat belt hanging loose from her shoulder, the buckle at her
// hip and the handbrake lever below the car.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty12() {
    LevelScreen s = BeginLevel("betty12_road");
    auto* level = s.level->AddComponent<game::Betty12>();
    GameObject* car = Picture(s.root, "Car", {0, 0}, {960, 560}, false);
    const char* names[] = {"Guy1", "Guy2"};
    for (int i = 0; i < 2; ++i) {
        GameObject* guy = Picture(car->transform(), names[i], {i == 0 ? -290.0f : 290.0f, 60.0f}, {200, 320}, false);
        level->guys.push_back(guy->rectTransform());
    }
    GameObject* betty = Picture(car->transform(), "Betty", {0, 50}, {200, 320}, false);
    auto faces = Looks(betty->transform(), {"BettyWorried", "BettyRelieved"}, {0, 110}, {110, 100});
    Zone(betty->transform(), "beltTrig", {70, -100}, {60, 60});
    GameObject* belt = Picture(betty->transform(), "Belt", {0, -10}, {200, 220}, false);
    belt->SetActive(false);
    GameObject* loose = Picture(betty->transform(), "BeltEnd", {-85, 20}, {70, 70});
    level->beltPiece = Emitter(loose);
    loose->GetComponent<Collider2D>()->SetEnabled(false);
    Draggable(loose);

    auto levers = Looks(s.root, {"Handbrake", "HandbrakePulled"}, {0, -560}, {140, 300}, true);

    level->failAudio = Sound("betty12_fail", 1.0f);
    level->handBreakAudio = Sound("betty12_handbrake", 0.6f);
    level->kemerAudio = Sound("betty12_belt_click", 0.3f);
    level->belt = belt;
    level->betty = betty->rectTransform();
    level->fren = levers[0]->AddComponent<game::ButtonExtended>();
    level->fren2 = levers[1];
    level->car = car->rectTransform();
    level->face1 = faces[0];
    level->face2 = faces[1];
}

}  // namespace

void RegisterBetty12(SceneRegistry& registry) {
    registry.Register("Betty12", BuildBetty12);
    content::RegisterSolution("Betty12", "drag BeltEnd beltTrig\nwaitfor Belt\ntap Handbrake\n");
}

}  // namespace stories
