/*
 * Runs a puzzle of three seed bursts against three guards. A tap on Bubba steps the aim, while a
 * tapped watermelon calls Eat, which chews and then calls Shoot to launch the seeds one after
 * another. The last seed of a burst carries the aim to HandleShootTargets, which drops a guard and
 * decides between win and fail. aimCounter picks the guard; shootCounter counts bursts that have
 * landed and so also numbers the place in the trash.
 */
#include "stories/AgentBubba/AgentBubba12_BubbaActor.h"

#include <algorithm>
#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba12_Guard1Actor.h"
#include "stories/AgentBubba/AgentBubba12_Guard2Actor.h"
#include "stories/AgentBubba/AgentBubba12_Guard3Actor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba12_BubbaActor::ReferencesSet() const {
    // Three aims and three trash places are required because the aim runs from 0 to 2 and
    // shootCounter numbers the places. seedFly and seedContainer are not asked for, since
    // ShootSeedTween works without them.
    return agentbubba::AllSet(levelActor, head, aim, target, mouth1, mouth2, mouth3, eatWaterMelon, trashContainer,
                              shootSound, guard1, guard2, guard3) &&
           aimOrder.size() == 3 && std::all_of(aimOrder.begin(), aimOrder.end(), [](const auto& r) { return bool(r); }) &&
           !seeds.empty() && trashContainer->childCount() >= 3 && eatWaterMelon->transform()->childCount() >= 1 &&
           guard1->GetComponent<AgentBubba12_Guard1Actor>() && guard2->GetComponent<AgentBubba12_Guard2Actor>() &&
           guard3->GetComponent<AgentBubba12_Guard3Actor>();
}

void AgentBubba12_BubbaActor::SetInteractable(bool on) {
    if (relatedInteractableActor) relatedInteractableActor->interactable = on;
}

void AgentBubba12_BubbaActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    ChangeHeadDirection();
}

void AgentBubba12_BubbaActor::ChangeHeadDirection() {
    // The counter starts at 0 and is stepped before use, so the first tap turns the head to
    // aimOrder[1], the second to aimOrder[2] and the third back to aimOrder[0].
    ++aimCounter;
    Transform* direction = aimOrder.empty() ? nullptr : aimOrder[static_cast<size_t>(aimCounter % 3) % aimOrder.size()].get();
    if (!head || !direction) return;
    Tweens::Rotate(head.get(), direction->eulerAngles(), 0.1f).OnComplete([this] { SetInteractable(true); });
}

void AgentBubba12_BubbaActor::Eat(Transform* _eatenWatermelon) {
    // Stays off through the chewing; the end of the burst in Shoot turns it on again.
    SetInteractable(false);
    eatenWatermelon = _eatenWatermelon;
    if (!mouth2) return;
    // Read before any tween starts, so each loop squeezes to 0.8 of the resting size and comes
    // back to it: 1, 0.8, 1.
    float s = mouth2->localScale().x;
    LevelActor::CheckIfSoundOnAndPlay(shootSound.get());
    auto chewChild = [this](bool shown) {
        if (eatWaterMelon && eatWaterMelon->transform()->childCount() >= 1)
            agentbubba::SetShown(eatWaterMelon->transform()->GetChild(0), shown);
    };
    Sequence chew = Tweens::NewSequence();
    chew.AppendCallback([this] {
        agentbubba::SetShown(eatWaterMelon.get(), true);
        agentbubba::ReplaceWith(mouth1.get(), mouth2.get());
    });
    chew.Append(Tweens::Scale(mouth2.get(), 0.8f * s, 0.1f));
    chew.AppendCallback([chewChild] { chewChild(false); });
    chew.Append(Tweens::Scale(mouth2.get(), s, 0.1f));
    chew.AppendCallback([this, chewChild] {
        chewChild(true);
        agentbubba::SetShown(eatWaterMelon.get(), false);
    });
    // One loop lasts 0.2 s, so the spit follows about 0.6 s after the chewing starts.
    chew.SetLoops(3).OnComplete([this] { Shoot(); });
}

