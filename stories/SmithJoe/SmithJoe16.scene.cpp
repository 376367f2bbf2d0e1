// The castle yard at night. Two vampires guard the door at the top of the yard, inside the ring of
// torchlight round it; Joe and Smith hide behind crates at the bottom. Joe stepping into the
// light sets the vampires after him, and Smith may then leave his crate; the lamp over the door
// turns green once both vampires have left the light.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe16.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe16() {
    LevelScreen s = BeginLevel("smithjoe16_castle_yard");
    Transform* root = s.level->transform();
    Picture(root, "Torchlight", {0, 450}, {700, 500}, false);
    Zone(root, "vampireAreaTrig", {0, 450}, {700, 500});
    Picture(root, "CastleDoor", {0, 680}, {220, 260}, false);
    Zone(root, "doorTrig", {0, 640}, {200, 160});
    GameObject* inside = Group(root, "BeyondTheDoor", {0, 760});
    GameObject* lamp = Picture(root, "DoorLampGreen", {0, 850}, {60, 60}, false);
    lamp->SetActive(false);
    // Where Joe steps into the light and where he then runs.
    Group(root, "LightEdge", {-300, 110});
    Picture(root, "Crate", {-350, -700}, {220, 180}, false);
    Picture(root, "Crate", {350, -700}, {220, 180}, false);

    GameObject* vamp1 = Picture(root, "vamp1", {-150, 450}, {150, 280}, false);
    GameObject* vamp2 = Picture(root, "vamp2", {150, 450}, {150, 280}, false);
    GameObject* joe = Picture(root, "Joe", {-350, -600}, {150, 250});
    GameObject* smith = Picture(root, "Smith", {350, -600}, {150, 260});
    Draggable(joe);
    Draggable(smith)->SetEnabled(false);

    auto* level = s.level->AddComponent<game::SmithJoe16>();
    level->joe = Emitter(joe);
    level->smith = Emitter(smith);
    level->vamp1 = Emitter(vamp1);
    level->vamp2 = Emitter(vamp2);
    level->smithTarget = inside;
    auto* light = s.level->AddComponent<game::smithjoe::ShownWhile>();
    light->mark = lamp;
    light->condition = [level] { return level->isVampFar(); };
}

}  // namespace

void RegisterSmithJoe16(SceneRegistry& registry) {
    registry.Register("SmithJoe16", BuildSmithJoe16);
    // Into the light and straight back to the far corner, the vampires behind him; Smith goes once
    // the lamp is green.
    content::RegisterSolution("SmithJoe16",
                              "drag Joe LightEdge\ndrag Joe 60,60\nwaitfor DoorLampGreen\ndrag Smith doorTrig\n");
}

}  // namespace stories
