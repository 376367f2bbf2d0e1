// The football field before the game: five cheerleaders wait in a row at the top, Regina among
// them on the right, and the chalk marks of the pyramid show where each one stands.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool12() {
    LevelScreen s = BeginLevel("highschool12_field");
    auto* level = s.level->AddComponent<game::HighSchool12>();
    // Each girl's two places lie 300 apart, more than one drop can reach.
    const Vector2 places[] = {{-150, -500}, {150, -500}, {-150, -200}, {150, -200}, {0, 100}};
    for (int p = 0; p < 5; ++p) {
        GameObject* mark = Picture(s.root, "Place" + std::to_string(p + 1), places[p], {200, 260}, false);
        level->pos.emplace_back(mark->transform());
    }
    const Vector2 waiting[] = {{-420, 620}, {-210, 620}, {0, 620}, {210, 620}, {420, 620}};
    const char* names[] = {"Girl1", "Girl2", "Girl3", "Girl4", "Regina"};
    for (int g = 0; g < 5; ++g) level->girls.emplace_back(Draggable(Picture(s.root, names[g], waiting[g], {180, 260})));
    GameObject* top = Picture(s.root, "ReginaOnTop", places[4], {200, 300}, false);
    top->SetActive(false);
    level->reginaAfter = top;

    level->yerlesme = Sound("highschool12_yerlesme", 0.5f);
    level->bugAppear = Sound("highschool12_bug_appear", 0.8f);
    level->cheerleading = Sound("highschool12_cheerleading", 2.0f);
}

}  // namespace

void RegisterHighSchool12(SceneRegistry& registry) {
    registry.Register("HighSchool12", BuildHighSchool12);
    content::RegisterSolution("HighSchool12",
                              "drag Girl1 Place1\n"
                              "drag Girl2 Place2\n"
                              "drag Girl3 Place3\n"
                              "drag Girl4 Place4\n"
                              "drag Regina Place5\n");
}

}  // namespace stories
