// A street on a hill. The girl stands at the top left licking an ice cream; her heavy shopping
// bag stands on the slope in the middle, the slope running down to the left, and the pavement
// below is where it would spill.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness17() {
    LevelScreen s = BeginLevel("fitness17_hill");
    Picture(s.root, "Slope", {190, -120}, {700, 300}, false);
    Picture(s.root, "Girl", {-300, 380}, {300, 700}, false);
    auto faces = Looks(s.root, {"GirlBored", "GirlDelighted"}, {-300, 640}, {160, 160});
    GameObject* cone = Picture(s.root, "IceCream", {-130, 420}, {90, 160}, false);
    GameObject* scoop = Picture(s.root, "Cream", {-130, 520}, {110, 90}, false);
    GameObject* landing = Group(s.root, "CreamOnGround", {-60, 80}, {110, 90});
    landing->transform()->SetLocalEulerAngles({0, 0, 150});

    GameObject* fallen = Picture(s.root, "BagFallen", {-80, -420}, {300, 200}, false);
    fallen->SetActive(false);
    auto* level = s.level->AddComponent<game::Fitness17>();
    struct Spill {
        const char* name;
        Vector2 target;
    };
    const Spill spills[] = {{"lahana", {-260, -230}}, {"Bread", {210, -260}}, {"Apples", {380, -140}}};
    for (const Spill& spill : spills) {
        const bool cabbage = std::string(spill.name) == "lahana";
        GameObject* item = Picture(fallen->transform(), spill.name, {0, 0}, {160, 150}, cabbage);
        if (cabbage) Draggable(Hitbox(item));
        GameObject* target = Group(fallen->transform(), std::string(spill.name) + "Spot", spill.target);
        level->items.push_back(item->rectTransform());
        level->itemTargets.push_back(target->rectTransform());
    }
    GameObject* bag = Picture(s.root, "Bag", {400, 27}, {220, 260});
    Draggable(bag)->dragType = game::DraggableItem::DragType::Horizontal;

    level->brokoliAudio = Sound("fitness17_crunch", 0.8f);
    level->dropAudio = Sound("fitness17_spill", 0.6f);
    level->fallAudio = Sound("fitness17_tip", 0.5f);
    level->cream = scoop->rectTransform();
    level->creamTarget = landing->rectTransform();
    level->bag = bag->rectTransform();
    level->bag2 = fallen->rectTransform();
    level->iceCream = Emitter(cone);
    level->face1 = faces[0];
    level->face2 = faces[1];
}

}  // namespace

void RegisterFitness17(SceneRegistry& registry) {
    registry.Register("Fitness17", BuildFitness17);
    // Down the slope until the bag tips over; the cabbage is out once the bag has spilled.
    content::RegisterSolution("Fitness17",
                              "drag Bag 600,960\n"
                              "waitfor BagFallen\n"
                              "wait 1.1\n"
                              "drag lahana IceCream\n");
}

}  // namespace stories
