/*
 * Hearts that have reached their place play out in one of two chains, chosen by friendsHeath. A
 * friend's heart glides to its target, lights the next of Bubba's slots and is hidden. Bubba's own
 * heart goes to Cindy, whose reaction sends it back to its start, and that return completes the
 * task. Control passes between the three actors through tween callbacks, so each stage waits for
 * the one before it.
 */
#include "stories/BubbaNeedsFriends/NF20HeartActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF20WardrobeActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;
using nf::Swap;

void NF20HeartActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // GetBackPos returns the heart here, so the pose is stored before any drag or tween moves it.
    startPos = transform()->position();
    startRotation = transform()->eulerAngles();
}

void NF20HeartActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    if (friendsHeath) FriendHeartProcess();
    else BubbaHeartProcess();
}

void NF20HeartActor::FriendHeartProcess() {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), nfl::TargetOf(*this), 0.2f));
    // Hiding the heart comes last; a wardrobe that watches this object ignores taps until then.
    s.AppendCallback([this] {
        agentbubba::TakeInput(wardrobeActor.get());
        if (bubbaActor) bubbaActor->ActivateHeart();
        gameObject()->SetActive(false);
    });
}

void NF20HeartActor::BubbaHeartProcess() {
    Transform* cindy = nfl::TargetOf(*this);
    MoveTo(transform(), cindy, 0.2f).OnComplete([this] {
        if (cindyActor) cindyActor->CindyHappyProcess();
    });
    // Runs alongside the 0.2 s move, so the heart arrives already turned.
    RotateTo(transform(), cindy, 0.2f);
}

void NF20HeartActor::GetBackPos() {
    Tweens::Move(transform(), startPos, 0.3f).OnComplete([this] {
        if (bubbaActor) bubbaActor->HappyProcess();
        if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
    });
    Tweens::Rotate(transform(), startRotation, 0.3f);
}

// The slot is taken before the counter changes. The first heart lights slot 0 and leaves 1; the
// second lights slot 1, frees hearts[2] for dragging and leaves 3.
void NF20BubbaActor::ActivateHeart() {
    const size_t slot = static_cast<size_t>(activatedHeartCounter);
    if (slot < hearts.size() && hearts[slot]) nfl::LightUp(hearts[slot]->gameObject(), 0.2f);
    if (activatedHeartCounter == 1) {
        activatedHeartCounter = 2;
        if (hearts.size() > 2 && hearts[2])
            if (auto* own = hearts[2]->gameObject()->GetComponent<InteractibleObjectActor>()) own->interactable = true;
    }
    ++activatedHeartCounter;
}

void NF20BubbaActor::HappyProcess() {
    Swap(frontArm1, frontArm2);
    Swap(backArm1, backArm2);
    Swap(head1, head2);
}

void NF20CindyActor::CindyHappyProcess() {
    Sequence s = Tweens::NewSequence();
    s.Append(nfl::LightUp(heart ? heart->gameObject() : nullptr, 0.2f));
    s.AppendCallback([this] {
        Swap(frontArm, frontArmRef1);
        Swap(backArm, backArmRef1);
        Swap(head1, head2);
    });
    // The happy pose holds for half a second before the heart leaves.
    s.AppendInterval(0.5f);
    s.AppendCallback([this] {
        if (heart) heart->GetBackPos();
    });
}

}  // namespace game
