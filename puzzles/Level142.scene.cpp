// Three closed boxes on a shelf and a hand; each box opens at the hand's touch and holds a
// whistle. The referee needs the silver one.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level142.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel142() {
    LevelScreen s = BeginLevel("level142_shelf");
    Picture(s.root, "Referee", {0, 650}, {400, 500}, false);
    auto* level = s.level->AddComponent<game::Level142>();
    Ref<game::TriggerEmitter>* closed[] = {&level->duduk1, &level->duduk2, &level->duduk3};
    Ref<game::ButtonExtended>* open[] = {&level->duduk1Open, &level->duduk2Open, &level->duduk3Open};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vector2 at{-330.0f + 330.0f * i, 0};
        *closed[i] = Emitter(Picture(s.root, "Box" + n, at, {240, 200}, false));
        *open[i] = puzzles::scene::PressButton(s.root, "Whistle" + n, at, {200, 120});
        (*open[i])->gameObject()->SetActive(false);
    }
    GameObject* hand = Picture(s.root, "Hand", {0, -650}, {180, 220});
    Hitbox(hand);
    auto* drag = Draggable(hand);
    drag->autoResetPosOnRelease = true;  // back to the bottom after each touch
    drag->autoResetDur = 0.3f;
}

}  // namespace

void RegisterLevel142(SceneRegistry& registry) {
    registry.Register("Level142", BuildLevel142);
    content::RegisterSolution("Level142", "drag Hand Box2\nwaitfor Whistle2\ntap Whistle2\n");
}

}  // namespace stories
