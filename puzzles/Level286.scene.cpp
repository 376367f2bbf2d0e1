// Two faces side by side and a rope between them, lying on the ground.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level286.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel286() {
    LevelScreen s = BeginLevel("level286_faces");
    auto* level = s.level->AddComponent<game::Level286>();
    level->faceL = Target(s.root, "FaceLeft", {-300, 250}, {280, 280})->rectTransform();
    level->faceR = Picture(s.root, "FaceRight", {300, 250}, {280, 280}, false)->rectTransform();
    // The line lies at the centre, so its anchored position is how far it was pulled.
    GameObject* line = Picture(s.root, "Line", {0, 0}, {360, 80});
    Draggable(line);
    Emitter(line);
    level->line = line->rectTransform();
}

}  // namespace

void RegisterLevel286(SceneRegistry& registry) {
    registry.Register("Level286", BuildLevel286);
    content::RegisterSolution("Level286", "drag Line FaceLeft\n");
}

}  // namespace stories
