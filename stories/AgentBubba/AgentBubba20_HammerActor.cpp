/*
 * Plays out the two uses of the hammer, chosen by the name of the object it was dropped on. On the
 * wall it strikes, opens the hole and enables Smith's input, which carries the level on. On the
 * Zorbel it only swings up; the Zorbel then fires its laser and calls back GetDestroyed, which
 * fails the level.
 */
#include "stories/AgentBubba/AgentBubba20_HammerActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba20_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubba20_SmithActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;
using agentbubba::SetShown;

bool AgentBubba20_HammerActor::ReferencesSet() const {
    if (!agentbubba::AllSet(zorbelHitRef, wallHitref1, wallHitRef2, hammerLastRef, destroyRef, destroyedHammer,
                            hitEffect, hole, levelActor, bigZorbelActor, smithActor, breakWallSound,
                            relatedInteractableActor))
        return false;
    // One target is the Zorbel (its name says so), the other the wall.
    int zorbels = 0, walls = 0;
    // The targets BigZorbel and Wall count as one each and pass. Two walls give 0 and 2 and fail,
    // as does an empty list; a null entry is rejected before its name is read.
    for (const Ref<GameObject>& target : relatedInteractableActor->multipleTargetObjects) {
        if (!target) return false;
        ++(target->name().find("Zorbel") != std::string::npos ? zorbels : walls);
    }
    return zorbels == 1 && walls == 1;
}

void AgentBubba20_HammerActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    // A missing target also ends up in the wall branch.
    if (target && target->name().find("Zorbel") != std::string::npos) HitZorbel();
    else HitWall();
}

void AgentBubba20_HammerActor::HitZorbel() {
    MoveTo(transform(), zorbelHitRef.get(), 0.2f);
    RotateTo(transform(), zorbelHitRef.get(), 0.2f).OnComplete([this] {
        if (bigZorbelActor) bigZorbelActor->DestroyTheHammer();
    });
}

void AgentBubba20_HammerActor::GetDestroyed() {
    MoveTo(transform(), destroyRef.get(), 0.1f).OnComplete([this] {
        // The level is fetched before the hammer switches itself off, so the last call no longer
        // reads a member of this object.
        Ref<LevelActor> level = levelActor;
        SetShown(destroyedHammer.get(), true);
        gameObject()->SetActive(false);
        agentbubba::FailTask(level.get(), 0.1f);
    });
}

void AgentBubba20_HammerActor::HitWall() {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), wallHitref1.get(), 0.2f)).Join(RotateTo(transform(), wallHitref1.get(), 0.2f));
    s.AppendInterval(0.2f);
    // Only the angle changes here, as both wall poses share one position. The strike lands at 0.2
    // + 0.2 + 0.1 = 0.5 s.
    s.Append(RotateTo(transform(), wallHitRef2.get(), 0.1f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(breakWallSound.get());
        SetShown(hitEffect.get(), true);
    });
    s.AppendInterval(0.1f);
    s.AppendCallback([this] {
        SetShown(hitEffect.get(), false);
        SetShown(hole.get(), true);
        // Smith can be tapped from 0.6 s on, together with the hole appearing, while the hammer
        // still takes 0.2 s to settle on the floor.
        agentbubba::TakeInput(smithActor.get());
    });
    s.Append(MoveTo(transform(), hammerLastRef.get(), 0.2f)).Join(RotateTo(transform(), hammerLastRef.get(), 0.2f));
}

}  // namespace game
