/*
 * A press on the box sends the rabbit towards it for 3 s, and whichever comes first decides the
 * level. If the tween t completes, the level fails and Reset is passed on as the callback; if the
 * rabbit's trigger fires on the way, the tween is killed and the level is won. The press also
 * fixes the trap in place, so it has to be positioned beforehand.
 */
#include "puzzles/Level109.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
void Switch(const Ref<TriggerEmitter>& rabbit, bool on) {
    if (!rabbit) return;
    if (auto* c = rabbit->GetComponent<CircleCollider2D>()) c->SetEnabled(on);
}
void Draggable(const Ref<Image>& trap, bool on) {
    if (!trap) return;
    if (auto* d = trap->GetComponent<DraggableItem>()) d->SetEnabled(on);
}
}  // namespace

void Level109::Start() {
    // Remembered before any run, so that Reset can put the rabbit back.
    if (rabbit) rabbitStartPos = rabbit->transform()->position();
    if (box) {
        box->onPress.AddListener([this] {
            if (auto* picture = box->GetComponent<Image>()) picture->SetSprite(boxOpen);
            // Keeps a second press from starting another tween while the rabbit is running.
            box->SetEnabled(false);
            Switch(rabbit, true);
            if (rabbit)
                if (auto* run = rabbit->GetComponent<AudioSource>()) run->Play();
            if (rabbitShadow) rabbitShadow->SetActive(false);
            Draggable(trap, false);
            if (!rabbit) return;
            t = Tweens::Move(rabbit->transform(), box->transform()->position(), 3.0f).OnComplete([this] {
                puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Reset(); });
            });
        });
    }
    if (rabbit) {
        rabbit->OnTriggerEnter2d.AddListener([this](Collider2D&) {
            // Without this the tween could still complete after the catch and report a failure on
            // top of the win.
            t.Kill();
            if (auto* run = rabbit->GetComponent<AudioSource>()) run->Stop();
            rabbit->gameObject()->SetActive(false);
            if (trap) trap->SetSprite(trapClosed);
            if (auto* snap = GetComponent<AudioSource>()) snap->Play();
            puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
        });
    }
}

// Undoes what the press changed: the rabbit's collider goes off again, the shadow returns, and
// both the box and the trap can be used for another try.
void Level109::Reset() {
    if (rabbit) rabbit->transform()->SetPosition({rabbitStartPos.x, rabbitStartPos.y, 0.0f});
    if (box) {
        if (auto* picture = box->GetComponent<Image>()) picture->SetSprite(boxClosed);
        box->SetEnabled(true);
    }
    Switch(rabbit, false);
    if (rabbitShadow) rabbitShadow->SetActive(true);
    Draggable(trap, true);
}

}  // namespace game
