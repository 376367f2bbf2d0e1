// The ghost ship's hold. The captain waits at the top left; a gun on a swinging arm stands in
// the bottom left corner, its fire button at the bottom right. The old captain's hat and neck
// piece hang in the rigging, an eye patch lies on the floor, and the chest sits at the right.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary20.h"
#include "stories/CaptainMary/CaptainMaryLooks.h"
#include "stories/Fitness/FitnessKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// An item to put on her: its drag helper (on only when `draggable`) glows while it can be taken.
game::TriggerEmitter* CaptainMary20Item(Transform* root, const std::string& name, Vector2 at, Vector2 size,
                                        bool draggable) {
    GameObject* item = Picture(root, name, at, size);
    auto* drag = Draggable(item);
    drag->SetEnabled(draggable);
    GameObject* glow = Picture(item->transform(), name + "Glow", {0, 0}, size + Vector2{30, 30}, false);
    glow->SetActive(draggable);
    auto* cue = item->AddComponent<game::fitness::EnabledCue>();
    cue->item = drag;
    cue->cue = glow;
    return Emitter(item);
}

// Where an item shows on her once put on: hidden until then; its object is the item's target.
void CaptainMary20Worn(Transform* mary, const char* name, Vector2 at, Vector2 size) {
    Hitbox(Picture(mary, name, at, size, false))->GetComponent<Image>()->SetEnabled(false);
}

// The gun's sight on a target: a red dot while the muzzle points at it.
void CaptainMary20Sight(GameObject* level, game::TriggerEmitter* target, const char* name, Transform* muzzle,
                        game::ButtonExtended* button) {
    GameObject* dot = Picture(target->transform(), name, {0, 0}, {40, 40}, false);
    dot->SetActive(false);
    auto* sight = level->AddComponent<game::mary::AimCue>();
    sight->muzzle = muzzle;
    sight->trigger = button;
    sight->target = target;
    sight->cue = dot;
}

void BuildCaptainMary20() {
    LevelScreen s = BeginLevel("captainmary20_hold");
    Transform* root = s.level->transform();
    Picture(root, "Rigging", {220, 100}, {700, 700}, false);
    GameObject* mary = Group(root, "Mary", {-280, 450}, {300, 560});
    Picture(mary->transform(), "MaryBody", {0, 0}, {300, 560}, false);
    auto faces = Looks(mary->transform(), {"MaryFace", "MaryScared", "MaryProud"}, {0, 200}, {140, 130});
    CaptainMary20Worn(mary->transform(), "hatSnapped", {0, 310}, {200, 100});
    CaptainMary20Worn(mary->transform(), "eyePatchSnapped", {30, 210}, {60, 50});
    CaptainMary20Worn(mary->transform(), "neckSnapped", {0, 80}, {160, 60});

    // The arm turns about its foot in the corner; the muzzle at its end fires along it.
    GameObject* arm = Group(root, "Arm", {-400, -500}, {20, 20});
    Picture(arm->transform(), "GunBarrel", {110, 0}, {220, 60}, false);
    GameObject* muzzle = Group(arm->transform(), "Muzzle", {210, 0}, {10, 10});
    GameObject* fire = Picture(root, "FireButton", {330, -820}, {200, 200});
    auto* button = fire->AddComponent<game::ButtonExtended>();

    game::TriggerEmitter* hat = CaptainMary20Item(root, "Hat", {154, 209}, {160, 110}, false);
    game::TriggerEmitter* neck = CaptainMary20Item(root, "NeckScarf", {296, -12}, {150, 80}, false);
    game::TriggerEmitter* patch = CaptainMary20Item(root, "EyePatch", {-150, -860}, {90, 70}, true);
    GameObject* closed = Picture(root, "ChestClosed", {430, -330}, {220, 180}, false);
    game::TriggerEmitter* chest = Emitter(closed);
    GameObject* open = Picture(root, "ChestOpen", {430, -330}, {220, 220}, false);
    open->SetActive(false);
    GameObject* ghost = Picture(root, "Ghost", {430, -200}, {240, 300}, false);
    ghost->SetActive(false);

    CaptainMary20Sight(s.level, hat, "AimHat", muzzle->transform(), button);
    CaptainMary20Sight(s.level, neck, "AimNeck", muzzle->transform(), button);
    CaptainMary20Sight(s.level, chest, "AimChest", muzzle->transform(), button);

    auto* level = s.level->AddComponent<game::CaptainMary20>();
    level->ghostAudio = Sound("captainmary20_ghost", 1.5f);
    level->openAudio = Sound("captainmary20_chest_opens", 1.0f);
    level->fallAudio = Sound("captainmary20_falls", 0.8f);
    level->bulletAudio = Sound("captainmary20_shot", 0.5f);
    level->bulletPrefab = Prefab("Bullet", [] { return Hitbox(Picture(nullptr, "Bullet", {}, {30, 14}, false)); });
    level->arm = arm->rectTransform();
    level->floorY = -760.0f;
    level->hat = hat;
    level->eyePatch = patch;
    level->neck = neck;
    level->chestClosed = chest;
    level->chestOpen = open;
    level->ghost = ghost->rectTransform();
    level->maryBody = mary->rectTransform();
    level->button = button;
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->face3 = faces[2];
    level->bulletPos = muzzle->transform();
}

}  // namespace

void RegisterCaptainMary20(SceneRegistry& registry) {
    registry.Register("CaptainMary20", BuildCaptainMary20);
    // The eye patch on; each piece shot down when the sight is on it and put on once it has
    // landed; the chest last.
    content::RegisterSolution("CaptainMary20",
                              "drag EyePatch eyePatchSnapped\n"
                              "waitfor AimHat\n"
                              "tap FireButton\n"
                              "waitfor HatGlow\n"
                              "drag Hat hatSnapped\n"
                              "waitfor AimNeck\n"
                              "tap FireButton\n"
                              "waitfor NeckScarfGlow\n"
                              "drag NeckScarf neckSnapped\n"
                              "waitfor AimChest\n"
                              "tap FireButton\n");
}

}  // namespace stories
