// Three dots in a row on squared paper; lines are pulled between them, then the middle one is
// pulled up or down into a triangle.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/Line.h"
#include "puzzles/Level265_2.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel265_2() {
    LevelScreen s = BeginLevel("level265_2_paper");
    puzzles::scene::CameraCanvas(s);
    auto* level = s.level->AddComponent<game::Level265_2>();
    level->canvas = s.canvas->rectTransform();
    Prefab picture = PicturePrefab("Line", {20, 16});
    level->linePrefab = PrefabOf<game::Line>(Prefab("Line", [picture] {
        GameObject* go = picture.builder()();
        go->rectTransform()->SetPivot({0, 0.5f});
        go->GetComponent<Image>()->raycastTarget = false;
        go->AddComponent<game::Line>();
        return go;
    }));
    level->dots.push_back(puzzles::scene::PressButton(s.root, "DotLeft", {-350, 0}, {120, 120}));
    game::ButtonExtended* mid = puzzles::scene::PressButton(s.root, "DotMiddle", {0, 0}, {120, 120});
    level->dots.push_back(mid);
    level->dots.push_back(puzzles::scene::PressButton(s.root, "DotRight", {350, 0}, {120, 120}));
    Draggable(mid->gameObject());
    level->midDot = mid->gameObject()->rectTransform();
}

}  // namespace

void RegisterLevel265_2(SceneRegistry& registry) {
    registry.Register("Level265_2", BuildLevel265_2);
    // Two lines to the middle, one across it, then the middle dot pulled up.
    content::RegisterSolution("Level265_2",
                              "drag DotLeft DotMiddle\ndrag DotRight DotMiddle\ndrag DotLeft DotRight\n"
                              "drag DotMiddle 540,1400\n");
}

}  // namespace stories
