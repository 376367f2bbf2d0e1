// A street at night. Smith waits on the pavement behind a mailbox, which hides his arm; up at
// the kerb he can raise it high to hail the taxi waiting down the road.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel3() {
    LevelScreen s = BeginLevel("bigzorbel3_street");
    Picture(s.root, "Kerb", {0, -440}, {1080, 40}, false);
    GameObject* taxi = Picture(s.root, "Taxi", {-900, -250}, {420, 220}, false);
    GameObject* taxiStop = Group(s.root, "TaxiLastPos", {-200, -250});
    GameObject* ref = Group(s.root, "refPos", {0, -150});

    GameObject* smith = Picture(s.root, "Smith", {250, -520}, {260, 560});
    auto* drag = Draggable(smith);
    drag->dragType = game::DraggableItem::DragType::Vertical;
    // The arm hangs from the shoulder: it turns about its top.
    GameObject* arm = Picture(smith->transform(), "SmithArm", {-120, 130}, {60, 240});
    arm->rectTransform()->SetPivot({0.5f, 1.0f});
    arm->AddComponent<game::ButtonExtended>();
    auto* turn = arm->AddComponent<game::RotateableItem>();
    turn->clampAngle = true;
    turn->angleMin = -150.0f;
    turn->angleMax = 10.0f;
    Picture(s.root, "Mailbox", {100, -560}, {200, 420});

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel3>();
    level->smith = drag;
    level->refPos = ref->transform();
    level->smithRaycastImage = smith->GetComponent<Image>();
    level->arm = turn;
    level->taxi = taxi->transform();
    level->taxiLastPos = taxiStop->transform();
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->smithEgilirken = Sound("bigzorbel_smith_bend", 0.5f);
    level->gelenAraba = Sound("bigzorbel_car_arrives", 1.0f);
    level->carHonk = Sound("bigzorbel_car_honk", 0.6f);
}

}  // namespace

void RegisterSmithJoeBigzorbel3(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel3", BuildSmithJoeBigzorbel3);
    // Up to the kerb; then the hand goes round the shoulder's left, up above the head.
    content::RegisterSolution("SmithJoeBigzorbel3", "drag Smith 790,1060\ndrag SmithArm 570,1060 0.6\n");
}

}  // namespace stories
