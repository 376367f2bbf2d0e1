/*
 * Drives a timing level from the contacts of one rolling boulder. OnRock tells what was hit by the
 * collider's name: the branch starts the roll, a guy is knocked over, Betty's legs end the run.
 * OnJump lifts those legs out of the way, and the win comes when the roll reaches rockTarget.
 */
#include "stories/Betty/Betty13.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty13::Start() {
    if (rock) rock->OnTriggerEnter2d.AddListener(this, &Betty13::OnRock);
    if (betty) betty->onPress.AddListener(this, &Betty13::OnJump);
}

void Betty13::OnJump() {
    RectTransform* rt = betty->gameObject()->rectTransform();
    if (!rt) return;
    betty->interactable = false;
    ExtensionMethods::Play(jumpAudio, false);
    // The jump is two legs of half bettyJumpDur, up and back. OutQuart rises fast: after 0.25 s of
    // a 1 s jump she is already at 94% of her height.
    Tweens::AnchorPosY(rt, bettyJumpY, bettyJumpDur / 2.0f)
        .SetEase(Ease::OutQuart)
        .SetLoops(2, LoopType::Yoyo)
        .SetId(this)
        .OnComplete([this] {
            betty->interactable = true;
            AudioManager::PlaySnap();
        });
}

void Betty13::OnRock(Collider2D& other) {
    const std::string& name = other.name();
    // Names are case-sensitive: this is the small zone at her legs, not the "Betty" picture around
    // it.
    if (name == "betty") {
        if (auto* rolling = GetComponent<AudioSource>()) rolling->Stop();
        // The roll, the spin and a jump under way stop where they are.
        Tweens::Kill(this);
        Res(0.0f);
    } else if (name.find("guy") != std::string::npos) {
        ExtensionMethods::Play(hitAudio, false);
        // Off after the first contact, so a man is knocked over once.
        other.SetEnabled(false);
        if (RectTransform* guy = other.gameObject()->rectTransform()) {
            Tweens::AnchorPosY(guy, 75.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
            Tweens::Rotate(guy, {0.0f, 0.0f, 90.0f}, 1.0f, RotateMode::FastBeyond360).SetRelative();
        }
    } else if (name == "dal") {
        if (auto* rolling = GetComponent<AudioSource>()) rolling->Play();
        Transform* boulder = rock->transform();
        boulder->SetAsLastSibling();
        // The branch counts once; another touch would start a second roll on top of the first.
        other.SetEnabled(false);
        RectTransform* rt = rock->gameObject()->rectTransform();
        if (!rt || !rockTarget) return;
        // Constant speed makes the jump predictable: in the scene the boulder starts at x -430 and
        // touches her leg zone at 175, so 605 units at 250 a second give about 2.4 s.
        Tweens::AnchorPos(rt, rockTarget->anchoredPosition(), rocKSpeed)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetId(this)
            .OnComplete([this] { level::Win(transform(), 0.0f); });
        Tweens::Rotate(boulder, {0.0f, 0.0f, 360.0f}, rockRotateDur, RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart)
            .SetId(this);
    }
}

}  // namespace game
