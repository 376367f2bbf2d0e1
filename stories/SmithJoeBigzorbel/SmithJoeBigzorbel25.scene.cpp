// Joe knocked dizzy, his face filling the screen: the eyeballs roll round in his eyes, one each
// way. A finger on each eyeball at the same time steadies them and he comes to.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel25.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel25() {
    LevelScreen s = BeginLevel("bigzorbel25_dizzy");
    GameObject* dizzy = Picture(s.root, "FaceDizzy", {0, 0}, {900, 1100}, false);
    GameObject* normal = Picture(s.root, "FaceNormal", {0, 0}, {900, 1100}, false);
    normal->SetActive(false);
    GameObject* centre1 = Group(s.root, "EyeCenter1", {-200, 150});
    GameObject* centre2 = Group(s.root, "EyeCenter2", {200, 150});
    Picture(s.root, "Eye1", {-200, 150}, {300, 300}, false);
    Picture(s.root, "Eye2", {200, 150}, {300, 300}, false);
    // Each eyeball rolls round its eye's centre, 80 px out.
    GameObject* ball1 = Picture(s.root, "eyeball1", {-200, 230}, {110, 110});
    GameObject* ball2 = Picture(s.root, "eyeball2", {200, 70}, {110, 110});

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel25>();
    level->eyeball1 = Draggable(ball1);
    level->eyeball2 = Draggable(ball2);
    level->eyeCenter1 = centre1;
    level->eyeCenter2 = centre2;
    level->dizzy = dizzy;
    level->normal = normal;
    level->basDonme = Sound("bigzorbel_dizzy", 1.0f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->wakeUp = Sound("bigzorbel_wake_up", 0.8f);
}

}  // namespace

void RegisterSmithJoeBigzorbel25(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel25", BuildSmithJoeBigzorbel25);
    // A finger kept on one eyeball while the other finger holds the second.
    content::RegisterSolution("SmithJoeBigzorbel25", "press eyeball1\nhold eyeball2 0.3\nlift\n");
}

}  // namespace stories
