/*
 * Runs a level in which a crab dragged into a hole drives a guy out. Trigger events on the hole
 * track whether the bush covers it. Once it is clear, the crab's entry starts a chain in which
 * each step's end triggers the next, up to the win.
 */
#include "stories/SmithJoe/SmithJoe1.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe1::Start() {
    // The scene places the guy where he will land, so this is read before GuyComesOut moves him
    // into the hole.
    guyTarget = guy->anchoredPosition();
    kovuk->OnTriggerEnter2d.AddListener(this, &SmithJoe1::OnHoleEnter);
    kovuk->OnTriggerExit2d.AddListener(this, &SmithJoe1::OnHoleExit);
    level::LogEvent("c_start_story_smithjoe");
}

void SmithJoe1::OnHoleEnter(Collider2D& other) {
    if (other.name() == "bush") {
        isBushTouching = true;
        return;
    }
    if (other.name() != "crab" || isBushTouching) return;
    // The crab goes in once: without its collider it cannot enter again.
    other.SetEnabled(false);
    if (auto* drag = other.GetComponent<DraggableItem>()) drag->SetEnabled(false);
    Transform* crab = other.transform();
    Tweens::Move(crab, kovuk->transform()->position(), 1.0f);
    // Two added turns of 0.5 s each fill the 1 s that the move and the shrinking take.
    Tweens::Rotate(crab, {0.0f, 0.0f, 360.0f}, 0.5f, RotateMode::WorldAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    ExtensionMethods::Play(crabInAudio, false);
    Tweens::Scale(crab, 0.0f, 1.0f).OnComplete([this] { GuyComesOut(); });
}

void SmithJoe1::OnHoleExit(Collider2D& other) {
    if (other.name() == "bush") isBushTouching = false;
}

void SmithJoe1::GuyComesOut() {
    ExtensionMethods::Play(inAudio, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        ExtensionMethods::Play(outAudio, false);
        Tweens::Scale(guy.get(), 1.0f, jumpDur * 0.5f);
        // Sets the jump's starting point; hole and guy share a parent in the scene, so their
        // anchored positions compare.
        guy->SetAnchoredPosition(kovuk->transform()->asRect()->anchoredPosition());
        Tweens::AnchorJump(guy.get(), guyTarget, jumpPower, jumpNUm, jumpDur).OnComplete([this] { Win(nullptr, 1.5f); });
    });
}

}  // namespace game
