/*
 * Turns slides into pulling one of two hair strands until it snaps, and completes the task when
 * none is left. SlideProcess marks each frame that has a slide, and LateUpdate turns those marks
 * into the start and end of a slide. The side is chosen once per slide, so crossing the middle
 * does not switch strands.
 */
#include "stories/AlienInvasion/AlienInvasion2_EmilyActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

namespace {
constexpr float kRestWidth = 0.4f;
constexpr float kCutShare = 0.95f;
}  // namespace

void AlienInvasion2_EmilyActor::SlideProcess(Vector2 slideVector) {
    sliding = true;
    // previousSliding is still false only in the first frame of a slide.
    if (!previousSliding) SelectHair();
    if (hairSelected) Stretch(slideVector.x);
}

void AlienInvasion2_EmilyActor::SelectHair() {
    Vector2 touch;
    if (Application::isMobilePlatform()) {
        if (Input::touchCount() > 0) touch = Input::GetTouch(0).position;
    } else {
        const Vector3 m = Input::mousePosition();
        touch = {m.x, m.y};
    }
    // Actor levels map world units one to one onto screen pixels.
    selectedHairIsLeft = touch.x < transform()->position().x;
    hairSelected = true;
    SwitchStates(face1.get(), face2.get());
    agentbubba::SetShown(hairLeft.get(), true);
    agentbubba::SetShown(hairRight.get(), true);
    strechSoundActive = true;
}

void AlienInvasion2_EmilyActor::Stretch(float step) {
    if (hairStrecthSound && !hairStrecthSound->isPlaying() && strechSoundActive)
        LevelActor::CheckIfSoundOnAndPlay(hairStrecthSound.get());
    Transform* hair = selectedHairIsLeft ? hairLeft.get() : hairRight.get();
    // CutHair clears the reference, so the rest of a slide over a cut strand does nothing.
    if (!hair) return;
    // With the default values a left strand at 0.4 and a step of 20 gives 0.4 + 0.01 * 20 = 0.6.
    // The right strand is mirrored, so it takes a negative step to widen: -0.4 becomes -0.6.
    // Either is cut beyond 0.95 of targetScale.
    float w = hair->localScale().x + stretchCoefficent * step;
    if (selectedHairIsLeft) {
        w = std::clamp(w, kRestWidth, targetScale);
        if (w > kCutShare * targetScale) CutHair(true);
    } else {
        w = std::clamp(w, -targetScale, -kRestWidth);
        if (w < -kCutShare * targetScale) CutHair(false);
    }
    Tweens::ScaleX(hair, w, 0.1f);
}

void AlienInvasion2_EmilyActor::LateUpdate() {
    // The first frame without a slide: both strands spring back to rest width, so a pull cannot be
    // saved up over several slides.
    if (previousSliding && !sliding) {
        hairSelected = false;
        if (hairLeft) Tweens::ScaleX(hairLeft.get(), kRestWidth, 0.1f);
        if (hairRight) Tweens::ScaleX(hairRight.get(), -kRestWidth, 0.1f);
        strechSoundActive = false;
    }
    previousSliding = sliding;
    sliding = false;
}

void AlienInvasion2_EmilyActor::CutHair(bool left) {
    strechSoundActive = false;
    LevelActor::CheckIfSoundOnAndPlay(hairCutSound.get());
    // A reference to the member itself, so that clearing it below is seen by Stretch and
    // LateUpdate.
    Ref<Transform>& hair = left ? hairLeft : hairRight;
    Transform* hitBox = left ? hitBoxLeft.get() : hitBoxRight.get();
    if (hair) Destroy(hair->gameObject());
    // Gone from now on, for the rest of this slide too.
    hair = nullptr;
    agentbubba::SetShown(hitBox, true);
    alien::Flash(hitBox, 0.7f, 0.13f);
    // From 2, the first cut leaves 1 and returns; the second reaches 0 and goes on to the alien
    // face and the task.
    if (--hairAmount != 0) return;
    SwitchStates(face2.get(), alienFace.get());
    LevelActor::CheckIfSoundOnAndPlay(angryAlienSound.get());
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (object && object->relatedLevelTaskOfficer) object->relatedLevelTaskOfficer->TaskIsCompleted("NoHairLeft");
}

// Lowers the same counter as CutHair, so a strand must be counted through only one of them.
void AlienInvasion2_EmilyActor::DeductHairAmount() {
    if (--hairAmount == 0) agentbubba::CompleteTask(relatedLevelActor.get(), "NoHairLeft");
}

}  // namespace game
