// Betty stands in the kitchen, swaying with hunger; her thought bubble at the top right shows four
// dishes that light up in turn. An apple lies on the table at the bottom left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty10() {
    LevelScreen s = BeginLevel("betty10_kitchen");
    auto* level = s.level->AddComponent<game::Betty10>();
    GameObject* betty = Picture(s.root, "Betty", {60, -200}, {420, 820}, false);
    auto faces = Looks(betty->transform(), {"FaceHungry", "FaceHappy"}, {0, 290}, {200, 200});
    Zone(betty->transform(), "bettyTrig", {0, 240}, {150, 110});
    GameObject* mouth = Group(betty->transform(), "Mouth", {0, 240}, {20, 20});
    Target(betty->transform(), "BettyTummy", {0, -20}, {240, 220});

    GameObject* bubble = Picture(s.root, "Bubble", {230, 620}, {520, 380}, false);
    const char* dishes[] = {"ThoughtBurger", "ThoughtCake", "ThoughtPizza", "ThoughtApple"};
    for (int i = 0; i < 4; ++i) {
        GameObject* dish = Picture(bubble->transform(), dishes[i], {-170.0f + 115.0f * i, 0.0f}, {100, 100}, false);
        auto* image = dish->GetComponent<Image>();
        image->SetColor(Color(0.6f, 0.6f, 0.6f, 1.0f));  // dimmed until it lights up
        level->items.emplace_back(image);
    }

    Picture(s.root, "Table", {-300, -820}, {460, 120}, false);
    GameObject* apple = Picture(s.root, "Fruit", {-330, -730}, {110, 110});
    Draggable(apple);

    level->smileAudio = Sound("betty10_smile", 0.8f);
    level->eatAudio = Sound("betty10_eat", 0.6f);
    level->karinAudio = Sound("betty10_rumble", 1.2f);
    level->fruit = Emitter(apple);
    level->betty = betty;
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->mouth = mouth->transform();
    level->bubble = bubble;
}

}  // namespace

void RegisterBetty10(SceneRegistry& registry) {
    registry.Register("Betty10", BuildBetty10);
    content::RegisterSolution("Betty10", "drag Fruit bettyTrig\n");
}

}  // namespace stories
