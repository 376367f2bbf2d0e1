/*
 * Walks Andy through four junctions in turn, each letting him on or sending him to a dead end by
 * how many boxes touch its trigger. Enter and exit events keep trigCounts up to date; the first
 * press on Andy disables the boxes and starts a chain of walks in which each arrival decides the
 * next. The win sits at the end of that chain, while a dead end or a box touching Andy leads to
 * Res.
 */
#include "stories/Prison/Prison13.h"

#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

namespace {

bool IsBox(const Collider2D& other) { return other.name().find("box") != std::string::npos; }

}  // namespace

void Prison13::Start() {
    andyRT = andy->gameObject()->rectTransform();
    ExtensionMethods::AddListenerOnce(andy->onPress, [this] { StartWalk(); });
    if (auto* emitter = andy->GetComponent<TriggerEmitter>()) emitter->OnTriggerEnter2d.AddListener(this, &Prison13::OnAndy);
    // Sized before the listeners below, which index into it. A count rather than a flag keeps a
    // plate held when one of two boxes leaves it: 2 drops to 1.
    trigCounts.assign(trigs.size(), 0);
    for (size_t i = 0; i < trigs.size(); ++i) {
        trigs[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) {
            if (IsBox(other)) ++trigCounts[i];
        });
        trigs[i]->OnTriggerExit2d.AddListener([this, i](Collider2D& other) {
            if (IsBox(other)) --trigCounts[i];
        });
    }
}

void Prison13::Res(float delay) {
    if (AS) AS->Stop();
    LevelBase::Res(delay);
}

void Prison13::StartWalk() {
    if (AS) AS->Play();
    for (const Ref<DraggableItem>& box : boxes)
        if (box) box->Disable();
    // Place 0 must stay empty; places 1, 2 and 3 must each hold a box.
    WalkTo(8, [this] {
        Junction(0, true, 0, 4, [this] {
            Junction(1, false, 1, 5, [this] {
                Junction(2, false, 2, 6, [this] {
                    Junction(3, false, 3, 7, [this] {
                        if (AS) AS->Stop();
                        GameManager::WinGame(transform(), 1.5f);
                    });
                });
            });
        });
    });
}

// `next` is handed on only after a right turn, so a wrong one drops the rest of the chain. With no
// box held, place 0 goes on to targets[0], but place 1 leads to targets[5] and fails.
void Prison13::Junction(int place, bool goOnIfEmpty, int onward, int deadEnd, std::function<void()> next) {
    const int held = trigCounts[static_cast<size_t>(place)];
    const bool goOn = goOnIfEmpty ? held < 1 : held != 0;
    if (!goOn) {
        WalkTo(deadEnd, [this] { Res(0.0f); });
        return;
    }
    // Round the third corner he faces the other way.
    if (place == 2) andyRT->SetLocalScale({-1.0f, 1.0f, 1.0f});
    WalkTo(onward, std::move(next));
}

void Prison13::WalkTo(int index, std::function<void()> arrived) {
    // Speed-based, so moveSpeed is units per second: at 200, a stretch of 250 units takes 1.25 s.
    // The id is what OnAndy kills the walk by.
    Tweens::AnchorPos(andyRT.get(), targets[static_cast<size_t>(index)]->anchoredPosition(), moveSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetId(andyRT.get())
        .OnComplete(std::move(arrived));
}

void Prison13::OnAndy(Collider2D& other) {
    if (!IsBox(other)) return;
    Tweens::Kill(andyRT.get());
    Res(1.5f);
}

}  // namespace game
