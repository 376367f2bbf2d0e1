// The cafeteria: Jack sits at the left table and Regina at the right one, Megan eats alone at the
// back; four students wait in the queue at the bottom, two of Jack's crowd and two of Regina's.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool4() {
    LevelScreen s = BeginLevel("highschool4_cafeteria");
    GameObject* jack = Picture(s.root, "Jack", {-300, 150}, {240, 440}, false);
    GameObject* regina = Picture(s.root, "Regina", {300, 150}, {240, 440}, false);
    GameObject* megan = Picture(s.root, "Megan", {0, 650}, {200, 360}, false);
    auto jackFaces = Looks(jack->transform(), {"JackFace", "JackFaceHappy"}, {0, 140}, {130, 130});
    auto reginaFaces = Looks(regina->transform(), {"ReginaFace", "ReginaFaceHappy"}, {0, 140}, {130, 130});
    auto meganFaces = Looks(megan->transform(), {"MeganFace", "MeganFaceAnnoyed"}, {0, 110}, {110, 110});

    auto* level = s.level->AddComponent<game::HighSchool4>();
    // Their seats beside their friend, and where they wait in the queue.
    const float seatX[] = {-150, 150};
    const float queueX[] = {-420, -140, 140, 420};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* jackSeat = Group(jack->transform(), "JackFriendPos" + n, {seatX[i] * 0.6f, -60}, {10, 10});
        GameObject* reginaSeat = Group(regina->transform(), "ReginaFriendPos" + n, {seatX[i] * 0.6f, -60}, {10, 10});
        GameObject* jf = Picture(s.root, "JackFriend" + n, {queueX[i * 2], -600}, {170, 380});
        GameObject* rf = Picture(s.root, "ReginaFriend" + n, {queueX[i * 2 + 1], -600}, {170, 380});
        level->jackFriends.emplace_back(Draggable(jf));
        level->reginaFriends.emplace_back(Draggable(rf));
        level->jackFriendPos.emplace_back(jackSeat->transform());
        level->reginaFriendPos.emplace_back(reginaSeat->transform());
    }
    level->yerlesme = Sound("highschool4_yerlesme", 0.6f);
    level->jack = jack->transform();
    level->regina = regina->transform();
    level->megan = megan->transform();
    level->jackFaces = jackFaces;
    level->reginaFaces = reginaFaces;
    level->meganFaces = meganFaces;
}

}  // namespace

void RegisterHighSchool4(SceneRegistry& registry) {
    registry.Register("HighSchool4", BuildHighSchool4);
    content::RegisterSolution("HighSchool4",
                              "drag JackFriend1 Jack\n"
                              "drag ReginaFriend1 Regina\n"
                              "drag JackFriend2 Jack\n"
                              "drag ReginaFriend2 Regina\n");
}

}  // namespace stories
