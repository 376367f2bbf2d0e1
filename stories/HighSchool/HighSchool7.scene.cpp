// The cafeteria at lunch: Jack holds his pot of stew at the bottom left, a student in grey sits
// with his back to him at the right, a student in brown reaches out an empty hand at the left,
// and a spoon lies on the table in the middle.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool7() {
    LevelScreen s = BeginLevel("highschool7_lunch");
    GameObject* calm = Picture(s.root, "Diners", {0, 600}, {1080, 500}, false);
    GameObject* fight = Picture(s.root, "FoodFight", {0, 600}, {1080, 500}, false);
    fight->SetActive(false);
    Picture(s.root, "Table", {0, -150}, {1000, 300}, false);
    Picture(s.root, "BrownStudent", {-330, 150}, {300, 560}, false);
    GameObject* hand = Picture(s.root, "BrownHand", {-180, 0}, {110, 90}, false);
    GameObject* gray = Picture(s.root, "GrayStudent", {300, 150}, {300, 560}, false);
    GameObject* head = Group(gray->transform(), "Head", {0, 200}, {200, 200});
    auto grayHeads = Looks(head->transform(), {"GrayHeadBack", "GrayHeadAngry"}, {}, {200, 200});
    GameObject* headPot = Picture(head->transform(), "HeadMeshPot", {0, 40}, {220, 180}, false);
    headPot->SetActive(false);
    GameObject* spoon = Picture(s.root, "Spoon", {0, -150}, {180, 60});
    GameObject* pot = Picture(s.root, "JacksPot", {-250, -700}, {220, 180});
    Picture(s.root, "Jack", {-350, -750}, {300, 420}, false);

    auto* level = s.level->AddComponent<game::HighSchool7>();
    // Plates and stew flying across the room once the fight starts.
    const Vector2 from[] = {{-300, -100}, {250, -120}, {0, -200}};
    const Vector2 to[] = {{350, 750}, {-380, 780}, {100, 850}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* thing = Picture(s.root, "FlyingPlate" + n, from[i], {120, 120}, false);
        GameObject* target = Group(s.root, "FlyingTarget" + n, to[i], {10, 10});
        level->flyingObjects.emplace_back(thing->transform());
        level->targetPos.emplace_back(target->transform());
    }
    level->yerlesme = Sound("highschool7_yerlesme", 0.5f);
    level->yemekBulasma = Sound("highschool7_splat", 0.8f);
    level->kafaCevirme = Sound("highschool7_turn", 0.5f);
    level->manAngry = Sound("highschool7_angry", 1.0f);
    level->kayma = Sound("highschool7_whoosh", 0.4f);
    level->tabaklarUcusma = Sound("highschool7_fight", 2.0f);
    level->jackMeshPot = Draggable(pot);
    level->head = head->transform();
    level->headMeshPot = headPot;
    level->grayHeads = grayHeads;
    level->spoon = Draggable(spoon);
    level->brownHand = hand->transform();
    level->beforeFight = {calm};
    level->afterFight = {fight};
}

}  // namespace

void RegisterHighSchool7(SceneRegistry& registry) {
    registry.Register("HighSchool7", BuildHighSchool7);
    // The spoon ready first, then the pot over the grey student's head.
    content::RegisterSolution("HighSchool7",
                              "drag Spoon BrownHand\n"
                              "drag JacksPot GrayHeadBack\n"
                              "waitfor FoodFight\n");
}

}  // namespace stories
