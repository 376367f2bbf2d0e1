// Marie's bedroom at night: the window at the top, a candle burning on the table at the left,
// Marie on her bed at the right, an old chest on the floor and its key on the rug.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie14() {
    LevelScreen s = BeginLevel("eddie14_bedroom");
    GameObject* window = Picture(s.root, "Window", {0, 560}, {360, 420}, false);
    Picture(s.root, "Table", {-300, -420}, {280, 200}, false);
    // The order of the names matters: OnWindow hides index 0, Marie, and shows index 1,
    // MarieScared.
    auto maries = Looks(s.root, {"Marie", "MarieScared"}, {300, -250}, {240, 380});
    GameObject* chest = Picture(s.root, "Chest", {-250, -700}, {300, 200}, false);
    GameObject* open = Picture(s.root, "ChestOpen", {-250, -680}, {300, 240}, false);
    // As a child of the open chest the ghost is hidden with it and appears when OnChest shows the
    // chest. Its picture has to be its first child, the one OnChest takes for the bob.
    GameObject* ghost = Group(open->transform(), "Ghost", {0, 200}, {200, 260});
    Picture(ghost->transform(), "GhostPicture", {}, {200, 260}, false);
    open->SetActive(false);
    // Made after the room and before the candle and the key: later pictures lie on top, so the
    // dark covers Marie and the chests while the key stays bright above it.
    GameObject* dark = Picture(s.root, "Overlay", {}, {kWidth, kHeight}, false);
    dark->GetComponent<Image>()->SetColor(Color(0.0f, 0.0f, 0.1f, 0.6f));
    dark->SetActive(false);
    // OnWindow and OnChest know the candle and the key by these exact object names; a renamed one
    // would be ignored.
    GameObject* candle = Hitbox(Picture(s.root, "candle", {-300, -250}, {80, 160}));
    Draggable(candle);
    GameObject* key = Hitbox(Picture(s.root, "key", {350, -720}, {140, 70}));

    auto* level = s.level->AddComponent<game::Eddie14>();
    level->disappear = Sound("eddie14_candle_out", 0.6f);
    level->pickup = Sound("eddie14_pickup", 0.3f);
    level->acilma = Sound("eddie14_chest_open", 0.9f);
    level->hayalet = Sound("eddie14_ghost", 2.0f);
    level->window = Emitter(window);
    level->overlay = dark;
    level->maries = maries;
    level->chest = Emitter(chest);
    level->chestOpen = open;
    level->ghost = ghost;
    level->key = Draggable(key);
}

}  // namespace

void RegisterEddie14(SceneRegistry& registry) {
    registry.Register("Eddie14", BuildEddie14);
    // The wait comes before the key because OnChest turns it away until the overlay is shown.
    content::RegisterSolution("Eddie14",
                              "drag candle Window\n"
                              "waitfor Overlay\n"
                              "drag key Chest\n");
}

}  // namespace stories
