// The school corridor: Megan with her glasses and tied hair stands at the lockers on the left,
// the cheerleaders' pyramid poses at the top, and Jack walks in from the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool13() {
    LevelScreen s = BeginLevel("highschool13_corridor");
    auto* level = s.level->AddComponent<game::HighSchool13>();
    level->pyramids = Looks(s.root, {"Pyramid", "PyramidFallen"}, {0, 600}, {700, 400});
    Picture(s.root, "Megan", {-300, -200}, {320, 760}, false);
    level->meganFaces = Looks(s.root, {"MeganFaceGlasses", "MeganFace"}, {-300, 80}, {200, 200});
    level->meganHairs = Looks(s.root, {"MeganHairTied", "MeganHairLoose"}, {-300, 160}, {260, 260});
    level->glasses = Draggable(Picture(s.root, "Glasses", {-300, 90}, {160, 60}));
    GameObject* band = Picture(s.root, "Hairband", {-300, 250}, {120, 50});
    band->GetComponent<Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    level->hairband = Draggable(band);

    // He walks from the right edge to the left past her; the line he turns at is just past her.
    GameObject* jack = Picture(s.root, "Jack", {620, -200}, {300, 760}, false);
    level->jack = jack->transform();
    level->jackFaces = Looks(jack->transform(), {"JackFace", "JackFaceTurned"}, {0, 280}, {200, 200});
    level->jackTarget1 = Group(s.root, "JackWalkEnd", {-700, -200})->transform();
    level->jackTarget2 = Group(s.root, "JackTurnLine", {-120, -200})->transform();

    level->glassesRemove = Sound("highschool13_glasses_remove", 0.4f);
    level->appear = Sound("highschool13_appear", 0.6f);
    level->kafaCevirme = Sound("highschool13_kafa_cevirme", 0.4f);
    level->jackWow = Sound("highschool13_jack_wow", 0.8f);
    level->giggle = Sound("highschool13_giggle", 1.0f);
    level->dogFight = Sound("highschool13_dog_fight", 2.0f);
}

}  // namespace

void RegisterHighSchool13(SceneRegistry& registry) {
    registry.Register("HighSchool13", BuildHighSchool13);
    // A touch is enough for each; both are put aside so that they do not cover her face.
    content::RegisterSolution("HighSchool13",
                              "drag Glasses 150,500\n"
                              "drag Hairband 330,380\n");
}

}  // namespace stories
