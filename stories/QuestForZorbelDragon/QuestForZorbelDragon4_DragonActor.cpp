/*
 * Turns one touch on the dragon into either a crossing or a fall, chosen at that moment from the
 * cloud's placedToBounce flag. Both branches begin with the sequence from TakeOff() and append
 * their own hops to it. The crossing sends the cloud home on the way, then changes Arya's face and
 * completes the task; the fall ends by failing it. Start() has to run first, since it saves the
 * leg angles that the landing restores.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon4_DragonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon4_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon4_CloudActor.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

using agentbubba::RotateTo;

bool QuestForZorbelDragon4_DragonActor::ReferencesSet() const {
    return agentbubba::AllSet(jumpStartRef, fallRef1, fallRef2, bounceRef1, bounceRef2, bounceRef3, bounceRef4, aryaActor,
                              cloudActor, frontLeg1, frontLeg2, backLeg1, backLeg2, frontLeg1Ref1, frontLeg1Ref2,
                              frontLeg2Ref1, frontLeg2Ref2, backLeg1Ref1, backLeg1Ref2, backLeg2Ref1, backLeg2Ref2, tail,
                              tailRef1, tailRef2, jump);
}

void QuestForZorbelDragon4_DragonActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // A leg that is not set gives zero here, which does no harm because the landing skips null
    // legs.
    auto euler = [](const Ref<Transform>& t) { return t ? t->eulerAngles() : Vector3::zero(); };
    frontLeg1StartEuler = euler(frontLeg1);
    frontLeg2StartEuler = euler(frontLeg2);
    backLeg1StartEuler = euler(backLeg1);
    backLeg2StartEuler = euler(backLeg2);
}

void QuestForZorbelDragon4_DragonActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // One jump per dragon: the flag is set before the branch is chosen, so a second touch is
    // ignored in both cases, and a cloud placed after the leap cannot change its outcome.
    if (jumped) return;
    jumped = true;
    Transform* t = transform();
    // The take-off lasts 0.5 s and the hops 0.3, 0.4, 0.3 and 0.3 s, so the task is completed 1.8
    // s after the touch.
    if (cloudActor && cloudActor->placedToBounce) {
        Sequence s = TakeOff();
        quest::AppendHop(s, t, bounceRef1.get(), 0.3f, Ease::OutQuart);
        quest::AppendHop(s, t, bounceRef2.get(), 0.4f, Ease::InSine);
        // Runs as the dragon reaches the cloud, at 0.5 + 0.3 + 0.4 = 1.2 s. The cloud's own 0.7 s
        // sequence then runs beside this one and ends at 1.9 s, just after the landing.
        s.AppendCallback([this] {
            if (cloudActor) cloudActor->GetBackToStartPos();
        });
        quest::AppendHop(s, t, bounceRef3.get(), 0.3f, Ease::OutQuart);
        quest::AppendHop(s, t, bounceRef4.get(), 0.3f, Ease::InSine);
        // The legs join the last hop and take the same 0.3 s, so they are back at their standing
        // angles when the dragon lands.
        for (auto [leg, euler] : {std::pair{frontLeg1.get(), frontLeg1StartEuler}, std::pair{frontLeg2.get(), frontLeg2StartEuler},
                                  std::pair{backLeg1.get(), backLeg1StartEuler}, std::pair{backLeg2.get(), backLeg2StartEuler}})
            if (leg) s.Join(Tweens::Rotate(leg, euler, 0.3f));
        s.AppendCallback([this] {
            if (aryaActor) aryaActor->GetHappy();
        });
        s.AppendCallback([this] {
            if (auto* object = GetComponent<InteractibleObjectActor>()) object->TaskIsCompleted();
        });
        jumpBounceSequence = s;
        return;
    }
    Sequence s = TakeOff();
    quest::AppendHop(s, t, fallRef1.get(), 0.3f, Ease::OutQuart);
    s.AppendCallback([this] {
        if (fallRef2) transform()->SetParent(fallRef2.get(), true);
    });
    quest::AppendHop(s, t, fallRef2.get(), 0.4f, Ease::InSine);
    // The fall fails the task 0.5 + 0.3 + 0.4 = 1.2 s after the touch, once the dragon is at the
    // bottom.
    s.AppendCallback([this] {
        if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(0.2f);
    });
    jumpFallSequence = s;
}

// The crouch and the wait before the leap; the legs stretch beside the sequence.
Sequence QuestForZorbelDragon4_DragonActor::TakeOff() {
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), jumpStartRef.get(), 0.2f));
    s.InsertCallback(0.0f, [this] { JumpStretch(); });
    s.AppendInterval(0.3f);
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(jump.get()); });
    // The 0.5 is the 0.2 s move plus the 0.3 s wait, so the legs stretch as the jump sounds. It is
    // an absolute time: changing either duration means changing it too.
    s.InsertCallback(0.5f, [this] { FlyStretch(); });
    return s;
}

void QuestForZorbelDragon4_DragonActor::JumpStretch() {
    RotateTo(frontLeg1.get(), frontLeg1Ref1.get(), 0.2f);
    RotateTo(frontLeg2.get(), frontLeg2Ref1.get(), 0.2f);
    RotateTo(backLeg1.get(), backLeg1Ref1.get(), 0.2f);
    RotateTo(backLeg2.get(), backLeg2Ref1.get(), 0.2f);
}

void QuestForZorbelDragon4_DragonActor::FlyStretch() {
    RotateTo(frontLeg1.get(), frontLeg1Ref2.get(), 0.2f);
    RotateTo(frontLeg2.get(), frontLeg2Ref2.get(), 0.2f);
    RotateTo(backLeg1.get(), backLeg1Ref2.get(), 0.2f);
    RotateTo(backLeg2.get(), backLeg2Ref2.get(), 0.2f);
}

}  // namespace game
