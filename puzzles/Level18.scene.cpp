// Five monkeys on a branch, all smiling; one of them only pretends.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level18.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel18() {
    LevelScreen s = BeginLevel("level18_jungle");
    auto* level = s.level->AddComponent<game::Level18>();
    Picture(s.root, "Branch", {0, 0}, {1080, 120}, false);
    const Vector2 spots[] = {{-400, 150}, {-200, 150}, {0, 150}, {200, 150}, {400, 150}};
    // The order matters: Level18 hides monkeys[4] on the shake, which is Monkey5, the last one
    // pushed here at x 400.
    for (int i = 0; i < 5; ++i)
        level->monkeys.push_back(puzzles::scene::TapButton(s.root, "Monkey" + std::to_string(i + 1), spots[i], {180, 220}));
    // The sick monkey has the same spot and size as Monkey5, so the swap looks like one animal
    // changing.
    level->monkeySick = puzzles::scene::TapButton(s.root, "MonkeySick", spots[4], {180, 220});
    // It must start hidden, or it could be tapped for the win without a shake.
    level->monkeySick->gameObject()->SetActive(false);
    level->wrong = puzzles::scene::EffectPrefab("MonkeyWrong", 1.0f);
    level->corr = puzzles::scene::EffectPrefab("MonkeyCorrect", 1.5f);
}

}  // namespace

void RegisterLevel18(SceneRegistry& registry) {
    registry.Register("Level18", BuildLevel18);
    // The wait is needed because MonkeySick becomes active only when Update detects the shake.
    content::RegisterSolution("Level18", "shake\nwaitfor MonkeySick\ntap MonkeySick\n");
}

}  // namespace stories
