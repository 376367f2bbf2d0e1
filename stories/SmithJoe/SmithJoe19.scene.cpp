// The vampire's parlour. He sits in his armchair on the right beside a table of six potions; the
// toilet door is at the far left, and a shelf on castors stands on the sloping floor between. Two
// potions send him to the toilet; while he is in there the shelf, free to roll for two seconds,
// can be run against the door to shut him in.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe19.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe19() {
    LevelScreen s = BeginLevel("smithjoe19_parlour");
    Transform* root = s.level->transform();
    GameObject* closed = Picture(root, "ToiletDoorClosed", {-400, -20}, {200, 380}, false);
    GameObject* open = Picture(root, "ToiletDoorOpen", {-400, -20}, {200, 380}, false);
    open->SetActive(false);
    Zone(root, "doorTrig", {-298, -123}, {60, 120});
    GameObject* front = Group(root, "InFrontOfTheToilet", {-250, -60});
    GameObject* inside = Group(root, "InTheToilet", {-420, -60});
    GameObject* seat = Group(root, "Armchair", {330, -60});
    Picture(root, "ArmchairBack", {330, -60}, {260, 340}, false);
    Picture(root, "Table", {130, -330}, {300, 40}, false);

    GameObject* vampire = Picture(root, "Dracula", {330, -60}, {170, 330}, false);
    GameObject* shelf = Picture(root, "Shelf", {-23, -52}, {160, 260});
    Emitter(shelf);
    Draggable(shelf)->SetEnabled(false);
    for (int i = 0; i < 6; ++i) {
        const float x = 40.0f + 36.0f * static_cast<float>(i);
        GameObject* potion = Picture(root, "potion" + std::to_string(i + 1), {x, -280}, {34, 70});
        Hitbox(potion);
        Draggable(potion);
    }

    auto* level = s.level->AddComponent<game::SmithJoe19>();
    level->dracula = Emitter(vampire);
    level->poses = {front, inside, seat};
    level->bottleEmpty = Sprite::Named("smithjoe19_bottle_empty", 34, 70);
    level->shelf = shelf->rectTransform();
    level->door1 = closed;
    level->door2 = open;
    level->drinkAudio = Sound("smithjoe19_drink", 0.8f);
    level->goToWCAudio = Sound("smithjoe19_hurry", 1.0f);
    level->doorCloseAudio = Sound("smithjoe19_door", 0.4f);
}

}  // namespace

void RegisterSmithJoe19(SceneRegistry& registry) {
    registry.Register("SmithJoe19", BuildSmithJoe19);
    // Two potions; when the door has shut behind him, the shelf against it.
    content::RegisterSolution("SmithJoe19",
                              "drag potion1 Dracula\ndrag potion2 Dracula\n"
                              "waitfor ToiletDoorOpen\nwaitfor ToiletDoorClosed\ndrag Shelf doorTrig\n");
}

}  // namespace stories
