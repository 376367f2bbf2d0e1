// The last showdown on the loading dock. Eddie stands at the left with his pistol; the agent
// faces him in the middle, his upper body free to bend back at the waist. Behind the agent, at
// the right, a steel crate shelf stands empty and three metal crates hang on the wall's hooks
// above it.
//
// Physics: the crates are solid boxes of 150 x 120 canvas units with their turn frozen, so crates
// dropped at the same place stack straight and the same moves give the same pile; gravity at the
// engine's default, no bounce. The count: the shelf ("boxShelf") counts once for the crate on
// it, each pair of crates twice, so two crates stacked on the shelf read 1 + 2 = 3; the bullet's
// line crosses the upper one.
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
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent20.h"
#include "stories/Agent/AgentCues.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent20() {
    LevelScreen s = BeginLevel("agent20_dock");
    Transform* root = s.level->transform();
    auto* level = s.level->AddComponent<game::Agent20>();
    auto solid = [&](const char* name, Vector2 at, Vector2 size) {
        GameObject* go = Picture(root, name, at, size, false);
        go->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
        return go;
    };
    solid("Ground", {0, -860}, {kWidth, 120});
    solid("boxShelf", {380, -620}, {300, 80});
    Zone(root, "levelEnd", {525, -380}, {30, 500});

    GameObject* eddie = Target(root, "eddie", {-400, -450}, {140, 400});
    level->eddie = eddie->rectTransform();
    level->eddieDead = Sprite::Named("agent20_eddie_hit", 140, 400);
    level->bulletPos = Group(root, "Pistol", {-300, -380}, {20, 20})->rectTransform();
    GameObject* bullet = Picture(root, "Bullet", {-300, -380}, {40, 14}, false);
    level->bullet = Emitter(bullet);

    Picture(root, "AgentLegs", {20, -680}, {110, 240}, false);
    // The upper body turns about the waist.
    GameObject* body = Picture(root, "body", {20, -560}, {120, 260});
    body->rectTransform()->SetPivot({0.5f, 0.0f});
    Hitbox(body);
    body->AddComponent<game::ButtonExtended>();
    auto* bend = body->AddComponent<game::RotateableItem>();
    bend->clampAngle = true;
    bend->angleMin = -85.0f;
    bend->angleMax = 10.0f;
    level->agentBody = bend;
    Group(body->transform(), "Belt", {30, -90}, {20, 20});
    GameObject* worried = Picture(body->transform(), "AgentWorried", {0, 90}, {90, 90}, false);
    GameObject* sweat = Picture(body->transform(), "AgentSweat", {40, 110}, {30, 40}, false);
    level->agentsad = {worried, sweat};
    GameObject* happy = Picture(body->transform(), "AgentHappy", {0, 90}, {90, 90}, false);
    happy->SetActive(false);
    level->agentHappy = happy;
    Group(root, "LeanBack", {470, -910}, {20, 20});

    const Vector2 hooks[] = {{200, 450}, {380, 450}, {290, 650}};
    int i = 0;
    for (Vector2 at : hooks) {
        GameObject* box = solid(("box" + std::to_string(++i)).c_str(), at, {150, 120});
        box->GetComponent<Image>()->raycastTarget = true;
        auto* rb = box->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        rb->SetFreezeRotation(true);
        Draggable(box)->useRb2d = true;
        box->AddComponent<game::TriggerEmitter>();
        level->boxes.emplace_back(rb);
    }
    // Where a crate dropped falls: the middle of the shelf, or either end of it.
    Group(root, "StackSpot", {380, -150}, {20, 20});
    Group(root, "ShelfLeft", {300, -300}, {20, 20});
    Group(root, "ShelfRight", {460, -300}, {20, 20});

    level->dieAudio = Sound("agent20_eddie_hit", 1.0f);
    level->agentDownAudio = Sound("agent20_bend", 0.3f);
    level->agentUpAudio = Sound("agent20_straighten", 0.3f);
    level->bulletHitMetalAudio = Sound("agent20_ricochet", 0.4f);
    level->bulletAudio = Sound("agent20_shot", 0.5f);

    // Seen only as the shot leaves, so the agent leans back in good time for it.
    game::agent::MuzzleFlash::Watch(s.level, bullet->rectTransform(), level->bulletPos.get(),
                                    Picture(root, "Gunfire", {-290, -330}, {80, 80}, false), 40.0f);
    GameObject* lamp = Picture(root, "CratesStill", {500, 880}, {50, 50}, false);
    auto* still = s.level->AddComponent<game::crates::PileStill>();
    still->boxes = level->boxes;
    still->mark = lamp;
}

}  // namespace

void RegisterAgent20(SceneRegistry& registry) {
    registry.Register("Agent20", BuildAgent20);
    // Eddie fires again each time a shot has gone off the dock, and one passing an upright agent
    // kills him: he leans back for each shot and puts one crate on the shelf between shots. On
    // the last shot he stays bent until the bullet has come back past him.
    content::RegisterSolution("Agent20",
                              "waitfor Gunfire\n"
                              "drag Belt LeanBack 3\n"
                              "drag box1 StackSpot\n"
                              "waitfor Gunfire\n"
                              "drag Belt LeanBack 3\n"
                              "drag box2 StackSpot\n"
                              "waitfor Gunfire\n"
                              "drag Belt LeanBack 7\n");
}

}  // namespace stories
