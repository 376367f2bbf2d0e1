/*
 * Collects the results of the dressing steps and decides between the closing photo and failure.
 * The banana and suit paths report their task and then start CheckIfCompleted, which waits briefly
 * and shows the photo if a single task is left. A suit of too low a stage goes to the bursting
 * sequence instead, whose last callback fails the task.
 */
#include "stories/AgentBubba/AgentBubba6_BubbaActor.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba6_BubbaActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, bubba1, bubba2, bananaBlack, bananaBlack2, suitPartsContainer,
                              suitPartsFallRef, photo, suitDestroySound, suitWearSound, photoSound);
}

void AgentBubba6_BubbaActor::Complete(const char* task) {
    agentbubba::CompleteTask(levelActor.get(), task);
}

void AgentBubba6_BubbaActor::EquipTheBanana() {
    agentbubba::SetShown(bananaBlack.get(), true);
    agentbubba::SetShown(bananaBlack2.get(), true);
    Complete("equipBanana");
    StartCoroutine(CheckIfCompleted());
}

// Stage 2 or more fits. Stages 0 and 1 burst over 0.6 seconds, with a rise of 0.3 * 0.6 = 0.18 and
// a fall of 0.42.
void AgentBubba6_BubbaActor::TryTheSuit(int suitStage) {
    if (suitStage >= 2) WearTheSuit();
    else ExplodeAndAssembleSuitParts(suitPartsContainer.get(), suitPartsFallRef.get(), 0.6f, 0.3f);
}

void AgentBubba6_BubbaActor::WearTheSuit() {
    LevelActor::CheckIfSoundOnAndPlay(suitWearSound.get());
    ExtensionMethods::ReplaceWith(bubba1.get(), bubba2.get());
    Complete("wearSuit");
    StartCoroutine(CheckIfCompleted());
}

Sequence AgentBubba6_BubbaActor::ExplodeAndAssembleSuitParts(Transform* container, Transform* fallRef,
                                                             float totalDuration, float upTimeRatio) {
    if (!container || !fallRef) return Sequence();
    // Pieces and landing points are matched by child index, so surplus children on either side are
    // left alone.
    int pairs = std::min(container->childCount(), fallRef->childCount());
    if (pairs == 0) return Sequence();
    LevelActor::CheckIfSoundOnAndPlay(suitDestroySound.get());
    // Both phases last at least 0.01 seconds, even with a ratio of 0 or 1.
    float rise = std::max(std::clamp(upTimeRatio, 0.0f, 1.0f) * totalDuration, 0.01f);
    float fall = std::max(totalDuration - rise, 0.01f);
    Sequence all = Tweens::NewSequence();
    for (int i = 0; i < pairs; ++i) {
        Transform* piece = container->GetChild(i);
        piece->gameObject()->SetActive(true);
        // Stops tweens already running on the piece before its start height is read.
        Tweens::Kill(piece);
        float y0 = piece->position().y;
        Vector3 p = fallRef->GetChild(i)->position();
        Sequence up = Tweens::NewSequence();
        // The peak lies a third of the height difference above the start: from 300 down to -300,
        // the piece first climbs to 300 + 600 / 3 = 500.
        up.Append(Tweens::MoveY(piece, y0 + std::fabs(p.y - y0) / 3.0f, rise).SetEase(Ease::OutQuad));
        up.Append(Tweens::MoveY(piece, p.y, fall).SetEase(Ease::InQuad));
        // Inserting at time 0 runs the sideways move alongside the rise and fall, and all pieces
        // together; appending would play them one after another.
        all.Insert(0.0f, Tweens::MoveX(piece, p.x, totalDuration).SetEase(Ease::Linear));
        all.Insert(0.0f, up);
    }
    all.AppendCallback([this] {
        agentbubba::FailTask(levelActor.get(), 0.3f);
    });
    return all;
}

Routine AgentBubba6_BubbaActor::CheckIfCompleted() {
    // The glasses report their task at the end of a 0.2 second move, so this longer wait lets that
    // report arrive before the list is counted.
    co_await WaitForSeconds{0.3f};
    LevelTaskOfficer* officer = levelActor ? levelActor->levelTaskOfficer.get() : nullptr;
    // One remaining entry is taken to be the photo itself; with more left, a later step starts
    // this check again.
    if (!officer || officer->taskList.size() != 1) co_return;
    DisplayPhoto(0.4f);
    Complete("takePhoto");
}

void AgentBubba6_BubbaActor::DisplayPhoto(float duration) {
    if (!photo) return;
    // Starts from nothing, so the photo stays unseen through the 0.5 second pause. With a duration
    // of 0.4 it is full size after 0.9 seconds, while the caller completes "takePhoto" without
    // waiting for that.
    photo->SetLocalScale(Vector3::zero());
    LevelActor::CheckIfSoundOnAndPlay(photoSound.get());
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.5f).Append(Tweens::Scale(photo.get(), 1.2f, duration).SetEase(Ease::OutBack));
}

}  // namespace game
