/*
 * Walks the skeletons left every frame and loses the level when one reaches Joe before the car has
 * started. Landscape right starts the car and at once schedules the win; from then on `carMoved`
 * disables the loss check, and the car's trigger callback knocks over what it meets.
 */
#include "stories/Joe/Joe19.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe19::Start() {
    if (!car) return;
    if (auto* emitter = car->gameObject()->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener(this, &Joe19::OnCarHit);
}

void Joe19::Update() {
    if (over) return;
    if (!carMoved && GameManager::orientation() == DeviceOrientation::LandscapeRight) Drive();
    float step = skelSpeed * Time::deltaTime();
    for (auto& skeleton : skeletons) {
        if (!skeleton) continue;
        Vector2 p = skeleton->anchoredPosition();
        skeleton->SetAnchoredPosition({p.x - step, p.y});
        // `Drive` has its turn earlier in the same frame, so turning the phone on the very frame a
        // skeleton arrives still saves Joe.
        if (!carMoved && joe && p.x - step <= joe->anchoredPosition().x) {
            over = true;
            level::Restart(*this, resetted);
            return;
        }
    }
}

void Joe19::Drive() {
    carMoved = true;
    if (auto* engineSound = gameObject()->GetComponent<AudioSource>()) engineSound->Play();
    if (!car) return;
    if (auto* collider = car->gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(true);
    Tweens::AnchorPosX(car.get(), 5000.0f, carSpeed).SetSpeedBased();
    level::Win(transform(), 3.0f);
}

void Joe19::OnCarHit(Collider2D& other) {
    // Switched off first, so that the car cannot hit the same thing twice.
    other.SetEnabled(false);
    GameObject* hit = other.gameObject();
    if (auto* image = hit->GetComponent<Image>()) {
        image->SetSprite(skelDead);
        image->SetNativeSize();
    }
    if (auto* rt = hit->rectTransform(); rt && car) {
        Vector3 away = rt->position() - car->position();
        Vector2 dir = Vector2(away.x, away.y).normalized();
        Tweens::AnchorPos(rt, dir * skelThrowDist, 0.5f).SetRelative();
    }
    // A skeleton left in the list would have its position overwritten by `Update` every frame,
    // against the throw tween just started.
    std::erase_if(skeletons, [hit](const Ref<RectTransform>& s) { return !s || s->gameObject() == hit; });
    if (!audioPlayed) {
        audioPlayed = true;
        ExtensionMethods::Play(skeletonAudio, false);
    }
}

}  // namespace game
