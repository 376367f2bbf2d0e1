// Megan's bedroom before school: her open bag on the floor at the left, three books on the desk
// at the right, and Megan at the top with her hair loose; the hairband lies on the desk.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool1() {
    LevelScreen s = BeginLevel("highschool1_bedroom");
    Picture(s.root, "Megan", {250, 350}, {360, 700}, false);
    // Both heads share one place and size, so hiding one and showing the other changes Megan's
    // look without a jump. The bag's two pictures work the same way.
    GameObject* head = Picture(s.root, "MeganHead", {250, 620}, {220, 220}, false);
    GameObject* headAfter = Picture(s.root, "MeganHeadAfter", {250, 620}, {220, 220}, false);
    headAfter->SetActive(false);
    Picture(s.root, "Desk", {220, -450}, {560, 300}, false);
    GameObject* bag = Picture(s.root, "BagOpen", {-300, -600}, {300, 260}, false);
    GameObject* bagReady = Picture(s.root, "BagReady", {-300, -600}, {300, 260}, false);
    bagReady->SetActive(false);

    auto* level = s.level->AddComponent<game::HighSchool1>();
    // Centres 170 apart with books 130 wide leave gaps of 40. Book1 starts about 422 layout units
    // from the bag, well outside the drop range of 100.
    const float bookX[] = {60, 230, 400};
    for (int i = 0; i < 3; ++i) {
        GameObject* book = Picture(s.root, "Book" + std::to_string(i + 1), {bookX[i], -380}, {130, 170});
        // The order in the vector gives each book the index that Start binds to its drag event.
        level->books.emplace_back(Draggable(book));
    }
    GameObject* hairband = Picture(s.root, "Hairband", {280, -540}, {110, 60});
    // The result is not kept, since the level stores the hairband's transform and finds the
    // DraggableItem through its game object.
    Draggable(hairband);

    level->snapAudio = Sound("highschool1_snap", 0.4f);
    level->yerlesme = Sound("highschool1_yerlesme", 0.6f);
    level->toka = Sound("highschool1_toka", 0.5f);
    level->bagOpen = bag->transform();
    level->bagReady = bagReady;
    level->hairband = hairband->transform();
    level->meganHead = head->transform();
    level->meganHeadAfter = headAfter->transform();
}

}  // namespace

void RegisterHighSchool1(SceneRegistry& registry) {
    registry.Register("HighSchool1", BuildHighSchool1);
    // The script finds objects by the names given above, so renaming a picture means changing it
    // here too. The hairband comes last, but the level would accept it at any point.
    content::RegisterSolution("HighSchool1",
                              "drag Book1 BagOpen\n"
                              "drag Book2 BagOpen\n"
                              "drag Book3 BagOpen\n"
                              "drag Hairband MeganHead\n");
}

}  // namespace stories
