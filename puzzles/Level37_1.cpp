/*
 * Ties a fade of the first child's picture to a held finger: a press starts the sound and the
 * fade, a release undoes both, and a fade that lasts its full kFade seconds wins.
 */
#include "puzzles/Level37_1.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level37_1::Start() {
    AS = GetComponent<AudioSource>();
    if (transform()->childCount() > 0) t = transform()->GetChild(0)->GetComponent<Image>();
}

void Level37_1::OnPointerDown(PointerEventData*) {
    if (AS && !AS->isPlaying()) AS->Play();
    if (!t) return;
    fade = Tweens::ColorTo(t.get(), Color(1, 1, 1, 0), kFade).OnComplete([this] {
        Transform* parent = transform()->parent();
        if (parent) puzzles::WinByEffect(*this, puzzles::At(parent, parent->position()));
        gameObject()->SetActive(false);
    });
}

void Level37_1::OnPointerUp(PointerEventData*) {
    if (AS && AS->isPlaying()) AS->Stop();
    if (t) t->SetColor(Color(1, 1, 1, 1));
    // Stops the tween before its completion callback can run, so an early release neither wins nor
    // hides the object.
    fade.Kill();
}

}  // namespace game
