// A quiz show: a question over three answer cards, three questions in a row.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/Level79.h"
#include "puzzles/Level79_Items.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel79() {
    LevelScreen s = BeginLevel("level79_studio");
    auto* level = s.level->AddComponent<game::Level79>();
    // The label starts empty because Level79::Start fills it through Stage(0).
    level->questionField = Label(s.root, "Question", {0, 700}, {960, 300}, "")->GetComponent<Text>();
    for (int step = 0; step < 3; ++step) {
        GameObject* stage = Group(s.root, "Stage" + std::to_string(step + 1), {0, -100}, {kWidth, 1200});
        stage->AddComponent<game::Level79_Items>();
        // Names and places in buttons both follow 3 * step + k, so step 1 holds answers 3, 4 and
        // 5. Level79 tells right from wrong by these indices, so the order of pushing must stay.
        for (int k = 0; k < 3; ++k)
            level->buttons.push_back(puzzles::scene::TapButton(stage->transform(), "Answer" + std::to_string(3 * step + k),
                                                               {0, 350.0f - 350.0f * k}, {700, 260}));
        // Agrees with Stage(0), which shows the first stage alone.
        stage->SetActive(step == 0);
        level->stages.push_back(stage);
    }
}

}  // namespace

void RegisterLevel79(SceneRegistry& registry) {
    registry.Register("Level79", BuildLevel79);
    // From the top, these are the first card, the third (5 = 3 * 1 + 2) and the first again.
    content::RegisterSolution("Level79", "tap Answer0\ntap Answer5\ntap Answer6\n");
}

}  // namespace stories
