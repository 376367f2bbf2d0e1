// The cell door from inside: Andy at the left, the door with its lock at the right, the pick
// on the floor. The pick to the lock opens the close-up over the middle of the screen: four
// pins on springs, pushed up with a finger, and the big pick swinging under them.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison9() {
    LevelScreen s = BeginLevel("prison9_door");
    std::vector<Ref<GameObject>> doors = Looks(s.root, {"Door1", "Door2"}, {330, -150}, {360, 900});
    Zone(s.root, "chiselTrig", {220, -100}, {120, 120});
    GameObject* andy = Picture(s.root, "Andy", {-280, -300}, {300, 640}, false);
    std::vector<Ref<GameObject>> faces = Looks(andy->transform(), {"AndyFace1", "AndyFace2"}, {0, 220}, {160, 160});
    GameObject* andyEnd = Group(s.root, "AndyTarget", {200, -300});
    GameObject* chisel = Picture(s.root, "Chisel", {-300, -760}, {180, 60});
    Draggable(chisel);

    // The close-up: pins rest at y -10 and are set at 150; the springs hang from y 400.
    GameObject* pop = Picture(s.root, "Pop", {0, 0}, {900, 1000}, false);
    pop->SetActive(false);
    auto* level = s.level->AddComponent<game::Prison9>();
    for (int k = 0; k < 4; ++k) {
        const float x = -240.0f + 160.0f * static_cast<float>(k);
        GameObject* spring = Picture(pop->transform(), "Yay" + std::to_string(k + 1), {x, 400}, {70, 410}, false);
        spring->rectTransform()->SetPivot({0.5f, 1.0f});
        GameObject* pin = Picture(pop->transform(), "Pin" + std::to_string(k + 1), {x, -10}, {90, 180});
        Draggable(pin)->dragType = game::DraggableItem::DragType::Vertical;
        level->yays.emplace_back(spring->rectTransform());
        level->pins.emplace_back(pin->rectTransform());
    }
    GameObject* big = Picture(pop->transform(), "ChiselBig", {0, -300}, {700, 90}, false);
    big->rectTransform()->SetPivot({0.0f, 0.5f});

    level->openDoorAudio = Sound("prison9_open_door", 0.8f);
    level->goToDoorAudio = Sound("prison9_steps", 1.0f);
    level->yayOpenAudio = Sound("prison9_pins_drop", 0.5f);
    level->yayCloseAudio = Sound("prison9_pin_set", 0.3f);
    level->andy = andy->rectTransform();
    level->andyTarget = andyEnd->rectTransform();
    level->chisel = Emitter(chisel);
    level->pop = pop;
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->door1 = doors[0];
    level->door2 = doors[1];
    level->chiselBig = big->rectTransform();
}

}  // namespace

void RegisterPrison9(SceneRegistry& registry) {
    registry.Register("Prison9", BuildPrison9);
    // The pick to the lock; in the close-up the second, fourth, third and first pins pushed up
    // past their set line (the close-up sits at the screen's centre).
    content::RegisterSolution("Prison9",
                              "drag Chisel chiselTrig\n"
                              "waitfor Pin1\n"
                              "drag Pin2 460,1180\n"
                              "drag Pin4 780,1180\n"
                              "drag Pin3 620,1180\n"
                              "drag Pin1 300,1180\n");
}

}  // namespace stories
