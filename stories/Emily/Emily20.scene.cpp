// Emily's bedroom at night, the lamp dark. Emily stands in the middle with the comb resting on
// her hair; the lamp hangs at the top right. Combed long enough, her hair stands on end and the
// comb crackles: touched to the lamp, it lights the room.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily20.h"
#include "stories/Emily/EmilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily20() {
    LevelScreen s = BeginLevel("emily20_bedroom");
    auto* level = s.level->AddComponent<game::Emily20>();
    GameObject* lit = Picture(s.root, "LitRoom", {0, 0}, {kWidth, kHeight}, false);
    lit->SetActive(false);
    Picture(s.root, "Lamp", {300, 740}, {160, 220}, false);
    Zone(s.root, "lightTrig", {300, 700}, {140, 140});
    Picture(s.root, "Emily", {0, -150}, {380, 700}, false);
    level->emily = game::emily::Face(s.root, {0, 150}, {220, 260});
    GameObject* hair = Picture(s.root, "HairStanding", {0, 340}, {280, 180}, false);
    hair->SetActive(false);
    Zone(s.root, "hairTrig", {0, 300}, {260, 140});
    // The dark over everything but the comb, which the player must still find.
    GameObject* dark = Picture(s.root, "DarkRoom", {0, 0}, {kWidth, kHeight}, false);
    GameObject* comb = Picture(s.root, "Comb", {60, 310}, {160, 60});
    auto* drag = Draggable(comb);
    Emitter(comb);
    game::emily::LoopingSound(s.level, "emily20_comb", 0.5f);

    level->darkness1 = dark;
    level->darkness2 = lit;
    level->hair = hair;
    level->canvas = s.canvas->rectTransform();
    level->comb = drag;
}

}  // namespace

void RegisterEmily20(SceneRegistry& registry) {
    registry.Register("Emily20", BuildEmily20);
    // Brisk strokes across the hair until it stands up, then the comb to the lamp.
    content::RegisterSolution("Emily20",
                              "drag Comb 440,1260 0.4\n"
                              "drag Comb 640,1260 0.4\n"
                              "drag Comb 440,1260 0.4\n"
                              "drag Comb 640,1260 0.4\n"
                              "drag Comb 440,1260 0.4\n"
                              "drag Comb 640,1260 0.4\n"
                              "drag Comb 440,1260 0.4\n"
                              "drag Comb 640,1260 0.4\n"
                              "waitfor HairStanding\n"
                              "drag Comb lightTrig\n");
}

}  // namespace stories
