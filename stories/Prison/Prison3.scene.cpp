// The prison's basketball court: the hoop high up in the middle, two inmates watching from the
// side, Andy below the hoop and the ball on the floor at his right. Given the ball he jumps on
// and on; a tap on him throws it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison3() {
    LevelScreen s = BeginLevel("prison3_court");
    Picture(s.root, "Hoop", {0, 640}, {300, 260}, false);
    GameObject* target = Group(s.root, "BallTarget", {0, 600});
    GameObject* miss = Group(s.root, "BallTargetWrong", {-380, 260});
    std::vector<Ref<GameObject>> guys = Looks(s.root, {"Guys1", "Guys2"}, {330, 120}, {380, 320});
    GameObject* andy1 = Picture(s.root, "Andy1", {0, -350}, {280, 650}, false);
    std::vector<Ref<GameObject>> faces = Looks(andy1->transform(), {"AndyFace1", "AndyFace2"}, {0, 230}, {160, 160});
    Zone(andy1->transform(), "ballTrig", {0, 150}, {260, 240});
    // Jumping he is the throw button.
    GameObject* andy2 = Picture(s.root, "Andy2", {0, -350}, {280, 650});
    andy2->SetActive(false);
    GameObject* arm = Picture(s.root, "Arm", {70, -120}, {80, 220}, false);
    arm->SetActive(false);
    GameObject* ball = Picture(s.root, "Ball", {0, -60}, {120, 120}, false);
    ball->SetActive(false);
    GameObject* ball0 = Picture(s.root, "Ball0", {320, -720}, {120, 120});
    Draggable(ball0);
    GameObject* hand1 = Picture(s.root, "Hand1", {380, -780}, {120, 120}, false);
    hand1->SetActive(false);
    GameObject* hand2 = Picture(s.root, "Hand2", {60, -420}, {120, 120}, false);
    hand2->SetActive(false);

    auto* level = s.level->AddComponent<game::Prison3>();
    level->successAudio1 = Sound("prison3_throw", 0.5f);
    level->successAudio2 = Sound("prison3_cheer", 1.5f);
    level->failAudio = Sound("prison3_miss", 0.8f);
    level->jumpAudio = Sound("prison3_jump", 0.3f);
    level->jumpY = 300.0f;
    level->speed = 1.0f;
    level->andy2Y = -150.0f;
    level->andy1 = andy1;
    level->andy2 = andy2->rectTransform();
    level->andyBtn = andy2->AddComponent<game::ButtonExtended>();
    level->ball = ball->rectTransform();
    level->arm = arm->rectTransform();
    level->ball0 = Emitter(ball0);
    level->ballTarget = target->rectTransform();
    level->ballTargetWrong = miss->rectTransform();
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->guys1 = guys[0];
    level->guys2 = guys[1];
    level->hand1 = hand1;
    level->hand2 = hand2;
}

}  // namespace

void RegisterPrison3(SceneRegistry& registry) {
    registry.Register("Prison3", BuildPrison3);
    // The ball into his hands; the hint that blinks 0.4 s into a jump comes near its top, and
    // half a second later he is close to the top.
    content::RegisterSolution("Prison3",
                              "drag Ball0 ballTrig\n"
                              "waitfor Hand2\n"
                              "wait 0.5\n"
                              "tap Andy2\n");
}

}  // namespace stories
