// The warehouse yard from above: the agent at the bottom, the door at the top. Two guards walk
// to and fro across the yard, each throwing a searchlight ahead of him towards the agent's side;
// barrels stand in the middle of the yard, one just above the agent.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent12() {
    LevelScreen s = BeginLevel("agent12_yard");
    auto* level = s.level->AddComponent<game::Agent12>();
    Picture(s.root, "Door", {0, 800}, {260, 200}, false);
    Zone(s.root, "doorTrig", {0, 780}, {200, 120});
    Target(s.root, "barrel", {0, -520}, {200, 200});
    Target(s.root, "barrel", {0, 160}, {200, 200});

    GameObject* guard1 = Picture(s.root, "Guard1", {-400, -60}, {130, 130}, false);
    GameObject* end1 = Group(s.root, "Guard1Target", {400, -60});
    GameObject* guard2 = Picture(s.root, "Guard2", {400, 470}, {130, 130}, false);
    GameObject* end2 = Group(s.root, "Guard2Target", {-400, 470});
    // The lights hang below their guards; the level keeps them on the guards every frame.
    GameObject* radar1 = Group(s.root, "Radar1", {-400, -60}, {10, 10});
    Target(radar1->transform(), "radar1", {0, -150}, {240, 200});
    GameObject* radar2 = Group(s.root, "Radar2", {400, 470}, {10, 10});
    Target(radar2->transform(), "radar2", {0, -150}, {240, 200});

    GameObject* agent = Picture(s.root, "Agent", {0, -800}, {110, 150});
    Emitter(agent);
    Draggable(agent);

    level->windowAudio = Sound("agent12_door", 0.6f);
    level->inVarilAudio = Sound("agent12_barrel", 0.4f);
    level->guard1 = guard1->rectTransform();
    level->guard2 = guard2->rectTransform();
    level->guard1Target = end1->rectTransform();
    level->guard2Target = end2->rectTransform();
    level->agent = agent->GetComponent<game::TriggerEmitter>();
    level->radar1 = radar1->transform();
    level->radar2 = radar2->transform();
}

}  // namespace

void RegisterAgent12(SceneRegistry& registry) {
    registry.Register("Agent12", BuildAgent12);
    // Straight up through the barrel above him: hidden from there on, past both lights.
    content::RegisterSolution("Agent12", "drag Agent doorTrig 1.5\n");
}

}  // namespace stories
