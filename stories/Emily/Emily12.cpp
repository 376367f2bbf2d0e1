/*
 * Reacts to what the nut touches: leaving the disableTrig zone it starts in makes the holes
 * answer, and coming back silences them. An ordinary hole shows its dweller for a moment and then
 * takes the nut again, while a hole with "red" in its name wins the level, once.
 */
#include "stories/Emily/Emily12.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Emily12::Start() {
    if (!nut) return;
    nut->OnTriggerEnter2d.AddListener(this, &Emily12::OnEnter);
    nut->OnTriggerExit2d.AddListener([this](Collider2D& other) {
        if (other.name() == "disableTrig") isActive = true;
    });
}

void Emily12::OnEnter(Collider2D& other) {
    const std::string& name = other.name();
    if (name == "disableTrig") {
        isActive = false;
        return;
    }
    if (!isActive || name.find("hole") == std::string::npos) return;
    Transform* hole = other.transform();
    Transform* dweller = hole->childCount() > 0 ? hole->GetChild(0) : nullptr;
    if (name.find("red") != std::string::npos) {
        if (over) return;
        over = true;
        ExtensionMethods::Play(appearAudio, false);
        if (dweller) Tweens::Scale(dweller, Vector3{-1.0f, 1.0f, 1.0f}, 0.5f);
        level::Win(transform(), 1.0f);
        return;
    }
    // A hole that is showing its dweller is out of play until he has hidden again.
    Collider2D* collider = &other;
    if (Tweens::IsTweening(collider)) return;
    ExtensionMethods::Play(appearAudio, false);
    collider->SetEnabled(false);
    Sequence peek = Tweens::NewSequence();
    if (dweller) {
        peek.Append(Tweens::Scale(dweller, Vector3{-1.0f, 1.0f, 1.0f}, 0.5f))
            .AppendInterval(1.0f)
            .AppendCallback([this] { ExtensionMethods::Play(disappearAudio, false); })
            .Append(Tweens::Scale(dweller, Vector3::zero(), 0.5f));
    } else {
        // Same length as the peek with a dweller, 0.5 + 1.0 + 0.5 = 2 seconds, so an empty hole
        // stays shut just as long.
        peek.AppendInterval(2.0f);
    }
    Ref<Collider2D> back = collider;
    // The collider is also the sequence's id, which the IsTweening test above looks up. It is
    // switched back on only if it still exists by then.
    peek.SetId(collider).OnComplete([back] {
        if (back) back->SetEnabled(true);
    });
}

}  // namespace game
