// The stretching wall: three elastic bands hang from the bar at the left, each with a handle at
// its free end; three hooks on the right wall, each marked with its band's colour.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness9() {
    LevelScreen s = BeginLevel("fitness9_stretching");
    auto* level = s.level->AddComponent<game::Fitness9>();
    Picture(s.root, "WallBar", {-440, 100}, {60, 1100}, false);
    // The hooks from top to bottom: the red, the blue and the green band's.
    const char* colours[] = {"Red", "Blue", "Green"};
    const float hookY[] = {-300, 500, 100};
    for (int i = 0; i < 3; ++i) {
        const float y = 500.0f - 400.0f * static_cast<float>(i);
        const std::string band = std::string(colours[i]) + "Band";
        GameObject* item = Picture(s.root, band, {-420, y}, {100, 30}, false);
        item->rectTransform()->SetPivot({0.0f, 0.5f});
        GameObject* handle = Picture(s.root, band + "Handle", {-330, y - 120}, {90, 90});
        Draggable(handle);
        Emitter(handle);
        Target(s.root, band + "Trig", {400, hookY[i]}, {80, 80});
        level->items.push_back(item->rectTransform());
        level->itemsBtn.push_back(handle->rectTransform());
    }
    level->stretchAudio = Sound("fitness9_stretch", 0.6f);
}

}  // namespace

void RegisterFitness9(SceneRegistry& registry) {
    registry.Register("Fitness9", BuildFitness9);
    content::RegisterSolution("Fitness9",
                              "drag RedBandHandle RedBandTrig\n"
                              "drag BlueBandHandle BlueBandTrig\n"
                              "drag GreenBandHandle GreenBandTrig\n");
}

}  // namespace stories
