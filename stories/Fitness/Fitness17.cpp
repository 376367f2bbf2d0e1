/*
 * Each frame the bag is held to the slope's line until it reaches the tipping point, where
 * dragging stops and two one-second tweens lay it down. The fallen bag then replaces it and the
 * items fly to their targets. When the cabbage touches the ice cream, it shrinks into the cone,
 * the face changes and the level is won.
 */
#include "stories/Fitness/Fitness17.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Fitness17::Start() { iceCream->OnTriggerEnter2d.AddListener(this, &Fitness17::OnIceCream); }

void Fitness17::LateUpdate() {
    if (isBagFallen) return;
    // The slope's line, followed beyond its ends too.
    Vector2 p = bag->anchoredPosition();
    // Only x is free: at 240 y is -47, and at 400 it comes to about 26.7.
    p.y = ExtensionMethods::Map(p.x, 138.0f, 240.0f, -94.0f, -47.0f);
    bag->SetAnchoredPosition(p);
    if (p.x > 140.0f) return;
    bag->GetComponent<DraggableItem>()->SetEnabled(false);
    // Ends the line-following above, which would otherwise overwrite y while the bag falls, and
    // keeps the fall from starting twice.
    isBagFallen = true;
    ExtensionMethods::Play(fallAudio, false);
    Tweens::AnchorPos(bag.get(), bag2->anchoredPosition(), 1.0f);
    Tweens::Rotate(bag.get(), {0.0f, 0.0f, 90.0f}, 1.0f).OnComplete([this] {
        ExtensionMethods::ReplaceWith(bag->gameObject(), bag2->gameObject());
        ExtensionMethods::Play(dropAudio, false);
        for (std::size_t i = 0; i < items.size(); ++i)
            Tweens::AnchorPos(items[i].get(), itemTargets[i]->anchoredPosition(), 1.0f);
    });
}

void Fitness17::OnIceCream(Collider2D& other) {
    if (other.name() != "lahana") return;
    iceCream->SetEnabled(false);
    if (auto* drag = other.GetComponent<DraggableItem>()) drag->SetEnabled(false);
    ExtensionMethods::Play(brokoliAudio, false);
    Transform* cabbage = other.transform();
    Tweens::Scale(cabbage, 0.0f, 1.0f);
    Tweens::Move(cabbage, iceCream->transform()->position(), 1.0f).OnComplete([this] {
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        Tweens::AnchorPos(cream.get(), creamTarget->anchoredPosition(), 0.5f);
        Tweens::Rotate(cream.get(), creamTarget->eulerAngles(), 0.5f);
        Win(nullptr, 1.5f);
    });
}

}  // namespace game
