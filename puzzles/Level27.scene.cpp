// Three lamps hang from the ceiling, the third in an alcove of its own; four switches on the
// wall below.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "puzzles/Level27.h"
#include "puzzles/Level27_lamba3.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel27() {
    LevelScreen s = BeginLevel("level27_room");
    auto* level = s.level->AddComponent<game::Level27>();
    level->lambaOn = Sprite::Named("LampOn", 200, 260);
    level->lambaOff = Sprite::Named("LampOff", 200, 260);
    level->btnOn = Sprite::Named("SwitchOn", 180, 240);
    level->btnOff = Sprite::Named("SwitchOff", 180, 240);
    level->lamba1 = Picture(s.root, "Lamp1", {-330, 500}, {200, 260}, false)->GetComponent<Image>();
    level->lamba2 = Picture(s.root, "Lamp2", {0, 500}, {200, 260}, false)->GetComponent<Image>();
    GameObject* alcove = Group(s.root, "Alcove", {330, 500}, {300, 320});
    GameObject* lamp3 = Picture(alcove->transform(), "Lamp3", {0, 0}, {200, 260});
    level->lamba3 = lamp3->GetComponent<Image>();
    Draggable(lamp3);
    lamp3->AddComponent<game::Level27_lamba3>()->level27 = level;
    for (Image* lamp : {level->lamba1.get(), level->lamba2.get(), level->lamba3.get()}) lamp->SetSprite(level->lambaOff);
    Ref<Button>* switches[] = {&level->btn1, &level->btn2, &level->btn3, &level->btn4};
    for (int i = 0; i < 4; ++i) {
        *switches[i] = puzzles::scene::TapButton(s.root, "Switch" + std::to_string(i + 1), {-405 + i * 270.0f, -500},
                                                 {180, 240});
        (*switches[i])->GetComponent<Image>()->SetSprite(level->btnOff);
    }
}

}  // namespace

void RegisterLevel27(SceneRegistry& registry) {
    registry.Register("Level27", BuildLevel27);
    // The fourth switch lights the first two; the third lamp is pushed out of its alcove.
    content::RegisterSolution("Level27", "tap Switch4\ndrag Lamp3 1050,1460\n");
}

}  // namespace stories
