/*
 * Runs the level as a chain of callbacks gated by isRockOnBird and isRockFalling. Start wires the
 * bird's press and release and the two trigger emitters, while LateUpdate holds the rock at
 * birdFeet as long as it hangs. The third counted tap in OnBirdReleased turns hanging into
 * falling. OnRock then either ends the fall at filHeadTrig and enables the mouse's drag, or hangs
 * the rock back on the bird. OnMouse switches on the Animator, and its clip event calls Win.
 */
#include "stories/Tom/Tom21.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom21::Start() {
    if (bird) {
        bird->onPress.AddListener([this] { birdPressPos = bird->gameObject()->rectTransform()->anchoredPosition(); });
        bird->onRelease.AddListener(this, &Tom21::OnBirdReleased);
    }
    if (rock) rock->OnTriggerEnter2d.AddListener(this, &Tom21::OnRock);
    if (mouse) mouse->OnTriggerEnter2d.AddListener(this, &Tom21::OnMouse);
}

void Tom21::LateUpdate() {
    if (isRockOnBird && rock && birdFeet) rock->transform()->SetPosition(birdFeet->position());
}

void Tom21::OnBirdReleased() {
    RectTransform* rt = bird->gameObject()->rectTransform();
    // Compares where the bird was pressed with where it ends up, not the path between. With
    // threshold 20 a shift of 19 counts and one of exactly 20 does not.
    if (Vector2::Distance(birdPressPos, rt->anchoredPosition()) >= threshold || !isRockOnBird) return;
    ++birdCount;
    // Finishes a bounce still under way, so the relative scale below starts from the resting size
    // and quick taps do not add up.
    Tweens::Complete(bird.get());
    Tweens::Scale(rt, Vector3(0.15f, 0.15f, 0.15f), 0.2f).SetRelative().SetLoops(2, LoopType::Yoyo).SetId(bird.get());
    ExtensionMethods::Play(birdBounceAudio, false);
    if (birdCount < 3 || !rock) return;
    // Must be cleared before the fall tween, or LateUpdate would put the rock back at the feet
    // each frame.
    isRockOnBird = false;
    isRockFalling = true;
    birdCount = 0;
    ExtensionMethods::Play(stoneFallAudio, false);
    Transform* r = rock->transform();
    Vector3 down(r->position().x, rockFallPos ? rockFallPos->position().y : r->position().y, 0.0f);
    Tweens::Move(r, down, 1.0f).SetId(rock.get()).OnComplete([this] {
        isRockFalling = false;
        if (auto* drag = rock->GetComponent<DraggableItem>()) drag->Enable();
    });
}

void Tom21::OnRock(Collider2D& other) {
    if (other.name() == "bird" && !isRockOnBird) {
        AudioManager::PlaySnap();
        isRockOnBird = true;
        if (auto* drag = rock->GetComponent<DraggableItem>()) drag->Disable();
        return;
    }
    if (other.name() != "filHeadTrig" || !isRockFalling) return;
    ExtensionMethods::Play(stoneOnElephantAudio, false);
    Tweens::Kill(rock.get());
    if (fil) fil->SetSprite(filAwakeSprite);
    level::Show(filSleepFX, false);
    Tweens::Scale(rock->transform(), 0.0f, 0.5f);
    if (mouse)
        if (auto* drag = mouse->GetComponent<DraggableItem>()) drag->Enable();
}

void Tom21::OnMouse(Collider2D& other) {
    if (other.name() != "fil") return;
    ExtensionMethods::Play(elephantScareAudio, false);
    if (fil) fil->SetSprite(filRunningSprite);
    mouse->SetEnabled(false);
    if (auto* drag = mouse->GetComponent<DraggableItem>()) drag->Disable();
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(true);
}

void Tom21::Win() {
    level::Win(transform(), 1.5f);
    if (toMFace) toMFace->SetSprite(tomHappySprite);
}

}  // namespace game
