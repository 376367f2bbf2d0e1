// The library: Megan reads at the left with her glasses on, Regina stands at the right holding
// her own book; two look-alike books lie on the table between them at the bottom.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool6.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool6() {
    LevelScreen s = BeginLevel("highschool6_library");
    Picture(s.root, "Shelves", {0, 650}, {1080, 500}, false);
    GameObject* megan = Picture(s.root, "Megan", {-300, 100}, {320, 700}, false);
    auto meganFaces = Looks(megan->transform(), {"MeganFace", "MeganFaceDizzy"}, {0, 240}, {170, 170});
    GameObject* dizzy = Picture(s.root, "DizzySign", {-300, 500}, {160, 100}, false);
    dizzy->SetActive(false);
    GameObject* regina = Picture(s.root, "Regina", {300, 100}, {320, 700}, false);
    auto reginaFaces = Looks(regina->transform(), {"ReginaFace", "ReginaFaceSmug"}, {0, 240}, {170, 170});
    GameObject* reginasBook = Picture(regina->transform(), "ReginasBook", {-90, -40}, {140, 180}, false);
    Picture(s.root, "Table", {0, -650}, {900, 260}, false);
    GameObject* book1 = Picture(s.root, "Book1", {-120, -600}, {140, 180});
    GameObject* book2 = Picture(s.root, "Book2", {120, -600}, {140, 180});
    GameObject* glasses = Picture(s.root, "Glasses", {-300, 340}, {150, 60});

    auto* level = s.level->AddComponent<game::HighSchool6>();
    level->glassesRemove = Sound("highschool6_glasses", 0.5f);
    level->basDonme = Sound("highschool6_dizzy", 1.0f);
    level->yerlesme = Sound("highschool6_yerlesme", 0.6f);
    level->laugh = Sound("highschool6_laugh", 1.2f);
    level->glasses = Draggable(glasses);
    level->book1 = Draggable(book1);
    level->book2 = Draggable(book2);
    level->reginasBook = reginasBook->transform();
    level->dizzySign = dizzy;
    level->regina = regina->transform();
    level->meganFaces = meganFaces;
    level->reginaFaces = reginaFaces;
}

}  // namespace

void RegisterHighSchool6(SceneRegistry& registry) {
    registry.Register("HighSchool6", BuildHighSchool6);
    // Her glasses off first, then the right book swapped for Regina's.
    content::RegisterSolution("HighSchool6",
                              "drag Glasses 140,1750 0.3\n"
                              "waitfor DizzySign\n"
                              "drag Book1 ReginasBook\n");
}

}  // namespace stories
