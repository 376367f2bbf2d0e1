// The farmhouse kitchen. Cheese, lettuce, ham, tomato, an egg and the top slice of bread tumble
// down the screen over and over; the bottom slice slides along the table at the bottom, to be
// put under them. What it has caught shows on it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily6.h"
#include "stories/Emily/EmilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily6() {
    LevelScreen s = BeginLevel("emily6_kitchen");
    Picture(s.root, "Emily", {-380, -560}, {220, 360}, false);
    auto* level = s.level->AddComponent<game::Emily6>();
    struct Falling {
        const char* name;
        Vector2 at;
    };
    // Each comes down to the table in its own time, a second and a half after the one before.
    const Falling items[] = {{"Cheese", {-400, -500}}, {"Lettuce", {400, -200}}, {"Ham", {-200, 100}},
                             {"Tomato", {200, 400}},   {"Egg", {400, 700}},      {"breadTop", {0, 1000}}};
    GameObject* bottom = Picture(s.root, "breadBottom", {0, -800}, {160, 60});
    Emitter(bottom);
    level->bot = Draggable(bottom);
    level->bot->dragType = game::DraggableItem::DragType::Horizontal;
    for (const Falling& f : items) {
        GameObject* item = Hitbox(Picture(s.level->transform(), f.name, f.at, {150, 60}, false));
        level->allItems.push_back(item->rectTransform());
        GameObject* on = Group(item->transform(), std::string(f.name) + "On", {0, 0}, {10, 10});
        on->SetActive(false);
        auto* cue = s.level->AddComponent<game::emily::HeldCue>();
        cue->item = item->transform();
        cue->holder = bottom->transform();
        cue->cue = on;
    }
    level->canvas = s.canvas->rectTransform();
}

}  // namespace

void RegisterEmily6(SceneRegistry& registry) {
    registry.Register("Emily6", BuildEmily6);
    // Under four fillings, each as it comes down, then under the top slice.
    content::RegisterSolution("Emily6",
                              "drag breadBottom Cheese 0.5\n"
                              "waitfor CheeseOn\n"
                              "drag breadBottom Lettuce 0.5\n"
                              "waitfor LettuceOn\n"
                              "drag breadBottom Ham 0.5\n"
                              "waitfor HamOn\n"
                              "drag breadBottom Tomato 0.5\n"
                              "waitfor TomatoOn\n"
                              "drag breadBottom breadTop 0.5\n");
}

}  // namespace stories
