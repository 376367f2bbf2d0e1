/*
 * Runs the pickle in two lives, told apart by the task code on its InteractibleObjectActor. The
 * first object is dropped and shaken, then instantiates a copy of itself with the code changed to
 * PickleEat and destroys itself. The copy runs the same Start and listener, but takes the eating
 * branch. Both lives hand in their task through relatedInteractableActor, and later steps are
 * chained by tween callbacks.
 */
#include "stories/FitnessWithBubba/PickleActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void PickleActor::Start() {
    PlayAudioSequence();
    relatedInteractableActor = GetComponent<InteractibleObjectActor>();
    if (relatedInteractableActor) {
        // The listener is tied to this object's life token because it captures this, and the first
        // pickle destroys itself.
        base::ListenerOptions mine{.owner = lifeToken()};
        relatedInteractableActor->interactibleProcess.AddListener([this](LevelTaskOfficer* o) { PickleProcess(o); }, mine);
    }
    BubbaSmellAnimation();
}

void PickleActor::PlayAudioSequence() {
    // The copy is made with this flag false, so its own Start stays silent here.
    if (!firstPickle) return;
    const float length = bubbaSighAudio ? bubbaSighAudio->clip.length() : 0.0f;
    // The three plays are spaced by the clip length: a 2 second clip starts at 0, 2 and 4 seconds.
    // With no source the length is 0.
    for (int i = 0; i < 3; ++i) Invoke([this] { PlayAudio(); }, length * static_cast<float>(i));
}

void PickleActor::PlayAudio() { acts::Play(bubbaSighAudio.get()); }

void PickleActor::BubbaSmellAnimation() {
    Transform* head = Of(bubbaHead1);
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::RotateTo(head, headUpRef.get(), 1.0f)).Append(agentbubba::RotateTo(head, headDownRef.get(), 1.0f));
    s.SetLoops(-1);
}

// The officer is stored before any check because CreateNextPickle later uses its transform as the
// copy's parent.
void PickleActor::PickleProcess(LevelTaskOfficer* officer) {
    relatedLevelTaskOfficer = officer;
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object) return;
    // The original carries Pickle and the copy gets PickleEat in CreateNextPickle. Another code
    // does nothing, so these strings must stay in step with that method.
    if (object->taskCode == "Pickle") {
        agentbubba::MoveTo(transform(), Of(object->targetObject), 0.2f).OnComplete([this] { PickleFirstProcess(); });
    } else if (object->taskCode == "PickleEat") {
        PickleGoFakePickle();
    }
}

void PickleActor::PickleFirstProcess() {
    // Starting from the first pose gives the shake a known start; four turns of 0.15 seconds then
    // swing it between the two poses, ending on the first after 0.6 seconds.
    if (pickleShakeRef1) transform()->SetRotation(pickleShakeRef1->rotation());
    acts::Play(bathAudio.get());
    Sequence s = Tweens::NewSequence();
    for (const Ref<Transform>& to : {pickleShakeRef2, pickleShakeRef1, pickleShakeRef2, pickleShakeRef1})
        s.Append(agentbubba::RotateTo(transform(), to.get(), 0.15f));
    s.AppendCallback([this] { CreateNextPickle(); });
}

// The look and the flag are changed before Instantiate so that the copy is made from the changed
// state.
void PickleActor::CreateNextPickle() {
    acts::Swap(pickleModel.get(), pickleSausageModel.get());
    firstPickle = false;
    Transform* parent = relatedLevelTaskOfficer ? relatedLevelTaskOfficer->transform() : nullptr;
    GameObject* copy = Instantiate(*gameObject(), parent, true);
    copy->transform()->SetPosition(transform()->position());
    if (auto* object = copy->GetComponent<InteractibleObjectActor>()) {
        object->interactable = true;
        // The new code and target send the copy's next drop to PickleGoFakePickle instead of a
        // second bath.
        object->taskCode = "PickleEat";
        object->targetObject = bubbaHand;
    }
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
    // This comes last, as the lines above still read this object's fields and position.
    Destroy(gameObject());
}

void PickleActor::PickleGoFakePickle() {
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), Of(pickleFake), 0.2f));
    s.AppendCallback([this] {
        acts::Swap(bubbaBackArm.get(), bubbaArmEatingAnchor.get());
        acts::Swap(pickleSausageModel.get(), pickleFake.get());
        acts::Swap(bubbaHead1.get(), bubbaHead2.get());
        BubbaEatAnimation();
        if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
    });
}

void PickleActor::BubbaEatAnimation() {
    Transform* arm = Of(bubbaArmEatingAnchor);
    Transform* fake = Of(pickleFake);
    Transform* mouth = Of(bubbaMouth);
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::RotateTo(arm, bubbaArmEatingAnchorRef.get(), 0.4f)).Join(agentbubba::MoveTo(arm, bubbaArmEatingAnchorRef.get(), 0.4f));
    // The fake becomes a child of this pickle, keeping its world pose, before its own tween takes
    // it to the mouth.
    s.AppendCallback([this] {
        if (pickleFake) pickleFake->transform()->SetParent(transform(), true);
    });
    s.Append(agentbubba::MoveTo(fake, mouth, 0.2f));
    // With no fake, an empty call of the same 0.1 seconds holds the slot, so the bath sound and
    // the chews keep their timing.
    s.Append(fake ? Tweens::Scale(fake, 0.0f, 0.1f) : Tweens::DelayedCall(0.1f, [] {}));
    s.AppendCallback([this] { acts::Play(bathAudio.get()); });
    acts::AppendChews(s, mouth, 0.7f, 0.5f, 3, 0.1f);
    s.Append(mouth ? Tweens::Scale(mouth, 1.0f, 0.1f) : Tweens::DelayedCall(0.1f, [] {}));
}

}  // namespace game::fitnesswithbubba
