/*
 * The children bounce in endless tweens until the dragged object touches a trigger. That contact
 * commits the win, locks the object in place and sends the children to their targets; when they
 * arrive, the bounce and the looped source start again and the win effect follows.
 */
#include "puzzles/Level210.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level210::Start() {
    Bob();
    if (!yele) return;
    yele->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        // The children run once: a second contact would send them again and win twice.
        if (puzzles::Won()) return;
        // Committing now rather than on arrival closes the guard above for the 1.5 seconds of the
        // run.
        puzzles::Commit();
        puzzles::Snap();
        if (auto* drag = yele->GetComponent<DraggableItem>()) drag->Disable();
        yele->transform()->SetPosition(other.transform()->position());
        if (auto* source = GetComponent<AudioSource>()) source->Stop();
        puzzles::PlayClip(slideSoudn);
        // The endless bounce also writes the children's height, so it has to end before the run
        // starts or the two would pull against each other.
        Tweens::Kill("jump");
        // Marks the first child that really runs, which need not be index 0, so the arrival is
        // handled once.
        bool first = true;
        for (std::size_t i = 0; i < kids.size() && i < kidsTargetPos.size(); ++i) {
            if (!kids[i] || !kidsTargetPos[i]) continue;
            Tween run = Tweens::Move(kids[i].get(), kidsTargetPos[i]->position(), 1.5f);
            if (!first) continue;
            first = false;
            run.OnComplete([this] {
                if (auto* source = GetComponent<AudioSource>()) source->Play();
                Bob();
                puzzles::WinByEffectCommitted(*this, puzzles::Under(*this), 2.0f);
            });
        }
        if (momface) momface->SetSprite(momHappy);
        if (dadFqace) dadFqace->SetSprite(dadSad);
        if (sleep) sleep->SetActive(false);
    });
}

// Relative to where a child is now: one at -100 swings between -100 and -75. The random durations
// keep the children out of step.
void Level210::Bob() {
    for (const Ref<RectTransform>& kid : kids)
        if (kid)
            Tweens::AnchorPosY(kid.get(), 25.0f, Random::Range(0.4f, 0.6f))
                .SetRelative()
                .SetEase(Ease::OutSine)
                .SetLoops(-1, LoopType::Yoyo)
                .SetId("jump");
}

}  // namespace game
