// A dark cave. The captain's hand holds a burning torch at the bottom left; two unlit torches
// stand in holders on the walls, and the powder keg that blasts the way out waits at the top.
// Two puddles of dripping water lie across the straight ways between them.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary15.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A torch with its flame as its first child, lit or not.
game::TriggerEmitter* CaptainMary15Torch(Transform* parent, const std::string& name, Vector2 at, const Sprite& look,
                                          bool lit) {
    GameObject* torch = Picture(parent, name, at, {80, 160}, false);
    torch->GetComponent<Image>()->SetSprite(look);
    GameObject* flame = Picture(torch->transform(), name + "Flame", {0, 100}, {70, 90}, false);
    flame->SetActive(lit);
    return Emitter(torch);
}

void BuildCaptainMary15() {
    LevelScreen s = BeginLevel("captainmary15_cave");
    Transform* root = s.level->transform();
    GameObject* wall = Picture(root, "Stalactites", {0, 700}, {1080, 500}, false);
    Zone(root, "trig1", {-25, -525}, {220, 220});
    Picture(root, "Puddle1", {-25, -525}, {220, 220}, false);
    Zone(root, "trig2", {0, 0}, {200, 200});
    Picture(root, "Puddle2", {0, 0}, {200, 200}, false);
    Zone(root, "trig", {250, 750}, {200, 200});
    Picture(root, "PowderKeg", {250, 750}, {200, 200}, false);

    const Sprite on = Sprite::Named("captainmary15_torch_on");
    const Sprite off = Sprite::Named("captainmary15_torch_off");
    GameObject* hand = Picture(root, "Hand", {-350, -750}, {160, 160});
    auto* drag = Draggable(hand);
    game::TriggerEmitter* torch1 = CaptainMary15Torch(hand->transform(), "torch1", {0, 0}, on, true);
    Picture(root, "Holder2", {300, -380}, {120, 60}, false);
    game::TriggerEmitter* torch2 = CaptainMary15Torch(root, "torch2", {300, -300}, Sprite(), false);
    Picture(root, "Holder3", {-300, 220}, {120, 60}, false);
    game::TriggerEmitter* torch3 = CaptainMary15Torch(root, "torch3", {-300, 300}, Sprite(), false);

    auto* level = s.level->AddComponent<game::CaptainMary15>();
    level->torch1 = torch1;
    level->torch2 = torch2;
    level->torch3 = torch3;
    level->on = on;
    level->off = off;
    level->draggableItem = drag;
    level->bg = wall->transform();
}

}  // namespace

void RegisterCaptainMary15(SceneRegistry& registry) {
    registry.Register("CaptainMary15", BuildCaptainMary15);
    // Round each puddle by way of a corner, lighting the torches in turn, then to the keg.
    content::RegisterSolution("CaptainMary15",
                              "drag Hand 190,660\n"
                              "drag Hand torch2\n"
                              "drag Hand 840,1260\n"
                              "drag Hand torch3\n"
                              "drag Hand trig\n");
}

}  // namespace stories
