// A snowy garden: the parts of a snowman lie in a row, the place for its body is marked.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level194.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Creates a landing spot and sets whether it starts active. A hidden spot has to be stored by the
// caller, since Level194 shows it later through that reference.
GameObject* Spot(Transform* parent, const char* name, Vector2 at, Vector2 size, bool shown) {
    GameObject* spot = Target(parent, name, at, size);
    spot->SetActive(shown);
    return spot;
}

// Makes a part that can be dragged and that reports contacts. Level194 needs both on one object,
// because Land looks up the drag helper from the emitter.
game::TriggerEmitter* Part(Transform* parent, const char* name, Vector2 at, Vector2 size) {
    GameObject* part = Picture(parent, name, at, size);
    Draggable(part);
    return Emitter(part);
}

void BuildLevel194() {
    LevelScreen s = BeginLevel("level194_garden");
    auto* level = s.level->AddComponent<game::Level194>();
    // The only spot active at the start, so the body must come first. Its result is not kept
    // because nothing has to reveal it; Level194 finds it by name on contact.
    Spot(s.root, "ballmedpos", {0, -200}, {120, 120}, true);
    level->headpos = Spot(s.root, "headpos", {0, 180}, {80, 80}, false);
    level->arm1pos = Spot(s.root, "arm1pos", {-280, -120}, {60, 60}, false);
    level->arm2pos = Spot(s.root, "arm2pos", {280, -120}, {60, 60}, false);
    // Both sockets carry the same name so that either eye fits either one. Their centres are 110
    // units apart, while an eye is 40 wide and a socket 30, so by size an eye cannot reach both at
    // once.
    level->eyepos1 = Spot(s.root, "eyepos", {-55, 230}, {30, 30}, false);
    level->eyepos2 = Spot(s.root, "eyepos", {55, 230}, {30, 30}, false);
    // Lies 20 units below the centre of headpos and inside its 80-unit square; the name test keeps
    // the nose from landing on headpos instead.
    level->nosepos = Spot(s.root, "nosepos", {0, 160}, {30, 30}, false);
    // The tray along the bottom.
    level->body = Part(s.root, "Body", {-380, -700}, {260, 260});
    level->head = Part(s.root, "Head", {-130, -740}, {180, 180});
    level->arm1 = Part(s.root, "Arm1", {60, -680}, {140, 50});
    level->arm2 = Part(s.root, "Arm2", {60, -780}, {140, 50});
    level->eye1 = Part(s.root, "Eye1", {220, -700}, {40, 40});
    level->eye2 = Part(s.root, "Eye2", {300, -700}, {40, 40});
    level->nose = Part(s.root, "Nose", {420, -700}, {60, 40});
    level->snapSound = Sound("level194_snap", 0.3f);
}

}  // namespace

void RegisterLevel194(SceneRegistry& registry) {
    registry.Register("Level194", BuildLevel194);
    // Each wait stands where a landing reveals new spots: headpos after the body, nosepos after
    // the head. When Eye2 is dragged, the socket taken by Eye1 is already inactive, leaving one
    // eyepos.
    content::RegisterSolution("Level194",
                              "drag Body ballmedpos\nwaitfor headpos\ndrag Head headpos\ndrag Arm1 arm1pos\n"
                              "drag Arm2 arm2pos\nwaitfor nosepos\ndrag Eye1 eyepos\ndrag Eye2 eyepos\n"
                              "drag Nose nosepos\n");
}

}  // namespace stories
