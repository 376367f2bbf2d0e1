// The meadow. A patch of dug earth lies in the middle; the hungry sheep grazes at the top left,
// the seed bag lies at the bottom left and the watering can at the bottom right. Emily watches
// from the top right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily18.h"
#include "stories/Emily/EmilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily18() {
    LevelScreen s = BeginLevel("emily18_meadow");
    auto* level = s.level->AddComponent<game::Emily18>();
    level->emily = game::emily::Face(s.root, {330, 680}, {220, 260});
    Picture(s.root, "Patch", {0, -200}, {320, 160}, false);
    Zone(s.root, "plantTrig", {0, -200}, {200, 120});
    GameObject* plant = Picture(s.root, "Plant", {0, -120}, {200, 260}, false);
    plant->SetActive(false);
    GameObject* onPlant = Picture(s.root, "SheepOnPlant", {0, -100}, {320, 280}, false);
    onPlant->SetActive(false);
    GameObject* pouring = Picture(s.root, "CanPouring", {170, 20}, {260, 200}, false);
    GameObject* fx = Picture(pouring->transform(), "PouringWater", {-110, -110}, {100, 160}, false);
    pouring->SetActive(false);
    Picture(s.root, "SeedBag", {-340, -700}, {200, 220}, false);
    GameObject* seed = Picture(s.root, "Seed", {-340, -650}, {90, 90});
    Draggable(seed);
    GameObject* can = Picture(s.root, "WateringCan", {330, -680}, {260, 200});
    Draggable(can);
    GameObject* sheep = Picture(s.root, "Sheep", {-260, 330}, {300, 240});
    Draggable(sheep);

    level->sulamaAudio = Sound("emily18_watering", 1.5f);
    level->digAudio = Sound("emily18_dig", 0.4f);
    level->kurekAudio = Sound("emily18_plant", 0.5f);
    level->flowerAudio = Sound("emily18_grow", 1.0f);
    level->sheep = Emitter(sheep);
    level->seed = Emitter(seed);
    level->water = Emitter(can);
    level->waterActive = pouring;
    level->waterFX = fx->transform();
    level->plant = plant;
    level->sheepOnPlant = onPlant;
}

}  // namespace

void RegisterEmily18(SceneRegistry& registry) {
    registry.Register("Emily18", BuildEmily18);
    // The sheep onto the patch to wait, the seed in, then the water.
    content::RegisterSolution("Emily18",
                              "drag Sheep plantTrig\n"
                              "drag Seed plantTrig\n"
                              "drag WateringCan plantTrig\n");
}

}  // namespace stories
