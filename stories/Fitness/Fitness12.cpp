/*
 * Runs a race between the girl's walk and a two-step puzzle: the key on lck brings out trig, and a
 * rock on trig wins. Update polls the walk and calls Res if she gets to x 550 first. Both endings
 * test and set over, so the first one shuts out the other.
 */
#include "stories/Fitness/Fitness12.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Fitness12::Start() {
    lck->OnTriggerEnter2d.AddListener(this, &Fitness12::OnLock);
    trig->OnTriggerEnter2d.AddListener(this, &Fitness12::OnTarget);
    // The move is speed-based, so 5000 is just a distance well past the 550 that Update watches
    // for. From the scene's x of -420 at 100 units a second she gets there in about 9.7 seconds.
    Tweens::AnchorPosX(girl.get(), 5000.0f, girlSpeed)
        .SetRelative()
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetId(girl.get());
    Tweens::AnchorPosY(girl.get(), 10.0f, 0.7f)
        .SetRelative()
        .SetEase(Ease::OutQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(girl.get());
}

void Fitness12::Update() {
    if (over) return;
    if (girl->anchoredPosition().x >= 550.0f) {
        over = true;
        Res(0.0f);
    }
}

void Fitness12::OnLock(Collider2D& other) {
    if (over || other.name() != "key") return;
    ExtensionMethods::Play(openLockAudio, false);
    lck->SetEnabled(false);
    lck->GetComponent<Animator>()->SetEnabled(true);
    Ref<TriggerEmitter> target = trig;
    ExtensionMethods::WaitAndDo(this, 0.6f, [target] { target->gameObject()->SetActive(true); });
}

void Fitness12::OnTarget(Collider2D& other) {
    if (over || other.name().find("rock") == std::string::npos) return;
    trig->SetEnabled(false);
    // Must be set before the sprint, which carries her past 550, where Update would otherwise call
    // Res.
    over = true;
    door->SetSprite(door2);
    ExtensionMethods::Play(javAudio, 0.2f);
    ExtensionMethods::Play(rockAudio, false);
    // Walk and bob share the girl's id, so one kill ends both; left running, they would drive the
    // same coordinates as the new pair.
    Tweens::Kill(girl.get(), false);
    auto* image = girl->GetComponent<Image>();
    image->SetSprite(girl2);
    image->SetNativeSize();
    Tweens::AnchorPosX(girl.get(), 5000.0f, 3.0f * girlSpeed)
        .SetRelative()
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetId(girl.get());
    Tweens::AnchorPosY(girl.get(), 15.0f, 0.2f)
        .SetRelative()
        .SetEase(Ease::OutQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(girl.get());
    Win(nullptr, 1.5f);
}

}  // namespace game
