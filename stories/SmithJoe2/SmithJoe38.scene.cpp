// A quarry. Two runners stand on a ledge with the troll right behind them; a crane carries a
// raised block along the ledge towards them, and stones roll along the quarry floor below into the
// troll, who smashes them. The runners must jump the block; it goes on into the troll. Tapping the
// block stops the crane and starts it again. A runner's lamp lights when it is time to jump.
//
// Physics: the runners are light solid bodies with their turn frozen, so a tap's force lifts one
// well over the block; the ledge and floor are fixed, the blocks kinematic.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonTrigger.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"
#include "stories/SmithJoe2/SmithJoe38.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe38() {
    LevelScreen s = BeginLevel("smithjoe38_quarry");
    Transform* root = s.level->transform();
    auto solid = [&](const std::string& name, Vector2 at, Vector2 size) {
        GameObject* go = Picture(root, name, at, size, false);
        go->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
        return go;
    };
    solid("ground", {0, -800}, {kWidth, 100});
    solid("linebottom", {140, -400}, {800, 30});
    Hitbox(Picture(root, "troll", {-420, -500}, {300, 500}, false));
    // The runners are tapped through their colliders, hit through the main camera: the canvas sits
    // in its view, in the plane z = 0. World units are then the camera's (a screen is 10 high).
    auto* canvas = s.canvas->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(GameObject::Find("Main Camera")->GetComponent<Camera>());
    canvas->SetPlaneDistance(10.0f);
    auto* level = s.level->AddComponent<game::SmithJoe38>();
    // A tap's force (jumpHeight over one physics step) lifts a runner of this mass about 180
    // canvas units, over the block for a good second.
    const float mass = level->jumpHeight * Time::fixedDeltaTime() / 3.2f;
    // A kinematic solid that scrolls, and tells what it meets.
    auto block = [&](const std::string& name, Vector2 at, Vector2 size) {
        GameObject* go = solid(name, at, size);
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        return go->AddComponent<game::TriggerEmitter>();
    };
    level->blocks.emplace_back(block("Stone1", {700, -700}, {100, 100}));
    level->blocks.emplace_back(block("Stone2", {1100, -700}, {100, 100}));
    game::TriggerEmitter* up = block("RaisedBlock", {500, -343}, {100, 80});
    GameObject* raised = up->gameObject();
    raised->AddComponent<game::ButtonTrigger>();
    GameObject* hand = Picture(raised->transform(), "CraneHand", {0, 120}, {60, 160}, false);
    Tweens::LocalRotate(hand->transform(), {0, 0, 8}, 0.6f).SetLoops(-1, LoopType::Yoyo).SetId("hand");
    level->blockUp = up;

    const float xs[] = {-100, 60};
    for (int i = 0; i < 2; ++i) {
        GameObject* guy = solid("Guy" + std::to_string(i + 1), {xs[i], -310}, {90, 150});
        auto* body = guy->AddComponent<Rigidbody2D>();
        body->SetMass(mass);
        body->SetFreezeRotation(true);
        guy->AddComponent<game::ButtonTrigger>()->interactable = false;  // until it stands on the ledge
        level->guys.emplace_back(guy->AddComponent<game::TriggerEmitter>());
        GameObject* lamp = Picture(root, "Jump" + std::to_string(i + 1), {xs[i], -130}, {50, 50}, false);
        auto* when = s.level->AddComponent<game::smithjoe::ShownWhile>();
        when->mark = lamp;
        lamp->SetActive(false);
        Ref<RectTransform> runner = guy->rectTransform(), blockRT = raised->rectTransform();
        Ref<game::ButtonTrigger> button = guy->GetComponent<game::ButtonTrigger>();
        when->condition = [runner, blockRT, button] {
            if (!runner || !blockRT || !button || !button->interactable) return false;
            const float gap = (blockRT->anchoredPosition().x - 50.0f) - (runner->anchoredPosition().x + 45.0f);
            return gap >= 80.0f && gap <= 160.0f;
        };
    }
    GameObject* exp = Picture(root, "StoneBurst", {0, 0}, {160, 160}, false);
    exp->SetActive(false);
    level->exp = exp->transform();
    auto* run = s.level->AddComponent<AudioSource>();
    run->clip = Sound("smithjoe38_running", 1.0f);
    run->loop = true;
    level->runAudio = run;
    level->noAudio = Sound("smithjoe38_no", 0.8f);
    level->jumpAudio = Sound("smithjoe38_jump", 0.3f);
    level->buttonAudio = Sound("smithjoe38_crane", 0.3f);
    level->destAudio = Sound("smithjoe38_smash", 0.6f);
    level->trollDieAudio = Sound("smithjoe38_troll_falls", 1.2f);
}

}  // namespace

void RegisterSmithJoe38(SceneRegistry& registry) {
    registry.Register("SmithJoe218", BuildSmithJoe38);
    // Each runner jumps as the block comes up to him, the front one first.
    content::RegisterSolution("SmithJoe218", "waitfor Jump2\ntap Guy2\nwaitfor Jump1\ntap Guy1\n");
}

}  // namespace stories
