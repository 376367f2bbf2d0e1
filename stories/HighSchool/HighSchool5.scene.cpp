// The school corridor: lockers along the back wall, a rubbish bin with its lid at the upper
// right (a banana peel inside), and Megan walking along the floor from the left to the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/HighSchool/HighSchool5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool5() {
    LevelScreen s = BeginLevel("highschool5_corridor");
    Picture(s.root, "Lockers", {0, 400}, {1080, 700}, false);
    Picture(s.root, "Bin", {320, 380}, {240, 300}, false);
    GameObject* banana = Picture(s.root, "banana", {320, 420}, {120, 90});
    Hitbox(banana);
    GameObject* lid = Picture(s.root, "Lid", {320, 540}, {280, 60});
    GameObject* megan = Picture(s.root, "Megan", {-420, -300}, {220, 500});
    GameObject* fallen = Picture(s.root, "MeganFallen", {0, -400}, {480, 220}, false);
    fallen->SetActive(false);
    GameObject* end = Group(s.root, "MeganTargetPos", {760, -300}, {10, 10});

    auto* level = s.level->AddComponent<game::HighSchool5>();
    level->trashCan = Sound("highschool5_bin", 0.6f);
    level->yerlesme = Sound("highschool5_yerlesme", 0.5f);
    level->dusme = Sound("highschool5_fall", 1.0f);
    level->trashLid = Draggable(lid);
    level->lid = lid->transform();
    level->banana = Draggable(banana);
    level->meganTE = Emitter(megan);
    level->megan2 = fallen;
    level->meganTargetPos = end->transform();
}

}  // namespace

void RegisterHighSchool5(SceneRegistry& registry) {
    registry.Register("HighSchool5", BuildHighSchool5);
    // The lid aside, the peel on the floor ahead of her.
    content::RegisterSolution("HighSchool5",
                              "drag Lid 960,1700 0.3\n"
                              "drag banana 840,660 0.3\n"
                              "waitfor MeganFallen\n");
}

}  // namespace stories
