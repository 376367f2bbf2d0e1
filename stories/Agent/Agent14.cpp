/*
 * Keeps one flag per turning piece and lights the big button when the three flags are set and the
 * placed piece is showing. The line is checked when a turn ends and when the loose piece drops in,
 * so the button can change in either order.
 */
#include "stories/Agent/Agent14.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Agent14::Start() {
    if (btn) {
        btn->interactable = false;
        btn->onPress.AddListener(this, &Agent14::OnBig);
    }
    if (btn1) btn1->onPress.AddListener([this] { Turn(line1.get(), isBtn1, 0.0f, 90.0f); });
    if (btn2) btn2->onPress.AddListener([this] { Turn(line2.get(), isBtn2, 90.0f, 0.0f); });
    if (btn4) btn4->onPress.AddListener([this] { Turn(line4.get(), isBtn4, 270.0f, 90.0f); });
    if (line3) line3->OnTriggerEnter2d.AddListener(this, &Agent14::OnLine3);
}

void Agent14::Turn(Transform* line, bool& flag, float clear, float set) {
    if (!line) return;
    // A press during a turn takes over from it; only the new turn's end checks the line.
    Tweens::Kill(line);
    // The flag flips at the press, not at the end of the turn. Piece 4 starts at 90 with its flag
    // clear: the first press sends it to 270 and sets the flag, the next brings it back to 90.
    const float to = flag ? set : clear;
    flag = !flag;
    // Points at a member, so it is still valid when the turn ends after this call has returned.
    bool* state = &flag;
    Tweens::Rotate(line, {0.0f, 0.0f, to}, moveSpeed).SetSpeedBased().SetId(line).OnComplete([this, state] {
        CheckWin();
        if (*state) AudioManager::PlaySnap();
    });
}

void Agent14::OnLine3(Collider2D& other) {
    if (other.name() != "line3Trig") return;
    ExtensionMethods::ReplaceWith(line3->gameObject(), line3Placed.get());
    AudioManager::PlaySnap();
    CheckWin();
}

void Agent14::CheckWin() {
    if (!btn) return;
    auto* image = btn->GetComponent<Image>();
    if (isBtn1 && isBtn2 && isBtn4 && line3Placed && line3Placed->activeSelf()) {
        ExtensionMethods::Play(greenAudio, false);
        if (image) image->SetSprite(btnGreen);
        btn->interactable = true;
    } else {
        if (image) image->SetSprite(btnRed);
        btn->interactable = false;
    }
}

void Agent14::OnBig() {
    if (over) return;
    over = true;
    Win(nullptr, 0.0f);
}

}  // namespace game
