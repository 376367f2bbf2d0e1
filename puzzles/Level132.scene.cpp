// A fruit stand: an apple, a cherry, a banana and a bunch of grapes. A sign says to number them
// from the smallest price to the largest; the prices hang on tiny tags.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level132.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using puzzles::scene::TapButton;

void BuildLevel132() {
    LevelScreen s = BeginLevel("level132_stand");
    auto* level = s.level->AddComponent<game::Level132>();
    level->muz = TapButton(s.root, "Banana", {-270, 350}, {300, 300});
    level->uzum = TapButton(s.root, "Grapes", {270, 350}, {300, 300});
    level->kiraz = TapButton(s.root, "Cherry", {-270, -100}, {300, 300});
    level->elma = TapButton(s.root, "Apple", {270, -100}, {300, 300});
    Label(s.root, "BananaTag", {-270, 170}, {200, 60}, "3");
    Label(s.root, "GrapesTag", {270, 170}, {200, 60}, "4");
    Label(s.root, "CherryTag", {-270, -280}, {200, 60}, "2");
    Label(s.root, "AppleTag", {270, -280}, {200, 60}, "1");
    for (int i = 0; i < 4; ++i) {
        GameObject* badge = Picture(s.root, "Badge" + std::to_string(i + 1), {0, 0}, {100, 100}, false);
        badge->SetActive(false);
        level->numbers.push_back(badge);
    }
    level->submit = TapButton(s.root, "Check", {0, -650}, {400, 160});
}

}  // namespace

void RegisterLevel132(SceneRegistry& registry) {
    registry.Register("Level132", BuildLevel132);
    content::RegisterSolution("Level132", "tap Apple\ntap Cherry\ntap Banana\ntap Grapes\ntap Check\n");
}

}  // namespace stories
