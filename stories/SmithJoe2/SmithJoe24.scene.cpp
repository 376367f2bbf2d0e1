// Two houses across a lane. Smith walks along the left roof towards its edge; rolled-up awnings
// hang under the edge and on the house across. Opened, they bounce him from one to the other and
// down to the lane, where the hay bale has to be ready; a car is parked below the roof.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe24.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

game::ButtonExtended* Awning(Transform* root, const std::string& name, Vector2 at, GameObject*& open) {
    GameObject* rolled = Picture(root, name, at, {200, 70});
    open = Picture(root, name + "Open", at + Vector2{20, -20}, {240, 90}, false);
    open->SetActive(false);
    return rolled->AddComponent<game::ButtonExtended>();
}

void BuildSmithJoe24() {
    LevelScreen s = BeginLevel("smithjoe24_lane");
    Transform* root = s.level->transform();
    Picture(root, "LeftHouse", {-370, 150}, {340, 1000}, false);
    Picture(root, "RightHouse", {400, -100}, {280, 600}, false);
    Picture(root, "Car", {-150, -520}, {360, 180}, false);
    GameObject* edge = Group(root, "RoofEdge", {-160, 760});
    GameObject* across = Group(root, "AcrossTheLane", {250, 230});
    GameObject* upperOpen = nullptr;
    GameObject* lowerOpen = nullptr;
    game::ButtonExtended* upper = Awning(root, "UpperAwning", {-150, 640}, upperOpen);
    game::ButtonExtended* lower = Awning(root, "LowerAwning", {250, 150}, lowerOpen);
    GameObject* smith = Picture(root, "Smith", {-480, 760}, {120, 220}, false);

    Zone(root, "HaySpot", {-60, -660}, {120, 80});
    GameObject* placed = Picture(root, "HayInPlace", {-60, -660}, {240, 130}, false);
    placed->SetActive(false);
    GameObject* hay = Picture(root, "Hay", {380, -720}, {240, 130});
    Emitter(hay);
    Draggable(hay);

    auto* level = s.level->AddComponent<game::SmithJoe24>();
    level->smith = smith->rectTransform();
    level->smithTargets = {edge->rectTransform(), across->rectTransform()};
    level->tentR = upper;
    level->tentR2 = upperOpen;
    level->tentL = lower;
    level->tentL2 = lowerOpen;
    level->smithSpeed = 250.0f;
    level->carY = -430.0f;
    level->floorY = -760.0f;
    level->hay = hay->GetComponent<game::TriggerEmitter>();
    level->haySnapped = placed;
    level->startAudio = Sound("smithjoe24_whistle", 1.0f);
    level->openGuneslikAudio = Sound("smithjoe24_awning_open", 0.5f);
    level->touchGuneslikAudio = Sound("smithjoe24_boing", 0.5f);
    level->dieAudio = Sound("smithjoe24_crash", 1.0f);
}

}  // namespace

void RegisterSmithJoe24(SceneRegistry& registry) {
    registry.Register("SmithJoe24", BuildSmithJoe24);
    content::RegisterSolution("SmithJoe24", "tap UpperAwning\ntap LowerAwning\ndrag Hay HaySpot\n");
}

}  // namespace stories
