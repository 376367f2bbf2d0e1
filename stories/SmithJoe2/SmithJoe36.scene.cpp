// A house cut open: three floors. Joe walks the top floor back and forth, the enemy the middle
// one; each of the upper floors has a trapdoor on the left and one on the right, and the four
// switches on the wall below open and shut them.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe36.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe36() {
    LevelScreen s = BeginLevel("smithjoe36_three_floors");
    Transform* root = s.level->transform();
    // The floors under the walkers' feet (their pivots stand 100 above the floor).
    Picture(root, "TopFloor", {100, 46}, {700, 30}, false);
    Picture(root, "MiddleFloor", {100, -308}, {700, 30}, false);
    Picture(root, "Bottom", {100, -662}, {700, 30}, false);
    auto* level = s.level->AddComponent<game::SmithJoe36>();
    // Trapdoors 0 and 1 in the top floor, 2 and 3 in the middle one, by the sides they serve.
    const Vector2 doors[] = {{-60, 46}, {260, 46}, {260, -308}, {-60, -308}};
    for (int i = 0; i < 4; ++i) {
        GameObject* door = Picture(root, "Trapdoor" + std::to_string(i + 1), doors[i], {200, 30}, false);
        door->rectTransform()->SetPivot({0.0f, 0.5f});
        level->platforms.emplace_back(door->rectTransform());
        GameObject* sw = Picture(root, "Switch" + std::to_string(i + 1), {-330.0f + 220.0f * i, -820}, {160, 140});
        level->buttons.emplace_back(sw->AddComponent<game::ButtonExtended>());
        GameObject* lever = Picture(sw->transform(), "Lever" + std::to_string(i + 1), {0, 30}, {20, 90}, false);
        lever->rectTransform()->SetLocalEulerAngles({0, 0, 45});
        level->levers.emplace_back(lever->rectTransform());
    }
    GameObject* joe = Picture(root, "Joe", {300, 146}, {130, 200}, false);
    joe->rectTransform()->SetLocalScale({-0.77f, 0.77f, 1});
    Emitter(joe);
    GameObject* enemy = Hitbox(Picture(root, "enemy1", {250, -208}, {130, 200}, false));
    enemy->rectTransform()->SetLocalScale({0.9364001f, 0.9364001f, 1});
    level->joe = joe->rectTransform();
    level->enemy = enemy->rectTransform();
    level->switchAudio = Sound("smithjoe36_switch", 0.3f);
    level->fallAudio = Sound("smithjoe36_fall", 0.8f);
}

}  // namespace

void RegisterSmithJoe36(SceneRegistry& registry) {
    registry.Register("SmithJoe216", BuildSmithJoe36);
    // The left trapdoor of the middle floor: the enemy drops through it as he walks over.
    content::RegisterSolution("SmithJoe216", "tap Switch4\n");
}

}  // namespace stories
