/*
 * A dragged bowl returns to its start when let go. Contacts with anything not tagged Enemy cool
 * it, and a contact with Enemy serves it: angry while count is above zero, a win afterwards.
 */
#include "puzzles/Level52_soup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level52_soup::Start() {
    audioSource = GetComponent<AudioSource>();
    rt = GetComponent<RectTransform>();
    if (rt) startPos = rt->anchoredPosition();
    auto* drag = GetComponent<DraggableItem>();
    if (!drag || !rt) return;
    // Grabbing the bowl on its way home stops that tween, which would otherwise pull against the
    // finger; both sides use the transform as the id.
    drag->DragStartedEvent.AddListener([this] { Tweens::Kill(rt.get()); }, {.owner = lifeToken()});
    drag->DragEndedEvent.AddListener([this] { Tweens::AnchorPos(rt.get(), startPos, 0.5f).SetId(rt.get()); },
                                     {.owner = lifeToken()});
}

void Level52_soup::Say(const AudioClip& clip) {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->Play();
}

void Level52_soup::OnTriggerEnter2D(Collider2D& other) {
    if (over) return;
    if (!other.CompareTag("Enemy")) {
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
            // Each cooling contact counts one second late: two take count from 2 to 0, and the
            // steam goes with the second.
            if (--count == 0 && heat) heat->SetActive(false);
        });
        return;
    }
    if (count > 0) {
        Say(angryAudio);
        if (timmy) timmy->SetSprite(angry);
        return;
    }
    Say(smilingAudio);
    // Set before the drag is ended and the win requested, so later contacts change nothing.
    over = true;
    if (timmy) timmy->SetSprite(smiling);
    if (auto* drag = GetComponent<DraggableItem>()) drag->OnPointerUp(nullptr);
    puzzles::WinByEffect(*this, puzzles::Under(transform()->parent()), 1.0f);
}

}  // namespace game
