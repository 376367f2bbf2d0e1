// The hayloft. Three trapdoors lie in its floor, left, middle and right, each with its lever and
// a button under it at the bottom; the cow and two sheep walk to and fro over them. Under the
// middle door waits the cow's stall, under the left one the sheep pen.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Emily/Emily9.h"
#include "stories/Emily/EmilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily9() {
    LevelScreen s = BeginLevel("emily9_hayloft");
    auto* level = s.level->AddComponent<game::Emily9>();
    Picture(s.root, "Emily", {-380, 650}, {200, 320}, false);
    Picture(s.root, "Stall", {0, -260}, {240, 200}, false);
    Picture(s.root, "SheepPen", {-300, -260}, {240, 200}, false);
    GameObject* floor = Group(s.root, "Floor", {0, 0}, {1000, 40});
    const char* doors[] = {"Left", "Middle", "Right"};
    for (int i = 0; i < 3; ++i) {
        const float x = -300.0f + 300.0f * static_cast<float>(i);
        level->platforms.push_back(Picture(floor->transform(), std::string(doors[i]) + "Door", {x, 0}, {220, 30}, false)->rectTransform());
        level->levers.push_back(Picture(s.root, std::string(doors[i]) + "Lever", {x, -520}, {30, 120}, false)->rectTransform());
        level->buttons.push_back(Picture(s.root, std::string(doors[i]) + "Button", {x, -640}, {160, 90})->AddComponent<game::ButtonExtended>());
    }
    // The cow over the middle door at the start, the sheep on either side of it.
    GameObject* cow = Picture(floor->transform(), "Cow", {20, 90}, {180, 150}, false);
    GameObject* sheep1 = Picture(floor->transform(), "Sheep1", {-170, 80}, {140, 120}, false);
    GameObject* sheep2 = Picture(floor->transform(), "Sheep2", {300, 80}, {140, 120}, false);
    // Seen to fall: a cloud of dust where the cow went through.
    GameObject* dust = Picture(s.root, "CowFell", {0, -60}, {200, 60}, false);
    dust->SetActive(false);
    auto* fell = s.level->AddComponent<game::emily::BelowCue>();
    fell->item = cow->rectTransform();
    fell->y = 0.0f;
    fell->cue = dust;

    level->switchAudio = Sound("emily9_switch", 0.3f);
    level->fallAudio = Sound("emily9_fall", 1.0f);
    level->cow = cow->rectTransform();
    level->sheep1 = sheep1->rectTransform();
    level->sheep2 = sheep2->rectTransform();
}

}  // namespace

void RegisterEmily9(SceneRegistry& registry) {
    registry.Register("Emily9", BuildEmily9);
    // The middle door while the cow alone stands over it, shut again, then the left one for good.
    content::RegisterSolution("Emily9",
                              "tap MiddleButton\n"
                              "waitfor CowFell\n"
                              "tap MiddleButton\n"
                              "tap LeftButton\n");
}

}  // namespace stories
