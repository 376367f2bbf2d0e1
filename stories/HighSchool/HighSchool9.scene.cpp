// The exam: Megan at her desk at the left with her finished paper, her pencil case at the desk's
// edge; Regina at the right desk with her blank paper, watching Megan's.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool9() {
    LevelScreen s = BeginLevel("highschool9_exam");
    Picture(s.root, "Megan", {-280, 250}, {320, 600}, false);
    auto heads = Looks(s.root, {"MeganWatching", "MeganLookingAway", "MeganCatching"}, {-280, 520}, {200, 200});
    Picture(s.root, "MeganDesk", {-250, -150}, {460, 260}, false);
    GameObject* meganPaper = Picture(s.root, "MeganPaper", {-280, -120}, {180, 220}, false);
    GameObject* pencilCase = Picture(s.root, "PencilCase", {-60, -60}, {160, 70});
    GameObject* floor = Group(s.root, "PencilCaseFloor", {-80, -700}, {10, 10});
    Picture(s.root, "Regina", {300, 250}, {320, 600}, false);
    auto reginaFaces = Looks(s.root, {"ReginaFace", "ReginaFacePleased"}, {300, 520}, {200, 200});
    Picture(s.root, "ReginaDesk", {280, -150}, {460, 260}, false);
    GameObject* reginaPaper = Picture(s.root, "ReginaPaper", {300, -120}, {180, 220});

    auto* level = s.level->AddComponent<game::HighSchool9>();
    level->kayma = Sound("highschool9_slide", 0.5f);
    level->kafaCevirme = Sound("highschool9_turn", 0.5f);
    level->yerlesme = Sound("highschool9_yerlesme", 0.5f);
    level->pencilCase = Draggable(pencilCase);
    level->pencilCaseDropPos = floor->transform();
    level->meganHeads = heads;
    level->reginaFaces = reginaFaces;
    level->reginaPaper = Draggable(reginaPaper);
    level->meganPaper = meganPaper->transform();
}

}  // namespace

void RegisterHighSchool9(SceneRegistry& registry) {
    registry.Register("HighSchool9", BuildHighSchool9);
    // The pencil case knocked off, then the papers swapped while Megan looks away.
    content::RegisterSolution("HighSchool9",
                              "tap PencilCase\n"
                              "waitfor MeganLookingAway\n"
                              "drag ReginaPaper MeganPaper 0.4\n");
}

}  // namespace stories
