/*
 * One tap plays a jump, and its landing drives the rest of the level: the scenery and the picture
 * shake, then the picture's fall begins. The jumping flag spans all of this and lets Update scale
 * the shadow with the body's height. The picture calls back later to change his face.
 */
#include "stories/BubbaNeedsFriends/NF3BubbaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF3FrameActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

void NF3BubbaActor::Start() {
    InteractableObjectsActorAbstract::Start();
    if (objectToJump) startPos = objectToJump->position();
}

void NF3BubbaActor::ObjectProcess(LevelTaskOfficer* officer) {
    // Switched off ahead of the base handling, so a second tap cannot start another jump.
    nf::SetInteractable(this, false);
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    JumpProcess();
}

void NF3BubbaActor::JumpProcess() {
    if (jumping) return;
    jumping = true;
    if (frontArm && frontArmRef1) frontArm->SetRotation(frontArmRef1->rotation());
    if (backArm && backArmRef1) backArm->SetRotation(backArmRef1->rotation());
    Transform* body = objectToJump.get();
    Sequence jump = Tweens::NewSequence();
    jump.AppendCallback([this] { nf::Swap(head1.get(), head2.get()); });
    jump.Append(MoveTo(body, jumpReference.get(), 0.66f).SetEase(Ease::OutExpo));
    jump.Join(RotateTo(frontArm.get(), frontArmRef2.get(), 0.66f).SetEase(Ease::OutExpo));
    jump.Join(RotateTo(backArm.get(), backArmRef2.get(), 0.66f).SetEase(Ease::OutExpo));
    jump.AppendInterval(0.2f);
    // Without a body an equal pause keeps the later steps at the same times.
    if (body)
        jump.Append(Tweens::Move(body, startPos, 0.34f).SetEase(Ease::InExpo));
    else
        jump.AppendInterval(0.34f);
    jump.Append(RotateTo(frontArm.get(), frontArmRef1.get(), 0.15f).SetEase(Ease::OutExpo));
    jump.Join(RotateTo(backArm.get(), backArmRef1.get(), 0.15f).SetEase(Ease::OutExpo));
    jump.AppendCallback([this] { nf::Swap(head2.get(), head1.get()); });
    // Read before anything is inserted, as the shakes would lengthen the sequence. It comes to
    // 0.66 + 0.2 + 0.34 + 0.15 = 1.35 s, so the fall starts at 2.55 s, when the picture's 1.2 s
    // shake ends.
    const float landing = jump.Duration();
    if (levelObjectsContainer)
        jump.Insert(landing, Tweens::ShakePosition(levelObjectsContainer.get(), 0.6f, 7.0f, 10, 90.0f, false, true));
    if (frameActor)
        jump.Insert(landing, Tweens::ShakeRotation(frameActor->transform(), 1.2f, Vector3{0, 0, 7}, 10, 90.0f, true));
    jump.InsertCallback(landing + 1.2f, [this] { jumping = false; });
    jump.InsertCallback(landing + 1.2f, [this] {
        if (frameActor) frameActor->FallProcess();
    });
}

void NF3BubbaActor::Update() {
    if (!jumping || !shadow || !objectToJump || !jumpReference) return;
    const float top = jumpReference->position().y;
    if (top == 0.0f) return;
    // With the top at height 4, a body at 2 gives a shadow of half size and one at 4 gives full
    // size. A top of exactly 0 is ruled out above to avoid dividing by it.
    const float r = objectToJump->position().y / top;
    shadow->SetLocalScale({r, r, 1.0f});
}

void NF3BubbaActor::SuccessfulFallHead() { nf::Swap(head1.get(), head3.get()); }

// Follows SuccessfulFallHead, which put head3 on.
void NF3BubbaActor::SeenARatHead() { nf::Swap(head3.get(), head4.get()); }

}  // namespace game
