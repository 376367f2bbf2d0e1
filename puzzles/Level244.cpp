/*
 * Counts the microbes a dragged napkin touches in one stroke and wins when it meets the bin with
 * exactly six. Start records the microbes' scales and the napkin's home, which Reset later tweens
 * back to, so it must run before any drag ends. Contacts add to count and microbesCought together;
 * the end of a drag calls Reset, which clears both. Once over is set, neither listener does
 * anything more.
 */
#include "puzzles/Level244.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level244::Start() {
    microbesSclaes.clear();
    for (const Ref<RectTransform>& m : microbes) {
        // A missing microbe still gets an entry, because Reset reads this list with the index of
        // microbes.
        microbesSclaes.push_back(m ? m->localScale().x : 1.0f);
        if (!m) continue;
        Tweens::AnchorPosY(m.get(), 25.0f, 1.0f)
            .SetRelative()
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo)
            .SetId(static_cast<Transform*>(m.get()))
            .SetDelay(Random::Range(0.0f, 1.0f));
    }
    if (!napkinTE) return;
    napkinPos = napkinTE->gameObject()->rectTransform()->anchoredPosition();
    napkinTE->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (over) return;
        if (other.CompareTag("Enemy")) {
            Ref<GameObject> microbe = other.gameObject();
            if (std::find(microbesCought.begin(), microbesCought.end(), microbe) != microbesCought.end()) return;
            microbesCought.push_back(microbe);
            if (auto* picture = napkinTE->GetComponent<Image>()) picture->SetSprite(napkinDirty);
            ++count;
            Tweens::Scale(microbe->transform(), 0.0f, 0.5f).SetId(microbe.get());
            puzzles::PlayClip(ses);
        } else if (other.CompareTag("Player") && count == kMicrobesToWin) {
            // Set before the napkin is hidden: should hiding it end the drag, the listener below
            // must not reset a won level.
            over = true;
            napkinTE->gameObject()->SetActive(false);
            puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
        }
    });
    if (auto* drag = napkinTE->GetComponent<DraggableItem>())
        drag->DragEndedEvent.AddListener([this] {
            if (!over) Reset();
        });
}

// Back to the start: the microbes grow back and the napkin, clean, returns to its place.
void Level244::Reset() {
    for (std::size_t i = 0; i < microbes.size(); ++i) {
        if (!microbes[i]) continue;
        // The shrinking tween carries the GameObject as its id and the bobbing one the Transform,
        // so this is meant to end the shrinking alone.
        Tweens::Kill(microbes[i]->gameObject());
        Tweens::Scale(microbes[i].get(), microbesSclaes[i], resetDur);
    }
    auto* collider = napkinTE->GetComponent<Collider2D>();
    auto* drag = napkinTE->GetComponent<DraggableItem>();
    if (collider) collider->SetEnabled(false);
    if (drag) drag->SetEnabled(false);
    Ref<TriggerEmitter> napkin = napkinTE;
    Tweens::AnchorPos(napkin->gameObject()->rectTransform(), napkinPos, resetDur).OnComplete([this, napkin] {
        if (!napkin) return;
        if (auto* d = napkin->GetComponent<DraggableItem>()) d->SetEnabled(true);
        if (auto* c = napkin->GetComponent<Collider2D>()) c->SetEnabled(true);
        if (auto* picture = napkin->GetComponent<Image>()) picture->SetSprite(napkinClean);
    });
    count = 0;
    microbesCought.clear();
}

}  // namespace game
