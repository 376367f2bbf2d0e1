/*
 * The level repeats a cycle: Update counts down, shows the warnings at two people's heights and,
 * after warningDur, Fly sends the bats across. The end of the second bat's flight sets waiting
 * again. A hit reported by either bat ends the cycle: touching a person leads to Res, touching the
 * other bat to Win.
 */
#include "stories/CaptainMary/CaptainMary11.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void CaptainMary11::Start() {
    for (TriggerEmitter* bat : {bat1.get(), bat2.get()})
        if (bat) bat->OnTriggerEnter2d.AddListener([this](Collider2D& c) { Hit(c); });
}

void CaptainMary11::Update() {
    if (!waiting) return;
    timer += Time::deltaTime();
    if (timer < timerMax) return;
    // Update stays idle until the flight ends. With the scene's 4 s flight, a cycle is 2 s of
    // waiting, 2 s of warning and 4 s of flying.
    waiting = false;
    timer = 0.0f;
    // The heights are taken now: where the two stand when the warnings come is where the bats fly.
    auto mark = [](Transform* warning, const DraggableItem* person) {
        if (!warning) return;
        warning->gameObject()->SetActive(true);
        // Without a person the warning keeps its own height.
        const float y = person ? person->transform()->position().y : warning->position().y;
        warning->SetPosition({warning->position().x, y, 0.0f});
    };
    mark(warning1.get(), maryguy.get());
    mark(warning2.get(), guy1.get());
    ExtensionMethods::WaitAndDo(this, warningDur, [this] { Fly(); });
}

void CaptainMary11::Fly() {
    for (Transform* w : {warning1.get(), warning2.get()})
        if (w) w->gameObject()->SetActive(false);
    if (!bat1 || !bat2 || !warning1 || !warning2) return;
    RectTransform* b1 = bat1->gameObject()->rectTransform();
    RectTransform* b2 = bat2->gameObject()->rectTransform();
    // Both bats are put at their starting sides before their world positions are read, because
    // each one flies to the other's starting x at its own height. With maxX 1050 and 4 s they
    // close at 1050 units a second and pass x = 0 after 2 s, touching only if their heights are
    // close enough.
    b1->SetAnchoredPosition({-maxX, warning1->gameObject()->rectTransform()->anchoredPosition().y});
    b2->SetAnchoredPosition({maxX, warning2->gameObject()->rectTransform()->anchoredPosition().y});
    const Vector3 from1 = b1->position();
    const Vector3 from2 = b2->position();
    // Both flights carry this id, so Hit can stop them with one Kill.
    Tweens::Move(b1, {from2.x, from1.y, from1.z}, batDur).SetEase(Ease::Linear).SetId(this);
    Tweens::Move(b2, {from1.x, from2.y, from2.z}, batDur).SetEase(Ease::Linear).SetId(this).OnComplete([this] {
        waiting = true;
    });
}

void CaptainMary11::Hit(Collider2D& other) {
    // Both bats report here, so one crash can arrive twice; only the first report that ends the
    // level counts.
    if (over) return;
    const std::string& name = other.gameObject()->name();
    // People first: a person's name holds "guy" and no bat's does.
    if (name.find("guy") != std::string::npos) {
        over = true;
        Tweens::Kill(this);
        Res(0.0f);
    } else if (name.find("bat") != std::string::npos) {
        over = true;
        Tweens::Kill(this);
        if (exp && bat1) {
            exp->SetPosition(bat1->transform()->position());
            exp->gameObject()->SetActive(true);
        }
        ExtensionMethods::Play(expAudio, false);
        for (TriggerEmitter* bat : {bat1.get(), bat2.get()})
            if (bat) bat->gameObject()->SetActive(false);
        Win(nullptr, 1.5f);
    } else {
        // Any other collider leaves the round running, and the return keeps the people draggable.
        return;
    }
    for (DraggableItem* person : {maryguy.get(), guy1.get(), guy2.get()})
        if (person) person->Disable();
}

}  // namespace game
