/*
 * Wires runners, stones and one raised block to physics events, and decides the level by what
 * touches the collider named troll. A runner touching it leads to Caught, the raised block
 * touching it to Win. Either outcome sets over, which the runner and button handlers check, so
 * later contacts and taps do nothing. The scrolling tweens carry this object as their id, so
 * Caught can stop them together.
 */
#include "stories/SmithJoe2/SmithJoe38.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonTrigger.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe38::Start() {
    ExtensionMethods::Play(noAudio, false);
    for (const Ref<TriggerEmitter>& guy : guys) {
        TriggerEmitter* runner = guy.get();
        auto* button = runner->GetComponent<ButtonTrigger>();
        runner->OnCollisionEnter2d.AddListener([this, button](Collision2D& c) {
            if (over) return;
            const std::string& name = c.collider()->name();
            if (name == "troll") {
                Caught();
            } else if (name == "linebottom") {
                if (runAudio) runAudio->Play();
                // Landing turns the button on and leaving the ledge turns it off, so a runner
                // can't be made to jump again in mid-air.
                if (button) button->interactable = true;
            }
        });
        runner->OnCollisionExit2d.AddListener([this, button](Collision2D& c) {
            if (over || c.collider()->name() != "linebottom") return;
            if (button) button->interactable = false;
            if (runAudio) runAudio->Stop();
        });
        // The troll is watched for through triggers as well as collisions, so a runner is caught
        // whichever kind of collider it has.
        runner->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (!over && other.name() == "troll") Caught();
        });
        if (button)
            button->onPress.AddListener([this, runner] {
                if (over) return;
                ExtensionMethods::Play(jumpAudio, false);
                if (auto* body = runner->GetComponent<Rigidbody2D>()) body->AddForce({0.0f, jumpHeight});
            });
    }
    for (const Ref<TriggerEmitter>& block : blocks) {
        // Speed-based, so speed means units per second and not a duration: 10 units at speed 2
        // take 5 seconds. Stones that start farther away therefore keep the same pace.
        Tweens::MoveX(block->transform(), -500.0f, speed).SetSpeedBased().SetId(this);
        TriggerEmitter* b = block.get();
        b->OnTriggerEnter2d.AddListener([this, b](Collider2D& other) {
            if (other.name() != "troll") return;
            ExtensionMethods::Play(destAudio, false);
            // The scene keeps exp inactive as a template, so the copy has to be switched on.
            // Without a template the stone still vanishes, just with no burst.
            if (exp)
                if (GameObject* boom = engine::Instantiate(*exp->gameObject(), b->transform()->position(),
                                                           Quaternion::identity(), transform()))
                    boom->SetActive(true);
            Destroy(b->gameObject());
        });
    }
    blockUpTween_ = Tweens::MoveX(blockUp->transform(), -500.0f, speed).SetSpeedBased().SetId(this);
    if (auto* button = blockUp->GetComponent<ButtonTrigger>())
        button->onPress.AddListener([this] {
            if (over) return;
            ExtensionMethods::Play(buttonAudio, false);
            if (isPaused) {
                blockUpTween_.Play();
                isPaused = false;
            } else {
                blockUpTween_.Pause();
                isPaused = true;
            }
        });
    blockUp->OnTriggerEnter2d.AddListener(this, &SmithJoe38::OnBlockUpEnter);
}

void SmithJoe38::Caught() {
    over = true;
    Tweens::Kill(this);
    Res(0.0f);
}

void SmithJoe38::OnBlockUpEnter(Collider2D& other) {
    if (other.name() != "troll") return;
    Tweens::Kill("hand");
    over = true;
    ExtensionMethods::Play(trollDieAudio, false);
    // The runners' exit handler returns early once over is set, so the running sound has to be
    // stopped here.
    if (runAudio) runAudio->Stop();
    Tweens::Rotate(other.transform(), {0.0f, 0.0f, 90.0f}, 1.0f);
    Win(nullptr, 1.5f);
}

}  // namespace game
