// The living-room wall: the family photo in a long frame, cut into five upright strips that stand
// shuffled in a row; a tick waits above each strip's place. A strip dragged onto another swaps
// places with it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily1() {
    LevelScreen s = BeginLevel("family1_livingroom");
    Picture(s.root, "Frame", {0, 100}, {1040, 600}, false);
    auto* level = s.level->AddComponent<game::Family1>();
    // Left to right the strips show parts 5, 3, 4, 1 and 2 of the photo.
    const int parts[] = {5, 3, 4, 1, 2};
    for (int k = 0; k < 5; ++k) {
        const float x = -400.0f + 200.0f * static_cast<float>(k);
        const std::string part = std::to_string(parts[k]);
        GameObject* strip = Picture(s.root, "Strip" + part, {x, 100}, {190, 520});
        Draggable(strip);
        level->items.push_back(Emitter(strip));
        GameObject* tick = Picture(s.root, "Tick" + std::to_string(k + 1), {x, 460}, {90, 90}, false);
        tick->SetActive(false);
        level->ticks.push_back(tick);
    }
    level->correctAudio = Sound("family1_correct", 0.5f);
    level->slideAudio = Sound("family1_slide", 0.4f);
}

}  // namespace

void RegisterFamily1(SceneRegistry& registry) {
    registry.Register("Family1", BuildFamily1);
    // Strip 5 carried to the right end (the strips between step left), strip 1 to the left end,
    // strip 2 beside it.
    content::RegisterSolution("Family1",
                              "drag Strip5 940,1060\n"
                              "waitfor Tick5\n"
                              "drag Strip1 140,1060\n"
                              "waitfor Tick1\n"
                              "drag Strip2 340,1060\n");
}

}  // namespace stories
