// Cindy's hallway: the front door at the left, Cindy in her sports kit at the right, the door
// bell high on the wall and a walking stick standing upright on the floor in front of her.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness3() {
    LevelScreen s = BeginLevel("fitness3_hallway");
    GameObject* door1 = Picture(s.root, "DoorShut", {-360, 100}, {260, 560}, false);
    GameObject* door2 = Hitbox(Picture(s.root, "door2", {-360, 100}, {260, 560}, false));
    door2->SetActive(false);
    GameObject* snapped = Picture(s.root, "StickInDoor", {-360, 60}, {300, 50}, false);
    snapped->SetActive(false);
    GameObject* out = Group(s.root, "CindyOut", {-360, -100});
    GameObject* back = Group(s.root, "CindyBack", {200, -150});
    GameObject* cindy = Picture(s.root, "Cindy", {250, -150}, {200, 420}, false);
    auto faces = Looks(cindy->transform(), {"CindyFace", "CindyFaceAngry"}, {0, 150}, {110, 110});

    GameObject* bell = Picture(s.root, "Bell", {380, 600}, {140, 140});
    auto* bellButton = bell->AddComponent<game::ButtonExtended>();
    bellButton->interactable = false;

    // The stick stands on its tip: it turns about the floor.
    GameObject* stick = Picture(s.root, "Stick", {-50, -700}, {40, 360});
    stick->rectTransform()->SetPivot({0.5f, 0.0f});
    auto* turn = stick->AddComponent<game::RotateableItem>();
    turn->Reset();
    turn->clampAngle = true;
    turn->angleMin = -90.0f;
    turn->angleMax = 0.0f;
    Draggable(stick)->SetEnabled(false);
    Emitter(stick);

    GameObject* hand1 = Picture(s.root, "Hand1", {60, -420}, {120, 120}, false);
    GameObject* hand2 = Picture(s.root, "Hand2", {380, 480}, {120, 120}, false);
    GameObject* hand3 = Picture(s.root, "Hand3", {-200, -300}, {120, 120}, false);
    for (GameObject* hand : {hand1, hand2, hand3}) hand->SetActive(false);

    auto* level = s.level->AddComponent<game::Fitness3>();
    level->open2Audio = Sound("fitness3_open2", 0.5f);
    level->openAudio = Sound("fitness3_open", 0.5f);
    level->bellAudio = Sound("fitness3_bell", 0.8f);
    level->btn = bellButton;
    level->baston = turn;
    level->bastonSnapped = snapped;
    level->cindy = cindy->rectTransform();
    level->target1 = out->rectTransform();
    level->target2 = back->rectTransform();
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->door1 = door1;
    level->door2 = door2;
    level->hand1 = hand1;
    level->hand2 = hand2;
    level->hand3 = hand3;
}

}  // namespace

void RegisterFitness3(SceneRegistry& registry) {
    registry.Register("Fitness3", BuildFitness3);
    // The stick turned down to the right about its foot, the bell, the stick into the open door.
    content::RegisterSolution("Fitness3",
                              "drag 490,560 790,260\n"
                              "tap Bell\n"
                              "waitfor door2\n"
                              "drag Stick door2\n");
}

}  // namespace stories
