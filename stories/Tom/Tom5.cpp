/*
 * Takes the balloon through a cycle: contact with the mouth, a half-second pause, a larger sprite
 * and a half-second tween home. Breathed raises count and BackAtStart reads it, either giving
 * dragging back for another round or bursting the balloon and swapping the sleeping Tom for the
 * awake one.
 */
#include "stories/Tom/Tom5.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom5::Start() {
    if (baloon) {
        baloonStartPos = baloon->gameObject()->rectTransform()->anchoredPosition();
        baloon->OnTriggerEnter2d.AddListener(this, &Tom5::OnBaloon);
    }
    if (tomAwake) tomAwake->OnTriggerEnter2d.AddListener(this, &Tom5::OnTomAwake, {.once = true});
}

void Tom5::OnBaloon(Collider2D& other) {
    if (other.name() != "mouthTrig") return;
    // Dragging stays off for the whole cycle, so the finger does not compete with the jump to the
    // mouth or the tween home; BackAtStart restores it.
    if (auto* drag = baloon->GetComponent<DraggableItem>()) drag->Disable();
    ExtensionMethods::ReplaceWith(mouthAngry.get(), mouthShocked.get());
    if (baloonEndPos) baloon->transform()->SetPosition(baloonEndPos->position());
    ExtensionMethods::Play(uflemeAudio, false);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] { Breathed(); });
}

void Tom5::Breathed() {
    ExtensionMethods::ReplaceWith(mouthShocked.get(), mouthAngry.get());
    // The index is count before it is raised, so the first breath shows sprite 0 and the third
    // sprite 2. With too few sprites the last one stays, and the breath still counts.
    if (auto* image = baloon->GetComponent<Image>(); image && count < static_cast<int>(baloonSprites.size())) {
        image->SetSprite(baloonSprites[count]);
        image->SetNativeSize();
    }
    ++count;
    Tweens::AnchorPos(baloon->gameObject()->rectTransform(), baloonStartPos, 0.5f).OnComplete([this] { BackAtStart(); });
}

void Tom5::BackAtStart() {
    // After the third breath dragging is left off, as the balloon is about to disappear.
    if (count != 3) {
        if (auto* drag = baloon->GetComponent<DraggableItem>()) drag->Enable();
        return;
    }
    baloon->gameObject()->SetActive(false);
    ExtensionMethods::Play(boomAudio, false);
    if (!boom) return;
    boom->SetActive(true);
    Tweens::Scale(boom->transform(), 1.5f, 0.5f).OnComplete([this] {
        level::Show(boom, false);
        ExtensionMethods::Play(miyavAudio, false);
        if (tomAwake) ExtensionMethods::ReplaceWith(tomAsleep.get(), tomAwake->gameObject());
    });
}

void Tom5::OnTomAwake(Collider2D&) {
    if (auto* drag = tomAwake->GetComponent<DraggableItem>()) drag->Disable();
    if (tomFace) tomFace->SetSprite(tomHappySprite);
    level::Win(transform(), 1.0f);
}

}  // namespace game
