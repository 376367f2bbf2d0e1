// The gym at night. The girl stands in the middle with her arms out, two dumbbells lie on the
// floor and a small moon hangs in the window at the top right: pinched big, it gives her the
// strength to lift.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// An arm turning about its shoulder, with the hand zone at its end and the dumbbell it will hold.
GameObject* Fitness11Arm(Transform* body, const char* name, Vector2 shoulder, const char* hand, GameObject*& held) {
    GameObject* arm = Picture(body, name, shoulder, {240, 60}, false);
    arm->rectTransform()->SetPivot({1.0f, 0.5f});  // the shoulder; the arm reaches out to the left
    Zone(arm->transform(), hand, {-100, 0}, {110, 110});
    held = Picture(arm->transform(), std::string(name) + "Dumbbell", {-100, 0}, {150, 70}, false);
    held->SetActive(false);
    return arm;
}

void BuildFitness11() {
    LevelScreen s = BeginLevel("fitness11_gym_night");
    Picture(s.root, "Window", {280, 620}, {420, 420}, false);
    GameObject* moon = Picture(s.root, "moon", {280, 620}, {130, 130});
    auto* pinch = moon->AddComponent<game::PinchableItem>();
    pinch->scaleMin = 0.8f;
    pinch->scaleMax = 3.0f;

    GameObject* girl = Picture(s.root, "Girl", {0, -200}, {260, 700}, false);
    GameObject* face = Picture(girl->transform(), "Face", {0, 270}, {150, 150}, false);
    GameObject* red = Picture(face->transform(), "FaceRed", {0, 0}, {150, 150}, false);
    red->SetActive(false);
    GameObject* heldR = nullptr;
    GameObject* heldL = nullptr;
    GameObject* armR = Fitness11Arm(girl->transform(), "ArmR", {-100, 150}, "trig1", heldR);
    // The left arm is the right one mirrored: it reaches out to the right.
    GameObject* armL = Fitness11Arm(girl->transform(), "ArmL", {100, 150}, "trig2", heldL);
    armL->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});

    auto* level = s.level->AddComponent<game::Fitness11>();
    for (Vector2 at : {Vector2(-300, -740), Vector2(300, -740)}) {
        GameObject* dumbbell = Picture(s.root, at.x < 0 ? "Dumbbell1" : "Dumbbell2", at, {180, 90});
        Draggable(dumbbell);
        level->dumbles.push_back(Emitter(dumbbell));
    }
    level->swishAudio = Sound("fitness11_swish", 0.4f);
    level->breatheAudio = Sound("fitness11_breathe", 1.5f);
    level->armL = armL->rectTransform();
    level->armR = armR->rectTransform();
    level->faceRed = red;
    level->dumblesPlaced = {heldR, heldL};
    level->moon = moon->transform();
}

}  // namespace

void RegisterFitness11(SceneRegistry& registry) {
    registry.Register("Fitness11", BuildFitness11);
    // A full moon first, then a dumbbell in each hand: she lifts each as it arrives.
    content::RegisterSolution("Fitness11",
                              "pinch moon 80 320\n"
                              "drag Dumbbell1 trig1\n"
                              "drag Dumbbell2 trig2\n");
}

}  // namespace stories
