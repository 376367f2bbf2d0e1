// A man in a crowded lift, seen from the side, his nose already twitching; his arm hangs at his
// side and turns about the shoulder. Three seconds in he sneezes.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/RotateableItem.h"
#include "stories/Virus/Virus11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildVirus11() {
    LevelScreen s = BeginLevel("virus11_lift");
    Transform* level = s.level->transform();
    GameObject* others = Picture(level, "Passengers", {0, -150}, {1000, 900}, false);
    GameObject* man = Picture(level, "Man", {-100, -250}, {300, 700}, false);
    auto heads = Looks(man->transform(), {"Head", "HeadSneezing"}, {20, 420}, {200, 200});
    // The arm hangs straight down from the shoulder, where its pivot is; it swings forwards and
    // up from there (0 degrees) to above his head.
    GameObject* arm = Picture(man->transform(), "Arm", {60, 220}, {80, 300});
    arm->rectTransform()->SetPivot({0.5f, 1.0f});
    auto* turn = arm->AddComponent<game::RotateableItem>();
    turn->Reset();
    turn->clampAngle = true;
    turn->angleMin = 0.0f;
    turn->angleMax = 120.0f;
    Group(arm->transform(), "ArmHand", {0, -80}, {40, 40});
    // Where the hand ends up with the arm raised level in front of his face.
    Group(level, "ArmUp", {189, -10});
    GameObject* drops = Picture(level, "Drops", {250, 200}, {500, 400}, false);
    drops->SetActive(false);
    GameObject* win = Picture(level, "SneezeIntoElbow", {-100, -250}, {400, 700}, false);
    win->SetActive(false);

    auto* l = s.level->AddComponent<game::Virus11>();
    l->hapsuAudio = Sound("virus11_sneeze", 0.8f);
    l->all = {others, man};
    l->winImg = win;
    l->arm = turn;
    l->head1 = heads[0];
    l->head2 = heads[1];
    l->drops = drops->GetComponent<Image>();
}

}  // namespace

void RegisterVirus11(SceneRegistry& registry) {
    registry.Register("Virus11", BuildVirus11);
    // The arm up in front of his face before the sneeze.
    content::RegisterSolution("Virus11", "drag ArmHand ArmUp\n");
}

}  // namespace stories
