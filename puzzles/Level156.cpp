/*
 * Plays the cups game in rounds: Init locks the buttons and starts the shuffle, AnimDone unlocks
 * them, and a pressed cup goes to Lift. A cup lifted with the nose still on fails and leads back
 * to Init, while with the nose taken the third cup wins.
 */
#include "puzzles/Level156.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level156::Start() {
    anim = GetComponent<Animator>();
    Init();
    for (const Ref<ButtonExtended>& cup : bardaks)
        if (cup) cup->onPress.AddListener([this, cup] { Lift(cup); });
    if (palyacoBtn) palyacoBtn->onPress.AddListener([this] {
        if (buruned) return;
        if (paly) paly->SetSprite(paly2);
        puzzles::PlayClip(palyacoSound);
        buruned = true;
    });
}

void Level156::Lock(bool locked) {
    for (const Ref<ButtonExtended>& cup : bardaks)
        if (cup) cup->interactable = !locked;
    if (palyacoBtn) palyacoBtn->interactable = !locked;
}

void Level156::Init() {
    Lock(true);
    if (anim) {
        // Lift switches the animator off, so it has to be on again before the clip is replayed
        // from its start.
        anim->SetEnabled(true);
        anim->Play("anim", -1, 0.0f);
    }
    count = 0;
}

void Level156::AnimDone() { Lock(false); }

void Level156::Lift(const Ref<ButtonExtended>& cup) {
    if (palyacoBtn) palyacoBtn->interactable = false;
    ++count;
    if (buruned)
        cup->interactable = false;
    else
        for (const Ref<ButtonExtended>& c : bardaks)
            if (c) c->interactable = false;
    if (anim) anim->SetEnabled(false);
    puzzles::PlayClip(bardakSound);
    // Kept as it was at the press, so the outcome decided a second later rests on that moment.
    const bool nose = buruned;
    Tweens::AnchorPosY(cup->gameObject()->rectTransform(), 13.0f, 0.5f).OnComplete([this, nose] {
        ExtensionMethods::WaitAndDo(this, 0.5f, [this, nose] {
            if (!nose) {
                puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Init(); });
                return;
            }
            // Each lift runs its own delayed check. When the cups are pressed quickly, count can
            // be 3 by the first check already, and over then lets only one of them win.
            if (count != 3 || over) return;
            over = true;
            puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
        });
    });
}

}  // namespace game
