/*
 * Keeps a map of which head stands on which body and wins when three given heads are on their own
 * bodies. Trigger contacts reach OnPlace, which alone changes the map after Start and then checks
 * for the win; letting a head go only sends it back to its mapped place. The lid press enables the
 * box, and Update watches its angle until the baby's head drops out.
 */
#include "stories/Family/Family8.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Random.h"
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

RectTransform* Family8::HeadAt(size_t index) const {
    return index < heads.size() && heads[index] ? heads[index]->gameObject()->rectTransform() : nullptr;
}

// A null head gives null instead of matching an empty place.
const GameObject* Family8::PlaceOf(const RectTransform* head) const {
    for (const auto& [place, on] : places)
        if (head && on.get() == head) return place;
    return nullptr;
}

void Family8::Start() {
    // The starting layout must match where the scene puts the heads; the winning one in CheckWin
    // differs on all three bodies.
    places[redTrig.get()] = HeadAt(2);
    places[greenTrig.get()] = HeadAt(3);
    places[blueTrig.get()] = HeadAt(0);
    for (const Ref<TriggerEmitter>& emitter : heads) {
        if (!emitter) continue;
        RectTransform* head = emitter->gameObject()->rectTransform();
        emitter->OnTriggerEnter2d.AddListener([this, head](Collider2D& other) { OnPlace(head, other); });
        if (auto* drag = emitter->GetComponent<DraggableItem>()) {
            drag->DragStartedEvent.AddListener([head] { head->SetAsLastSibling(); });
            drag->DragEndedEvent.AddListener([this, head] { Dropped(head); });
        }
    }
    if (lit) ExtensionMethods::AddListenerOnce(lit->onPress, [this] { OpenLid(); });
}

void Family8::OpenLid() {
    ExtensionMethods::Play(kapakAudio, false);
    // The shift is relative, so a second run would lift the lid another 200; hence the listener
    // that fires once.
    if (auto* rt = lit->gameObject()->rectTransform()) Tweens::AnchorPos(rt, {0.0f, 200.0f}, 1.0f).SetRelative();
    if (box) box->SetEnabled(true);
}

void Family8::Update() {
    if (isBoxOpen || !box) return;
    const float angle = ExtensionMethods::ClampAngle0360(box->angle());
    // Both ends are excluded: -185 becomes 175 and opens the box, 530 becomes 170 and does not.
    if (angle <= 170.0f || angle >= 190.0f) return;
    // Upside down: the baby's head falls out.
    isBoxOpen = true;
    box->SetEnabled(false);
    box->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    RectTransform* baby = HeadAt(1);
    if (!baby) return;
    if (greenTarget)
        Tweens::Move(baby, greenTarget->position(), 1.0f).OnComplete([this, baby] { baby->SetParent(transform()); });
    Tweens::Scale(baby, 1.5f, 1.0f);
    ExtensionMethods::Play(babyHeadDropAudio, false);
}

void Family8::Dropped(RectTransform* head) {
    const GameObject* place = PlaceOf(head);
    // A head without a place, such as one pushed off, stays where it is let go.
    if (place) Tweens::Move(head, place->transform()->position(), 1.0f);
}

void Family8::OnPlace(RectTransform* head, Collider2D& other) {
    GameObject* place = other.gameObject();
    if (place->name().find("Trig") == std::string::npos) return;
    Ref<RectTransform>& on = places[place];
    // A head touching its own place again, as when it glides back, causes no second snap or push.
    if (on.get() == head) return;
    if (RectTransform* pushed = on.get()) {
        const float a = Random::Range(0.0f, 360.0f);
        Tweens::AnchorPos(pushed, ExtensionMethods::DegreeToVector2(a) * 150.0f, 0.5f).SetRelative();
    }
    // The old place is freed before the new one is filled, or this loop would clear that too.
    // Dad's head going from blue to red leaves blue null, and overwriting red's entry leaves mum's
    // head without a place.
    for (auto& [p, h] : places)
        if (h.get() == head) h = nullptr;
    on = head;
    head->SetPosition(place->transform()->position());
    head->SetLocalRotation(place->transform()->localRotation());
    AudioManager::PlaySnap();
    if (auto* drag = head->gameObject()->GetComponent<DraggableItem>()) drag->OnPointerUp(nullptr);
    CheckWin();
}

void Family8::CheckWin() {
    auto holds = [this](const Ref<GameObject>& place, size_t head) {
        auto it = places.find(place.get());
        // The null test keeps an empty place from matching a head that HeadAt reports as null.
        return it != places.end() && it->second && it->second.get() == HeadAt(head);
    };
    if (!holds(redTrig, 0) || !holds(greenTrig, 1) || !holds(blueTrig, 2)) return;
    for (const Ref<TriggerEmitter>& emitter : heads) {
        if (!emitter) continue;
        emitter->SetEnabled(false);
        if (auto* drag = emitter->GetComponent<DraggableItem>()) drag->Disable();
    }
    level::Win(transform(), 1.0f);
    ExtensionMethods::ReplaceWith(faces1.get(), faces2.get());
}

}  // namespace game
