/*
 * Moves the zombies toward the guy in each frame while he is dragged, and settles the level by
 * what he touches. The drag events switch the chase and the running sound on and off together. A
 * touch of the door wins; a touch of a zombie puts everyone back at the places noted in Start.
 */
#include "puzzles/Level86.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

Vector3 Level86::Pursue(Vector3 zombie, Vector3 target, float speed, float dt) {
    // At most the whole way in one frame: a long frame lands the zombie on the guy, not past him.
    const float share = std::clamp(speed * dt, 0.0f, 1.0f);
    // At speed 0.8 a frame of 0.5 s covers 0.4 of the distance; at 200 a frame of 0.1 s gives 20,
    // cut to 1.
    return zombie + (target - zombie) * share;
}

void Level86::Start() {
    // An empty entry still gets a pose, so that both lists keep the same indices.
    for (const Ref<Transform>& z : zombies) zombieStartPoses.push_back(z ? z->position() : Vector3{});
    _as = GetComponent<AudioSource>();
    if (!guy) return;
    guyStartPos = guy->transform()->position();
    guy->OnTriggerEnter2d.AddListener([this](Collider2D& other) { Touched(other); });
    auto* drag = guy->GetComponent<DraggableItem>();
    if (!drag) return;
    drag->DragStartedEvent.AddListener([this] {
        dragging = true;
        if (_as) _as->Play();
    });
    drag->DragEndedEvent.AddListener([this] {
        dragging = false;
        if (_as) _as->Stop();
    });
}

void Level86::Update() {
    if (!dragging || !guy) return;
    const Vector3 target = guy->transform()->position();
    for (const Ref<Transform>& z : zombies)
        if (z) z->SetPosition(Pursue(z->position(), target, zombieSpeed, Time::deltaTime()));
}

void Level86::Touched(Collider2D& other) {
    auto* drag = guy->GetComponent<DraggableItem>();
    if (other.CompareTag("Player")) {
        if (drag) {
            puzzles::EndDrag(*drag);
            drag->SetEnabled(false);
        }
        puzzles::WinByEffect(*this, puzzles::At(*this, guy->transform()));
        return;
    }
    // Once the level is won, a zombie's touch no longer sends anyone back.
    if (!other.CompareTag("Enemy") || puzzles::Won()) return;
    puzzles::WrongMark(puzzles::At(*this, guy->transform()));
    if (drag) puzzles::EndDrag(*drag);
    for (std::size_t i = 0; i < zombies.size() && i < zombieStartPoses.size(); ++i) {
        const Vector3 start = zombieStartPoses[i];
        if (zombies[i]) zombies[i]->SetPosition({start.x, start.y, 0.0f});
    }
    guy->transform()->SetPosition({guyStartPos.x, guyStartPos.y, 0.0f});
}

}  // namespace game
