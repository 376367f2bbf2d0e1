/*
 * Plays a swap puzzle with six dogs and a whip. Start numbers the places where the dogs stand as
 * slots, and from then on poses says which slot belongs to which dog, even while a picture is
 * still sliding. A dragged dog that meets another trades slots with it, and the end of the other
 * dog's slide has all pairs judged again. The whip's button starts an animation, whose end reads
 * the three pair flags: all true wins, otherwise the button works again.
 */
#include "stories/Betty/Betty17.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty17::Start() {
    ExtensionMethods::Play(dogAudio, false);
    positions.assign(items.size(), Vector2{});
    poses.assign(items.size(), -1);
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        // An empty entry keeps pose -1, which OnDog and OnDogDropped take as having no slot.
        if (!items[k]) continue;
        positions[k] = items[k]->gameObject()->rectTransform()->anchoredPosition();
        poses[k] = k;
        items[k]->OnTriggerEnter2d.AddListener([this, k](Collider2D& other) { OnDog(k, other); });
        if (auto* drag = items[k]->GetComponent<DraggableItem>())
            drag->DragEndedEvent.AddListener([this, k] { OnDogDropped(k); });
    }
    if (whip) {
        whip->OnAnimationEvent.AddListener([](const std::string&) { AudioManager::PlaySnap(); });
        whip->OnAnimationEnd.AddListener([this] { OnWhipEnded(); });
    }
    if (btn) btn->onPress.AddListener(this, &Betty17::OnWhip);
}

Image* Betty17::ImageOf(int dog) const { return items[dog] ? items[dog]->GetComponent<Image>() : nullptr; }

// The dog being dragged takes the place of the dog it meets, which trots over to the old one.
void Betty17::OnDog(int a, Collider2D& other) {
    auto* drag = items[a]->GetComponent<DraggableItem>();
    // A dog sliding to its new place may touch others on the way; not being dragged, it trades
    // with none of them.
    if (!drag || !drag->dragging) return;
    int b = -1;
    for (int k = 0; k < static_cast<int>(items.size()); ++k)
        if (k != a && items[k] && items[k]->gameObject() == other.gameObject()) b = k;
    if (b < 0 || poses[a] < 0 || poses[b] < 0) return;
    // Dog a gets its new slot now but slides into it only when dropped. Dog 1 dragged onto dog 2
    // at the start leaves poses[1] = 2 and poses[2] = 1.
    const int old = poses[a];
    poses[a] = poses[b];
    poses[b] = old;
    ExtensionMethods::Play(slideAudio, false);
    Tweens::AnchorPos(items[b]->gameObject()->rectTransform(), positions[old], 0.5f).OnComplete([this] { CheckPairs(); });
}

void Betty17::OnDogDropped(int dog) {
    if (!items[dog] || poses[dog] < 0) return;
    Tweens::AnchorPos(items[dog]->gameObject()->rectTransform(), positions[poses[dog]], 0.5f);
}

// A pair is right in slots 0 and 2, 1 and 4, or 3 and 5, in either order.
void Betty17::CheckPairs() {
    if (over || items.size() < 6 || sprites.size() < 6) return;
    std::array<bool*, 3> flags{&is1, &is2, &is3};
    bool snapped = false;
    for (int p = 0; p < 3; ++p) {
        const int a = poses[2 * p], b = poses[2 * p + 1];
        // One bit per slot, so the order of the two dogs drops out: slots 0 and 2 give 1 + 4 = 5,
        // 1 and 4 give 2 + 16 = 18, 3 and 5 give 8 + 32 = 40.
        const int sum = (1 << a) + (1 << b);
        const bool right = sum == 5 || sum == 18 || sum == 40;
        for (int dog : {2 * p, 2 * p + 1})
            if (Image* image = ImageOf(dog)) image->SetSprite(sprites[2 * p + (right ? 1 : 0)]);
        // One swap can put two pairs right together, yet the snap sounds once; a pair that was
        // right before stays silent.
        if (right && !*flags[p] && !snapped) {
            AudioManager::PlaySnap();
            snapped = true;
        }
        *flags[p] = right;
    }
}

void Betty17::OnWhip() {
    if (btn) btn->interactable = false;
    if (auto* animator = whip ? whip->GetComponent<Animator>() : nullptr) animator->Play("anim");
}

void Betty17::OnWhipEnded() {
    // The flags date from the last slide that ended, so a swap still under way does not count yet.
    if (!is1 || !is2 || !is3) {
        if (btn) btn->interactable = true;
        return;
    }
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        if (Image* image = ImageOf(k); image && k / 2 < static_cast<int>(runSprites.size())) image->SetSprite(runSprites[k / 2]);
        if (auto* drag = items[k] ? items[k]->GetComponent<DraggableItem>() : nullptr) drag->Disable();
    }
    if (kızak1 && kızak2Target)
        Tweens::AnchorPos(kızak1->rectTransform(), kızak2Target->anchoredPosition(), 250.0f).SetSpeedBased().SetEase(Ease::Linear);
    if (betty && bettyTarget) {
        Tweens::AnchorPos(betty.get(), bettyTarget->anchoredPosition(), 250.0f).SetSpeedBased().SetEase(Ease::Linear);
        Tweens::Rotate(betty.get(), {0.0f, 0.0f, 360.0f}, 1.0f, RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart);
    }
    ExtensionMethods::Play(flyAudio, false);
    // From here on CheckPairs returns at once, so a slide ending late cannot put the standing
    // sprites back over the running ones.
    over = true;
    level::Win(transform(), 2.0f);
}

}  // namespace game
