/*
 * Turns each press of one button into the next stage: the first swaps the car's picture, later
 * ones open and shut the lid by turns. Trigger events keep isGasOnLid up to date, and the press
 * that opens the lid reads it; if it is set, the canister flies off, the win is declared at once
 * and Landed follows when the jump ends.
 */
#include "stories/SmithJoe2/SmithJoe26.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe26::Start() {
    ExtensionMethods::Play(yarasaAudio, false);
    for (const Ref<RectTransform>& bat : bats) {
        if (!bat) continue;
        Tween bob = Tweens::AnchorPosY(bat.get(), 20.0f, 1.0f)
                        .SetRelative()
                        .SetEase(Ease::InOutSine)
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetId(&bats);
        // Starts each bat at a random point of its one-second rise, so that they do not bob in
        // step.
        bob.Goto(Random::Range(0.0f, 1.0f), true);
    }
    gas->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (other.name() == "baggagelid") isGasOnLid = true;
    });
    gas->OnTriggerExit2d.AddListener([this](Collider2D& other) {
        if (other.name() == "baggagelid") isGasOnLid = false;
    });
    btn->onPress.AddListener(this, &SmithJoe26::OnPress);
}

void SmithJoe26::OnPress() {
    ExtensionMethods::Play(doorAudio, false);
    if (car->sprite() != carOpen) {
        car->SetSprite(carOpen);
        return;
    }
    if (isLidOpen) {
        Tweens::LocalRotate(lid.get(), {0.0f, 0.0f, 0.0f}, 0.25f);
        isLidOpen = false;
        return;
    }
    Tweens::LocalRotate(lid.get(), {0.0f, 0.0f, -40.0f}, 0.25f);
    isLidOpen = true;
    if (!isGasOnLid) return;
    ExtensionMethods::Play(jumpAudio, false);
    if (auto* drag = gas->GetComponent<DraggableItem>()) drag->Disable();
    RectTransform* canister = gas->transform()->asRect();
    Tweens::LocalRotate(canister, {0.0f, 0.0f, -720.0f}, 2.0f, RotateMode::LocalAxisAdd).SetEase(Ease::OutQuad);
    Tweens::AnchorJump(canister, gasTargetPos->anchoredPosition(), jumpHeight, 1, 2.0f).OnComplete([this] { Landed(); });
    // The jump ends after 2 s and the slowest bat falls for 0.75 s more, so 4.5 leaves time to see
    // both.
    level::Win(transform(), 4.5f);
}

void SmithJoe26::Landed() {
    ExtensionMethods::Play(expAudio, false);
    gas->gameObject()->SetActive(false);
    if (explosionFX) explosionFX->gameObject()->SetActive(true);
    // The endless bobbing drives the same y as the fall, so it has to end first; the address of
    // bats is the id set in Start.
    Tweens::Kill(&bats);
    for (const Ref<RectTransform>& bat : bats) {
        if (!bat) continue;
        RectTransform* b = bat.get();
        Tweens::AnchorPosY(b, floorY, Random::Range(0.5f, 0.75f)).OnStart([b] {
            b->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
        });
    }
}

}  // namespace game
