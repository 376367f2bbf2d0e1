/*
 * Lets the player aim Smith's gun by sliding and fire it by touching him, with the arm's angle
 * alone deciding what the shot does. A slide turns the arm between two reference angles; a touch
 * reads that angle and sends the bullet off. A shot at the lamp runs through a chain of callbacks:
 * the bullet lands, the lamp falls, Eddie is hit and the win is reported. Any other shot ends by
 * making Smith touchable again.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho16.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::AllSet;
using agentbubba::MoveTo;
using agentbubba::RotateTo;

void SmithJoeVWho16_SmithActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Taken from this actor's own transform; Fire puts the bullet back here after each shot.
    bulletStartPos = transform()->position();
}

bool SmithJoeVWho16_SmithActor::ReferencesSet() const {
    return AllSet(bullet, bulletTarget, gunArm, eddieActor, lampActor, relatedInteractableActor) &&
           bulletTarget->childCount() > 0;
}

// Three outcomes by angle: 120 hits the lamp, 110 makes Eddie dodge, and 100 or 130 simply misses.
// Exactly 118 counts as a shot at Eddie, exactly 126.5 as a miss. Misses fly to the same high
// point as the lamp shot.
void SmithJoeVWho16_SmithActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (!gunArm || !bulletTarget || bulletTarget->childCount() == 0) return;
    const float z = vwho::Angle360(gunArm->eulerAngles().z);
    smithjoevwho::SetPictureOn(bullet.get(), true);
    Transform* high = bulletTarget->GetChild(0);
    if (z > 118.0f && z < 126.5f) {
        // The lamp: Smith's last shot.
        Fire(high, 0.35f, [this] {
            if (lampActor) lampActor->Fall();
        });
    } else if (z >= 105.0f && z <= 118.0f) {
        // The dodge starts its own delay as the bullet leaves, so both run side by side.
        if (eddieActor) StartCoroutine(eddieActor->Bend());
        Fire(bulletTarget.get(), 0.5f, [this] { smithjoevwho::SetInteractable(this, true); });
    } else {
        Fire(high, 0.35f, [this] { smithjoevwho::SetInteractable(this, true); });
    }
}

// The bullet is hidden and put back before then runs, so a shot that then makes possible starts
// from the right place.
void SmithJoeVWho16_SmithActor::Fire(Transform* to, float seconds, std::function<void()> then) {
    MoveTo(bullet ? bullet->transform() : nullptr, to, seconds).OnComplete([this, then = std::move(then)] {
        smithjoevwho::SetPictureOn(bullet.get(), false);
        if (bullet) bullet->transform()->SetPosition(bulletStartPos);
        then();
    });
}

void SmithJoeVWho16_SmithArmActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    if (!armTransform || !armRef1 || !armRef2) return;
    const float a1 = vwho::Angle360(armRef1->eulerAngles().z), a2 = vwho::Angle360(armRef2->eulerAngles().z);
    // Only the slide's vertical part turns the arm.
    const float step = slideVector.y * rotationRate;
    // Sorting the two limits lets the references be given in either order, and std::clamp needs
    // the lower one first. With limits 130 and 90, an arm at 125 and a step of 10 stops at 130.
    // The angles are compared as plain numbers, so the range between the limits must not pass
    // through 0.
    const float z = std::clamp(vwho::Angle360(armTransform->eulerAngles().z) + step, std::min(a1, a2), std::max(a1, a2));
    const Vector3 e = armTransform->eulerAngles();
    armTransform->SetEulerAngles({e.x, e.y, z});
}

bool SmithJoeVWho16_SmithArmActor::ReferencesSet() const {
    return AllSet(armRef1, armRef2, armTransform, relatedInteractableActor);
}

void SmithJoeVWho16_EddieActor::Start() { LevelActor::CheckIfSoundOnAndPlay(startSound.get()); }

// The routine ends once the first turn has started; the callback then brings the body back, 0.6 s
// after the delay in all.
Routine SmithJoeVWho16_EddieActor::Bend() {
    co_await WaitForSeconds{bendDelay};
    LevelActor::CheckIfSoundOnAndPlay(dodgeSound.get());
    RotateTo(bodyAnchor.get(), bendRef2.get(), 0.3f).OnComplete([this] { RotateTo(bodyAnchor.get(), bendRef1.get(), 0.3f); });
}

void SmithJoeVWho16_EddieActor::Die() {
    ExtensionMethods::ReplaceWith(body1.get(), body2.get());
    if (levelActor) levelActor->TriggerWin();
}

bool SmithJoeVWho16_EddieActor::ReferencesSet() const {
    return AllSet(body1, body2, bodyAnchor, bendRef1, bendRef2, levelActor, dodgeSound, startSound);
}

// Eddie is hit when the lamp lands, not when it is shot. With 0.35 s for the bullet and 0.2 s for
// the fall, the win comes about 0.55 s after the touch.
void SmithJoeVWho16_LampActor::Fall() {
    LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
    MoveTo(transform(), fallRef.get(), 0.2f).SetEase(Ease::Linear).OnComplete([this] {
        if (eddieActor) eddieActor->Die();
        smithjoevwho::SetPictureOn(gameObject(), false);
        if (transform()->childCount() > 0) smithjoevwho::SetPictureOn(transform()->GetChild(0), false);
    });
}

bool SmithJoeVWho16_LampActor::ReferencesSet() const {
    return AllSet(fallRef, eddieActor, levelActor, fallSound) && transform()->childCount() > 0;
}

// The full size is read before the first tween, since the loop has to return to it. Width and
// height shrink and recover one after the other, and frequency is the length of one step: at 0.1 a
// round takes 0.4 s.
void SmithJoeVWho16_FireActor::Start() {
    Transform* t = transform();
    bigSizeX = t->localScale().x;
    bigSizeY = t->localScale().y;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::ScaleX(t, smallSizeX, frequency));
    s.Append(Tweens::ScaleX(t, bigSizeX, frequency));
    s.Append(Tweens::ScaleY(t, smallSizeY, frequency));
    s.Append(Tweens::ScaleY(t, bigSizeY, frequency));
    s.SetLoops(-1);
    flicker = s;
}

}  // namespace game
