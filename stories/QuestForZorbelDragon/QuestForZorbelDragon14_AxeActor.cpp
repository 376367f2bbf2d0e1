/*
 * Plays the axe's part once it is used: the actor moves to ref1, the axe swings through ref2 and
 * ref3, then goes to endRef. The stalagmite is told to fall in mid-swing and runs its own sequence
 * from there.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_AxeActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_StalagmiteActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool QuestForZorbelDragon14_AxeActor::ReferencesSet() const {
    return agentbubba::AllSet(ref1, ref2, ref3, axe, endRef, stalagmiteActor, axeHitSound);
}

void QuestForZorbelDragon14_AxeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    MoveTo(transform(), ref1.get(), 0.2f);
    // The swing starts when this 0.15 s turn ends, so the 0.2 s move above is still in its last
    // 0.05 s.
    RotateTo(axe.get(), ref1.get(), 0.15f).OnComplete([this] { SwipeAxe(); });
}

void QuestForZorbelDragon14_AxeActor::SwipeAxe() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(axeHitSound.get()); });
    s.Append(RotateTo(axe.get(), ref2.get(), 0.15f));
    s.AppendCallback([this] {
        if (stalagmiteActor) stalagmiteActor->Fall();
    });
    s.AppendInterval(0.2f);
    s.Append(RotateTo(axe.get(), ref3.get(), 0.35f));
    s.AppendInterval(0.4f);
    s.Append(MoveTo(axe.get(), endRef.get(), 0.4f));
    // Joined to the move, so both end together, 1.5 s after the swing began.
    s.Join(RotateTo(axe.get(), endRef.get(), 0.4f));
    axeHitSequence = s;
}

}  // namespace game
