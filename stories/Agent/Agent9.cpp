/*
 * Runs the agent and the villain towards their targets as two tweens and lets the car decide
 * between them. The lid uncovers the button, the button sends the car, and the car's collider
 * reaching the villain calls Hit, which wins; the agent's tween completing calls Arrived, which
 * loses. Whichever comes first sets over.
 */
#include "stories/Agent/Agent9.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

// The tween carries the runner's id, as the run in Start does, so the kill in Hit ends both.
void Agent9::Breathe(RectTransform* who, float delay) {
    Tweens::ScaleY(who, 0.9f, 0.3f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine).SetDelay(delay).SetId(who);
}

void Agent9::Start() {
    if (agent) Breathe(agent.get(), 0.1f);
    if (badguy) Breathe(badguy.get(), 0.0f);
    if (closed) closed->onPress.AddListener(this, &Agent9::Lid);
    if (open) open->onPress.AddListener(this, &Agent9::Push);
    if (badguy)
        if (auto* emitter = badguy->gameObject()->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener(this, &Agent9::Hit);
    // Speed based means units per second: the scene's 1500 units at 150 take 10 seconds.
    if (agent && agentTarget)
        Tweens::AnchorPos(agent.get(), agentTarget->anchoredPosition(), guySpeed)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetId(agent)
            .OnComplete([this] { Arrived(); });
    if (badguy && badguyTarget)
        Tweens::AnchorPos(badguy.get(), badguyTarget->anchoredPosition(), guySpeed).SetSpeedBased().SetEase(Ease::Linear).SetId(badguy);
}

void Agent9::Arrived() {
    // The agent got there first: lost, and a car that hits the villain now changes nothing.
    over = true;
    Res(0.0f);
}

void Agent9::Lid() {
    ExtensionMethods::Play(kapakOpenAudio, false);
    ExtensionMethods::ReplaceWith(closed ? closed->gameObject() : nullptr, open ? open->gameObject() : nullptr);
}

void Agent9::Push() {
    ExtensionMethods::Play(pushAudio, false);
    // A second press would start the car's tween again.
    if (open) open->interactable = false;
    ExtensionMethods::ReplaceWith(red.get(), green.get());
    if (car && carTarget) Tweens::AnchorPos(car.get(), carTarget->anchoredPosition(), carSpeed).SetSpeedBased().SetId(car);
    if (carAudio) carAudio->Play();
}

void Agent9::Hit(Collider2D& other) {
    if (over || other.name() != "car") return;
    over = true;
    if (auto* emitter = badguy->gameObject()->GetComponent<TriggerEmitter>()) emitter->SetEnabled(false);
    // The old tweens go first: the run would pull against the knock below, and the agent's arrival
    // would still call Arrived.
    Tweens::Kill(car);
    Tweens::Kill(agent);
    Tweens::Kill(badguy);
    if (runAudio) runAudio->Stop();
    if (carAudio) carAudio->Stop();
    ExtensionMethods::Play(hitAudio, false);
    // Half a second out and half a second back fill the one second of the fall, whose end wins.
    Tweens::AnchorPos(badguy.get(), {0.0f, 50.0f}, 0.5f).SetLoops(2, LoopType::Yoyo);
    Tweens::Rotate(badguy.get(), {0.0f, 0.0f, -90.0f}, 1.0f).OnComplete([this] { Win(nullptr, 1.5f); });
}

}  // namespace game
