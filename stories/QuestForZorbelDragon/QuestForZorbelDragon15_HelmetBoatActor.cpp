/*
 * Scales the boat from the pinch size each frame until it is big enough, then plays a one-way
 * chain of timed steps. The boat moves to its mooring point, is parented there and starts to
 * float, and Arya and Ned are told to climb in. The enoughBig flag separates the two phases, so
 * the pinch no longer affects the scale once the chain has begun.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_HelmetBoatActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/kit/PinchOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_NedActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool QuestForZorbelDragon15_HelmetBoatActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, lavaPiece, helmetBoatRef, helmetBoatRef2, visualContainer, pinchOfficer,
                              aryaActor, nedActor, enlargeSound, placementSound);
}

void QuestForZorbelDragon15_HelmetBoatActor::Start() {
    startScale_ = transform()->localScale();
    if (pinchOfficer)
        pinchOfficer->pinchStartProcess.AddListener([this] { LevelActor::CheckIfSoundOnAndPlay(enlargeSound.get()); },
                                                    {.owner = lifeToken()});
}

void QuestForZorbelDragon15_HelmetBoatActor::Update() {
    if (!enoughBig && pinchOfficer && visualContainer) {
        // With p at 0 the size is 0.34 by 0.32; with p at 0.42 it is 0.76 by 0.65, which passes
        // the 0.75 width test below. Both axes stop at 1.
        const float p = pinchOfficer->pinchSize;
        // The y offset is smaller than its floor: closing fingers never flatten the boat.
        const Vector3 size{std::min(std::max(p + 0.34f, 0.34f), 1.0f), std::min(std::max(p + 0.23f, 0.32f), 1.0f), 1.0f};
        Tweens::Scale(visualContainer.get(), size, 0.1f);
        if (size.x > 0.75f) {
            enoughBig = true;
            BecomeABoat();
        }
    }
    // Stands outside the enoughBig check so that the enlarging sound still stops when the fingers
    // lift after the boat has taken over.
    if (pinchOfficer && !pinchOfficer->pinching && Input::touchCount() == 0 && !Input::GetMouseButton(0) && enlargeSound &&
        enlargeSound->isPlaying())
        enlargeSound->Stop();
}

void QuestForZorbelDragon15_HelmetBoatActor::BecomeABoat() {
    Sequence s = Tweens::NewSequence();
    // The move and the scaling share the first 0.4 seconds, the boat is placed at 0.9, and the
    // crew starts climbing at 1.2, when it is already floating.
    s.Append(MoveTo(transform(), helmetBoatRef.get(), 0.4f));
    if (helmetBoatRef) s.Join(Tweens::Scale(visualContainer.get(), helmetBoatRef->localScale(), 0.4f));
    s.AppendInterval(0.5f);
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(placementSound.get());
        if (helmetBoatRef) transform()->SetParent(helmetBoatRef.get(), true);
        agentbubba::SetShown(lavaPiece.get(), true);
        FloatAnim();
    });
    s.AppendInterval(0.3f);
    s.AppendCallback([this] {
        if (nedActor) nedActor->GoBoat();
        if (aryaActor) aryaActor->GoBoat();
    });
    becomeBoatSequence = s;
}

void QuestForZorbelDragon15_HelmetBoatActor::FloatAnim() {
    if (!helmetBoatRef || !helmetBoatRef2) return;
    // Both loops below begin and end at helmetBoatRef. Starting from its exact angle keeps the
    // rocking from jumping when it repeats.
    transform()->SetEulerAngles(helmetBoatRef->eulerAngles());
    Sequence drift = Tweens::NewSequence();
    drift.Append(MoveTo(transform(), helmetBoatRef2.get(), 2.0f));
    drift.Append(MoveTo(transform(), helmetBoatRef.get(), 2.0f));
    drift.SetLoops(-1);
    floatSequence = drift;
    // Rocking needs its own sequence to run alongside the drift. It takes 2 seconds a round
    // against the drift's 4, so the boat rocks twice per drift.
    Sequence rock = Tweens::NewSequence();
    rock.Append(RotateTo(transform(), helmetBoatRef2.get(), 1.0f));
    rock.Append(RotateTo(transform(), helmetBoatRef.get(), 1.0f));
    rock.SetLoops(-1);
    floatRotateSequence = rock;
}

}  // namespace game
