// A woman in tears at a café table; a packet of tissues lies at the bottom of the screen.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level257.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel257() {
    LevelScreen s = BeginLevel("level257_cafe");
    auto* level = s.level->AddComponent<game::Level257>();
    level->woman = Picture(s.root, "Woman", {0, 250}, {600, 900}, false)->GetComponent<Image>();
    level->womanHappy = Sprite::Named("WomanHappy", 600, 900);
    // Centred 200 units above the woman's own centre, so it spans heights 390 to 510 within her
    // picture.
    Zone(s.root, "Tears", {0, 450}, {260, 120});
    // Hitbox, draggable item and emitter all go on this one object, because Level257::Start
    // fetches the DraggableItem from the object that carries the emitter.
    GameObject* tissue = Hitbox(Picture(s.root, "Tissue", {300, -700}, {200, 160}));
    Draggable(tissue);
    level->tissue = Emitter(tissue);
    level->mendilSound = Sound("level257_tissue", 0.4f);
    level->cleanSound = Sound("level257_wipe", 0.6f);
    level->smileSound = Sound("level257_smile", 0.8f);
}

}  // namespace

void RegisterLevel257(SceneRegistry& registry) {
    registry.Register("Level257", BuildLevel257);
    // One drag is enough, as the first contact wins. The name must match the one registered for
    // the scene.
    content::RegisterSolution("Level257", "drag Tissue Tears\n");
}

}  // namespace stories
