/*
 * A press opens the fridge, and taking a strawberry puts a fresh copy at startPos, which is
 * watched in its turn, so the supply doesn't run out. On contact with Cindy the strawberry is
 * eaten, and its scale decides whether the level goes on or is won.
 */
#include "stories/Eddie/Eddie8.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie8::Start() {
    // Needs at least one entry in strawberrys; the first one's place is where all copies appear.
    startPos = strawberrys[0]->transform()->position();
    fridge->onPress.AddListener([this] {
        ExtensionMethods::ReplaceWith(fridge->gameObject(), fridgeOpen.get());
        ExtensionMethods::Play(buzdolabiAcma, false);
    });
    for (const auto& s : strawberrys) Watch(*s);
    cindy->OnTriggerEnter2d.AddListener(this, &Eddie8::OnCindy);
}

void Eddie8::Watch(DraggableItem& strawberry) {
    Ref<DraggableItem> s = &strawberry;
    strawberry.DragStartedEvent.AddListener([this, s] {
        if (s) StrawberryInstantiate(*s);
    });
}

void Eddie8::StrawberryInstantiate(DraggableItem& strawberry) {
    ExtensionMethods::Play(pickup, false);
    Transform* t = strawberry.transform();
    GameObject* copy = Instantiate(*strawberry.gameObject(), t->parent());
    copy->SetName("strawberry_copy");
    copy->transform()->SetPosition(startPos);
    // A copy of the giant would keep its 2.5; at 1 it stays under the limit in OnCindy.
    copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // A new strawberry on the shelf: the finger holds the one it took, not the copy.
    auto* drag = copy->GetComponent<DraggableItem>();
    drag->dragging = false;
    Watch(*drag);
    t->SetParent(transform());
    t->SetAsLastSibling();
}

void Eddie8::OnCindy(Collider2D& other) {
    // Matches part of the name, so strawberryGiant and strawberry_copy pass too.
    if (other.name().find("strawberry") == std::string::npos) return;
    ExtensionMethods::Play(tavukYeme, false);
    const float size = other.transform()->localScale().x;
    other.gameObject()->SetActive(false);
    Tweens::ShakePosition(cindy->transform(), 0.5f, 20.0f, 10, 90.0f, false, true);
    // Scale 1 stops here, eaten without a win; the giant's 2.5 goes on to it.
    if (size <= 2.0f) return;
    ExtensionMethods::ReplaceWith(cindy->gameObject(), cindy2.get());
    Transform* big = cindy2->transform();
    Tweens::Jump(big, big->position(), 30.0f, 1, 0.5f);
    ExtensionMethods::Play(birlesme, false);
    Win(transform(), 1.5f);
}

}  // namespace game
