/*
 * Lets a log bridge a gap once it has been stretched far enough. Update turns the log's collider
 * on or off by its scale, so a contact reaches Bridge only from a long log. Bridge then fixes the
 * log in place and moves the two figures, and the end of the girl's walk brings the heart and the
 * win.
 */
#include "puzzles/Level289.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level289::Start() {
    if (!log) return;
    logT = log->transform();
    logC = log->GetComponent<BoxCollider2D>();
    log->OnTriggerEnter2d.AddListener([this](Collider2D& other) { Bridge(other); });
}

// A short log passes over the gap without touching it.
void Level289::Update() {
    // Checked each frame because the scale can change during play: 1.39 leaves the collider off,
    // 1.4 turns it on.
    if (logT && logC) logC->SetEnabled(logT->localScale().x >= kLongEnough);
}

void Level289::Bridge(Collider2D& gap) {
    // The emitter's enabled flag marks the bridge as laid, so later contacts do nothing.
    if (!log->enabled()) return;
    log->SetEnabled(false);
    if (auto* drag = log->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    if (auto* pinch = log->GetComponent<PinchableItem>()) pinch->SetEnabled(false);
    logT->SetPosition(gap.transform()->position());
    puzzles::Snap();
    puzzles::PlayClip(swipeSound);
    if (boy && boyEndPos) Tweens::Move(boy->transform(), boyEndPos->position(), 1.0f);
    if (!girl || !girlEndPos) return;
    // The win hangs on the girl's move alone; the boy's takes the same 1 s.
    Tweens::Move(girl->transform(), girlEndPos->position(), 1.0f).OnComplete([this] {
        if (heart) {
            heart->SetActive(true);
            Tweens::Scale(heart->transform(), 1.5f, 0.5f);
        }
        if (boy) boy->SetSprite(boyHappy);
        girl->SetSprite(girlHappy);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

}  // namespace game
