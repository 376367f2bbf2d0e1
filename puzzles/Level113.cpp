/*
 * Counts taps on the plate: the first two send an apple each and the second also allows dragging,
 * while a third leads to failure and Reset. A dragged plate wins on its first trigger contact.
 * Start saves the places that Reset restores, so it must run before anything moves.
 */
#include "puzzles/Level113.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
Vector3 At(const Ref<Transform>& t) { return t ? t->position() : Vector3{}; }
}  // namespace

void Level113::Start() {
    apple1StartPos = At(apple1);
    apple2StartPos = At(apple2);
    apple3StartPos = At(apple3);
    if (plate) plateStartPos = plate->transform()->position();
    if (btn) btn->onClick.AddListener([this] { Tapped(); });
    if (plate) {
        // A plate carried over wins once, however often it touches something on the way.
        plate->OnTriggerEnter2d.AddListener([this](Collider2D&) {
            if (puzzles::Won()) return;
            if (btn) btn->SetInteractable(false);
            Drag(false);
            puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
        });
    }
}

void Level113::LateUpdate() {
    if (!plate) return;
    const Vector3 p = plate->transform()->position();
    // The rim is not carried along by the plate, so its place is copied each frame; otherwise it
    // would stay behind during a drag.
    if (plateFront) plateFront->SetPosition(p);
    if (btn) btn->transform()->SetPosition(p);
}

void Level113::Drag(bool on) {
    if (!plate) return;
    if (auto* drag = plate->GetComponent<DraggableItem>()) drag->SetEnabled(on);
}

void Level113::Tapped() {
    puzzles::PlayClip(ses);
    if (count == 0) {
        if (apple1 && hand1) Tweens::Move(apple1.get(), hand1->position(), 1.0f);
        count = 1;
    } else if (count == 1) {
        if (apple2 && hand2) Tweens::Move(apple2.get(), hand2->position(), 1.0f);
        count = 2;
        Drag(true);
    } else if (count == 2) {
        // Drag and button go off at once, so the plate takes no further input during the 1 s
        // flight and the 0.5 s wait before the cross.
        Drag(false);
        if (btn) btn->SetInteractable(false);
        if (!apple3 || !hand3) return;
        Tweens::Move(apple3.get(), hand3->position(), 1.0f).OnComplete([this] {
            ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
                puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Reset(); });
            });
        });
    }
}

void Level113::Reset() {
    count = 0;
    if (btn) btn->SetInteractable(true);
    Drag(false);
    auto put = [](const Ref<Transform>& t, Vector3 p) {
        // x and y come back as saved, while z is set to 0.
        if (t) t->SetPosition({p.x, p.y, 0.0f});
    };
    if (plate) put(plate->transform(), plateStartPos);
    put(apple1, apple1StartPos);
    put(apple2, apple2StartPos);
    put(apple3, apple3StartPos);
}

}  // namespace game
