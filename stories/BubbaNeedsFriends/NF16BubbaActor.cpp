/*
 * Checks at intervals what Bubba touches and plays out the kill, the death or the win. One vampire
 * at a time is the target he can kill; the rectangles in targetToDieColliders kill him. The first
 * kill starts a timed release of the two other vampires, each becoming the target as it attacks.
 * The third kill wins, while Bubba's death or Joe's fails the level.
 */
#include "stories/BubbaNeedsFriends/NF16BubbaActor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF16JoeActor.h"
#include "stories/BubbaNeedsFriends/NF16VampireActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

bool NF16BubbaActor::ActiveOverlap(const RectTransform* a, const RectTransform* b) {
    return a && b && a->gameObject()->activeInHierarchy() &&
           InteractableObjectsActorAbstract::AreRectsOverlapping(a, b);
}

// Removes the first entry that is this very rectangle; one not in the list changes nothing, so a
// repeated removal does no harm.
void NF16BubbaActor::RemoveRect(std::vector<Ref<RectTransform>>& list, const RectTransform* rect) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<RectTransform>& r) { return r.get() == rect; });
    if (it != list.end()) list.erase(it);
}

void NF16BubbaActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // With an empty list there is no target, and nothing can be killed until Release sets one.
    if (!targetToKillColliders.empty()) currentTargetToKill = targetToKillColliders.front();
}

void NF16BubbaActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
}

void NF16BubbaActor::Update() {
    if (!alive || Time::time() < nextOverlapCheck) return;
    // At 0.1 s between checks the lists are tested at most ten times a second, not every frame.
    nextOverlapCheck = Time::time() + overlappingCheckFrequency;
    // A lost level counts no more kills: a late third one would still win it.
    if (ActiveOverlap(currentTargetToKill.get(), bubba.get()) && !nfl::LevelLost(*this)) KillTheTarget();
    // Runs after the kill, which has taken the victim's rectangle off this list, so touching the
    // target does not also kill Bubba. Another deadly rectangle touched in the same check still
    // does.
    for (const Ref<RectTransform>& deadly : targetToDieColliders) {
        if (!ActiveOverlap(deadly.get(), bubba.get())) continue;
        Die();
        return;
    }
}

void NF16BubbaActor::KillTheTarget() {
    // Must not be null, as it is used below without a test; ActiveOverlap in Update has made sure
    // of that.
    RectTransform* target = currentTargetToKill.get();
    // The arrow stops being deadly with the first kill; later kills find it already gone.
    RemoveRect(targetToDieColliders, arrow.get());
    RemoveRect(targetToKillColliders, target);
    Transform* vampireObject = target->parent();
    if (vampireObject && vampireObject->childCount() > 0)
        RemoveRect(targetToDieColliders, vampireObject->GetChild(0)->gameObject()->rectTransform());
    Vector3 batPos = target->position();
    if (auto* vampire = vampireObject ? vampireObject->gameObject()->GetComponent<NF16VampireActor>() : nullptr) {
        batPos = vampire->transform()->position();
        // The vampire's sequence and tweens are stopped before its object is destroyed, so that
        // none goes on driving it. Its position was read above for the same reason.
        vampire->getBackSequence.Kill();
        Tweens::Kill(vampire->transform());
        Destroy(vampire->gameObject());
    }
    // Counts the kills before this one, so the first takes pose 0 and the third pose 2. Past the
    // end of the list the pose is null and no dead vampire is made.
    const size_t slot = static_cast<size_t>(killedBatAmount);
    CreateDeadVampire(batPos, slot < vampireDeadPoses.size() ? vampireDeadPoses[slot].get() : nullptr);
    if (!otherBatsAreReleased) {
        otherBatsAreReleased = true;
        StartCoroutine(SendOtherAttackers());
    }
    ++killedBatAmount;
    // Equality lets the win run once, at the third kill.
    if (killedBatAmount != 3) return;
    if (joeActor) joeActor->WinProcess();
    nf::Swap(head2, head3);
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
}

void NF16BubbaActor::CreateDeadVampire(Vector3 batPos, Transform* deadPos) {
    if (!deadVampire || !deadPos) return;
    GameObject* dead = Instantiate(deadVampire, deadPos);
    // Created under its final pose but put where the vampire died: the body then moves to the pose
    // in 0.2 s, while the cloud stays behind and is hidden.
    dead->transform()->SetPosition(batPos);
    Transform* cloud = dead->transform()->childCount() > 0 ? dead->transform()->GetChild(0) : nullptr;
    Transform* body = dead->transform()->childCount() > 1 ? dead->transform()->GetChild(1) : nullptr;
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(body, deadPos, 0.2f));
    Ref<Transform> cloudRef = cloud;
    s.AppendCallback([cloudRef] { agentbubba::SetShown(cloudRef.get(), false); });
}

void NF16BubbaActor::Die() {
    // Ends the checks in Update, so a death is reported once.
    alive = false;
    agentbubba::RotateTo(transform(), bubbaFallRef.get(), 0.2f);
    nf::Swap(head1, head2);
    if (relatedInteractableActor) relatedInteractableActor->interactable = false;
    if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(1.0f);
}

// Bubba himself stays alive, so Update goes on; its test for a lost level is what keeps later
// kills from counting.
void NF16BubbaActor::JoeDied() {
    if (joeActor) joeActor->Die();
    if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(1.0f);
}

void NF16BubbaActor::Release(NF16VampireActor* vampire) {
    if (!vampire) return;
    Transform* body = vampire->transform()->childCount() > 0 ? vampire->transform()->GetChild(0) : nullptr;
    // The new target replaces the old one even if that vampire still lives, and touching the old
    // one no longer kills it. A vampire without children leaves no target.
    currentTargetToKill = body ? body->gameObject()->rectTransform() : nullptr;
    vampire->Attack();
}

Routine NF16BubbaActor::SendOtherAttackers() {
    // The waits add up: by default the second vampire attacks 2 s after the first kill and the
    // third 4 s after it, however Bubba fares with the second.
    co_await WaitForSeconds{BatAttackFrequency};
    Release(vampire2.get());
    co_await WaitForSeconds{BatAttackFrequency};
    Release(vampire3.get());
}

}  // namespace game
