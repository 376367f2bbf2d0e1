// Tom is stuck on the far side of the gorge; a palm grows on the near edge. With the hippo
// climbed into its top the palm is heavy enough to be bent over the gorge as a bridge.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "stories/Tom/Tom20.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom20() {
    LevelScreen s = BeginLevel("tom20_gorge");
    Picture(s.root, "Gorge", {150, -300}, {500, 900}, false);
    GameObject* tom = Picture(s.root, "Tom", {420, -200}, {200, 280}, false);
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 90}, {140, 120}, false);
    Target(s.root, "tree", {-300, 0}, {360, 700});
    GameObject* bent = Picture(s.root, "TreeWithHippo", {-300, 0}, {360, 700});
    bent->AddComponent<game::ButtonExtended>();
    auto* rotate = bent->AddComponent<game::RotateableItem>();
    bent->SetActive(false);
    GameObject* hippo = Picture(s.root, "Hippo", {-280, -760}, {260, 200});
    Draggable(hippo);

    auto* level = s.level->AddComponent<game::Tom20>();
    auto crossing = std::make_shared<AnimatorController>("Tom20Crossing");
    AnimationClip walk("tom20_tom_crosses", 2.5f);
    walk.AddEvent(2.5f, "Win");
    crossing->AddState("cross", walk);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(crossing);
    animator->BindEvent("Win", level, &game::Tom20::Win);
    animator->SetEnabled(false);

    level->hippo = Emitter(hippo);
    level->treeWithHippo = rotate;
    level->tomFace = face->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom20_tom_happy", 140, 120);
}

}  // namespace

void RegisterTom20(SceneRegistry& registry) {
    registry.Register("Tom20", BuildTom20);
    // A stroke down the palm's right side bends it clockwise by about 50 degrees.
    content::RegisterSolution("Tom20", "drag Hippo tree\nwaitfor TreeWithHippo\ndrag 390,960 390,760 0.5\n");
}

}  // namespace stories
