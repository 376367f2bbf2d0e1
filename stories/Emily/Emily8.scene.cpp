// The workshop. An old table stands across the middle with a bee nest under it; a bee bobs about
// beside it. The saw lies on the floor; each stroke takes it from one edge of the table to the
// other.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily8() {
    LevelScreen s = BeginLevel("emily8_workshop");
    auto* level = s.level->AddComponent<game::Emily8>();
    GameObject* face = Picture(s.root, "EmilyFace", {-320, 650}, {220, 260}, false);
    auto tables = Looks(s.root, {"Table", "TableBroken"}, {0, 0}, {700, 360});
    Zone(s.root, "tableTrigLeft", {-230, 100}, {120, 200});
    Zone(s.root, "tableTrigRight", {230, 100}, {120, 200});
    GameObject* bee = Picture(s.root, "Bee", {300, 450}, {90, 80}, false);
    GameObject* saw = Picture(s.root, "Saw", {0, -600}, {180, 80});
    Draggable(saw);

    level->beeAudio = Sound("emily8_bee", 1.0f);
    level->sawAudio = Sound("emily8_saw", 0.6f);
    level->breakAudio = Sound("emily8_break", 0.8f);
    level->emilyFace = face->GetComponent<Image>();
    level->emilySadSprite = Sprite::Named("emily_sad", 220, 260);
    level->saw = Emitter(saw);
    level->table = tables[0];
    level->tableBroken = tables[1];
    level->bee = bee->rectTransform();
}

}  // namespace

void RegisterEmily8(SceneRegistry& registry) {
    registry.Register("Emily8", BuildEmily8);
    content::RegisterSolution("Emily8",
                              "drag Saw tableTrigLeft\n"
                              "drag Saw tableTrigRight\n"
                              "drag Saw tableTrigLeft\n"
                              "drag Saw tableTrigRight\n"
                              "drag Saw tableTrigLeft\n");
}

}  // namespace stories
