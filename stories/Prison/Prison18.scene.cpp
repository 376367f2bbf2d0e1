// The block's sliding door, at the middle of the back wall; it slides up into the ceiling. A
// covered button is on the wall at the right, the strong man leans on the wall at the left and
// the others wait in front of the door. A lamp over the door is green while it stands open.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison18.h"
#include "stories/Prison/PrisonLamps.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison18() {
    LevelScreen s = BeginLevel("prison18_block");
    auto* level = s.level->AddComponent<game::Prison18>();
    Zone(s.root, "trig", {0, -120}, {120, 200});
    GameObject* door = Picture(s.root, "Door", {0, 100}, {320, 600}, false);
    GameObject* open = Group(s.root, "DoorUp", {0, 700}, {20, 20});
    GameObject* stopped = Group(s.root, "DoorOnShoulders", {0, 420}, {20, 20});
    GameObject* holding = Picture(s.root, "StrongManHoldsDoor", {0, -100}, {220, 420}, false);
    holding->SetActive(false);
    GameObject* cover = Picture(s.root, "ButtonCover", {420, 150}, {110, 110});
    GameObject* button = Picture(s.root, "DoorButton", {420, 150}, {90, 90});
    button->SetActive(false);
    GameObject* muscle = Picture(s.root, "StrongMan", {-380, -300}, {220, 420});
    Draggable(muscle);
    auto faces = Looks(s.root, {"GroupWaiting", "GroupCheering"}, {200, -650}, {300, 140});
    const Vector2 starts[] = {{120, -560}, {280, -560}};
    for (int i = 0; i < 2; ++i) {
        level->guys.emplace_back(
            Picture(s.root, "Prisoner" + std::to_string(i), starts[i], {150, 300}, false)->rectTransform());
        level->guysTargets.emplace_back(
            Group(s.root, "Beyond" + std::to_string(i), {-40.0f + 80.0f * i, 200}, {20, 20})->rectTransform());
    }

    level->moveAudio = Sound("prison18_walk", 1.0f);
    level->btn2Audio = Sound("prison18_button", 0.2f);
    level->btn1Audio = Sound("prison18_cover", 0.3f);
    level->doorCloseAudio = Sound("prison18_door_close", 0.5f);
    level->doorOpenAudio = Sound("prison18_door_open", 0.5f);
    level->btn1 = cover->AddComponent<game::ButtonExtended>();
    level->btn2 = button->AddComponent<game::ButtonExtended>();
    level->door = door->rectTransform();
    level->doorTarget = open->rectTransform();
    level->doorTarget2 = stopped->rectTransform();
    level->muscle = Emitter(muscle);
    level->muslce2 = {holding};
    level->face1 = faces[0];
    level->face2 = faces[1];
    Ref<game::Prison18> l = level;
    prison::Lamp(s.level, s.root, "DoorLampGreen", {0, 470}, {60, 40}, [l] { return l && l->isDoorOpen; });
}

}  // namespace

void RegisterPrison18(SceneRegistry& registry) {
    registry.Register("Prison18", BuildPrison18);
    // The cover, the button, and the strong man into the doorway while the lamp is green.
    content::RegisterSolution("Prison18",
                              "tap ButtonCover\n"
                              "tap DoorButton\n"
                              "waitfor DoorLampGreen\n"
                              "drag StrongMan trig\n");
}

}  // namespace stories
