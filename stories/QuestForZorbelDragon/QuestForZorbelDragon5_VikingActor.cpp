/*
 * Marches a Viking to targetPoint with a rocking walk, and the march ends in one of two ways. If
 * he arrives, the dragon is marked dead and the task fails. If GetKilled comes first, it stops the
 * march and the rocking, then plays his flight while helmet and shield drop to points of their
 * own.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_VikingActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_DragonActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool QuestForZorbelDragon5_VikingActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, targetPoint, deathYPoint, helmet, shield, helmetPoint, shieldPoint, walkRef1,
                              walkRef2, eyeBrow1, eyeBrow2, dragonActor);
}

void QuestForZorbelDragon5_VikingActor::Start() {
    // Saved before the march moves him, since GetKilled sends him back to this x and y.
    startPoint = transform()->position();
    if (walkRef1) transform()->SetRotation(walkRef1->rotation());
    walkSequence = Tweens::NewSequence();
    walkSequence.Append(RotateTo(transform(), walkRef2.get(), 0.15f)).Append(RotateTo(transform(), walkRef1.get(), 0.15f));
    walkSequence.SetLoops(-1);
    MoveTo(transform(), targetPoint.get(), travelDuration).SetEase(Ease::Linear).OnComplete([this] { WhenReachedTheTarget(); });
}

void QuestForZorbelDragon5_VikingActor::WhenReachedTheTarget() {
    if (dragonActor) dragonActor->dead = true;
    if (walkSequence) walkSequence.Kill();
    agentbubba::FailTask(levelActor.get(), 0.2f);
}

void QuestForZorbelDragon5_VikingActor::GetKilled() {
    // The march ends here: its arrival never comes.
    Tweens::Kill(transform());
    // The rocking loops without end, so it has to be killed explicitly.
    if (walkSequence) walkSequence.Kill();
    // Helmet and shield leave the body first, so that they do not follow its flight.
    if (helmet && helmetPoint) helmet->SetParent(helmetPoint.get(), true);
    if (shield && shieldPoint) shield->SetParent(shieldPoint.get(), true);
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        agentbubba::SetShown(eyeBrow1.get(), false);
        agentbubba::SetShown(eyeBrow2.get(), true);
    });
    if (deathYPoint) s.Append(Tweens::MoveY(transform(), deathYPoint->position().y, 0.3f));
    else s.AppendInterval(0.3f);
    if (helmet && helmetPoint) s.Join(Tweens::Move(helmet.get(), helmetPoint->position(), 0.6f).SetEase(Ease::OutBounce));
    if (shield && shieldPoint) s.Join(Tweens::Move(shield.get(), shieldPoint->position(), 0.6f).SetEase(Ease::OutBounce));
    s.Join(Tweens::MoveX(transform(), startPoint.x, 0.6f));
    // The rise takes 0.3 s, but the joined moves beside it last 0.6 s, so this last move runs from
    // 0.6 s to 0.9 s.
    s.Append(Tweens::MoveY(transform(), startPoint.y, 0.3f));
    deathSequence = s;
}

}  // namespace game
