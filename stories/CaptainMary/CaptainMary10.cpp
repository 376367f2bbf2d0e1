/*
 * Start's listeners keep isTouching current and note where each drag begins. A long enough drag
 * ends the digger's dragging, puts a hole at his feet and starts the digging sound and the arm's
 * swing. When the swing ends, the result fixed at the drop decides between Win and a tumble
 * followed by Res.
 */
#include "stories/CaptainMary/CaptainMary10.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void CaptainMary10::Start() {
    if (!guy) return;
    if (auto* emitter = guy->GetComponent<TriggerEmitter>()) {
        emitter->OnTriggerEnter2d.AddListener([this](Collider2D& c) {
            if (c.gameObject()->name() == "trig") isTouching = true;
        });
        emitter->OnTriggerExit2d.AddListener([this](Collider2D& c) {
            if (c.gameObject()->name() == "trig") isTouching = false;
        });
    }
    guy->DragStartedEvent.AddListener([this] { startPos = guy->gameObject()->rectTransform()->anchoredPosition(); });
    guy->DragEndedEvent.AddListener([this] { Dropped(); });
}

void CaptainMary10::Dropped() {
    RectTransform* digger = guy->gameObject()->rectTransform();
    // A short move is ignored and the digger stays draggable. With minDist 20, a move of (12, 9)
    // is 15 long and does nothing, while (12, 16) is exactly 20 and counts.
    if ((digger->anchoredPosition() - startPos).magnitude() < minDist) return;
    guy->Disable();
    const Vector3 at = holePos ? holePos->position() : digger->position();
    GameObject* hole = Instantiate(holePrefab, at, Quaternion::identity(), transform());
    // Taking the digger's index moves him one place later, so he is drawn over the hole. This
    // needs both to have the same parent, here the level's own transform.
    if (hole) hole->transform()->SetSiblingIndex(digger->GetSiblingIndex());
    if (auto* dig = GetComponent<AudioSource>()) dig->Play();
    // Copied now because the callback runs seconds later, when isTouching may have changed.
    const bool good = isTouching;
    if (Image* picture = hole ? hole->GetComponent<Image>() : nullptr) {
        picture->SetSprite(good ? holeGood : holeBad);
        picture->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        Tweens::Fade(picture, 1.0f, 4.0f);
    }
    if (!arm) return;
    Ref<GameObject> holeRef = hole;
    // Eight legs of 0.5 s take 4 s, as long as the hole's fade. The even count brings the arm back
    // to its starting angle.
    Tweens::Rotate(arm.get(), {0.0f, 0.0f, -40.0f}, 0.5f)
        .SetLoops(8, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, good, holeRef] {
            // The scene's digging clip loops, so it has to be stopped here.
            if (auto* dig = GetComponent<AudioSource>()) dig->Stop();
            if (good) {
                Win(nullptr, 1.5f);
                return;
            }
            RectTransform* d = guy ? guy->gameObject()->rectTransform() : nullptr;
            if (d) {
                if (holeRef) Tweens::Move(d, holeRef->transform()->position(), 1.0f);
                // The 500 degrees are added to his present angle: one full turn and 140 degrees
                // more.
                Tweens::Rotate(d, {0.0f, 0.0f, 500.0f}, 1.0f, RotateMode::WorldAxisAdd);
                Tweens::Scale(d, 0.0f, 1.0f);
            }
            Res(1.5f);
        });
}

}  // namespace game
