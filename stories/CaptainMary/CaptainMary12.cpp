/*
 * Traces a light beam by way of two reflectors to the glass, afresh in each LateUpdate. Each stage
 * casts a beam, cuts it to what it hit and places the next beam there before that one is cast, so
 * the stages must keep their order. A stage without a valid target runs its beam to full length
 * and leaves the later ones hidden. HatOff feeds this chain by enabling the wearer's collider,
 * which the casts can then hit.
 */
#include "stories/CaptainMary/CaptainMary12.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"

namespace game {

void CaptainMary12::Start() {
    for (const Ref<SwipeableItem>& hat : hats) {
        if (!hat) continue;
        Ref<SwipeableItem> self = hat;
        ExtensionMethods::AddListenerOnce(hat->onSwiped, [this, self] {
            if (self) HatOff(self.get());
        });
    }
}

void CaptainMary12::HatOff(SwipeableItem* hat) {
    ExtensionMethods::Play(hatAudio, false);
    hat->SetEnabled(false);
    Transform* t = hat->transform();
    if (t->childCount() > 0)
        if (auto* image = t->GetChild(0)->gameObject()->GetComponent<Image>()) image->raycastTarget = false;
    // Must come before the reparenting below, after which parent() is no longer the wearer.
    if (Transform* wearer = t->parent())
        if (auto* body = wearer->gameObject()->GetComponent<Collider2D>()) body->SetEnabled(true);
    // Keeps the hat's world position while cutting it loose, so dragging the man no longer moves
    // it.
    t->SetParent(transform(), true);
    const float angle = Random::Range(0.0f, 360.0f);
    if (auto* rt = hat->gameObject()->rectTransform())
        Tweens::AnchorPos(rt, ExtensionMethods::DegreeToVector2(angle) * 100.0f, 0.5f).SetRelative();
}

int CaptainMary12::Cast(const RectTransform* beam, std::vector<RaycastHit2D>& hits) {
    const Vector3 from = beam->position();
    const Vector3 way = beam->right();
    return Physics2D::Raycast({from.x, from.y}, {way.x, way.y}, std::span<RaycastHit2D>(hits));
}

void CaptainMary12::Reach(RectTransform* beam, const RaycastHit2D& hit) const {
    const Rigidbody2D* body = hit.rigidbody.get();
    const RectTransform* carrier = body ? body->gameObject()->rectTransform() : nullptr;
    // Anchored positions compare only under the same parent and anchors: x -440 and x 0 at equal
    // height give 440.
    const float length = carrier ? (carrier->anchoredPosition() - beam->anchoredPosition()).magnitude() : hit.distance;
    beam->SetSizeDelta({length, beam->sizeDelta().y});
}

void CaptainMary12::Light(RectTransform* next, const RaycastHit2D& hit) {
    // Runs on each frame the beam holds, so the sound depends on the beam still being hidden,
    // tested before SetActive.
    if (!level::Shown(Ref<RectTransform>(next))) ExtensionMethods::Play(lightAudio, false);
    next->gameObject()->SetActive(true);
    const Rigidbody2D* body = hit.rigidbody.get();
    const Transform* reflector = body ? body->transform() : hit.transform();
    if (reflector && reflector->childCount() > 0) next->SetPosition(reflector->GetChild(0)->position());
}

void CaptainMary12::Open(RectTransform* beam) const {
    beam->SetSizeDelta({kOpenLength, refl1->sizeDelta().y});
}

void CaptainMary12::LateUpdate() {
    if (!refl1 || !refl2 || !refl3) return;
    if (Cast(refl1.get(), res) == 0) {
        refl1->SetSizeDelta({kOpenLength, refl1->sizeDelta().y});
        // Both later beams may still be showing from an earlier frame.
        level::Show(refl2, false);
        level::Show(refl3, false);
        return;
    }
    Reach(refl1.get(), res[0]);
    Light(refl2.get(), res[0]);
    // From here on the first hit is the reflector the beam starts in.
    if (Cast(refl2.get(), res2) < 2) {
        Open(refl2.get());
        level::Show(refl3, false);
        return;
    }
    Reach(refl2.get(), res2[1]);
    Light(refl3.get(), res2[1]);
    // The count is tested first, since with fewer than two hits this cast did not write entry 1.
    if (Cast(refl3.get(), res3) < 2 || !res3[1].collider || res3[1].collider->gameObject()->name() != "glass1") {
        Open(refl3.get());
        return;
    }
    Reach(refl3.get(), res3[1]);
    for (const Ref<DraggableItem>& guy : guys)
        if (guy) guy->Disable();
    level::Show(glass2, true);
    // The steps above repeat while the glass is lit; this flag lets the sound and the win through
    // once.
    if (over) return;
    over = true;
    ExtensionMethods::Play(lightAudio, false);
    Win(nullptr, 1.5f);
}

}  // namespace game
