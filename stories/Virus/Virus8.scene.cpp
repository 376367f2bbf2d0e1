// A street in front of a small shop at the top of the screen. Three shoppers come up the
// pavement from the bottom and meet at the crossing below the shop; from there one path leads to
// the door. Two traffic barriers stand at the kerbs; over the door a sign lights a lamp for
// each shopper who has gone in.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/Virus/Virus8.h"
#include "stories/Virus/VirusCues.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildVirus8() {
    LevelScreen s = BeginLevel("virus8_street");
    Transform* level = s.level->transform();
    Picture(level, "Shop", {0, 740}, {760, 400}, false);
    Picture(level, "ShopDoor", {0, 700}, {220, 300}, false);
    Picture(level, "EntrySign", {0, 900}, {300, 80}, false);
    auto* lamps = s.level->AddComponent<game::virus::EntryLamps>();
    for (int i = 0; i < 3; ++i) {
        GameObject* lamp = Picture(level, "Lamp" + std::to_string(i + 1), {-90.0f + 90.0f * i, 900}, {60, 60}, false);
        lamp->SetActive(false);
        lamps->lamps.emplace_back(lamp);
    }
    GameObject* crossing = Group(level, "Crossing", {0, 150});
    GameObject* door = Group(level, "DoorWay", {0, 700});

    // Everyone on the pavement, drawn by height.
    Transform* street = Group(level, "Street", {}, {kWidth, kHeight})->transform();
    auto* l = s.level->AddComponent<game::Virus8>();
    const Vector2 starts[] = {{-380, -780}, {0, -650}, {380, -780}};
    for (int i = 0; i < 3; ++i) {
        GameObject* human = Picture(street, "human" + std::to_string(i + 1), starts[i], {120, 200}, false);
        Emitter(human);
        l->humans.emplace_back(human->rectTransform());
        lamps->watched.emplace_back(human);
    }
    const Vector2 kerbs[] = {{-420, 350}, {420, 350}};
    for (int i = 0; i < 2; ++i) {
        GameObject* barrier = Hitbox(Picture(street, "item" + std::to_string(i + 1), kerbs[i], {130, 110}));
        Draggable(barrier);
        l->items.emplace_back(barrier->rectTransform());
    }
    for (const auto& human : l->humans) l->items.push_back(human);

    l->enterAudio = Sound("virus8_door_bell", 0.8f);
    l->speed = 150.0f;
    l->targets = {crossing->transform(), door->transform()};
}

}  // namespace

void RegisterVirus8(SceneRegistry& registry) {
    registry.Register("Virus8", BuildVirus8);
    // The shoppers from the left and the right would meet at the crossing: a barrier holds the
    // right one back until the first lamp shows someone inside, then it is cleared away.
    content::RegisterSolution("Virus8",
                              "drag item2 729,647\n"
                              "waitfor Lamp1\n"
                              "drag item2 960,1310\n");
}

}  // namespace stories
