/*
 * Checks the clouds' horizontal positions on a button press and plays the matching animation. The
 * verdict is fixed at the click, but its result waits for the animation's end event: a win, or a
 * cross that resets for another try.
 */
#include "stories/Tom/Tom14.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "stories/Tom/TomKit.h"

namespace game {

void Tom14::Start() {
    animator = GetComponent<Animator>();
    emitter = GetComponent<AnimationEventEmitter>();
    if (btn) btn->onClick.AddListener(this, &Tom14::OnClick);
}

void Tom14::PlayFall() { ExtensionMethods::Play(fallAudio, false); }
void Tom14::PlayJump() { ExtensionMethods::Play(jumpAudio, false); }
void Tom14::PlayJump2() { AudioManager::PlaySnap(); }

void Tom14::OnClick() {
    btn->SetInteractable(false);
    bool valid = true;
    for (const Ref<RectTransform>& cloud : clouds) {
        // A missing cloud counts as x 0, which lies inside the default range of -35 to 50.
        float x = cloud ? cloud->anchoredPosition().x : 0.0f;
        if (x < validCloudPosMin || x > validCloudPosMax) valid = false;
    }
    if (animator) animator->Play(valid ? "win" : "fail");
    if (!emitter) return;
    // Added anew for each click because it captures that click's verdict; a lasting listener would
    // replay old verdicts on later tries.
    emitter->OnAnimationEnd.AddListener([this, valid] {
        if (valid) {
            level::Win(transform(), 1.0f);
            if (tomFace) tomFace->SetSprite(tomHappySprite);
            return;
        }
        tom::CrossInPlace(*this, [this] {
            if (btn) btn->SetInteractable(true);
            if (animator) animator->Play("idle");
        });
    }, {.once = true});
}

}  // namespace game
