// The monster fills the top of the screen, three arms on each side reaching for Betty below it;
// six jars of antidote stand in a row between them. An arm comes off with a swipe outwards.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Builds every object of the level in code and fills the public fields of Betty3. It has internal
// linkage, so the registry entry below is the way to reach it. The fields left alone here, dist,
// dur and bubbleSpeed, keep the header's defaults.
void BuildBetty3() {
    LevelScreen s = BeginLevel("betty3_cave");
    auto* level = s.level->AddComponent<game::Betty3>();
    for (int i = 0; i < 3; ++i)
        level->stars.push_back(Picture(s.root, "Star" + std::to_string(i + 1), {-360.0f + 360.0f * i, 820}, {90, 90}, false));

    GameObject* monster = Group(s.root, "Monster", {0, 320}, {420, 520});
    GameObject* mob = Picture(monster->transform(), "MonsterBack", {}, {420, 520}, false);
    GameObject* body = Picture(monster->transform(), "MonsterBody", {0, -20}, {360, 420}, false);
    GameObject* mouth = Group(monster->transform(), "Mouth", {0, 60}, {60, 40});
    // One pass fills armTriggers, armImages and arms together, so index i means the same arm in
    // all three vectors; adding to one without the others would pair a stump with the wrong arm.
    // Indices 0 to 2 are the right side, 3 to 5 the left.
    for (int i = 0; i < 6; ++i) {
        const bool right = i < 3;
        const float side = right ? 1.0f : -1.0f;
        // The remainder restarts the rows for the left side: i = 1 and i = 4 both give y = 0, with
        // their stumps at x = 215 and x = -215.
        const float y = 150.0f - 150.0f * static_cast<float>(i % 3);
        const std::string n = std::to_string(i + 1);
        GameObject* stump = Group(monster->transform(), "Stump" + n, {side * 215.0f, y}, {70, 70});
        level->armTriggers.push_back(Emitter(stump));
        GameObject* arm = Picture(monster->transform(), "Arm" + n, {side * 330.0f, y}, {220, 70});
        // The arm's right points away from the body: the way it flies off.
        if (!right) arm->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 180));
        // The skin is a child of the arm, so it can be moved or scaled without shifting the object
        // that takes the swipe.
        GameObject* skin = Picture(arm->transform(), "ArmSkin" + n, {}, {220, 70}, false);
        level->armImages.push_back(skin->transform());
        // The accepted angles span 90 degrees around the outward direction: 0 for the right arms,
        // 180 for the left.
        level->arms.push_back(right ? Swipes(arm, -45.0f, 45.0f, 100.0f) : Swipes(arm, 135.0f, 225.0f, 100.0f));
    }
    for (int i = 0; i < 6; ++i) {
        GameObject* jar = Hitbox(Picture(s.root, "antidote" + std::to_string(i + 1), {-375.0f + 150.0f * i, -380}, {70, 70}));
        Draggable(jar);
    }
    GameObject* betty = Picture(s.root, "Betty", {0, -700}, {240, 320}, false);

    level->bubbleAudio = Sound("betty3_bubbling", 2.0f);
    level->armRipOffAudio = Sound("betty3_rip", 0.6f);
    level->dieAudio = Sound("betty3_die", 1.5f);
    // This is the group, not a picture: moving it carries the body, mouth, stumps and arms along.
    level->mobRT = monster->rectTransform();
    level->mob = mob->GetComponent<Image>();
    level->body = body->GetComponent<Image>();
    level->scaredSprite = Sprite::Named("MonsterScared", 360, 420);
    level->betty = betty->rectTransform();
    level->mouth = mouth->transform();
    level->bubblePrefab = PicturePrefab("Bubble", {40, 40});
    level->bubbleRate = {0.5f, 1.5f};
}

}  // namespace

void RegisterBetty3(SceneRegistry& registry) {
    registry.Register("Betty3", BuildBetty3);
    // The jars go down before the first swipe, so no arm finds its stump bare. The numbers start
    // at 1 to match the names built from i + 1.
    content::RegisterSolution("Betty3",
                              "drag antidote1 Stump1\n"
                              "drag antidote2 Stump2\n"
                              "drag antidote3 Stump3\n"
                              "drag antidote4 Stump4\n"
                              "drag antidote5 Stump5\n"
                              "drag antidote6 Stump6\n"
                              "swipe Arm1 right\n"
                              "swipe Arm2 right\n"
                              "swipe Arm3 right\n"
                              "swipe Arm4 left\n"
                              "swipe Arm5 left\n"
                              "swipe Arm6 left\n");
}

}  // namespace stories
