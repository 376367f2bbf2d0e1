// Bubba at the kitchen table with the package he was brought; a key lies beside it. Cut open, the
// package shows a map with a row of dial-like parts to be turned into place.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba2_KeyActor.h"
#include "stories/AgentBubba/AgentBubba2_PackageActor.h"
#include "stories/AgentBubba/AgentBubba2_PuzzleSolveActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The parts' places on the map and the angles they must point at (part 0 is the solved start).
constexpr float kAb2PartsY = 330.0f;
constexpr float kAb2PartX[] = {-330.0f, -110.0f, 110.0f, 330.0f};
constexpr float kAb2PartAngle[] = {90.0f, 0.0f, 180.0f, 315.0f};

void BuildAgentBubba2() {
    ActorScreen a = BeginActorLevel(2, "agentbubba2_kitchen", {"openThePackage"});
    Transform* root = a.root;
    Picture(root, "Bubba", {-250, -520}, {420, 640}, false);
    Picture(root, "Table", {0, -420}, {1000, 260}, false);

    GameObject* package = Picture(root, "Package", {80, -200}, {520, 300}, false);
    GameObject* bagClose = Picture(root, "BagClosed", {80, -200}, {520, 300}, false);
    GameObject* bagOpen = Picture(root, "BagOpen", {80, -200}, {520, 340}, false);
    bagClose->SetActive(false);
    bagOpen->SetActive(false);
    GameObject* line = Picture(root, "TapeCut", {-160, -200}, {480, 12}, false);
    line->rectTransform()->SetPivot({0.0f, 0.5f});
    line->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
    Transform* lineRef = Point(root, "TapeCutRef", {-160, -200});

    auto* pack = Group(root, "PackageActor")->AddComponent<game::AgentBubba2_PackageActor>();
    pack->levelActor = a.level;
    pack->package = package;
    pack->bagClose = bagClose;
    pack->bagOpen = bagOpen;
    pack->green = Color(0.2f, 0.85f, 0.3f);
    pack->red = Color(0.9f, 0.2f, 0.2f);
    pack->defaultColor = Color(1.0f, 1.0f, 1.0f);
    pack->bubbaSurprised = Source(a, "agentbubba2_bubba_surprised");
    pack->openPackage = Source(a, "agentbubba2_open_package");

    GameObject* map = Picture(root, "Map", {0, kAb2PartsY}, {1000, 420}, false);
    map->SetActive(false);
    pack->map = map;
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i);
        GameObject* bg = Picture(map->transform(), "PuzzlePartBG" + n, {kAb2PartX[i], 0}, {200, 200}, false);
        if (i == 0) bg->GetComponent<Image>()->SetColor(pack->green);
        GameObject* part = Picture(map->transform(), "PuzzlePart" + n, {kAb2PartX[i], 0}, {180, 40}, false);
        part->transform()->SetLocalEulerAngles({0, 0, i == 0 ? kAb2PartAngle[0] : 90.0f + 60.0f * i});
        pack->puzzlePartImageBGs.emplace_back(bg->GetComponent<Image>());
        pack->puzzleParts.emplace_back(part->transform());
        pack->puzzlePartRefs.emplace_back(Point(map->transform(), "PuzzlePartRef" + n, {kAb2PartX[i], 0}, kAb2PartAngle[i]));
    }
    // The handle turns the current part; it goes back to the part's centre when let go.
    GameObject* handle = Picture(map->transform(), "PuzzleHandle", {kAb2PartX[0], 0}, {120, 120});
    auto* handleObject = Touchable(handle, Kind::DragAndDrop, false);
    handleObject->getBackToStartPoint = true;
    auto* solver = handle->AddComponent<game::AgentBubba2_PuzzleSolveActor>();
    solver->packageActor = pack;
    solver->greenSound = Source(a, "agentbubba2_green");
    pack->puzzleSolver = solver;

    GameObject* key = Picture(root, "Key", {300, -620}, {200, 90});
    Picture(key->transform(), "KeyShine", {}, {220, 110}, false);
    Touchable(key, Kind::Touch);
    auto* keyActor = key->AddComponent<game::AgentBubba2_KeyActor>();
    keyActor->keyStartRef = Point(root, "KeyStartRef", {-160, -180}, -30);
    keyActor->keyEndRef = Point(root, "KeyEndRef", {320, -180});
    keyActor->keyLine = line->transform();
    keyActor->keyLineRef = lineRef;
    keyActor->packageActor = pack;
    keyActor->keyTravelDuration = 1.0f;
    keyActor->tearingBox = Source(a, "agentbubba2_tearing_box");
}

// Where the finger ends so that the handle (carried a little above the finger) points the part
// at its angle.
std::string Ab2TurnTo(int part) {
    constexpr float kArm = 200.0f, kCarry = 96.0f;
    float rad = kAb2PartAngle[part] * 3.14159265f / 180.0f;
    return ScreenPoint({kAb2PartX[part] + kArm * std::cos(rad), kAb2PartsY + kArm * std::sin(rad) - kCarry});
}

}  // namespace

void RegisterAgentBubba2(SceneRegistry& registry) {
    registry.Register("AgentBubba2", BuildAgentBubba2);
    content::RegisterSolution("AgentBubba2", "tap Key\nwaitfor Map\ndrag PuzzleHandle " + Ab2TurnTo(1) +
                                                 "\ndrag PuzzleHandle " + Ab2TurnTo(2) + "\ndrag PuzzleHandle " +
                                                 Ab2TurnTo(3) + "\n");
}

}  // namespace stories
