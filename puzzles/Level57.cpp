/*
 * The first contact sets whited, plays the sound and starts a linear fade of black to clear. The
 * rest, the win included, waits in the fade's completion callback. Later contacts return at once
 * because whited is not reset.
 */
#include "puzzles/Level57.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level57::OnTriggerEnter2D(Collider2D&) {
    if (whited) return;
    whited = true;
    if (AudioManager* am = AudioManager::instance()) am->Play(ses, false);
    if (!black) return;
    Tweens::ColorTo(black.get(), Color(0, 0, 0, 0), kFade).SetEase(Ease::Linear).OnComplete([this] {
        for (const Ref<Text>& t : texts)
            if (t) t->SetColor(Color(0, 0, 0, 1));
        if (black) black->gameObject()->SetActive(false);
        if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
        // The win effect appears at the cat, or at this object when no cat is set.
        Transform* at = cat ? cat->transform() : transform();
        puzzles::WinByEffect(*this, puzzles::At(at->parent(), at->position()));
    });
}

}  // namespace game
