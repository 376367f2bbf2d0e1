/*
 * Saves both arms' scene pose at the start, puts them in the pirate's pose, and later plays his
 * changes of face and the removal of the eye band and hat. The head swaps chain head1, head2 and
 * head3, so BubbaSadFace has to come before BubbaSurprised.
 */
#include "stories/BubbaNeedsFriends/NF10BubbaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

// During the level he holds his arms in a pirate's pose.
void NF10BubbaActor::Start() {
    // Both poses are read before PlaceAt moves the arms; read afterwards, the later restores would
    // only bring back the pirate's pose.
    if (frontArm) {
        frontArmBeginningPos = frontArm->position();
        frontArmBeginningEuler = frontArm->eulerAngles();
    }
    if (backArm) {
        backArmBeginningPos = backArm->position();
        backArmBeginningEuler = backArm->eulerAngles();
    }
    if (frontArm) Tweens::ScaleX(frontArm.get(), -1.0f, 0.0f);
    nf::PlaceAt(frontArm.get(), frontArmRefStart.get());
    nf::PlaceAt(backArm.get(), backArmRefStart.get());
}

void NF10BubbaActor::BubbaSadFace() {
    if (frontArm) {
        Tweens::ScaleX(frontArm.get(), 1.0f, 0.0f);
        frontArm->SetPosition(frontArmBeginningPos);
        frontArm->SetEulerAngles(frontArmBeginningEuler);
    }
    if (backArm) {
        backArm->SetPosition(backArmBeginningPos);
        backArm->SetEulerAngles(backArmBeginningEuler);
    }
    nf::Swap(head1.get(), head2.get());
}

void NF10BubbaActor::BubbaSurprised() { nf::Swap(head2.get(), head3.get()); }

void NF10BubbaActor::BubbaRemovePirateItems() {
    Sequence off = Tweens::NewSequence();
    // The target is the place where he already stands, so this step serves as a one-second hold
    // before the arms turn.
    off.Append(Tweens::Move(transform(), transform()->position(), 1.0f));
    off.Append(RotateTo(frontArm.get(), frontArmRef.get(), 0.2f));
    off.Join(RotateTo(backArm.get(), backArmRef.get(), 0.2f));
    if (frontArm) off.Append(Tweens::Rotate(frontArm.get(), frontArmBeginningEuler, 0.2f));
    if (backArm) off.Join(Tweens::Rotate(backArm.get(), backArmBeginningEuler, 0.2f));
    // With every part set, the whole sequence takes 1.0 + 0.2 + 0.2 + 0.3 + 0.3 = 2.0 s.
    off.Append(MoveTo(eyeBand.get(), eyeBandRef.get(), 0.3f).SetEase(Ease::OutBack));
    off.Join(RotateTo(eyeBand.get(), eyeBandRef.get(), 0.2f));
    off.Append(MoveTo(crewHat.get(), crewHatRef.get(), 0.3f).SetEase(Ease::OutBack));
    off.Join(RotateTo(crewHat.get(), crewHatRef.get(), 0.2f));
}

}  // namespace game
