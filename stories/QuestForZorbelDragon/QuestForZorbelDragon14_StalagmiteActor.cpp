/*
 * Carries the puzzle from the drag to the Viking's end. Slides move the stalagmite along x within
 * a clamped range; once it is near enough to targetRef, reachedTarget latches, later slides are
 * ignored and the axe takes input. The axe's swing calls Fall, whose sequence sets off the Viking,
 * Ned and Arya. Start has to run before the first slide, as it records the left limit.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_StalagmiteActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_AxeActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_VikingActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool QuestForZorbelDragon14_StalagmiteActor::ReferencesSet() const {
    const auto* object = GetComponent<InteractibleObjectActor>();
    // The target must lie to the right, because the two x values become the ends of the slide
    // range.
    return agentbubba::AllSet(levelActor, targetRef, fallRef, layRef, vikingActor, axeActor, aryaActor, nedActor,
                              moveSound, fallSound, humanMoveSound) &&
           object && object->targetObject && object->targetObject->transform()->position().x > transform()->position().x;
}

void QuestForZorbelDragon14_StalagmiteActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startXPos = transform()->position().x;
}

void QuestForZorbelDragon14_StalagmiteActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    if (reachedTarget) return;
    if (!moving) {
        LevelActor::CheckIfSoundOnAndPlay(moveSound.get());
        moving = true;
    }
    Vector3 p = transform()->position();
    // The sign is reversed: with a coefficient of 1, a slideVector.x of -50 moves it 50 to the
    // right.
    float x = p.x - slideVector.x * slideCoefficient;
    const auto* object = GetComponent<InteractibleObjectActor>();
    const float right = object && object->targetObject ? object->targetObject->transform()->position().x : startXPos;
    // With limits 100 and 400, 450 becomes 400 and 60 becomes 100; without a target object both
    // limits are startXPos and it stays put.
    x = std::min(std::max(x, startXPos), right);
    transform()->SetPosition({x, p.y, p.z});
    ReachTheTargetCheck();
}

void QuestForZorbelDragon14_StalagmiteActor::ReachTheTargetCheck() {
    // Height counts in this distance too, and at the default tolerance 29 is near enough while 30
    // is not.
    if (!targetRef || Vector3::Distance(transform()->position(), targetRef->position()) >= reachTolerance) return;
    if (moveSound) moveSound->Stop();
    reachedTarget = true;
    agentbubba::TakeInput(axeActor.get());
}

void QuestForZorbelDragon14_StalagmiteActor::Update() {
    if (moving && !Input::GetMouseButton(0) && Input::touchCount() == 0) {
        moving = false;
        if (moveSound) moveSound->Stop();
    }
}

// The Viking dies at 0.6 s, Ned and Arya react at 0.8 s, and humanMoveSound plays at 1.0 s.
void QuestForZorbelDragon14_StalagmiteActor::Fall() {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), fallRef.get(), 0.6f).SetEase(Ease::InQuart));
    s.AppendCallback([this] {
        if (vikingActor) vikingActor->Die();
    });
    s.Append(MoveTo(transform(), layRef.get(), 0.2f));
    s.Join(RotateTo(transform(), layRef.get(), 0.2f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
        // The shout starts over as the stalagmite settles on him.
        if (vikingActor) vikingActor->Die();
        if (nedActor) nedActor->EndProcess();
        if (aryaActor) aryaActor->EndProcess();
    });
    s.AppendInterval(0.2f);
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(humanMoveSound.get()); });
    fallSequence = s;
}

}  // namespace game
