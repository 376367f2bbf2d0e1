// A pipe room under the villain's base: a pipe line runs across the wall from the water tank on
// the left to the valve on the right. Three of its pieces are turned the wrong way, each with a
// round button under it; the fourth lies loose on the floor. The big button at the bottom opens
// the flood once the line is whole.
#include <tuple>
#include <utility>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Agent/Agent14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent14() {
    LevelScreen s = BeginLevel("agent14_pipes");
    Picture(s.root, "Tank", {-470, 300}, {140, 360}, false);
    Picture(s.root, "Valve", {470, 300}, {140, 360}, false);
    auto* level = s.level->AddComponent<game::Agent14>();
    // Each turning piece starts at its wrong angle, the one its first press turns it away from.
    auto piece = [&](const char* name, const char* button, float x, float startAngle) {
        GameObject* line = Picture(s.root, name, {x, 300}, {220, 70}, false);
        line->transform()->SetLocalEulerAngles({0.0f, 0.0f, startAngle});
        GameObject* b = Picture(s.root, button, {x, 40}, {150, 150});
        return std::pair{b->AddComponent<game::ButtonExtended>(), line->transform()};
    };
    std::tie(level->btn1, level->line1) = piece("line1", "Btn1", -300, 90.0f);
    std::tie(level->btn2, level->line2) = piece("line2", "Btn2", -80, 0.0f);
    std::tie(level->btn4, level->line4) = piece("line4", "Btn4", 360, 90.0f);
    Zone(s.root, "line3Trig", {140, 300}, {120, 120});
    GameObject* placed = Picture(s.root, "line3Placed", {140, 300}, {220, 70}, false);
    placed->SetActive(false);
    level->line3Placed = placed;
    GameObject* loose = Picture(s.root, "line3", {-250, -420}, {220, 70});
    loose->transform()->SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
    Draggable(loose);
    level->line3 = Emitter(loose);
    GameObject* big = Picture(s.root, "BigButton", {0, -760}, {320, 320});
    level->btn = big->AddComponent<game::ButtonExtended>();
    level->btnRed = Sprite::Named("agent14_button_red", 320, 320);
    level->btnGreen = Sprite::Named("agent14_button_green", 320, 320);
    big->GetComponent<Image>()->SetSprite(level->btnRed);
    level->greenAudio = Sound("agent14_green", 0.8f);
}

}  // namespace

void RegisterAgent14(SceneRegistry& registry) {
    registry.Register("Agent14", BuildAgent14);
    // The big button takes presses once the line is whole and every turn has ended.
    content::RegisterSolution("Agent14",
                              "tap Btn1\n"
                              "tap Btn2\n"
                              "tap Btn4\n"
                              "drag line3 line3Trig\n"
                              "while Agent14\n"
                              "tap BigButton\n"
                              "wait 0.2\n"
                              "end\n");
}

}  // namespace stories
