/*
 * Sits on the steering and drives a separate car transform. Slides turn the steering, and with it
 * the target point it carries; Go then sends the car to that point. StopTheCar ends the run, and
 * CrashedCar builds on it to swap the car for the smoking wreck.
 */
#include "stories/AlienInvasion/AlienInvasion12_CarActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion12_CarActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    if (!leftMax || !rightMax) return;
    Vector3 e = transform()->eulerAngles();
    // With bounds 40 and 140, a slide y of -100 turns 90 into 110, while 130 would become 150 and
    // is cut to 140.
    e.z = Mathf::Clamp(e.z - slideVector.y * rotationCoefficient, rightMax->eulerAngles().z, leftMax->eulerAngles().z);
    transform()->SetEulerAngles(e);
}

void AlienInvasion12_CarActor::Go() {
    // The angle picks just the sound here; the path follows from the target point.
    const bool towardsTheLamp = transform()->eulerAngles().z >= 127.9f;
    LevelActor::CheckIfSoundOnAndPlay(towardsTheLamp ? correctRunSound.get() : wrongRunSound.get());
    moveTween = agentbubba::MoveTo(car.get(), targetPointRef.get(), 0.5f);
}

void AlienInvasion12_CarActor::StopTheCar() {
    moveTween.Kill();
    if (car) Tweens::Kill(car.get());
}

void AlienInvasion12_CarActor::CrashedCar() {
    LevelActor::CheckIfSoundOnAndPlay(crashSound.get());
    StopTheCar();
    SmokeSequence();
    agentbubba::SetShown(car.get(), false);
    agentbubba::SetShown(carCrash.get(), true);
    if (hitSign) alien::Flash(hitSign->transform(), 1.0f, 0.15f);
}

void AlienInvasion12_CarActor::SmokeSequence() {
    if (!smokes) return;
    Sequence s = Tweens::NewSequence();
    for (Transform* child : smokes->children()) {
        auto* image = child->gameObject()->GetComponent<Image>();
        if (!image) continue;
        Ref<Image> puff = image;
        // The second fade runs inside the 0.5 second wait, so each image takes 0.6 seconds and
        // three make a 1.8 second round.
        s.Append(Tweens::Fade(image, 1.0f, 0.1f).OnComplete([puff] {
            if (puff) Tweens::Fade(puff.get(), 0.6f, 0.3f);
        }));
        s.AppendInterval(0.5f);
    }
    s.SetLoops(-1);
    smokeSequence = s;
}

}  // namespace game
