/*
 * Pressing the fence door sends the bull on a two-leg run, first to a fixed mark, then to where
 * the cow stood at the press. The run has two endings: a trigger hit on the way kills it and leads
 * to the win, while reaching its end calls Res. The bull's trigger emitter both reports the hits
 * and serves as the id by which the run is killed.
 */
#include "stories/Emily/Emily10.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Emily10::Start() {
    if (bullTE) {
        bullImage = bullTE->gameObject()->GetComponent<Image>();
        bullTE->OnTriggerEnter2d.AddListener(this, &Emily10::OnBull);
    }
    if (fenceDoor) fenceDoor->onPress.AddListener(this, &Emily10::OnDoor);
}

void Emily10::OnDoor() {
    if (!bullTE || !bullTargetPos || !cow) return;
    ExtensionMethods::Play(doorAudio, false);
    cow->Disable();
    fenceDoor->gameObject()->SetActive(false);
    if (bullImage) {
        bullImage->SetSprite(bullRunningSprite);
        bullImage->SetNativeSize();
    }
    Transform* bull = bullTE->transform();
    const Vector3 target = bullTargetPos->position();
    // Read once: the run aims at this fixed point, so the cow is disabled before it.
    const Vector3 at = cow->transform()->position();
    Sequence run = Tweens::NewSequence();
    // Duration is distance over speed: a leg of 450 at speed 500 takes 0.9 s.
    run.Append(Tweens::Move(bull, target, (target - bull->position()).magnitude() / bullSpeed).SetEase(Ease::Linear))
        .AppendCallback([this, bull] {
            if (bullTargetPos) bull->SetSiblingIndex(bullTargetPos->GetSiblingIndex());
        })
        .Append(Tweens::Move(bull, at, (at - target).magnitude() / bullSpeed))
        .OnComplete([this] { Res(); })
        .SetId(bullTE.get());
}

void Emily10::OnBull(Collider2D&) {
    ExtensionMethods::Play(hitAudio, false);
    Tweens::Kill(bullTE.get());
    if (bullImage) {
        bullImage->SetSprite(bullHitSprite);
        bullImage->SetNativeSize();
    }
    ExtensionMethods::Play(appleAudio, false);
    // The drop is relative: an apple at 500 ends at 150, in the same second that the wait below
    // lasts.
    for (const auto& apple : apples)
        if (apple) Tweens::AnchorPosY(apple.get(), -350.0f, 1.0f).SetRelative().SetEase(Ease::InQuad);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        if (emilyFace) emilyFace->SetSprite(emilyHappySprite);
        level::Win(transform(), 1.0f);
    });
}

void Emily10::Res() { level::Restart(*this, resetted); }

}  // namespace game
