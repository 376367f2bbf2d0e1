/*
 * Keeps a per-arm count of antidotes on each place, fed by trigger listeners, and runs each arm
 * through tearing off, a one-second wait and growing back. An arm whose place is covered after
 * that second stays off until the last antidote leaves. Tearing off the last arm or a later
 * regrowth check can find every place covered; either sets over first, so checks still pending do
 * nothing.
 */
#include "stories/Virus/Virus10.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Virus10::Start() {
    // Sized by arms, so an arm without a trigger keeps its 0 touches and AllCovered stays false.
    touches.assign(arms.size(), 0);
    isWaitingToSpawn.assign(arms.size(), false);
    startPos.assign(arms.size(), Vector2());
    for (size_t i = 0; i < armTriggers.size() && i < arms.size(); ++i) {
        if (!arms[i] || !armTriggers[i]) continue;
        startPos[i] = arms[i]->gameObject()->rectTransform()->anchoredPosition();
        arms[i]->onSwiped.AddListener([this, i] { RipOff(i); });
        armTriggers[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) {
            if (IsAntidote(other)) ++touches[i];
        });
        armTriggers[i]->OnTriggerExit2d.AddListener([this, i](Collider2D& other) {
            if (IsAntidote(other)) --touches[i];
            // The count is lowered first, so with two antidotes on the place the first to leave
            // gives 1 and the arm stays off.
            if (isWaitingToSpawn[i] && touches[i] == 0 && !over) {
                isWaitingToSpawn[i] = false;
                GrowBack(i);
            }
        });
    }
}

bool Virus10::AllCovered() const {
    return std::all_of(touches.begin(), touches.end(), [](int t) { return t > 0; });
}

bool Virus10::IsAntidote(const Collider2D& other) { return other.name().find("antidote") != std::string::npos; }

Image* Virus10::ArmImage(size_t i) const {
    GameObject* child = level::ChildObject(arms[i]->gameObject()->rectTransform(), 0);
    return child ? child->GetComponent<Image>() : nullptr;
}

void Virus10::RipOff(size_t i) {
    arms[i]->SetEnabled(false);
    ExtensionMethods::Play(armRipOffAudio, false);
    ++count;
    RectTransform* arm = arms[i]->gameObject()->rectTransform();
    const Vector3 right = arm->right();
    // Relative to where the arm stands, along its own right: turned by 90 degrees with dist 150,
    // it flies 150 straight up.
    Tween fly = Tweens::AnchorPos(arm, Vector2(right.x, right.y) * dist, dur).SetRelative();
    if (Image* picture = ArmImage(i)) Tweens::ColorTo(picture, Color(1, 1, 1, 0), dur);
    if (count == kArms && AllCovered()) {
        over = true;
        fly.OnComplete([this] { Die(); });
        return;
    }
    ExtensionMethods::WaitAndDo(this, 1.0f, [this, i] { CheckRegrowth(i); });
}

void Virus10::CheckRegrowth(size_t i) {
    if (over) return;
    if (AllCovered()) {
        over = true;
        Die();
    } else if (touches[i] >= 1) {
        isWaitingToSpawn[i] = true;
    } else {
        GrowBack(i);
    }
}

void Virus10::GrowBack(size_t i) {
    --count;
    RectTransform* arm = arms[i]->gameObject()->rectTransform();
    // A tear-off tween still running would go on moving the arm away from its start position.
    Tweens::Kill(arm);
    arm->SetAnchoredPosition(startPos[i]);
    if (Image* picture = ArmImage(i)) {
        Tweens::Kill(picture);
        picture->SetColor(Color(1, 1, 1, 1));
    }
    arm->SetLocalScale(Vector3::zero());
    Ref<SwipeableItem> swipe = arms[i];
    // Swipes come back only when the arm is full size; the captured reference is checked because
    // the arm may be gone by then.
    Tweens::Scale(arm, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete([swipe] {
        if (swipe) swipe->SetEnabled(true);
    });
}

void Virus10::Die() {
    ExtensionMethods::Play(dieAudio, false);
    if (body) {
        body->SetSprite(scaredSprite);
        Tweens::Scale(body->transform(), 0.0f, dur * 2.0f).SetEase(Ease::InBack);
        Tweens::ColorTo(body.get(), Color(1, 1, 1, 0), dur * 2.0f).SetEase(Ease::InQuint);
    }
    level::Win(transform(), dur * 2.0f + 1.0f);
}

}  // namespace game
