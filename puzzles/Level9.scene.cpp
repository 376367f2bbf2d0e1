// A sum on a blackboard over a keypad: the number is typed and confirmed.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level9.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel9() {
    LevelScreen s = BeginLevel("level9_blackboard");
    Picture(s.root, "Sum", {0, 720}, {900, 260}, false);
    // The level is added first because WireKeypad and the prefab lines below fill in its fields.
    auto* level = s.level->AddComponent<game::Level9>();
    puzzles::scene::Keypad pad = puzzles::scene::BuildKeypad(s.root, {0, -250});
    puzzles::scene::WireKeypad(*level, pad);
    // Level9's OK handler uses this prefab when the text is 15, and wrongIconPrefab for anything
    // else.
    level->correctIconPrefab = puzzles::scene::EffectPrefab("CorrectIcon", 1.5f);
    level->wrongIconPrefab = puzzles::scene::EffectPrefab("WrongIcon", 1.0f);
}

}  // namespace

void RegisterLevel9(SceneRegistry& registry) {
    registry.Register("Level9", BuildLevel9);
    // The field is cleared first because the whole text must equal 15; 1 has to go in before 5.
    content::RegisterSolution("Level9", "tap Clear\ntap Key1\ntap Key5\ntap OK\n");
}

}  // namespace stories
