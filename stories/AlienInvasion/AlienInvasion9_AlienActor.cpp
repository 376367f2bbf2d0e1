/*
 * Takes one arm for each shot that finds the shield down; the fourth disarms the alien and
 * completes the task. GotShot first turns the attacker's input off. Reflect gives it back at once,
 * while Damage sends an arm flying and RaiseShield gives it back when the flight ends. In this
 * code the shield flag is cleared only by ShieldOff, so a second hit needs that call in between.
 * Once disarmed is set, further shots are ignored.
 */
#include "stories/AlienInvasion/AlienInvasion9_AlienActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion9_GunActor.h"
#include "stories/AlienInvasion/AlienInvasion9_MaryActor.h"
#include "stories/AlienInvasion/AlienInvasion9_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion9_AlienActor::Start() {
    // The arms' own angles, not their pivots', are where each swing comes back to.
    if (arm1) arm1AnchorStartEuler = arm1->eulerAngles();
    if (arm2) arm2AnchorStartEuler = arm2->eulerAngles();
    if (arm3) arm3AnchorStartEuler = arm3->eulerAngles();
    if (arm4) arm4AnchorStartEuler = arm4->eulerAngles();
    armSequence = alien::SwingForever({{arm1Anchor, arm1AnchorRef, arm1AnchorStartEuler, arm1Frequency},
                                       {arm2Anchor, arm2AnchorRef, arm2AnchorStartEuler, arm2Frequency},
                                       {arm3Anchor, arm3AnchorRef, arm3AnchorStartEuler, arm3Frequency},
                                       {arm4Anchor, arm4AnchorRef, arm4AnchorStartEuler, arm4Frequency}});
    LevelActor::CheckIfSoundOnAndPlay(angryAlienSound.get());
}

void AlienInvasion9_AlienActor::ShieldOff() { isShieldOn = false; }

// Matches the shooter by name; with any other name, neither input changes.
void AlienInvasion9_AlienActor::AttackerTakesInput(bool interactable) {
    if (lastAttacker == "Smith") alien::SetInteractable(smithActor.get(), interactable);
    else if (lastAttacker == "Mary") alien::SetInteractable(maryActor.get(), interactable);
}

void AlienInvasion9_AlienActor::GotShot(const std::string& shooter) {
    if (disarmed) return;
    lastAttacker = shooter;
    AttackerTakesInput(false);
    if (isShieldOn) Reflect();
    else Damage();
}

void AlienInvasion9_AlienActor::Reflect() {
    LevelActor::CheckIfSoundOnAndPlay(shieldSound.get());
    if (Image* image = shield ? shield->GetComponent<Image>() : nullptr) {
        Ref<Image> i = image;
        // Dips the shield to half alpha and back to full, 0.4 s in all.
        Tweens::Fade(image, 0.5f, 0.2f).OnComplete([i] {
            if (i) Tweens::Fade(i.get(), 1.0f, 0.2f);
        });
    }
    AttackerTakesInput(true);
}

// The case is the number of hits before this one, as LoseArm raises the count. The x scale is set
// outright, not multiplied, so hits one and three face one way and two and four the other.
void AlienInvasion9_AlienActor::Damage() {
    const Vector3 s = transform()->localScale();
    switch (amountOfGettingShots) {
    case 0:
        transform()->SetLocalScale({1, s.y, s.z});
        LoseArm(arm1.get(), arm1Ref.get(), arm1YRef.get());
        break;
    case 1:
        transform()->SetLocalScale({-1, s.y, s.z});
        LoseArm(arm2.get(), arm2Ref.get(), arm2YRef.get());
        break;
    case 2:
        transform()->SetLocalScale({1, s.y, s.z});
        LoseArm(arm3.get(), arm3Ref.get(), arm3YRef.get());
        break;
    case 3:
        transform()->SetLocalScale({-1, s.y, s.z});
        LoseArm(arm4.get(), arm4Ref.get(), arm4YRef.get());
        InteractableObjectsActorAbstract::SwitchStates(alienAngry.get(), alienDisarmed.get());
        if (maryActor) maryActor->NoGunVisual();
        // Must run before the fourth arm's 0.5 s flight ends: it sets disarmed, which makes the
        // pending RaiseShield return without giving Mary her input back.
        Finish();
        break;
    default:
        break;
    }
    // Takes effect at once, though the shield's picture fades in later, so a shot during the arm's
    // flight would already bounce off.
    isShieldOn = true;
}

void AlienInvasion9_AlienActor::LoseArm(Transform* arm, Transform* loseRef, Transform* heightRef) {
    Tweens::ShakePosition(transform(), 0.3f, 10.0f, 10, 90.0f, false, false);
    ++amountOfGettingShots;
    if (!arm) return;
    // Taken off its anchor, the arm no longer follows the swing or the alien's mirroring and
    // shaking.
    if (levelActor) arm->SetParent(levelActor->transform());
    alien::MoveXTo(arm, loseRef, 0.5f);
    Ref<Transform> a = arm;
    Ref<Transform> to = loseRef;
    // The y move rises for 0.2 s and falls for 0.3 s while x runs for 0.5 s, so the two end
    // together and the arm flies in an arc.
    alien::MoveYTo(arm, heightRef, 0.2f).SetEase(Ease::OutCubic).OnComplete([a, to] {
        if (a) alien::MoveYTo(a.get(), to.get(), 0.3f).SetEase(Ease::InCubic);
    });
    // The shrink lasts as long as the flight, so its end serves as the signal to raise the shield.
    Tweens::Scale(arm, 0.8f, 0.5f).OnComplete([this] { RaiseShield(); });
}

void AlienInvasion9_AlienActor::RaiseShield() {
    if (disarmed) return;
    LevelActor::CheckIfSoundOnAndPlay(shieldSound.get());
    if (Image* image = shield ? shield->GetComponent<Image>() : nullptr) Tweens::Fade(image, 1.0f, 0.3f);
    AttackerTakesInput(true);
}

void AlienInvasion9_AlienActor::Finish() {
    disarmed = true;
    LevelActor::CheckIfSoundOnAndPlay(huhSound.get());
    agentbubba::CompleteTask(levelActor.get(), "AlienIsDisarmed");
    // Both shooters are switched off here, since GotShot disabled only the one who fired.
    alien::SetInteractable(smithActor.get(), false);
    alien::SetInteractable(maryActor.get(), false);
    alien::SetInteractable(gunActor.get(), false);
    if (smithActor) smithActor->FaceChange();
    if (maryActor) maryActor->FaceChange();
}

}  // namespace game
