/*
 * Drives the level from two inputs, presses on the branch and fruit touching the bird, with tween
 * callbacks carrying the later steps. The third press breaks the branch and starts a one-second
 * flight, whose callback sets isBirdLeft. Every third fruit leads to Droppings, which reads that
 * flag to choose whether the fall ends in WakeUp and the win.
 */
#include "stories/Betty/Betty8.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty8::Start() {
    StartCoroutine(Singing());
    if (bird) {
        birdImage = bird->GetComponent<Image>();
        bird->OnTriggerEnter2d.AddListener(this, &Betty8::OnBird);
    }
    if (dal) dal->onPress.AddListener(this, &Betty8::OnBranchPress);
}

Routine Betty8::Singing() {
    for (;;) {
        ExtensionMethods::Play(otmeAudio, false);
        co_await WaitForSeconds{10.0f};
    }
}

void Betty8::OnBranchPress() {
    ++dalClickCount;
    Transform* branch = dal->transform();
    // A quick second press can land mid-bounce; killing the tween and restoring scale 1 keeps the
    // bends from adding up.
    Tweens::Kill(branch);
    branch->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (dalClickCount < 3) {
        Tweens::Scale(branch, 1.1f, 0.25f).SetLoops(2, LoopType::Yoyo);
        ExtensionMethods::Play(dalPressAudio, false);
        return;
    }
    ExtensionMethods::Play(dalBreakAudio, false);
    // The emitter stays off until the flight's callback, so fruit is not meant to count while the
    // bird is in the air.
    if (bird) bird->SetEnabled(false);
    dal->interactable = false;
    if (RectTransform* rt = dal->gameObject()->rectTransform()) {
        // The scene puts the pivot at the trunk end for bending; centring it makes the broken
        // branch spin about its middle.
        rt->SetPivot({0.5f, 0.5f});
        Tweens::Rotate(rt, {0.0f, 0.0f, 180.0f}, 1.0f);
        if (dalTarget) Tweens::AnchorPos(rt, dalTarget->anchoredPosition(), 1.0f).SetEase(Ease::InQuad);
    }
    if (birdImage) {
        birdImage->SetSprite(bird2);
        birdImage->SetNativeSize();
    }
    if (auto* flight = GetComponent<AudioSource>()) flight->Play();
    level::Show(sign, false);
    if (!bird || !birdTarget) return;
    Tweens::Move(bird->transform(), birdTarget->position(), 1.0f).SetEase(Ease::Linear).OnComplete([this] {
        if (auto* flight = GetComponent<AudioSource>()) flight->Stop();
        level::Show(sign, true);
        if (birdImage) {
            birdImage->SetSprite(bird1);
            birdImage->SetNativeSize();
        }
        // Mirroring also flips child offsets: in the scene birdAss at x -40 ends up at -250 + 40 =
        // -210, right above pooTarget.
        bird->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
        bird->SetEnabled(true);
        isBirdLeft = true;
    });
}

void Betty8::OnBird(Collider2D& other) {
    if (other.name().find("fruit") == std::string::npos) return;
    ++fruitEatCount;
    // With its collider off, one fruit cannot be counted twice while it shrinks.
    other.SetEnabled(false);
    if (auto* drag = other.GetComponent<DraggableItem>()) drag->Disable();
    ExtensionMethods::Play(eatAudio, false);
    Transform* fruit = other.transform();
    Tweens::Scale(fruit, 0.0f, 0.33f);
    Tween move = Tweens::Move(fruit, birdMouth ? birdMouth->position() : fruit->position(), 0.33f);
    // Fruits 3 and 6 trigger this, once they have reached the mouth.
    if (fruitEatCount % 3 == 0) move.OnComplete([this] { Droppings(); });
}

void Betty8::Droppings() {
    if (!poo) return;
    ExtensionMethods::Play(poopAudio, false);
    if (birdAss) poo->SetPosition(birdAss->position());
    level::Show(poo, true);
    // Both values are fixed before the fall, since the bird may move or eat again during that
    // second.
    const bool fromAbove = isBirdLeft;
    const bool sixth = fruitEatCount == 6;
    if (fromAbove && bird) bird->SetEnabled(false);
    Tweens::MoveY(poo.get(), pooTarget ? pooTarget->position().y : poo->position().y, 1.0f).OnComplete([this, fromAbove, sixth] {
        if (fromAbove)
            WakeUp();
        else if (sixth)
            Res(0.0f);
        else
            level::Show(poo, false);
    });
}

void Betty8::WakeUp() {
    level::Show(poo, false);
    level::Show(eyeClosed, false);
    ExtensionMethods::Play(blinkAudio, false);
    for (const Ref<GameObject>& eye : eyesOpen) {
        if (!eye) continue;
        eye->SetActive(true);
        // The scene starts the open eyes at scale 0, so they grow into view.
        Tweens::Scale(eye->transform(), 1.0f, 0.75f).SetEase(Ease::OutBack);
    }
    level::Show(pooOnFace, true);
    level::Win(transform(), 1.5f);
}

}  // namespace game
