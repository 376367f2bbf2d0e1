/*
 * Runs two separate puzzles that can be solved in either order: the chock and ball bring down
 * armGirl, the plates bring down girl2. Each fall ends by calling WinIf, which looks at whether
 * the other girl's fallen look is showing. Progress is kept in the active state of scene objects,
 * not in counters.
 */
#include "stories/Fitness/Fitness13.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Fitness13::Start() {
    // Listens for the exit because the chock starts out lying on takozTrig and has to be dragged
    // off it.
    takoz->OnTriggerExit2d.AddListener(this, &Fitness13::OnChock);
    ball->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.AddListener(this, &Fitness13::OnBall);
    // Both ends share one handler; the swapped arguments tell it which end was hit and which is
    // the opposite one.
    weightTrigL->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        OnWeight(other, weightTrigL.get(), weightTrigR.get(), weightSnappedL, weightSnappedR);
    });
    weightTrigR->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        OnWeight(other, weightTrigR.get(), weightTrigL.get(), weightSnappedR, weightSnappedL);
    });
}

void Fitness13::OnChock(Collider2D& other) {
    if (other.name() != "takozTrig") return;
    yuvarAS->Play();
    Ref<AudioSource> rolling = yuvarAS;
    ExtensionMethods::WaitAndDo(this, 3.0f, [rolling] { rolling->Stop(); });
    takoz->SetEnabled(false);
    Tweens::LocalRotate(ball.get(), {0.0f, 0.0f, 360.0f}, 1.0f, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    Tweens::AnchorPosX(ball.get(), -5000.0f, 200.0f).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
}

void Fitness13::OnBall(Collider2D& other) {
    if (other.name() != "armGirl") return;
    ball->GetComponent<TriggerEmitter>()->SetEnabled(false);
    // The scene starts her rocking tween under this string id, so the two must stay the same.
    Tweens::Kill("armGirl");
    ExtensionMethods::ReplaceWith(armGirlF1.get(), armGirlF2.get());
    // Rotation turns about the pivot, so it has to move to her upper part before the fall starts.
    armGirl->SetPivot({0.4f, 0.8f});
    Tweens::AnchorPosY(armGirl.get(), 100.0f, 0.5f).SetRelative().SetLoops(2, LoopType::Yoyo);
    ExtensionMethods::Play(girlFallAudio, false);
    Tweens::Rotate(armGirl.get(), {0.0f, 0.0f, -272.0f}, 1.0f).OnComplete([this] {
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] { WinIf(girl2F2); });
    });
}

void Fitness13::OnWeight(Collider2D& other, TriggerEmitter* end, TriggerEmitter* otherEnd,
                         std::vector<Ref<GameObject>>& snapped, std::vector<Ref<GameObject>>& otherSnapped) {
    if (other.name().find("weight") == std::string::npos) return;
    // Swapping the enabled end forces the plates to alternate. Starting on the left, the order is
    // L1, R1, L2, R2, and the fourth plate finds both outer plates showing and starts the fall.
    end->SetEnabled(false);
    otherEnd->SetEnabled(true);
    // The dragged plate vanishes and a plate already placed on the bar is shown instead, inner one
    // first.
    other.gameObject()->SetActive(false);
    if (!snapped[0]->activeSelf()) {
        snapped[0]->SetActive(true);
        ExtensionMethods::Play(dumbellSnapAudio, false);
        return;
    }
    ExtensionMethods::Play(dumbellSnapAudio, false);
    snapped[1]->SetActive(true);
    if (!otherSnapped[1]->activeSelf()) return;
    ExtensionMethods::ReplaceWith(girl2F1.get(), girl2F2.get());
    ExtensionMethods::Play(girlFallAudio, false);
    Tweens::Rotate(girl2.get(), {0.0f, 0.0f, 45.0f}, 1.5f).SetEase(Ease::InQuad).OnComplete([this] {
        WinIf(armGirlF2);
    });
}

void Fitness13::WinIf(const Ref<GameObject>& otherFallen) {
    if (!otherFallen->activeSelf()) return;
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    Win(nullptr, 1.5f);
}

}  // namespace game
