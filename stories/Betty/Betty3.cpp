/*
 * Runs a fight against a creature whose swiped-off arms grow back unless antidote covers their
 * stumps. Start hooks up each arm and its trigger by a shared index, which also addresses
 * startPos, touches and isWaitingToSpawn. OnSwipe tears an arm off and, a second later,
 * CheckRegrowth wins, leaves the arm waiting or grows it back; OnStumpExit regrows a waiting arm
 * once its stump is bare. Two coroutines add bubbles and their sound until over is set.
 */
#include "stories/Betty/Betty3.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

namespace {

Image* ArmPicture(SwipeableItem& arm) {
    Transform* t = arm.transform();
    return t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<Image>() : nullptr;
}

}  // namespace

void Betty3::Start() {
    StartCoroutine(Bubbling());
    for (const Ref<Transform>& arm : armImages) {
        if (!arm) continue;
        // Random direction and duration keep the arms from swaying in step.
        const float angle = Random::Range(0.0f, 1.0f) < 0.5f ? 5.0f : -5.0f;
        Tweens::LocalRotate(arm.get(), {0.0f, 0.0f, angle}, Random::Range(1.0f, 1.5f), RotateMode::LocalAxisAdd)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    StartCoroutine(Bubbles());
    if (betty) Tweens::AnchorPosY(betty.get(), 50.0f, 1.5f).SetRelative().SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    if (mobRT) Tweens::AnchorPosY(mobRT.get(), 10.0f, 2.5f).SetRelative().SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    // Sized before the listeners are added, because the handlers index these by arm.
    startPos.assign(arms.size(), Vector2{});
    touches.assign(arms.size(), 0);
    isWaitingToSpawn.assign(arms.size(), false);
    const int n = static_cast<int>(std::min(arms.size(), armTriggers.size()));
    for (int i = 0; i < n; ++i) {
        if (!arms[i] || !armTriggers[i]) continue;
        startPos[i] = arms[i]->gameObject()->rectTransform()->anchoredPosition();
        arms[i]->onSwiped.AddListener([this, i] { OnSwipe(i); });
        armTriggers[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) {
            if (other.name().find("antidote") == std::string::npos) return;
            // A count rather than a flag: with two antidotes on one stump, taking one away leaves
            // 1 and the stump stays covered.
            ++touches[i];
            AudioManager::PlaySnap();
        });
        armTriggers[i]->OnTriggerExit2d.AddListener([this, i](Collider2D& other) { OnStumpExit(i, other); });
    }
}

Routine Betty3::Bubbling() {
    while (!over) {
        ExtensionMethods::Play(bubbleAudio, false);
        co_await WaitForSeconds{5.0f};
    }
}

Routine Betty3::Bubbles() {
    while (!over) {
        co_await WaitForSeconds{Random::Range(bubbleRate.x, bubbleRate.y)};
        // The level may have ended during the wait; continue then lets the loop condition finish
        // the coroutine.
        if (over || !mouth) continue;
        GameObject* bubble = Instantiate(bubblePrefab, transform());
        RectTransform* rt = bubble->rectTransform();
        rt->SetPosition(mouth->position());
        const float scale = Random::Range(0.5f, 1.0f);
        rt->SetLocalScale({0.0f, 0.0f, 0.0f});
        Tweens::Scale(rt, scale, 0.25f);
        Vector2 at = rt->anchoredPosition();
        at.x += Random::Range(-25.0f, 25.0f);
        rt->SetAnchoredPosition(at);
        Tweens::AnchorPosY(rt, static_cast<float>(Random::Range(150, 250)), bubbleSpeed)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .OnComplete([bubble = Ref<GameObject>(bubble)] {
                if (bubble) Object::Destroy(bubble.get());
            });
    }
}

// Six arms must be off at the same moment with an antidote on each stump. An antidote counts in
// touches even while the arm is still on.
bool Betty3::AllCovered() const {
    return count == 6 && std::all_of(touches.begin(), touches.end(), [](int t) { return t > 0; });
}

void Betty3::OnSwipe(int i) {
    SwipeableItem& arm = *arms[i];
    // Keeps a second swipe from raising count again while the arm is off; Regrow turns swiping
    // back on.
    arm.SetEnabled(false);
    ExtensionMethods::Play(armRipOffAudio, false);
    ++count;
    RectTransform* rt = arm.gameObject()->rectTransform();
    const Vector3 right = rt->right();
    Tween flight = Tweens::AnchorPos(rt, Vector2{right.x, right.y} * dist, dur).SetRelative();
    if (Image* picture = ArmPicture(arm)) Tweens::ColorTo(picture, Color(1, 1, 1, 0), dur);
    // Holds when every stump was already covered as the last arm came off.
    if (AllCovered()) {
        over = true;
        flight.OnComplete([this] { WinAnimation(); });
        return;
    }
    ExtensionMethods::WaitAndDo(this, 1.0f, [this, i] { CheckRegrowth(i); });
}

void Betty3::CheckRegrowth(int i) {
    if (over) return;
    // Catches an antidote placed in the second since the swipe. Setting over keeps other pending
    // checks from winning again.
    if (AllCovered()) {
        over = true;
        WinAnimation();
        return;
    }
    if (touches[i] >= 1) {
        isWaitingToSpawn[i] = true;
        return;
    }
    Regrow(i);
}

void Betty3::OnStumpExit(int i, Collider2D& other) {
    if (other.name().find("antidote") != std::string::npos) --touches[i];
    // The flag is set only by CheckRegrowth, so an antidote lifted from an attached arm, or within
    // the first second, regrows nothing here. In the latter case CheckRegrowth finds 0 touches and
    // does it.
    if (isWaitingToSpawn[i] && touches[i] == 0 && !over) {
        isWaitingToSpawn[i] = false;
        Regrow(i);
    }
}

// Undoes OnSwipe's count, position and colour. Swiping returns only once the arm is full size.
void Betty3::Regrow(int i) {
    --count;
    Ref<SwipeableItem> arm = arms[i];
    RectTransform* rt = arm->gameObject()->rectTransform();
    rt->SetAnchoredPosition(startPos[i]);
    if (Image* picture = ArmPicture(*arm)) picture->SetColor(Color(1, 1, 1, 1));
    rt->SetLocalScale({0.0f, 0.0f, 0.0f});
    Tweens::Scale(rt, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete([arm] {
        if (arm) arm->SetEnabled(true);
    });
}

void Betty3::WinAnimation() {
    ExtensionMethods::Play(dieAudio, false);
    if (body) body->SetSprite(scaredSprite);
    if (mobRT) Tweens::Scale(mobRT.get(), 0.0f, 2.0f * dur).SetEase(Ease::InBack);
    for (const Ref<GameObject>& star : stars)
        if (star) Tweens::Scale(star->transform(), 0.0f, 2.0f * dur).SetEase(Ease::InBack);
    if (mob) Tweens::ColorTo(mob.get(), Color(1, 1, 1, 0), 2.0f * dur).SetEase(Ease::InQuint);
    if (body) Tweens::ColorTo(body.get(), Color(1, 1, 1, 0), 2.0f * dur).SetEase(Ease::InQuint);
    // The shrinking and fading take 2 * dur, so with dur at 0.5 they last 1 second and Win gets 2.
    level::Win(transform(), 2.0f * dur + 1.0f);
}

}  // namespace game
