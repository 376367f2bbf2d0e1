/*
 * Turns one wheel by the finger's travel until its angle comes close to that of a second wheel,
 * then plays the unlocking sequence. Both wheels must be set, or a slide leaves the dial alone.
 * `rotatable` parts the two phases: KeyStep clears it, and nothing here sets it again.
 */
#include "stories/AlienInvasion/ALienInvasion6_UfoActor.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion6_BirdActor.h"

namespace game {

namespace {
// An angle as the engine reports it, in [0, 360).
float Reported(float z) {
    // fmod keeps the sign, so a negative rest is lifted by one turn: -30 gives 330, 725 gives 5.
    z = std::fmod(z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}
}  // namespace

void ALienInvasion6_UfoActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    if (!rotatable || !wheel1 || !wheel2) return;
    Vector3 to = wheel1->eulerAngles();
    to.z += slideVector.magnitude();
    Tweens::Rotate(wheel1.get(), to, 0.05f);
    if (std::fabs(Reported(wheel1->eulerAngles().z) - Reported(wheel2->eulerAngles().z)) < zAcceptedDiff) KeyStep();
}

void ALienInvasion6_UfoActor::KeyStep() {
    LevelActor::CheckIfSoundOnAndPlay(clickSound.get());
    // Cleared before the sequence starts, so that slides during the 0.15 s turn can't start a
    // second one.
    rotatable = false;
    keyStepActivisionSequence = Tweens::NewSequence();
    keyStepActivisionSequence.Append(agentbubba::RotateTo(wheel1.get(), wheel2.get(), 0.15f));
    keyStepActivisionSequence.AppendCallback([this] { agentbubba::TakeInput(birdActor.get()); });
    keyStepActivisionSequence.AppendCallback([this] { agentbubba::SetShown(key.get(), true); });
    keyStepActivisionSequence.AppendCallback([this] { agentbubba::SetShown(wheel1.get(), false); });
    keyStepActivisionSequence.AppendCallback([this] { agentbubba::SetShown(wheel2.get(), true); });
}

}  // namespace game
