// A lagoon seen from above: the ship at its bottom, a reef closing it off across the middle of
// the screen, the open sea beyond with the way out at the top. Two whirlpools swirl in the lagoon.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildCaptainMary3() {
    LevelScreen s = BeginLevel("mary3_lagoon");
    // The reef: three rocks edge to edge across the whole width.
    for (float x : {-360.0f, 0.0f, 360.0f}) Target(s.root, "wall", {x, 0}, {360, 120});
    Zone(s.root, "goodPlace", {0, 800}, {700, 200});
    Picture(s.root, "OpenSea", {0, 800}, {700, 200}, false);

    GameObject* w1 = Hitbox(Picture(s.root, "Whirlpool1", {-300, -450}, {220, 220}));
    GameObject* w2 = Hitbox(Picture(s.root, "Whirlpool2", {300, -450}, {220, 220}));
    GameObject* shipGo = Picture(s.root, "Ship", {0, -750}, {150, 200});
    Draggable(shipGo);
    GameObject* water = Picture(s.root, "FrontWater", {0, -880}, {1080, 160}, false);

    auto* level = s.level->AddComponent<game::CaptainMary3>();
    level->appearAudio = Sound("mary3_appear", 1.0f);
    level->disappearAudio = Sound("mary3_swirl", 1.5f);
    level->ship = Emitter(shipGo);
    level->whirl1 = Draggable(w1);
    level->whirl2 = Draggable(w2);
    level->frontWater = water;
}

}  // namespace

void RegisterCaptainMary3(SceneRegistry& registry) {
    registry.Register("CaptainMary3", BuildCaptainMary3);
    // The second whirlpool carried over the reef, the ship into the first; once it is back on
    // the water beyond the reef, on to the open sea.
    content::RegisterSolution("CaptainMary3",
                              "drag Whirlpool2 840,1300\n"
                              "drag Ship Whirlpool1\n"
                              "waitfor FrontWater\n"
                              "drag Ship goodPlace\n");
}

}  // namespace stories