void AgentBubba12_BubbaActor::Shoot() {
    if (!aim || !target) {
        Debug::LogWarning(gameObject()->name() + ": Shoot failed. Aim or Target is missing.");
        return;
    }
    if (seeds.empty()) {
        Debug::LogWarning(gameObject()->name() + ": Shoot failed. Seeds list is empty.");
        return;
    }
    // shootCounter rises only when a last seed lands, so here it still holds the earlier bursts:
    // the first rind goes to place 0, the second to place 1.
    WaterMelonTrash(eatenWatermelon.get(), shootCounter);
    if (_burstSequence) _burstSequence->Kill();
    // The guard hit is the one the head aimed at when the burst left, whatever taps come while
    // the last seed is still in the air.
    int aimed = aimCounter % 3;
    Sequence burst = Tweens::NewSequence();
    agentbubba::ReplaceWith(mouth2.get(), mouth3.get());
    for (size_t i = 0; i < seeds.size(); ++i) {
        Transform* seed = GetNextSeed();
        if (!seed) continue;
        Ref<Transform> seedRef = seed;
        // Judged by the loop position, not by the seed. With seeds A, null, B the burst is A, B,
        // A, and the final A still carries the aim.
        bool last = i + 1 == seeds.size();
        burst.AppendCallback([this, seedRef, last, aimed] {
            if (seedRef) ShootSeedTween(seedRef.get(), last ? std::optional<int>(aimed) : std::nullopt);
        });
        burst.AppendInterval(burstDelay);
    }
    // Comes one burstDelay after the last launch, which can be before that seed has landed.
    burst.OnComplete([this] { SetInteractable(true); });
    _burstSequence = burst;
}

void AgentBubba12_BubbaActor::WaterMelonTrash(Transform* watermelon, int place) {
    if (!watermelon) return;
    // The melon switched itself off when it was tapped, so it has to be shown again before it
    // moves to the trash.
    watermelon->gameObject()->SetActive(true);
    if (watermelon->childCount() >= 3) {
        watermelon->GetChild(2)->gameObject()->SetActive(true);
        agentbubba::ReplaceWith(watermelon->GetChild(0), watermelon->GetChild(2));
    }
    // A place outside the container, such as 3 among three children, leaves the rind where it is.
    if (trashContainer && place >= 0 && place < trashContainer->childCount())
        agentbubba::MoveTo(watermelon, trashContainer->GetChild(place), 0.2f);
}

// Continues after the seed handed out last, skipping empty entries and wrapping at the end; null
// comes back only when no entry is set.
Transform* AgentBubba12_BubbaActor::GetNextSeed() {
    const size_t n = seeds.size();
    for (size_t k = 0; k < n; ++k) {
        size_t index = (static_cast<size_t>(_nextSeedIndex) + k) % n;
        if (Transform* seed = seeds[index].get()) {
            _nextSeedIndex = static_cast<int>((index + 1) % n);
            return seed;
        }
    }
    return nullptr;
}

void AgentBubba12_BubbaActor::ShootSeedTween(Transform* seed, std::optional<int> aimed) {
    Tweens::Kill(seed);
    if (seedFly) seed->SetParent(seedFly.get(), true);
    seed->gameObject()->SetActive(true);
    seed->SetPosition(aim->position());
    // With the default speed of 14 and cap of 2, a distance of 7 takes 0.5 s; beyond 28 the cap
    // holds and the seed flies faster instead.
    float time = std::min(Vector3::Distance(aim->position(), target->position()) / seedSpeed, maxFlyTime);
    Ref<Transform> seedRef = seed;
    Tweens::Move(seed, target->position(), time).SetEase(Ease::Linear).OnComplete([this, seedRef, aimed] {
        if (!seedRef) return;
        if (seedContainer) seedRef->SetParent(seedContainer.get(), true);
        seedRef->gameObject()->SetActive(false);
        // Earlier seeds of the burst stop here, so a burst counts once however many seeds it has.
        if (!aimed) return;
        ++shootCounter;
        HandleShootTargets(*aimed);
    });
}

void AgentBubba12_BubbaActor::HandleShootTargets(int aimed) {
    if (aimed == 2 && guard1) {
        if (auto* g = guard1->GetComponent<AgentBubba12_Guard1Actor>()) g->Fall();
    } else if (aimed == 1 && guard2) {
        if (auto* g = guard2->GetComponent<AgentBubba12_Guard2Actor>()) g->Fall();
    } else if (aimed == 0 && guard3) {
        if (auto* g = guard3->GetComponent<AgentBubba12_Guard3Actor>()) g->Fall();
    }
    // A guard hit twice is listed once: bursts at 1, 1 and 2 leave two entries, and the third
    // burst fails the task.
    if (std::find(downTargets.begin(), downTargets.end(), aimed) == downTargets.end()) downTargets.push_back(aimed);
    // Tested before the burst limit, so a third burst that fells the last guard wins.
    if (downTargets.size() == 3) {
        agentbubba::CompleteTask(levelActor.get(), "allDead");
        return;
    }
    if (shootCounter >= 3) agentbubba::FailTask(levelActor.get(), 0.0f);
}

}  // namespace game
