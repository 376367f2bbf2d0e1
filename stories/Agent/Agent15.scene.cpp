// A warehouse yard at night: two gunmen face each other from the left and the right edge, pistols
// raised at the agent, who starts by the crate at the bottom. Halfway between them a chalk cross
// marks the spot where they would shoot along one line.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent15.h"
#include "stories/Agent/AgentCues.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent15() {
    LevelScreen s = BeginLevel("agent15_yard");
    auto* level = s.level->AddComponent<game::Agent15>();
    Picture(s.root, "Crossfire", {0, 0}, {120, 120}, false);
    Picture(s.root, "Cover", {0, -640}, {260, 200}, false);
    level->guy1 = Target(s.root, "guy1", {-440, 0}, {140, 320})->rectTransform();
    level->guy2 = Target(s.root, "guy2", {440, 0}, {140, 320})->rectTransform();
    level->bullet1Pos = Group(s.root, "Muzzle1", {-340, 0}, {20, 20})->rectTransform();
    level->bullet2Pos = Group(s.root, "Muzzle2", {340, 0}, {20, 20})->rectTransform();
    GameObject* agent = Target(s.root, "agent", {0, -440}, {130, 300});
    agent->GetComponent<Image>()->raycastTarget = true;
    Draggable(agent);
    Zone(agent->transform(), "agentHitbox", {0, 0}, {110, 280});
    GameObject* face = Picture(agent->transform(), "AgentFace", {0, 110}, {90, 90}, false);
    level->agent = agent->rectTransform();
    level->agentFace = face->GetComponent<Image>();
    level->agentHappy = Sprite::Named("agent15_face_happy", 90, 90);
    level->bullet1 = Emitter(Picture(s.root, "Bullet1", {-340, 0}, {40, 14}, false));
    level->bullet2 = Emitter(Picture(s.root, "Bullet2", {340, 0}, {40, 14}, false));
    // Fast enough that a bullet crosses the yard before the next volley takes it back.
    level->bulletSpeed = 400.0f;
    level->bulletAudio = Sound("agent15_shots", 0.5f);
    level->dieAudio = Sound("agent15_hit", 0.8f);
    game::agent::MuzzleFlash::Watch(s.level, level->bullet1->gameObject()->rectTransform(), level->bullet1Pos.get(),
                                    Picture(s.root, "Gunfire", {-340, 60}, {80, 80}, false), 150.0f);
}

}  // namespace

void RegisterAgent15(SceneRegistry& registry) {
    registry.Register("Agent15", BuildAgent15);
    // On the cross when they fire, then back behind the crate before the bullets arrive.
    content::RegisterSolution("Agent15",
                              "drag agent Crossfire\n"
                              "waitfor Gunfire\n"
                              "drag agent Cover 0.2\n");
}

}  // namespace stories
