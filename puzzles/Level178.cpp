/*
 * Go sends the three cars to the right, each at its own speed, and trigger contacts decide the
 * race: car1 or car2 touching something leads to Fail, car3 to Won. A fail ends in Res, which puts
 * the cars back from the poses saved in Start and frees the road and the button. LateUpdate holds
 * the road between its two end markers.
 */
#include "puzzles/Level178.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level178::Start() {
    poses.clear();
    // An unset car still gets an entry, so that an index in poses means the same car in Res.
    for (const Ref<TriggerEmitter>& car : {car1, car2, car3}) {
        const Vector3 p = car ? car->transform()->position() : Vector3{};
        poses.push_back({p.x, p.y});
    }
    if (goBtn) goBtn->onClick.AddListener([this] { Go(); });
    for (const Ref<TriggerEmitter>& car : {car1, car2})
        if (car) car->OnTriggerEnter2d.AddListener([this](Collider2D&) { Fail(); });
    if (car3) car3->OnTriggerEnter2d.AddListener([this](Collider2D&) { Won(); });
}

void Level178::LateUpdate() {
    if (!yol || !yolTop || !yolBot) return;
    Transform* road = yol->transform();
    Vector3 p = road->position();
    // The markers may stand in either order. With them at 5 and 2, a road dragged to 6 goes back
    // to 5.
    const float low = std::min(yolBot->position().y, yolTop->position().y);
    const float high = std::max(yolBot->position().y, yolTop->position().y);
    const float y = std::clamp(p.y, low, high);
    if (y == p.y) return;
    p.y = y;
    road->SetPosition(p);
}

void Level178::Go() {
    if (goBtn) goBtn->SetInteractable(false);
    puzzles::PlayClip(raceSound);
    if (yol) yol->SetEnabled(false);
    const Ref<TriggerEmitter> cars[3] = {car1, car2, car3};
    for (std::size_t i = 0; i < 3 && i < speeds.size(); ++i) {
        if (!cars[i]) continue;
        RectTransform* rect = cars[i]->gameObject()->rectTransform();
        // The speed is a rate, not a duration: 2500 units take about 4.2 seconds at 600 and 6.25
        // at 400. The rect as id lets Fail and Won stop a single car.
        Tweens::AnchorPosX(rect, 2500.0f, speeds[i]).SetRelative().SetSpeedBased().SetId(rect);
    }
}

void Level178::Fail() {
    // The third car has won: the others crossing the line later change nothing.
    if (puzzles::Won()) return;
    for (const Ref<TriggerEmitter>& car : {car1, car2, car3})
        if (car) Tweens::Kill(car->gameObject()->rectTransform());
    puzzles::StopClip(raceSound);
    puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Res(); });
}

void Level178::Won() {
    if (over) return;
    over = true;
    if (car3) Tweens::Kill(car3->gameObject()->rectTransform());
    puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
}

void Level178::Res() {
    const Ref<TriggerEmitter> cars[3] = {car1, car2, car3};
    for (std::size_t i = 0; i < 3 && i < poses.size(); ++i)
        if (cars[i]) cars[i]->transform()->SetPosition({poses[i].x, poses[i].y, 0.0f});
    if (yol) {
        yol->OnPointerUp(nullptr);
        if (yolTop) yol->transform()->SetPosition(yolTop->position());
        yol->SetEnabled(true);
    }
    if (goBtn) goBtn->SetInteractable(true);
}

}  // namespace game
