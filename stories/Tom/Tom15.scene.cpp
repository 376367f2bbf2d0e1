// A river between Tom's bank and the far one. The frog on Tom's bank would jump across for the
// bug in the far reeds if two lily leaves lay in the water to land on; it can carry the cat.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Tom/Tom15.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Wires a scene in which the clips carry timed events and tweens do the frog's travelling. Tom15
// and the Animator share the level object, since Tom15 looks the Animator up on itself.
void BuildTom15() {
    LevelScreen s = BeginLevel("tom15_river");
    Picture(s.root, "River", {0, 100}, {1080, 700}, false);
    auto* level = s.level->AddComponent<game::Tom15>();
    // The leaf spots, front to back across the water.
    Zone(s.root, "Spot1", {-150, -80}, {140, 100})->SetTag("Player");
    // Tom15::OnLeaf recognises a spot by the Player tag and not by its name, so either leaf fits
    // either spot.
    Zone(s.root, "Spot2", {-150, 280}, {140, 100})->SetTag("Player");
    for (int i = 1; i <= 2; ++i) {
        // The leaves start side by side, at x 150 for the first and 350 for the second.
        GameObject* leaf = Picture(s.root, "Leaf" + std::to_string(i), {150.0f + 200.0f * static_cast<float>(i - 1), -720},
                                   {150, 110});
        Draggable(leaf);
        level->leaves.emplace_back(Emitter(leaf));
    }
    GameObject* bugButton = Picture(s.root, "Flower", {350, 620}, {160, 200});
    GameObject* bug = Picture(s.root, "Bug", {-150, 640}, {100, 80}, false);
    bug->SetActive(false);
    // The lower-case name matters: Tom15::OnCat compares it as text, and the solution drops the
    // cat on it.
    GameObject* frog = Picture(s.root, "frog", {-150, -500}, {200, 160}, false);
    Hitbox(frog);
    GameObject* cat = Picture(s.root, "Cat", {-420, -780}, {200, 240});
    Draggable(cat);

    auto jumps = std::make_shared<AnimatorController>("Tom15Frog");
    jumps->AddState("sit", {"tom15_frog_sit", 1.0f, true});
    AnimationClip across("tom15_frog_across", 2.0f);
    // Sound and movement start together at 0.2 seconds. The tween lasts 1.6, so the frog lands at
    // 1.8, before Frog1Ended at 2.0 decides between a win and the way back.
    across.AddEvent(0.2f, "PlayJump").AddEvent(0.2f, "FrogAcross").AddEvent(2.0f, "Frog1Ended");
    jumps->AddState("frog1", across);
    AnimationClip back("tom15_frog_back", 1.5f);
    // The same pattern, shorter: 0.2 plus 1.2 brings the frog home at 1.4, before Frog2Ended at
    // 1.5 makes it available again.
    back.AddEvent(0.2f, "PlayJump").AddEvent(0.2f, "FrogBack").AddEvent(1.5f, "Frog2Ended");
    jumps->AddState("frog2", back);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(jumps);
    Ref<RectTransform> frogRT = frog->rectTransform();
    animator->BindEvent("FrogAcross", [frogRT] {
        if (frogRT) Tweens::AnchorPos(frogRT.get(), {-150, 560}, 1.6f);
    });
    animator->BindEvent("FrogBack", [frogRT] {
        // This target repeats the frog's starting position above; change both together, or it will
        // come back to a different place.
        if (frogRT) Tweens::AnchorPos(frogRT.get(), {-150, -500}, 1.2f);
    });
    animator->BindEvent("Frog1Ended", level, &game::Tom15::Frog1Ended);
    animator->BindEvent("Frog2Ended", level, &game::Tom15::Frog2Ended);
    animator->BindEvent("PlayJump", level, &game::Tom15::PlayJump);

    level->jumpAudio = Sound("tom15_jump", 0.4f);
    level->bugAppearAudio = Sound("tom15_bug", 0.5f);
    level->bugEatAudio = Sound("tom15_gulp", 0.4f);
    level->cat = Emitter(cat);
    level->bugButton = bugButton->AddComponent<game::ButtonExtended>();
    level->bug = bug;
    level->frog = frog->GetComponent<Image>();
    // Larger than the frog's 200 by 160 picture; OnCat calls SetNativeSize after the swap to
    // resize the image.
    level->frogWithCat = Sprite::Named("tom15_frog_with_cat", 240, 260);
}

}  // namespace

void RegisterTom15(SceneRegistry& registry) {
    registry.Register("Tom15", BuildTom15);
    // The flower comes last because with both leaves placed it starts the jump at once, and the
    // cat must already be aboard for that jump to win.
    content::RegisterSolution("Tom15", "drag Leaf1 Spot1\ndrag Leaf2 Spot2\ndrag Cat frog\ntap Flower\n");
}

}  // namespace stories
