/*
 * Drives a chain of cones linked by nextIceCreamActor. Processing a cone sticks it to the exhaust,
 * drops its scoop, then shows the next cone, starts that cone's smoke and destroys this component.
 * Code that runs after that point must therefore work from copied values or check that the
 * component still exists. The cone with index 2 adds the big smoke, and if no cone follows, it
 * closes the scene and reports there.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/IceCreamActor.h"

#include "base/LifeToken.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

// A cone's tweens belong to its object, not to this component: a stuck cone gives up its
// component while its puffs and falling scoop run on.

void IceCreamActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Only the first cone starts its own smoke; the others are started by the cone before them, so
    // starting here as well would run two loops on the same puffs.
    if (iceCreamIndex == 0) SmokeAnimation();
}

void IceCreamActor::SmokeAnimation() {
    base::OwnerScope scope(&gameObject()->lifeToken());
    if (smokeList.size() < 2) return;
    Transform* puff0 = Of(smokeList[0]);
    Transform* puff1 = Of(smokeList[1]);
    // Fades the image on the puff's first child. Without such an image it returns an empty delay
    // of the same length, which keeps the loop's timing.
    auto fadeOf = [this](Transform* puff) -> Tween {
        Image* image = puff && puff->childCount() > 0 ? puff->GetChild(0)->gameObject()->GetComponent<Image>() : nullptr;
        return image ? Tweens::Fade(image, 0.0f, fadeDuration) : Tweens::DelayedCall(fadeDuration, [] {});
    };
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(puff0, smokeTargetPos.get(), smokeLifeDuration));
    if (puff0) s.Join(Tweens::Scale(puff0, Vector3::one(), smokeLifeDuration));
    s.Append(agentbubba::MoveTo(puff1, smokeTargetPos.get(), smokeLifeDuration));
    if (puff1) s.Join(Tweens::Scale(puff1, Vector3::one(), smokeLifeDuration));
    // The first puff fades while the second one rises, and the second then fades alone. With a
    // life of 1 s and a fade of 0.5 s, a round lasts 1 + 1 + 0.5 = 2.5 s.
    s.Join(fadeOf(puff0));
    s.Append(fadeOf(puff1));
    s.SetLoops(-1);
}

void IceCreamActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    StuckToExhaust();
}

void IceCreamActor::StuckToExhaust() {
    base::OwnerScope scope(&gameObject()->lifeToken());
    acts::Play(plopAudio.get());
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), iceCreamLastPos.get(), 0.1f));
    s.Append(Tweens::Rotate(transform(), {0, 0, 90}, 0.1f));
    s.AppendCallback([this] {
        agentbubba::SetShown(fakeTop.get(), true);
        if (iceCreamLastPos) transform()->SetParent(iceCreamLastPos.get(), true);
        // Must come before ActivateNextIceCream, which gives up this component: the fall reads its
        // fields here, while they can still be used.
        IceBallFall();
        ActivateNextIceCream();
    });
}

void IceCreamActor::IceBallFall() {
    base::OwnerScope scope(&gameObject()->lifeToken());
    const int index = iceCreamIndex;
    // The cone's index picks its own fallen scoop; an index outside the list gives null.
    Ref<GameObject> fallen = index >= 0 && index < static_cast<int>(falledIceBalls.size()) ? falledIceBalls[index] : nullptr;
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(Of(iceBall), Of(fallen), 0.1f));
    // Copied so that the swap, which runs 0.1 s later, does not read a field of a destroyed
    // component.
    Ref<GameObject> ball = iceBall;
    s.AppendCallback([ball, fallen] { acts::Swap(ball.get(), fallen.get()); });
    if (index == 2) {
        // A next cone takes this component away meanwhile; the smoke goes on without it.
        Ref<IceCreamActor> self = this;
        Ref<AudioSource> sound = smokeAudio;
        std::vector<Ref<Transform>> parts = bigSmokelist;
        const float life = bigSmokeLifeDuration;
        Ref<GameObject> owner = gameObject();
        s.AppendCallback([self, sound, parts, life, owner] {
            BigSmokeTheTruck(sound.get(), parts, life, owner.get());
            // Only a cone with no successor still has its component and goes on to the ending.
            if (self && !self->nextIceCreamActor) self->FinishScene();
        });
    }
    // Index 2 does not report here; its report is made in FinishScene, after the big smoke has
    // started.
    if (index != 2) acts::Report(this);
}

void IceCreamActor::ActivateNextIceCream() {
    // The last cone returns here and so keeps its component, which FinishScene needs.
    if (!nextIceCreamActor) return;
    agentbubba::SetShown(nextIceCreamActor->gameObject(), true);
    nextIceCreamActor->SmokeAnimation();
    Destroy(this);
}

// Static, with everything passed in, so that it can run after the cone's component is gone.
void IceCreamActor::BigSmokeTheTruck(AudioSource* sound, const std::vector<Ref<Transform>>& parts, float life,
                                     GameObject* owner) {
    base::OwnerScope scope(owner ? &owner->lifeToken() : nullptr);
    acts::Play(sound);
    Sequence s = Tweens::NewSequence();
    // Every part is joined, not appended, so the cloud grows as a whole within life seconds.
    for (const Ref<Transform>& part : parts)
        if (part) s.Join(Tweens::Scale(part.get(), Vector3::one(), life));
}

void IceCreamActor::FinishScene() {
    base::OwnerScope scope(&gameObject()->lifeToken());
    for (const Ref<GameObject>& puff : smokeList) agentbubba::SetShown(puff.get(), false);
    // Reported before the closing reactions: Cindy's face changes only 1.2 s into the sequence
    // below when there is an arm to turn, otherwise after 1.0 s.
    acts::Report(this);
    Sequence s = Tweens::NewSequence();
    if (bubbaArm) s.Append(Tweens::Rotate(bubbaArm->transform(), Vector3::zero(), 0.2f));
    s.AppendCallback([this] {
        agentbubba::SetShown(smokedSeller.get(), true);
        acts::Swap(bubbaHead1.get(), bubbaHead2.get());
    });
    s.AppendInterval(1.0f);
    s.AppendCallback([this] {
        acts::Swap(cindyEye1.get(), cindyEye2.get());
        acts::Swap(cindyMouth1.get(), cindyMouth2.get());
    });
}

}  // namespace game::fitnesswithbubba
