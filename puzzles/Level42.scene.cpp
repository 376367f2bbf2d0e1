// Seven balls of different sizes on a shelf, a submit button, and the level's number in the
// corner; the balls are to be pressed from the smallest to the largest.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "puzzles/Level42.h"
#include "puzzles/Level42_LevelNum.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel42() {
    LevelScreen s = BeginLevel("level42_shelf");
    auto* level = s.level->AddComponent<game::Level42>();
    Text* number = Label(s.root, "LevelNumber", {400, 820}, {200, 140}, "")->GetComponent<Text>();
    number->SetAlignment(TextAnchor::MiddleCenter);
    number->gameObject()->AddComponent<game::Level42_LevelNum>();
    Text* question = Label(s.root, "Question", {0, 600}, {900, 200}, "")->GetComponent<Text>();
    question->SetAlignment(TextAnchor::MiddleCenter);
    level->question = question;
    Picture(s.root, "Shelf", {0, -50}, {1000, 40}, false);
    // Button i's size grows with the place it must take.
    for (int i = 0; i < 7; ++i) {
        const float size = 90.0f + 12.0f * game::Level42::kOrder[i];
        level->buttons.push_back(puzzles::scene::TapButton(s.root, "Ball" + std::to_string(i + 1),
                                                           {-435.0f + 145.0f * i, 30.0f + size / 2}, {size, size}));
    }
    for (int i = 0; i < 7; ++i) {
        Text* marker = Label(s.root, "Order" + std::to_string(i + 1), {0, 0}, {80, 80}, std::to_string(i + 1))
                           ->GetComponent<Text>();
        marker->SetAlignment(TextAnchor::MiddleCenter);
        marker->gameObject()->SetActive(false);
        level->numbers.push_back(marker->gameObject());
    }
    level->submit = puzzles::scene::TapButton(s.root, "Submit", {0, -500}, {360, 160});
}

std::string Solution42() {
    std::string script;
    for (int ball : {5, 1, 2, 6, 4, 3, 7}) script += "tap Ball" + std::to_string(ball) + "\n";
    return script + "tap Submit\n";
}

}  // namespace

void RegisterLevel42(SceneRegistry& registry) {
    registry.Register("Level42", BuildLevel42);
    content::RegisterSolution("Level42", Solution42());
}

}  // namespace stories
