/*
 * Start keeps the arm and leg swings in two stored sequences so that GetRescued can stop them. The
 * rescue then changes the mouth, raises the front arm and moves Bubba to the rope.
 */
#include "stories/BubbaNeedsFriends/NF7BubbaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

using agentbubba::RotateTo;

void NF7BubbaActor::Start() {
    bubbaArmsSequence = nf::AlternateSwings(frontArm.get(), frontArm2.get(), frontArm1.get(), backArm.get(),
                                            backArm2.get(), backArm1.get(), 0.05f);
    bubbaLegsSequence = nf::AlternateSwings(frontLeg.get(), frontLegRef2.get(), frontLegRef1.get(), backLeg.get(),
                                            backLegRef2.get(), backLegRef1.get(), 0.05f);
}

void NF7BubbaActor::GetRescued() {
    // Stopped first, or the swing would go on turning the front arm against the climbing pose.
    bubbaArmsSequence.Kill();
    bubbaLegsSequence.Kill();
    nf::Swap(mouthSad.get(), mouthHappy.get());
    // Not queued, so both run together: the arm is up after 0.2 s of the 0.8 s move.
    RotateTo(frontArm.get(), frontArmClimbRef.get(), 0.2f);
    agentbubba::MoveTo(transform(), ropeRef.get(), 0.8f);
}

}  // namespace game
