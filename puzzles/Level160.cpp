/*
 * Lets two circles be dragged off a car onto tagged spots and ends the level once both sit there.
 * Start hooks up drag and trigger listeners, LateUpdate holds a following circle on its car place,
 * and Snap fixes a circle to a spot. The follow and snapped flags tie the three together:
 * listeners write them, LateUpdate and Snap read them.
 */
#include "puzzles/Level160.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level160::Start() {
    if (auto* cry = GetComponent<AudioSource>()) cry->Play();
    for (const Ref<DraggableItem>& item : items) {
        // An empty entry still pushes a pose, so itemPoses keeps the same indexes as items.
        const Vector3 p = item ? item->transform()->position() : Vector3{};
        itemPoses.push_back({p.x, p.y});
    }
    // The other things never stay where they are dropped.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) puzzles::FlyBackOnRelease(*items[i], itemPoses[i]);
    // The bool parameters are bound to members of this level, so the listeners can keep using them
    // after wire returns. Each circle gets the other's snapped flag as well.
    auto wire = [this](const Ref<TriggerEmitter>& circle, bool& follow, bool& snapped, const bool& otherSnapped) {
        if (!circle) return;
        if (auto* drag = circle->GetComponent<DraggableItem>()) {
            drag->DragStartedEvent.AddListener([&follow] { follow = false; });
            drag->DragEndedEvent.AddListener([&follow] { follow = true; });
        }
        TriggerEmitter* c = circle.get();
        circle->OnTriggerEnter2d.AddListener([this, c, &follow, &snapped, &otherSnapped](Collider2D& other) {
            Snap(*c, other, follow, snapped, otherSnapped);
        });
    };
    wire(circle1, circle1FollowCar, circle1Snapped, circle2Snapped);
    wire(circle2, circle2FollowCar, circle2Snapped, circle1Snapped);
}

void Level160::LateUpdate() {
    // A circle dropped anywhere but on a spot is back on the car.
    if (circle1FollowCar && circle1 && circle1Pos) circle1->transform()->SetPosition(circle1Pos->position());
    if (circle2FollowCar && circle2 && circle2Pos) circle2->transform()->SetPosition(circle2Pos->position());
}

void Level160::Snap(TriggerEmitter& circle, Collider2D& spot, bool& follow, bool& snapped, bool otherSnapped) {
    if (!spot.CompareTag("Player")) return;
    puzzles::Snap();
    if (auto* box = spot.GetComponent<BoxCollider2D>()) box->SetEnabled(false);  // one circle a spot
    circle.transform()->SetPosition(spot.transform()->position());
    if (auto* drag = circle.GetComponent<DraggableItem>()) drag->Disable();
    // Comes after Disable: if that ends the drag, the DragEndedEvent listener sets follow to true,
    // and LateUpdate would pull the circle back to the car.
    follow = false;
    snapped = true;
    // The first circle to land stops here; the second finds the other flag set and runs the
    // ending.
    if (!otherSnapped) return;
    if (baba) baba->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    if (bebe) bebe->SetSprite(bebeHappy);
    if (auto* cry = GetComponent<AudioSource>()) cry->Stop();
    puzzles::PlayClip(smileSound);
    if (gozYasi) gozYasi->SetActive(false);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
