// The control room of the bad guys' base: a board of nine switches, each with a lever above it,
// and the big main button below, red while the board is not ready. With the first seven switches
// on the button turns green, and pressing it shuts the base down.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/SmithJoe/SmithJoe20.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe20() {
    LevelScreen s = BeginLevel("smithjoe20_control_room");
    Transform* root = s.level->transform();
    Picture(root, "Board", {0, 100}, {960, 1000}, false);
    auto* level = s.level->AddComponent<game::SmithJoe20>();
    for (int i = 0; i < 9; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vector2 at{-300.0f + 300.0f * static_cast<float>(i % 3), 430.0f - 300.0f * static_cast<float>(i / 3)};
        GameObject* lever = Picture(root, "Lever" + n, at + Vector2(0, 60), {24, 130}, false);
        lever->rectTransform()->SetPivot({0.5f, 0.0f});
        GameObject* sw = Picture(root, "Switch" + n, at - Vector2(0, 40), {160, 90});
        level->btns.push_back(sw->AddComponent<game::ButtonExtended>());
        level->lines.push_back(lever);
        level->angles2.push_back(i % 2 == 0 ? -60.0f : 60.0f);
    }
    GameObject* main = Picture(root, "MainButton", {0, -640}, {320, 220});
    level->btnRed = Sprite::Named("smithjoe20_button_red", 320, 220);
    level->btnGreen = Sprite::Named("smithjoe20_button_green", 320, 220);
    main->GetComponent<Image>()->SetSprite(level->btnRed);
    level->mainBtn = main->AddComponent<game::ButtonExtended>();
    level->greenAudio = Sound("smithjoe20_ready", 0.8f);
}

}  // namespace

void RegisterSmithJoe20(SceneRegistry& registry) {
    registry.Register("SmithJoe20", BuildSmithJoe20);
    // The main button takes a press once the levers have turned.
    content::RegisterSolution("SmithJoe20",
                              "tap Switch1\ntap Switch2\ntap Switch3\ntap Switch4\ntap Switch5\ntap Switch6\ntap Switch7\n"
                              "while SmithJoe20\ntap MainButton\nend\n");
}

}  // namespace stories
