// A locked door; from the ceiling a lamp, a hat and the key hang on springs.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level184.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel184() {
    LevelScreen s = BeginLevel("level184_room");
    auto* level = s.level->AddComponent<game::Level184>();
    // Tighter than the defaults, yet the band still holds the lock's height of -150, so the key
    // can be pulled down to it.
    level->itemsMiny = -200.0f;
    level->itemsMaxy = 650.0f;
    Picture(s.root, "Door", {250, -450}, {420, 800}, false);
    Target(s.root, "Lock", {120, -150}, {80, 80});
    // Names and xs are read by the same index, and the order counts too, since index 2 becomes the
    // key below.
    const char* names[] = {"Lamp", "Hat", "Key"};
    const float xs[] = {-350, -100, 150};
    for (int i = 0; i < 3; ++i) {
        GameObject* spring = Picture(s.root, std::string(names[i]) + "Spring", {xs[i], 900}, {40, 300}, false);
        // With the pivot on the top edge, that edge stays at y = 900 and the changing height grows
        // downwards to the item.
        spring->rectTransform()->SetPivot({0.5f, 1.0f});
        GameObject* item = Picture(s.root, names[i], {xs[i], 600}, {140, 140});
        game::DraggableItem* drag = Draggable(item);
        drag->autoResetPosOnRelease = true;  // the spring pulls it back up
        level->items.push_back(drag);
        spring->AddComponent<game::Level184_yay>()->target = item->rectTransform();
        // The lamp and the hat get no emitter, so dropping them on the lock tells the level
        // nothing.
        if (i == 2) level->key = Emitter(item);
    }
    level->yayPressSound = Sound("level184_stretch", 0.4f);
    level->yayReleaseSound = Sound("level184_boing", 0.6f);
    level->doorOpenSound = Sound("level184_door", 1.0f);
}

}  // namespace

void RegisterLevel184(SceneRegistry& registry) {
    registry.Register("Level184", BuildLevel184);
    content::RegisterSolution("Level184", "drag Key Lock\n");
}

}  // namespace stories
