/*
 * Sorts whatever enters the blender's trigger by object name. The fridge press brings out the
 * foods; each of the four wanted ones raises count, and a wrong one calls Res. The fourth starts
 * the mixing in CheckSmoothie, which at its end enables the blender's own dragging, and carrying
 * it to girlTrig then leads to Win.
 */
#include "stories/Fitness/Fitness20.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/FitnessKit.h"

namespace game {

void Fitness20::Start() {
    fridge->onPress.AddListener(this, &Fitness20::OnFridge);
    blender->OnTriggerEnter2d.AddListener(this, &Fitness20::OnBlender);
}

void Fitness20::OnFridge() {
    ExtensionMethods::Play(fridgeAudio, false);
    fridge->gameObject()->SetActive(false);
    for (const Ref<GameObject>& go : fridge2) go->SetActive(true);
}

void Fitness20::OnBlender(Collider2D& other) {
    if (over) return;
    const std::string& name = other.name();
    // Names must match the scene objects exactly; a food with another name falls through to the
    // last branch and counts as wrong.
    if (name == "berry" || name == "blackBerry") {
        ExtensionMethods::Play(snapAudio, false);
        ++count;
        other.gameObject()->SetActive(false);
        Tweens::Scale(name == "berry" ? berry.get() : blackBerry.get(), 1.0f, 0.75f).SetEase(Ease::OutBack);
    } else if (name == "milk") {
        ExtensionMethods::Play(snapAudio, false);
        ++count;
        ExtensionMethods::ReplaceWith(other.gameObject(), milk.get());
    } else if (name == "banana") {
        ExtensionMethods::Play(snapAudio, false);
        ++count;
        other.gameObject()->SetActive(false);
        // No food called apple exists: its picture grows along with the banana's, half a second
        // later, and adds nothing to count.
        Tweens::Scale(apple.get(), 1.0f, 0.75f).SetEase(Ease::OutBack).SetDelay(0.5f);
        Tweens::Scale(banana.get(), 1.0f, 0.75f).SetEase(Ease::OutBack);
    } else if (name == "girlTrig") {
        AudioManager::PlaySnap();
        blender->gameObject()->SetActive(false);
        ExtensionMethods::Play(juiceAudio, false);
        ExtensionMethods::ReplaceWith(girl1.get(), girl2.get());
        Win(nullptr, 1.5f);
        pack::StoryCompleted(Story::Fitness);
        // Returning here skips CheckSmoothie; count is still 4 by now, so falling through would
        // start the mixing again.
        return;
    } else {
        // Once count is 4 a stray contact is ignored, so the full blender can brush past the cake
        // or cola on its way to her.
        if (count <= 3) {
            over = true;
            Res(0.0f);
        }
        return;
    }
    CheckSmoothie();
}

void Fitness20::CheckSmoothie() {
    if (count != 4) return;
    ExtensionMethods::Play(mixerAudio, false);
    Tweens::ColorTo(smoothie.get(), Color(1.0f, 1.0f, 1.0f, 1.0f), 2.0f);
    Tweens::ColorTo(banana->GetComponent<Image>(), Color(1.0f, 1.0f, 1.0f, 0.0f), 2.0f);
    // Twenty legs of 0.1 seconds last 2 seconds, as long as the fades, and an even number of yoyo
    // legs ends where it began. Dragging waits for the end so that the shake and the player do not
    // both move the blender.
    Tweens::AnchorPos(blenderRT.get(), {3.0f, 0.0f}, 0.1f)
        .SetRelative()
        .SetLoops(20, LoopType::Yoyo)
        .OnComplete([this] { blender->GetComponent<DraggableItem>()->SetEnabled(true); });
}

}  // namespace game
