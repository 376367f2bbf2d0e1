/*
 * Swaps Mary's face and plays one sequence in which the gun and then the arm are hung on their
 * references and pulled to local zero, before she moves to moveTarget over 2 s.
 */
#include "stories/BubbaNeedsFriends/NF10MaryActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

void NF10MaryActor::Scare() {
    nf::Swap(face1.get(), face2.get());
    Sequence flee = Tweens::NewSequence();
    // The new parent has to come first: only then does the local zero below mean the reference's
    // own origin.
    flee.AppendCallback([this] {
        if (gun && gunRef) gun->SetParent(gunRef.get());
    });
    if (gun) {
        flee.Append(Tweens::LocalMove(gun.get(), Vector3::zero(), 0.2f));
        flee.Join(agentbubba::RotateTo(gun.get(), gunRef.get(), 0.2f));
    }
    flee.AppendCallback([this] {
        if (arm && armRef) arm->SetParent(armRef.get());
    });
    if (arm) {
        flee.Join(Tweens::ScaleX(arm.get(), 1.0f, 0.0f));
        flee.Append(Tweens::LocalMove(arm.get(), Vector3::zero(), 0.15f));
        flee.Append(Tweens::LocalRotate(arm.get(), Vector3::zero(), 0.15f));
    }
    flee.Append(agentbubba::MoveTo(transform(), moveTarget.get(), 2.0f));
}

}  // namespace game
