// Tom stands on the ground under a ladder of three clouds that drift to and fro. Slid into one
// column above him, the clouds take his jump to the top; out of line he falls back down.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/Tom14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Puts Tom14, the animation emitter and the Animator on the same level object, because
// Tom14::Start looks up the other two on its own object. The state names idle, win and fail are
// the ones Tom14 plays.
void BuildTom14() {
    LevelScreen s = BeginLevel("tom14_sky");
    auto* level = s.level->AddComponent<game::Tom14>();
    // The starting x values of -260, 240 and -180 all fall outside Tom14's range of -35 to 50, so
    // pressing the button at once fails.
    const Vector2 clouds[] = {{-260, 600}, {240, 250}, {-180, -100}};
    int i = 0;
    for (Vector2 at : clouds) {
        GameObject* cloud = Picture(s.root, "Cloud" + std::to_string(++i), at, {300, 130});
        // Dragging is limited to the horizontal, which keeps each cloud at its own height; Tom14
        // tests x alone.
        Draggable(cloud)->dragType = game::DraggableItem::DragType::Horizontal;
        level->clouds.emplace_back(cloud->rectTransform());
    }
    GameObject* tom = Picture(s.root, "Tom", {0, -520}, {220, 320}, false);
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 100}, {150, 130}, false);
    GameObject* jump = Picture(s.root, "JumpButton", {360, -820}, {260, 160});
    jump->AddComponent<Button>();

    auto* ended = s.level->AddComponent<game::AnimationEventEmitter>();
    auto jumps = std::make_shared<AnimatorController>("Tom14Tom");
    jumps->AddState("idle", {"tom14_tom_idle", 1.0f, true});
    AnimationClip up("tom14_tom_climb", 2.0f);
    // The last event falls on the clip's full length of 2 seconds, and on 1.6 in the failing clip
    // below. Tom14 waits for it to declare the result, so a clip without it would leave the button
    // disabled.
    up.AddEvent(0.3f, "PlayJump").AddEvent(1.2f, "PlayJump2").AddEvent(2.0f, "_AnimationEnded");
    jumps->AddState("win", up);
    AnimationClip down("tom14_tom_fall", 1.6f);
    down.AddEvent(0.3f, "PlayJump").AddEvent(0.8f, "PlayFall").AddEvent(1.6f, "_AnimationEnded");
    jumps->AddState("fail", down);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(jumps);
    // Event names are matched as text, so each string here must equal the one added to the clips.
    animator->BindEvent("_AnimationEnded", ended, &game::AnimationEventEmitter::_AnimationEnded);
    animator->BindEvent("PlayJump", level, &game::Tom14::PlayJump);
    animator->BindEvent("PlayJump2", level, &game::Tom14::PlayJump2);
    animator->BindEvent("PlayFall", level, &game::Tom14::PlayFall);

    level->fallAudio = Sound("tom14_fall", 0.8f);
    level->jumpAudio = Sound("tom14_jump", 0.4f);
    level->btn = jump->GetComponent<Button>();
    level->tomFace = face->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom14_tom_happy", 150, 130);
}

}  // namespace

void RegisterTom14(SceneRegistry& registry) {
    registry.Register("Tom14", BuildTom14);
    // The script uses screen points while the pictures are placed from the centre: x 540 is 0 and
    // y is offset by 960, so Cloud1 at height 600 is dropped at 1560.
    content::RegisterSolution("Tom14",
                              "drag Cloud1 540,1560\ndrag Cloud2 540,1210\ndrag Cloud3 540,860\ntap JumpButton\n");
}

}  // namespace stories
