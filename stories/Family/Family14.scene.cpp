// The kitchen. The boy stands in the middle between two high shelves, a cookie jar on each; his
// arms hang at his sides. Turned out, they can be stretched by the hands at their ends. A clock
// over the door runs down the time before his mother comes in.

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/Family/Family14.h"
#include "stories/Family/FamilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// An arm hanging from the shoulder: turned about its top.
game::RotateableItem* Arm(Transform* parent, const char* name, Vector2 shoulder) {
    GameObject* arm = Picture(parent, name, shoulder, {70, 260});
    arm->rectTransform()->SetPivot({0.5f, 1.0f});
    auto* turn = arm->AddComponent<game::RotateableItem>();
    turn->Reset();
    return turn;
}

// The stretchable arm, out sideways from the shoulder; its height is its length.
GameObject* LongArm(Transform* parent, const char* name, Vector2 shoulder, float turn) {
    GameObject* arm = Picture(parent, name, shoulder, {70, 200}, false);
    arm->rectTransform()->SetPivot({0.5f, 0.0f});
    arm->rectTransform()->SetLocalEulerAngles({0, 0, turn});
    arm->SetActive(false);
    return arm;
}

GameObject* Handle(Transform* parent, const char* name, Vector2 at) {
    GameObject* hand = Picture(parent, name, at, {120, 120});
    auto* drag = Draggable(hand);
    drag->dragType = game::DraggableItem::DragType::Horizontal;
    drag->supportMultiTouch = true;
    hand->SetActive(false);
    return hand;
}

void BuildFamily14() {
    LevelScreen s = BeginLevel("family14_kitchen");
    auto* level = s.level->AddComponent<game::Family14>();
    Picture(s.root, "ShelfLeft", {-440, 120}, {200, 60}, false);
    Picture(s.root, "ShelfRight", {440, 120}, {200, 60}, false);
    Picture(s.root, "Clock", {0, 800}, {160, 160}, false);
    Picture(s.root, "Boy", {0, -100}, {240, 600}, false);
    GameObject* longL = LongArm(s.root, "ArmLeftLong", {-100, 100}, 90.0f);
    GameObject* longR = LongArm(s.root, "ArmRightLong", {100, 100}, -90.0f);
    GameObject* handL = Handle(s.root, "HandLeft", {-300, 100});
    GameObject* handR = Handle(s.root, "HandRight", {300, 100});
    GameObject* homeL = Group(s.root, "HandLeftHome", {-300, 100}, {10, 10});
    GameObject* homeR = Group(s.root, "HandRightHome", {300, 100}, {10, 10});

    // The mother's steps: the clip's end decides.
    AnimationClip clip("family14_mother_comes", 10.0f);
    clip.AddEvent(10.0f, "_AnimationEnded");
    game::family::PlaysWithEvents(s.level, "Family14Level", clip);

    level->slideAudio = Sound("family14_slide", 0.4f);
    level->moveAudio = Sound("family14_move", 0.3f);
    level->armL = Arm(s.root, "ArmLeft", {-100, 100});
    level->armR = Arm(s.root, "ArmRight", {100, 100});
    level->armL2 = longL->rectTransform();
    level->armR2 = longR->rectTransform();
    level->armLBtn = handL->rectTransform();
    level->armRBtn = handR->rectTransform();
    level->armLBtnResetPos = homeL->transform();
    level->armRBtnResetPos = homeR->transform();
}

}  // namespace

void RegisterFamily14(SceneRegistry& registry) {
    registry.Register("Family14", BuildFamily14);
    // Both arms turned out, then both hands pulled to the jars and held there until the end.
    content::RegisterSolution("Family14",
                              "drag ArmLeft 380,1070 0.5\n"
                              "drag ArmRight 700,1070 0.5\n"
                              "waitfor HandRight\n"
                              "press HandLeft 60,1060\n"
                              "press HandRight 1020,1060\n"
                              "wait 12\n"
                              "lift\n");
}

}  // namespace stories
