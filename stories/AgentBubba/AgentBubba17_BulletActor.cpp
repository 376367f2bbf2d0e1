/*
 * Flies a shot from its gun to the target point and looks for hits on the way. Shoot builds a
 * sequence whose first callback puts the bullet back at its start and opens the hit check; Update
 * then calls HitCheck at intervals until a target is struck or the flight ends. The flags fired
 * and reached carry the state between the sequence and Update, and a hit is passed on to the actor
 * of the guard, Bubba or the weight.
 */
#include "stories/AgentBubba/AgentBubba17_BulletActor.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "stories/AgentBubba/AgentBubba17_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba17_Guard1Actor.h"
#include "stories/AgentBubba/AgentBubba17_Guard2Actor.h"
#include "stories/AgentBubba/AgentBubba17_WeightActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {


bool AgentBubba17_BulletActor::ReferencesSet() const {
    return agentbubba::AllSet(bullet, targetPos, fireEffect, guard1Actor, guard2Actor, bubbaActor, weightActor) &&
           bullet->childCount() >= 1 && bullet->GetComponent<Image>() && !targetList.empty();
}

void AgentBubba17_BulletActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Kept in the parent's space, so a later shot still starts at the muzzle however the arm has
    // been turned.
    if (bullet) startLocalPos = bullet->localPosition();
}

void AgentBubba17_BulletActor::Shoot() {
    if (shootSequence) shootSequence->Kill();
    if (!bullet || !targetPos) return;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        bullet->SetLocalPosition(startLocalPos);
        reached = false;
        fired = true;
        // The end of a flight hides only the image, so a second shot has to switch it on again.
        if (auto* image = bullet->GetComponent<Image>()) image->SetEnabled(true);
        bullet->gameObject()->SetActive(true);
        agentbubba::SetShown(fireEffect.get(), true);
    });
    s.AppendInterval(0.1f).AppendCallback([this] { agentbubba::SetShown(fireEffect.get(), false); });
    // The flight ends where the target point was when the shot left.
    s.Append(Tweens::Move(bullet.get(), targetPos->position(), flyDuration));
    s.AppendCallback([this] {
        if (auto* image = bullet->GetComponent<Image>()) image->SetEnabled(false);
        reached = true;
    });
    shootSequence = s;
}

void AgentBubba17_BulletActor::Update() {
    if (!fired || reached || Time::time() < nextHitCheck) return;
    // hitCheckFrequency is an interval in seconds: at the scene's 0.02 the bullet covers about 38
    // px on average between checks (1130 px in 0.6 s), well under the size of a target.
    nextHitCheck = Time::time() + hitCheckFrequency;
    HitCheck();
}

void AgentBubba17_BulletActor::HitCheck() {
    const RectTransform* mine = bullet ? bullet->gameObject()->rectTransform() : nullptr;
    Transform* hit = nullptr;
    for (const Ref<Transform>& t : targetList)
        if (t && AreRectsOverlapping(mine, t->gameObject()->rectTransform())) {
            // When several targets overlap, the order of targetList decides.
            hit = t.get();
            break;
        }
    if (!hit) return;
    StartCoroutine(Flash());
    // The object itself stays active, because the flash is its child and would vanish with it.
    if (auto* image = bullet->GetComponent<Image>()) image->SetEnabled(false);
    if (shootSequence) shootSequence->Kill();
    // The killed sequence no longer gets to its own callback that sets this; without it Update
    // would go on reporting hits.
    reached = true;
    // The digits first: a guard's name wins over anything else it holds.
    const std::string& name = hit->gameObject()->name();
    // Targets are told apart by object name: "Guard2" holds no 1 and falls through to the next
    // test, while a 1 or 2 in another target's name would make it count as a guard.
    if (name.find('1') != std::string::npos) {
        if (guard1Actor) guard1Actor->Die();
    } else if (name.find('2') != std::string::npos) {
        if (guard2Actor) guard2Actor->Die();
    } else if (name.find("Bubba") != std::string::npos) {
        if (bubbaActor) bubbaActor->Die();
    } else if (name.find("Weight") != std::string::npos) {
        if (weightActor) weightActor->Fall();
    }
}

Routine AgentBubba17_BulletActor::Flash() {
    Ref<Transform> flash = bullet && bullet->childCount() >= 1 ? bullet->GetChild(0) : nullptr;
    agentbubba::SetShown(flash.get(), true);
    co_await WaitForSeconds{0.1f};
    agentbubba::SetShown(flash.get(), false);
}

}  // namespace game
