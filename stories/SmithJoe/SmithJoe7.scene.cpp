// A museum hall of statues, all in one pose: right arm straight up, left arm a little raised.
// Smith stands on the empty pedestal among them; in ten seconds the bad guys walk in. Each of his
// arms turns about its shoulder under the finger and locks once it is in the statues' pose.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

game::RotateableItem* Arm(Transform* smith, const char* name, Vector2 shoulder, float pivotX, float reach) {
    GameObject* arm = Picture(smith, name, shoulder, {230, 50});
    arm->rectTransform()->SetPivot({pivotX, 0.5f});
    // The hand, `reach` from the shoulder: where a finger takes the arm to turn it. Children sit
    // from the middle of the arm.
    Group(arm->transform(), std::string(name) + "Hand", {reach - (0.5f - pivotX) * 230.0f, 0}, {60, 60});
    auto* rotate = arm->AddComponent<game::RotateableItem>();
    rotate->Reset();
    return rotate;
}

void BuildSmithJoe7() {
    LevelScreen s = BeginLevel("smithjoe7_museum");
    Transform* root = s.level->transform();
    for (float x : {-390.0f, 390.0f}) {
        Picture(root, "Pedestal", {x, -330}, {240, 100}, false);
        Picture(root, "Statue", {x, -80}, {200, 400}, false);
    }
    Picture(root, "Pedestal", {0, -330}, {240, 100}, false);
    Zone(root, "trig", {0, -330}, {240, 100});
    GameObject* smith = Picture(root, "Smith", {0, -90}, {200, 400}, false);
    GameObject* snapped = Picture(root, "SmithAsStatue", {0, -80}, {200, 400}, false);
    snapped->SetActive(false);
    // Shoulders at the top of his body; the right arm reaches to the right, the left to the left.
    auto* armR = Arm(smith->transform(), "ArmR", {70, 120}, 0.0f, 200.0f);
    auto* armL = Arm(smith->transform(), "ArmL", {-70, 120}, 1.0f, -200.0f);
    // Where the hands go: the right one straight up, the left one turned 35 degrees up.
    Group(root, "ArmRPose", {70, -90 + 120 + 200});
    Group(root, "ArmLPose", {-70 - 164, -90 + 120 + 115});

    auto* level = s.level->AddComponent<game::SmithJoe7>();
    level->armR = armR;
    level->armL = armL;
    level->smith = Emitter(smith);
    level->smithSnapped = snapped;
    const Vector2 from[] = {{700, -150}, {860, -150}};
    const Vector2 to[] = {{180, -150}, {330, -150}};
    for (int i = 0; i < 2; ++i) {
        GameObject* guy = Picture(root, i == 0 ? "BadGuy1" : "BadGuy2", from[i], {170, 340}, false);
        GameObject* spot = Group(root, i == 0 ? "BadGuy1Target" : "BadGuy2Target", to[i]);
        level->badGuys.push_back(guy->rectTransform());
        level->badGuysTargets.push_back(spot->rectTransform());
    }
    level->snapAudio = Sound("smithjoe7_pose", 0.6f);
    level->guysComeAudio = Sound("smithjoe7_steps", 2.0f);
}

}  // namespace

void RegisterSmithJoe7(SceneRegistry& registry) {
    registry.Register("SmithJoe7", BuildSmithJoe7);
    content::RegisterSolution("SmithJoe7", "drag ArmRHand ArmRPose\ndrag ArmLHand ArmLPose\n");
}

}  // namespace stories
