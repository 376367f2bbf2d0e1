// A lock screen: "slide to unlock" with the OK button on a track. Slid right it springs back;
// the way out is to drag it off to the left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level10.h"
#include "puzzles/Level10_Ok.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel10() {
    LevelScreen s = BeginLevel("level10_lockscreen");
    Picture(s.root, "SlideTrack", {0, -400}, {760, 180}, false);
    auto* level = s.level->AddComponent<game::Level10>();
    GameObject* ok = Picture(s.level->transform(), "OkButton", {-250, -400}, {200, 160});
    Draggable(ok);
    ok->AddComponent<game::Level10_Ok>();
    level->ok = ok->rectTransform();
    level->slideSound = Sound("level10_slide", 0.4f);
    level->correctPrefab = puzzles::scene::EffectPrefab("Unlocked", 3.0f);
}

}  // namespace

void RegisterLevel10(SceneRegistry& registry) {
    registry.Register("Level10", BuildLevel10);
    // Against the track's arrow, off the left of the screen.
    content::RegisterSolution("Level10", "drag OkButton 20,560\n");
}

}  // namespace stories
