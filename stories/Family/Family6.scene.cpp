// The garden: mum stands at the top left and dad at the top right, their arms at their sides; the
// baby floats in from above under a red balloon; the comb lies on the grass; dad's two arm buttons
// sit at the bottom corners.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family6.h"
#include "stories/Family/FamilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// An arm hanging from a shoulder point, turning about it.
Transform* Arm(Transform* body, const char* name, Vector2 shoulder) {
    GameObject* arm = Picture(body, name, shoulder, {50, 220}, false);
    arm->rectTransform()->SetPivot({0.5f, 1.0f});
    return arm->transform();
}

// Where an arm is, for a glance: a swish beside it while swung out, a rest mark while it hangs.
void ArmCues(Transform* root, Transform* arm, const char* swung, const char* hangs, Vector2 at) {
    for (bool raised : {true, false}) {
        GameObject* cue = raised ? Picture(root, swung, at, {90, 90}, false) : Group(root, hangs, at, {10, 10});
        cue->SetActive(!raised);
        auto* watch = root->gameObject()->AddComponent<game::family::SwingCue>();
        watch->arm = arm;
        watch->raised = raised;
        watch->cue = cue;
    }
}

void BuildFamily6() {
    LevelScreen s = BeginLevel("family6_garden");
    auto* level = s.level->AddComponent<game::Family6>();

    GameObject* mom = Picture(s.root, "Mom", {-280, 560}, {240, 560}, false);
    auto momFaces = Looks(mom->transform(), {"MomSad", "MomHappy"}, {0, 200}, {140, 140});
    Transform* momArmL = Arm(mom->transform(), "MomArmLeft", {-110, 120});
    Transform* momArmR = Arm(mom->transform(), "MomArmRight", {110, 120});
    GameObject* dad = Picture(s.root, "Dad", {280, 560}, {240, 560}, false);
    Transform* armL = Arm(dad->transform(), "DadArmLeft", {-110, 120});
    Transform* armR = Arm(dad->transform(), "DadArmRight", {110, 120});
    ArmCues(s.root, momArmR, "MomSwishRight", "MomRightDown", {-80, 700});
    ArmCues(s.root, momArmL, "MomSwishLeft", "MomLeftDown", {-480, 700});

    GameObject* start = Group(s.root, "BabyStart", {0, 1300}, {200, 200});
    GameObject* baby = Picture(s.root, "FloatingBaby", {0, -120}, {200, 220}, false);
    GameObject* balloon = Target(baby->transform(), "balon", {0, 270}, {200, 240});
    balloon->rectTransform()->SetPivot({0.5f, 0.0f});
    Picture(balloon->transform(), "BalloonString", {0, -60}, {10, 140}, false);
    GameObject* boom = game::family::Hidden(Picture(s.root, "Boom", {0, 200}, {300, 300}, false));

    GameObject* comb = Picture(s.root, "Comb", {-330, -520}, {220, 70});
    Draggable(comb);
    GameObject* left = Picture(s.root, "LeftArmButton", {-300, -690}, {320, 220});
    GameObject* right = Picture(s.root, "RightArmButton", {300, -690}, {320, 220});

    level->bebeStartPos = start->rectTransform();
    level->bebe = baby->rectTransform();
    level->boomAudio = Sound("family6_pop", 0.6f);
    level->swishAudio = Sound("family6_swish", 0.4f);
    level->balon = balloon->transform();
    level->comb = Emitter(comb);
    level->boom = boom->transform();
    level->btnL = left->AddComponent<game::ButtonExtended>();
    level->btnR = right->AddComponent<game::ButtonExtended>();
    level->armL = armL;
    level->armR = armR;
    level->momArmL = momArmL;
    level->momArmR = momArmR;
    level->faceSad = momFaces[0];
    level->faceHappy = momFaces[1];
}

}  // namespace

void RegisterFamily6(SceneRegistry& registry) {
    registry.Register("Family6", BuildFamily6);
    // The balloon popped, then each of mum's swings copied while she
    // makes it.
    content::RegisterSolution("Family6",
                              "drag Comb balon\n"
                              "waitfor MomSwishRight\n"
                              "tap RightArmButton\n"
                              "waitfor MomSwishLeft\n"
                              "tap LeftArmButton\n"
                              "waitfor MomSwishRight\n"
                              "tap RightArmButton\n"
                              "waitfor MomRightDown\n"
                              "waitfor MomSwishRight\n"
                              "tap RightArmButton\n"
                              "waitfor MomSwishLeft\n"
                              "tap LeftArmButton\n");
}

}  // namespace stories
