/*
 * Runs a chase in which guards home in on Joe every frame and flee from him while they are bats. A
 * guard's form is read from whether its bat object is shown, and that decides both its direction
 * and what touching Joe means. The drain turns guards into bats only while isSewerOpen, a flag
 * kept by the lid's own enter and exit events. Caught bats are counted towards the win; touching a
 * guard in vampire form loses.
 */
#include "stories/SmithJoe/SmithJoe18.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe18Vamp::Start() { rt = transform()->asRect(); }

void SmithJoe18Vamp::Puff() {
    if (!bat) return;
    // The puff appears where the bat is but is parented to the guard, so it moves along with it.
    engine::Instantiate(expPrefab, bat->transform()->position(), Quaternion::identity(), transform());
}

void SmithJoe18Vamp::ToBat() {
    ExtensionMethods::ReplaceWith(vamp.get(), bat.get());
    Puff();
}

void SmithJoe18Vamp::ToVamp() {
    ExtensionMethods::ReplaceWith(bat.get(), vamp.get());
    Puff();
}

// Expects the guard to be in bat form, since the faces and both tweens belong to the bat. Setting
// dieded makes Update skip the guard and keeps a pending timer from turning it back into a
// vampire.
void SmithJoe18Vamp::Die() {
    dieded = true;
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
    ExtensionMethods::Play(dieAudio, false);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    RectTransform* b = bat->transform()->asRect();
    Tweens::AnchorPosY(b, -75.0f, 0.5f).SetEase(Ease::InQuad);
    Tweens::Rotate(b, {0.0f, 0.0f, 107.0f}, 0.5f).SetEase(Ease::InQuad).OnComplete([this] {
        // The face is a separate picture on the bat, and the fade changes only the bat's own
        // image, so the face is hidden first.
        level::Show(face2, false);
        if (auto* image = bat->GetComponent<Image>()) Tweens::ColorTo(image, Color(1, 1, 1, 0), 1.0f).SetEase(Ease::Linear);
    });
}

void SmithJoe18::Start() {
    joeRT = joe->transform()->asRect();
    joe->OnTriggerEnter2d.AddListener(this, &SmithJoe18::OnJoeEnter);
    if (auto* drag = joe->GetComponent<DraggableItem>()) {
        drag->DragStartedEvent.AddListener([this] {
            // The isPlaying test leaves steps that are already sounding to run on.
            if (AS && !AS->isPlaying()) AS->Play();
        });
        drag->DragEndedEvent.AddListener([this] {
            if (AS && AS->isPlaying()) AS->Stop();
        });
    }
    sewer->OnTriggerEnter2d.AddListener(this, &SmithJoe18::OnSewerEnter);
    sewer->OnTriggerExit2d.AddListener(this, &SmithJoe18::OnSewerExit);
}

void SmithJoe18::Update() {
    if (over) return;
    const float step = guardSpeed * Time::deltaTime();
    for (const Ref<SmithJoe18Vamp>& guard : guards) {
        if (!guard || guard->dieded) continue;
        RectTransform* g = guard->transform()->asRect();
        const Vector2 toJoe = joeRT->anchoredPosition() - g->anchoredPosition();
        // A guard exactly on Joe has no direction to normalise, so it stays put for this frame.
        if (toJoe.magnitude() < 0.00001f) continue;
        const Vector2 dir = toJoe.normalized() * (level::Shown(guard->bat) ? -1.0f : 1.0f);
        g->SetAnchoredPosition(g->anchoredPosition() + dir * step);
    }
    SortByDepth();
}

// Sorts a copy, so items keeps its order. The highest y gets sibling index 0: with guards at y 750
// and Joe at -650, Joe comes last, at index 4. Indices that already match are not set again.
void SmithJoe18::SortByDepth() {
    std::vector<Ref<RectTransform>> sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
        // Objects less than 0.01 apart count as level.
        return static_cast<int>((a->anchoredPosition().y - b->anchoredPosition().y) * 100.0f) > 0;
    });
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i]->GetSiblingIndex() != static_cast<int>(i)) sorted[i]->SetSiblingIndex(static_cast<int>(i));
}

// Returns null for the lid, Joe and anything else that is not a listed guard, so callers can pass
// on whatever touched them. The name is a first filter; the match itself is by game object.
SmithJoe18Vamp* SmithJoe18::GuardOf(const Collider2D& other) const {
    if (other.name().find("enemy") == std::string::npos) return nullptr;
    for (const Ref<SmithJoe18Vamp>& guard : guards)
        if (guard && guard->gameObject() == other.gameObject()) return guard.get();
    return nullptr;
}

void SmithJoe18::OnSewerEnter(Collider2D& other) {
    if (other.name() == "sewerLid") {
        isSewerOpen = false;
        return;
    }
    if (!isSewerOpen) return;
    SmithJoe18Vamp* guard = GuardOf(other);
    if (!guard) return;
    if (!level::Shown(guard->bat)) {
        guard->ToBat();
        ExtensionMethods::Play(turnAudio, false);
    }
    Ref<SmithJoe18Vamp> g = guard;
    ExtensionMethods::WaitAndDo(this, 2.0f, [g] {
        // The guard may have been caught during the two seconds, and a dead bat must stay a bat.
        if (g && !g->dieded) g->ToVamp();
    });
}

void SmithJoe18::OnSewerExit(Collider2D& other) {
    if (other.name() == "sewerLid") isSewerOpen = true;
}

void SmithJoe18::OnJoeEnter(Collider2D& other) {
    SmithJoe18Vamp* guard = GuardOf(other);
    if (!guard) return;
    if (level::Shown(guard->bat)) {
        guard->Die();
        // The win needs exactly four kills, so this number has to match the number of guards the
        // scene adds.
        if (++count != 4) return;
        if (AS) {
            AS->Stop();
            AS->SetEnabled(false);
        }
        if (joeFace) joeFace->SetSprite(joeHappySprite);
        level::Win(transform(), 1.5f);
        return;
    }
    // Stops the guards and the depth sorting, as Update returns at once from now on.
    over = true;
    if (auto* drag = joe->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    Res(0.0f);
}

}  // namespace game
