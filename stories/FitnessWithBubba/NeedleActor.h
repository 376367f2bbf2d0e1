/*
 * Holds the scene references and running sequences of the vet's visit and of the tussle beside it.
 * Start fills in the start poses and begins the tussle, NeedleProcess plays the visit, and
 * StopAnimations is public because another actor decides when the tussle ends.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {
class InteractibleObjectActor;
class LevelTaskOfficer;
}  // namespace game

namespace game::fitnesswithbubba {

// The vet's needle: while Bubba and Cindy tussle, the needle calms the dog and the vet fits it a
// neck device, which hands the player a second one.
class NeedleActor : public Behaviour {
public:
    Ref<LevelTaskOfficer> relatedLevelTaskOfficer;
    Ref<InteractibleObjectActor> interactibleObjectActor;
    Ref<GameObject> needle;
    Ref<GameObject> vet;
    Ref<GameObject> vetLeftArm;
    Ref<GameObject> vetRightArm;
    Ref<GameObject> dogNeedlePoint;
    // Hidden at the same moment as the two dog pieces below are shown, so the device seems to pass
    // from one to the other.
    Ref<GameObject> neckDeviceVet;
    Ref<GameObject> neckDeviceDogFront;
    Ref<GameObject> neckDeviceDogBack;
    Ref<GameObject> neckDeviceBubbaFront;
    Ref<GameObject> neckDeviceBubbaBack;
    Ref<Transform> cindyFrontArm;
    Ref<Transform> needlePoint1;
    Ref<Transform> needlePoint2;
    Ref<Transform> vetMovePoint;
    Ref<Transform> bubba;
    Ref<Transform> cindy;
    Ref<Transform> bubbaBackArm;
    Ref<Transform> chair;
    Ref<Transform> cindyFrontArmBottom;
    Ref<Transform> cindyFrontArmBottomFake;
    // Made touchable only at the end of the visit, just before the report.
    Ref<InteractibleObjectActor> neckDeviceInteractible;
    // Positions and rotation read in Start, to which the visit returns the needle and the vet.
    Vector3 needleStartPoint;
    Vector3 needleStartRotation;
    Vector3 vetStartPoint;
    Sequence needleSequence;
    // This sequence and the next loop without end until StopAnimations kills them.
    Sequence bubbaArmSequence;
    Sequence bubbaCindyFightSequence;
    // True from Start until StopAnimations; while it holds, Update places the fake arm on the real
    // one.
    bool fakeArmFollow = false;
    Ref<AudioSource> bubbaGreedyAudio;
    Ref<AudioSource> cindySufferAudio;
    Ref<AudioSource> needleInjectionAudio;
    Ref<AudioSource> neckDeviceAudio;

    void Start() override;
    void Update() override;
    // Called through the interactible's listener; the officer passed in is not used.
    void NeedleProcess(LevelTaskOfficer* officer);
    void StopAnimations();

private:
    void CindyFakeArmFollow();
    void SoundAtBeginning();
    void BubbaCindyFightAnim();
    void ActivateDogNeckDevice();
};

}  // namespace game::fitnesswithbubba
