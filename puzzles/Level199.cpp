/*
 * Runs a puzzle seen in two views: a button flips between them, and jars touching ghosts catch
 * them during the flip. Start wires trigger events that keep, per jar index, the ghost it touches;
 * Switch fades the view and schedules Catch halfway through; Catch reads those contacts, draws the
 * ghosts in and counts the jars that close towards the win. The contact list is sized from the jar
 * list once, so the jars must be in place before Start and keep their number and order.
 */
#include "puzzles/Level199.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level199::Start() {
    touches.assign(kaps.size(), Ref<GameObject>());
    for (const Ref<Image>& g : ghosts) {
        if (!g) continue;
        // The tween carries the ghost's object as its id so that Catch can end this endless bob
        // before moving the ghost; the random delay keeps the ghosts out of step.
        Tweens::AnchorPosY(g->gameObject()->rectTransform(), 25.0f, 1.0f)
            .SetRelative()
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo)
            .SetId(g->gameObject())
            .SetDelay(Random::Range(0.0f, 1.0f));
    }
    if (dayi) dayi->onClick.AddListener([this] { Switch(); });
    for (std::size_t i = 0; i < kaps.size(); ++i) {
        auto* jar = kaps[i] ? kaps[i]->GetComponent<TriggerEmitter>() : nullptr;
        if (!jar) continue;
        jar->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) {
            if (other.CompareTag("Enemy")) touches[i] = other.gameObject();
        });
        jar->OnTriggerExit2d.AddListener([this, i](Collider2D& other) {
            if (other.CompareTag("Enemy")) touches[i] = Ref<GameObject>();
        });
    }
}

void Level199::Switch() {
    dayi->SetInteractable(false);
    const bool toGhosts = !isGhostState;
    if (toGhosts) {
        if (auto* hum = GetComponent<AudioSource>()) {
            hum->Stop();
            hum->Play();
        }
    }
    isGhostState = toGhosts;
    if (bg) Tweens::ColorTo(bg.get(), Color(1, 1, 1, toGhosts ? 1.0f : 0.0f), transitionDur);
    for (const Ref<Image>& jar : kaps) {
        if (!jar) continue;
        if (auto* drag = jar->GetComponent<DraggableItem>()) {
            // A jar still held is released before its drag helper goes off, so no finger keeps
            // hold of it in the ghost view.
            if (toGhosts) drag->OnPointerUp(nullptr);
            drag->SetEnabled(!toGhosts);
        }
        Tweens::ColorTo(jar.get(), Color(1, 1, 1, toGhosts ? 0.0f : 1.0f), transitionDur);
    }
    for (const Ref<Image>& g : ghosts)
        if (g) Tweens::Fade(g.get(), toGhosts ? 1.0f : 0.0f, transitionDur);
    // Runs on flips in both directions. With transitionDur 1, catches start at 0.5 s and their 0.5
    // s tweens end at 1 s, just as the button works again.
    ExtensionMethods::WaitAndDo(this, transitionDur * 0.5f, [this] { Catch(); });
    ExtensionMethods::WaitAndDo(this, transitionDur, [this] {
        if (dayi) dayi->SetInteractable(true);
    });
}

void Level199::Catch() {
    for (std::size_t i = 0; i < kaps.size(); ++i) {
        const Ref<Image>& jar = kaps[i];
        if (!jar || jar->sprite() == kapClosed || !touches[i]) continue;
        // Only the bobbing stops: a second jar on the same ghost must not end the first one's catch.
        Tweens::Kill(touches[i].get());
        Transform* ghost = touches[i]->transform();
        puzzles::PlayClip(catchSound);
        const Vector3 mouth = jar->transform()->childCount() > 0 ? jar->transform()->GetChild(0)->position()
                                                                 : jar->transform()->position();
        Tweens::Move(ghost, mouth, 0.5f);
        Tweens::Scale(ghost, 0.0f, 0.5f).OnComplete([this, jar] {
            if (jar) {
                jar->SetSprite(kapClosed);
                jar->SetNativeSize();
            }
            // Counts closed jars, so two on one ghost add two.
            if (++count == 4) puzzles::WinByEffect(*this, puzzles::Under(*this));
        });
    }
}

}  // namespace game
