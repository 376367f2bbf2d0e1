/*
 * Walks two figures along a slope towards an edge and stops each one when both of his slots are
 * filled. Update moves them and checks the edge, then LateUpdate sets them back on the slope,
 * while trigger events fill the slots. The face shown is the walking state: a figure moves only
 * while his first face is up, and the win needs both second faces. Once over is set, by win or
 * fall, walking and filling end.
 */
#include "stories/CaptainMary/CaptainMary5.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void CaptainMary5::Start() {
    if (guy1 && guysTarget) {
        const Vector2 d = guysTarget->anchoredPosition() - guy1->anchoredPosition();
        // Both men use this one direction, taken from guy1's start. From (-250, -29) to (380, 150)
        // the difference is (630, 179), about 655 long, which gives roughly (0.96, 0.27); a
        // near-zero difference means no walking instead of a division by almost nothing.
        dir = d.magnitude() < 0.00001f ? Vector2::zero() : d.normalized();
    }
    for (const Ref<TriggerEmitter>& s : shrooms) {
        if (!s) continue;
        if (auto* drag = s->GetComponent<DraggableItem>())
            ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] { ExtensionMethods::Play(removeAudio, false); });
        Ref<TriggerEmitter> self = s;
        s->OnTriggerEnter2d.AddListener([this, self](Collider2D& c) {
            if (self) Placed(self.get(), c);
        });
    }
}

// The enabled slot image is the record of a filled slot; a slot missing from the list counts as
// empty.
bool CaptainMary5::Filled(int slot) const {
    return slot < static_cast<int>(mushrooms.size()) && mushrooms[slot] && mushrooms[slot]->enabled();
}

void CaptainMary5::Placed(TriggerEmitter* shroom, Collider2D& slot) {
    if (over || slot.gameObject()->name().find("mushroom") == std::string::npos) return;
    shroom->SetEnabled(false);
    slot.SetEnabled(false);
    shroom->gameObject()->SetActive(false);
    if (auto* image = slot.gameObject()->GetComponent<Image>()) image->SetEnabled(true);
    AudioManager::PlaySnap();
    // Slots 0 and 1 are guy1's, 2 and 3 guy2's. The slot's image must be enabled before these
    // checks, or the mushroom just placed would not count.
    if (Filled(0) && Filled(1)) Stop(guy1.get(), guy1Face1.get(), guy1Face2.get());
    if (Filled(2) && Filled(3)) Stop(guy2.get(), guy2Face1.get(), guy2Face2.get());
    if (level::Shown(guy1Face2) && level::Shown(guy2Face2)) {
        if (auto* source = GetComponent<AudioSource>()) source->Stop();
        over = true;
        Win(nullptr, 1.5f);
    }
}

void CaptainMary5::Stop(RectTransform* guy, GameObject* walking, GameObject* stopped) {
    if (guy)
        if (auto* drag = guy->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    ExtensionMethods::ReplaceWith(walking, stopped);
}

void CaptainMary5::Update() {
    if (over) return;
    const float step = Time::deltaTime() * speed;
    if (guy1 && level::Shown(guy1Face1)) guy1->SetAnchoredPosition(guy1->anchoredPosition() + dir * step);
    if (guy2 && level::Shown(guy2Face1)) guy2->SetAnchoredPosition(guy2->anchoredPosition() + dir * step);
    if (!guysTarget) return;
    // Both are looked at: two men over the edge in one frame both fall (the level fails once).
    for (RectTransform* guy : {guy1.get(), guy2.get()})
        if (guy && guy->anchoredPosition().x >= guysTarget->anchoredPosition().x) Fall(guy);
}

void CaptainMary5::Fall(RectTransform* guy) {
    // Keeps LateUpdate from pulling the falling man back onto the path.
    over = true;
    Tweens::AnchorPos(guy, {0.0f, -5000.0f}, 300.0f).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    Tweens::Rotate(guy, {0.0f, 0.0f, -360.0f}, 1.0f, RotateMode::WorldAxisAdd)
        .SetLoops(-1, LoopType::Incremental)
        .SetEase(Ease::Linear);
    Res(2.0f);
    for (RectTransform* g : {guy1.get(), guy2.get()})
        if (g)
            if (auto* drag = g->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
}

void CaptainMary5::LateUpdate() {
    if (over) return;
    // The path up the cliff: wherever they walk or are dragged, they stay on it.
    for (RectTransform* guy : {guy1.get(), guy2.get()}) {
        if (!guy) continue;
        const float x = guy->anchoredPosition().x;
        // Height follows from x alone, so the y part of dir does not last: x = -250 gives 59 +
        // (-250 - 53) * 49 / 169, about -29.
        guy->SetAnchoredPosition({x, ExtensionMethods::Map(x, 53.0f, 222.0f, 59.0f, 108.0f)});
    }
}

}  // namespace game
