// A cave passage: a boulder rolls in from the right along the floor at Arya and Ned on the left.
// A door hangs open above its way; its handle sits in a dark corner on the left wall, and a torch
// burns on the right wall.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_BallActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_DoorActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_HandleActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_TorchActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildQuestForZorbelDragon12() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 12, "quest12_passage", {"StopTheBall"});
    Transform* root = a.root;
    Picture(root, "Floor", {0, -700}, {1080, 260}, false);

    GameObject* aryaObject = Picture(root, "Arya", {-400, -420}, {160, 340}, false);
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon12_AryaActor>();
    arya->hitThrowPointRef = Point(root, "AryaThrowRef", {-470, -120}, 70);
    GameObject* nedObject = Picture(root, "Ned", {-220, -430}, {160, 320}, false);
    auto* ned = nedObject->AddComponent<game::QuestForZorbelDragon12_NedActor>();
    ned->hitThrowPointRef = Point(root, "NedThrowRef", {-300, -60}, -60);

    // The door hangs open over the floor; shut, it stands across the ball's way.
    GameObject* doorObject = Picture(root, "Door", {0, -120}, {60, 320}, false);
    auto* door = doorObject->AddComponent<game::QuestForZorbelDragon12_DoorActor>();
    door->levelActor = a.level;
    door->doorCloseRef = Point(root, "DoorCloseRef", {0, -450});
    door->doorCloseSound = Source(a, "quest12_door_close");

    // The dark corner with the handle in it, and above it the layer for what is lit.
    GameObject* darknessLayer = Group(root, "DarknessLayer", {-300, 350}, {420, 420});
    GameObject* handleObject = Picture(darknessLayer->transform(), "Handle", {}, {130, 130});
    Picture(darknessLayer->transform(), "Darkness", {}, {420, 420}, false);
    Transform* lit = Group(root, "LitLayer", {-300, 350}, {420, 420})->transform();
    Touchable(handleObject, Kind::Touch, false);
    auto* handle = handleObject->AddComponent<game::QuestForZorbelDragon12_HandleActor>();
    handle->levelActor = a.level;
    handle->doorActor = door;
    handle->handleUnlighted = Picture(handleObject->transform(), "HandleDark", {}, {130, 130}, false);
    handle->handleLightedOff = Hidden(Picture(handleObject->transform(), "HandleLit", {}, {130, 130}, false));
    handle->handleLightedOn = Hidden(Picture(handleObject->transform(), "HandlePulled", {0, -30}, {130, 130}, false));
    handle->lightBG = Hidden(Picture(lit, "HandleGlow", {}, {360, 360}, false));
    handle->withoutDarknessParent = lit;
    handle->lightUpSound = Source(a, "quest12_light_up");

    GameObject* torchLight = Picture(root, "TorchLight", {380, 300}, {320, 320}, false);
    GameObject* torchObject = Picture(root, "Torch", {380, 280}, {80, 160});
    auto* torchTouch = Touchable(torchObject, Kind::DragAndDrop);
    torchTouch->targetObject = handleObject;
    torchTouch->targetPointAcceptableDistance = 150.0f;
    torchTouch->getBackToStartPoint = true;
    auto* torch = torchObject->AddComponent<game::QuestForZorbelDragon12_TorchActor>();
    torch->handleRef = Point(root, "TorchHandleRef", {-170, 420});
    torch->lightForDarkness = torchLight;
    torch->handleActor = handle;

    GameObject* ballObject = Picture(root, "Ball", {470, -500}, {140, 140}, false);
    auto* ball = ballObject->AddComponent<game::QuestForZorbelDragon12_BallActor>();
    ball->levelActor = a.level;
    ball->targetPoint = Point(root, "BallTargetPoint", {-700, -500});
    ball->ballReflectedPoint = Point(root, "BallReflectedPoint", {230, -470});
    ball->ballLastPoint = Point(root, "BallLastPoint", {300, -520});
    ball->aryaRect = aryaObject->rectTransform();
    ball->nedRect = nedObject->rectTransform();
    ball->doorRect = doorObject->rectTransform();
    ball->ballRect = ballObject->rectTransform();
    ball->aryaActor = arya;
    ball->nedActor = ned;
    ball->travelDuration = 14.0f;
    ball->ballRollSound = Source(a, "quest12_ball_roll", 14.0f);
    ball->hitHumanSound = Source(a, "quest12_hit_human");
}

}  // namespace

void RegisterQuestForZorbelDragon12(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon12", BuildQuestForZorbelDragon12);
    // The torch is held above the finger, so the handle stays free to pull at once.
    content::RegisterSolution("QuestForZorbelDragon12", "drag Torch Handle\ntap Handle\n");
}

}  // namespace stories
