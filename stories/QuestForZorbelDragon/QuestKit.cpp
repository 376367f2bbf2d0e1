/*
 * Shared tween and face helpers for the levels of this story. The movement helpers start or append
 * tweens and return at once, so callers chain on what they get back. When an object is missing,
 * some keep the timing with an empty wait while others return an empty sequence. The last two
 * helpers only measure, and leave acting on the answer to the caller.
 */
#include "stories/QuestForZorbelDragon/QuestKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game::quest {

Tween SnapInto(Transform* item, Transform* slot, float duration) {
    // A plain delay of the same length stands in, so the caller can still chain on the result.
    if (!item || !slot) return Tweens::DelayedCall(duration, [] {});
    item->SetParent(slot, true);
    Tweens::LocalMove(item, Vector3::zero(), duration);
    Tweens::LocalRotate(item, Vector3::zero(), duration);
    // The three tweens last equally long, so the end of this one marks the end of the snap.
    return Tweens::Scale(item, Vector3::one(), duration);
}

void AppendHop(Sequence& s, Transform* t, const Transform* ref, float duration, Ease ease) {
    // The wait keeps later steps of the sequence on time.
    if (!t || !ref) {
        s.AppendInterval(duration);
        return;
    }
    // The reference is read here, when the hop is appended, so moving it afterwards does not
    // change the hop. The joined tweens share the start, so the sequence grows by `duration` once.
    s.Append(Tweens::MoveY(t, ref->position().y, duration).SetEase(ease));
    s.Join(Tweens::Rotate(t, ref->eulerAngles(), duration).SetEase(ease));
    s.Join(Tweens::MoveX(t, ref->position().x, duration));
}

void ScaredFace(GameObject* calmBrow, GameObject* scaredBrow, GameObject* calmMouth, GameObject* scaredMouth) {
    agentbubba::SetShown(calmBrow, false);
    agentbubba::SetShown(scaredBrow, true);
    agentbubba::SetShown(calmMouth, false);
    agentbubba::SetShown(scaredMouth, true);
}

// The calm mouth is not touched: hidden by ScaredFace, it stays hidden and the smile takes its
// place.
void GladFace(GameObject* calmBrow, GameObject* scaredBrow, GameObject* scaredMouth, GameObject* smile) {
    agentbubba::SetShown(calmBrow, true);
    agentbubba::SetShown(scaredBrow, false);
    agentbubba::SetShown(smile, true);
    agentbubba::SetShown(scaredMouth, false);
}

Sequence Board(Transform* passenger, Transform* seat, float duration, float delay, AudioSource* sound,
               std::function<void()> arrived) {
    Sequence s = Tweens::NewSequence();
    // With either missing, the sequence is empty and `arrived` is not called.
    if (!passenger || !seat) return s;
    // This move is not part of the returned sequence, so steps appended there count from `delay`,
    // not from the arrival. It aims at where the seat is now.
    Tweens::Move(passenger, seat->position(), duration).OnComplete(std::move(arrived));
    s.AppendInterval(delay);
    s.AppendCallback([sound = Ref<AudioSource>(sound), passenger = Ref<Transform>(passenger), seat = Ref<Transform>(seat)] {
        LevelActor::CheckIfSoundOnAndPlay(sound.get());
        if (passenger && seat) passenger->SetParent(seat.get(), true);
    });
    return s;
}

void SwapFace(GameObject* mouth1, GameObject* mouth2, GameObject* eyeBrow1, GameObject* eyeBrow2) {
    agentbubba::SetShown(mouth1, false);
    agentbubba::SetShown(mouth2, true);
    agentbubba::SetShown(eyeBrow1, false);
    agentbubba::SetShown(eyeBrow2, true);
}

Sequence ClimbIn(Transform* figure, Transform* seat, float moveDuration, float getInDuration,
                 std::function<void()> seated) {
    Sequence s = Tweens::NewSequence();
    if (!figure || !seat) return s;
    Tween shrink = Tweens::Scale(figure, seat->lossyScale(), getInDuration);
    Tweens::Move(figure, seat->position(), moveDuration);
    // Only the shrink sets the timing: with getInDuration 0.4 the figure is seated at 0.4 s and
    // `seated` runs at 0.6 s, whatever moveDuration is.
    s.AppendInterval(getInDuration);
    Ref<Transform> seatRef = seat;
    s.AppendCallback([figure, seatRef, shrink]() mutable {
        // The shrink ends at this same moment: it must not write its last step after the figure
        // sits under the seat, or the seat's scale would shrink it twice.
        if (shrink.IsActive()) shrink.Complete();
        if (seatRef) figure->SetParent(seatRef.get(), true);
    });
    s.AppendInterval(0.2f);
    s.AppendCallback(std::move(seated));
    return s;
}

std::optional<size_t> NearestWithinReach(const Transform* from, const std::vector<const Transform*>& places) {
    std::optional<size_t> best;
    if (!from) return best;
    float bestDistance = 5555.0f;
    for (size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        float d = Vector3::Distance(from->position(), places[i]->position());
        // Strictly less, so a place at exactly 5555 is not taken, and of distances 7, 3, 3 the
        // index 1 wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // The index counts skipped places too, so it fits the caller's list unchanged.
    return best;
}

const RectTransform* FirstNewlyReached(const RectTransform* area, const RectTransform* figure1, bool& hit1,
                                       const RectTransform* figure2, bool& hit2) {
    if (!area) return nullptr;
    // The flags belong to the caller and must last between calls. With both figures inside, the
    // first call returns figure1, the second figure2, and the third null.
    if (figure1 && !hit1 && InteractableObjectsActorAbstract::AreRectsOverlapping(area, figure1)) {
        hit1 = true;
        return figure1;
    }
    if (figure2 && !hit2 && InteractableObjectsActorAbstract::AreRectsOverlapping(area, figure2)) {
        hit2 = true;
        return figure2;
    }
    return nullptr;
}

}  // namespace game::quest
