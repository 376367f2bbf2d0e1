// Two children with balls of different sizes and a pump between them; they cry until the balls
// are alike.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level173.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel173() {
    LevelScreen s = BeginLevel("level173_playground");
    auto* level = s.level->AddComponent<game::Level173>();
    level->lose.push_back(Picture(s.root, "KidsCrying", {0, 750}, {800, 300}, false));
    GameObject* happy = Picture(s.root, "KidsHappy", {0, 750}, {800, 300}, false);
    happy->SetActive(false);
    level->win.push_back(happy);
    Target(s.root, "Pump", {0, -550}, {220, 260})->SetTag("Player");
    GameObject* big = Picture(s.root, "BigBall", {-260, 250}, {200, 200});
    big->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    Draggable(big);
    level->top1 = Emitter(big);
    GameObject* small = Picture(s.root, "SmallBall", {260, 250}, {200, 200});
    small->transform()->SetLocalScale({0.75f, 0.75f, 0.75f});
    Draggable(small);
    level->top3 = Emitter(small);
    level->ses = Sound("level173_pump", 0.4f);
}

}  // namespace

void RegisterLevel173(SceneRegistry& registry) {
    registry.Register("Level173", BuildLevel173);
    // Each pumped ball flies back before it can be taken again.
    content::RegisterSolution("Level173",
                              "drag BigBall Pump\nwait 0.7\ndrag BigBall Pump\nwait 0.7\n"
                              "drag SmallBall Pump\nwait 0.7\ndrag SmallBall Pump\nwait 0.7\n"
                              "drag SmallBall Pump\nwait 0.7\ndrag SmallBall Pump\n");
}

}  // namespace stories
