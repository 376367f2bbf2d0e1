// A big question mark hangs over a row of closed boxes; a magnifying glass lies at the bottom.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level55_Question.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel55_Question() {
    LevelScreen s = BeginLevel("level55_boxes");
    for (int i = 0; i < 3; ++i) Picture(s.root, "Box" + std::to_string(i + 1), {-320.0f + 320.0f * i, -200}, {260, 260}, false);
    GameObject* question = Group(s.root, "Question", {0, 500}, {400, 500});
    Target(question->transform(), "QuestionMark", {0, 0}, {260, 400})->AddComponent<game::Level55_Question>();
    GameObject* glass = Picture(s.root, "Magnifier", {250, -700}, {220, 220});
    Draggable(glass);
    Emitter(glass);
}

}  // namespace

void RegisterLevel55_Question(SceneRegistry& registry) {
    registry.Register("Level55_Question", BuildLevel55_Question);
    content::RegisterSolution("Level55_Question", "drag Magnifier QuestionMark\n");
}

}  // namespace stories
