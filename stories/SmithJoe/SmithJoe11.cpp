/*
 * Turns Smith's swing past minX into a drop of blood, and the drop's touching the water into the
 * win. Update shows the blood, the trigger listener set in Start takes over from there, and Win
 * waits until the shark has reached the skid. A separate behaviour scrolls the sea's texture.
 */
#include "stories/SmithJoe/SmithJoe11.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe11::Start() {
    if (auto* emitter = blood->GetComponent<TriggerEmitter>()) emitter->OnTriggerEnter2d.AddListener(this, &SmithJoe11::OnBloodEnter);
}

void SmithJoe11::Update() {
    if (level::Shown(blood) || smith->anchoredPosition().x >= minX) return;
    ExtensionMethods::Play(bloodAudio, false);
    blood->SetActive(true);
    // The size must be read before it is zeroed, since it is what the tween grows back to.
    const Vector3 size = blood->transform()->localScale();
    blood->transform()->SetLocalScale(Vector3::zero());
    Tweens::Scale(blood->transform(), size, 0.75f).SetEase(Ease::OutBack);
}

void SmithJoe11::OnBloodEnter(Collider2D& other) {
    if (other.name() != "bloodTrig") return;
    AudioManager::PlaySnap();
    other.SetEnabled(false);
    if (auto* drag = blood->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    // The shark's endless patrol tween, started under this id by the scene, would otherwise go on
    // moving it against HomeOn.
    Tweens::Kill("shark");
    level::Show(sharkWater, false);
    shark->transform()->SetEulerAngles({0.0f, 0.0f, 40.0f});
    ExtensionMethods::Play(jumpAudio, false);
    Ref<GameObject> fish = shark, skid = copterLeg;
    smithjoe::HomeOn(shark->transform(), copterLeg->transform(), 1.0f, [this, fish, skid] {
        AudioManager::PlaySnap();
        if (fish && skid) fish->transform()->SetParent(skid->transform(), true);
        Win(nullptr, 1.5f);
    });
}

void SmithJoe11Sea::Update() {
    if (!im) return;
    Rect r = im->uvRect();
    r.x += speed * Time::deltaTime();
    im->SetUvRect(r);
}

}  // namespace game
