/*
 * Plays a fixed chain of steps that ends in a race. Turning the stick far enough lets Update
 * unlock both the bell and the stick's dragging; Bell then opens the door and starts Cindy's walk.
 * If the walk finishes first, Out sets over and leads to Res; if the stick enters door2 first,
 * Stick stops the walk, sends her back and leads to Win.
 */
#include "stories/Fitness/Fitness3.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Fitness3::Start() {
    if (btn) btn->onPress.AddListener(this, &Fitness3::Bell);
    if (baston)
        if (auto* emitter = baston->gameObject()->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener(this, &Fitness3::Stick);
    // The second hint is scheduled only if the first was needed: hand1 at 10 seconds, hand2 at 15.
    // By then the button is interactable only if the stick is turned and the bell not yet rung.
    ExtensionMethods::WaitAndDo(this, 10.0f, [this] {
        if (isRotated) return;
        level::Show(hand1, true);
        ExtensionMethods::WaitAndDo(this, 5.0f, [this] {
            if (btn && btn->interactable) level::Show(hand2, true);
        });
    });
}

void Fitness3::Update() {
    // The scene lets the stick turn from 0 to -90, so -80 leaves ten degrees of slack: -79 is not
    // enough, -85 is, and it is then set to exactly -80.
    if (isRotated || !baston || baston->angle() > -80.0f) return;
    isRotated = true;
    // Turning goes off as dragging comes on, so one gesture does not do both.
    baston->SetEnabled(false);
    if (auto* drag = baston->gameObject()->GetComponent<DraggableItem>()) drag->Enable();
    AudioManager::PlaySnap();
    baston->transform()->SetLocalEulerAngles({0.0f, 0.0f, -80.0f});
    if (btn) btn->interactable = true;
    level::Show(hand1, false);
}

void Fitness3::Bell() {
    btn->interactable = false;
    ExtensionMethods::Play(bellAudio, false);
    level::Show(hand2, false);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        ExtensionMethods::Play(openAudio, false);
        ExtensionMethods::Play(open2Audio, false);
        ExtensionMethods::ReplaceWith(door1.get(), door2.get());
        if (cindy && target1)
            Tweens::AnchorPos(cindy.get(), target1->anchoredPosition(), cindySpeed)
                .SetSpeedBased()
                .SetEase(Ease::Linear)
                .SetId(cindy)
                .OnComplete([this] { Out(); });
        level::Show(hand3, true);
    });
}

void Fitness3::Out() {
    // Set before the delay, so a stick that reaches the still open door in that half second no
    // longer counts.
    over = true;
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        level::Show(cindy, false);
        ExtensionMethods::ReplaceWith(door2.get(), door1.get());
        ExtensionMethods::Play(openAudio, false);
        ExtensionMethods::Play(open2Audio, false);
        Res(0.5f);
    });
}

void Fitness3::Stick(Collider2D& other) {
    if (over || other.name() != "door2") return;
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(baston->gameObject(), bastonSnapped.get());
    // The walk out has to stop before the walk back starts; otherwise both would move her and the
    // first would still end in Out.
    Tweens::Kill(cindy, false);
    if (cindy && target2)
        Tweens::AnchorPos(cindy.get(), target2->anchoredPosition(), cindySpeed)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .OnComplete([this] { Win(nullptr, 0.5f); });
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    level::Show(hand3, false);
}

}  // namespace game
