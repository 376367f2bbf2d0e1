// Six round buttons in a row under the task; each gets its number as it is pressed.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/Level82.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel82() {
    LevelScreen s = BeginLevel("level82_board");
    Picture(s.root, "TaskBoard", {0, 650}, {900, 300}, false);
    auto* level = s.level->AddComponent<game::Level82>();
    for (int i = 0; i < 6; ++i) {
        const float x = -425.0f + 170.0f * static_cast<float>(i);
        level->buttons.push_back(puzzles::scene::TapButton(s.root, "Button" + std::to_string(i + 1), {x, 0}, {150, 150}));
    }
    // The labels lie over the buttons but take no taps.
    for (int k = 0; k < 6; ++k) {
        GameObject* label = Label(s.root, "Order" + std::to_string(k + 1), {0, 0}, {150, 150}, std::to_string(k + 1));
        label->GetComponent<Text>()->SetFontSize(90);
        label->GetComponent<Text>()->SetAlignment(TextAnchor::MiddleCenter);
        label->GetComponent<Text>()->raycastTarget = false;
        label->SetActive(false);
        level->numbers.push_back(label->transform());
    }
}

}  // namespace

void RegisterLevel82(SceneRegistry& registry) {
    registry.Register("Level82", BuildLevel82);
    content::RegisterSolution("Level82", "tap Button6\ntap Button5\ntap Button4\ntap Button3\ntap Button2\ntap Button1\n");
}

}  // namespace stories
