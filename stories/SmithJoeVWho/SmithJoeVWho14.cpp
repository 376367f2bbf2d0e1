/*
 * Plays the level as a chain of two touches. The mask's touch hides it, unlocks the board and
 * starts a trembling loop on each hero; the board's touch swaps the curtain and the faces, stops
 * both loops and reports the win in the same call. The loops have no end of their own, so each
 * hero keeps his in moveSequence for Shock to kill.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho14.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::AllSet;

void SmithJoeVWho14_MaskActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    smithjoevwho::SetPictureOn(gameObject(), false);
    smithjoevwho::SetInteractable(boardActor.get(), true);
    if (smithAndJoeActor1) smithAndJoeActor1->MoveAnim();
    if (smithAndJoeActor2) smithAndJoeActor2->MoveAnim();
}

bool SmithJoeVWho14_MaskActor::ReferencesSet() const {
    return AllSet(boardActor, smithAndJoeActor1, smithAndJoeActor2, relatedInteractableActor);
}

void SmithJoeVWho14_BoardActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    ExtensionMethods::ReplaceWith(curtain1.get(), curtain2.get());
    if (smithAndJoeActor1) smithAndJoeActor1->Shock();
    if (smithAndJoeActor2) smithAndJoeActor2->Shock();
    if (levelActor) levelActor->TriggerWin();
}

bool SmithJoeVWho14_BoardActor::ReferencesSet() const {
    return AllSet(curtain1, curtain2, smithAndJoeActor1, smithAndJoeActor2, levelActor, relatedInteractableActor);
}

// Both targets are worked out once from the angle at the start, so the swing cannot drift: a hero
// standing at 10 degrees turns to 8, then to 12, and rests there for the pause. Each hero draws
// his own times, which keeps the two from trembling in step.
void SmithJoeVWho14_SmithAndJoeActor::MoveAnim() {
    const float turn = Random::Range(0.06f, 0.1f);
    const float pause = Random::Range(0.3f, 0.8f);
    Transform* t = transform();
    const Vector3 e = t->eulerAngles();
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Rotate(t, {e.x, e.y, e.z - 2.0f}, turn));
    s.Append(Tweens::Rotate(t, {e.x, e.y, e.z + 2.0f}, turn));
    s.AppendInterval(pause).SetLoops(-1);
    moveSequence = s;
}

void SmithJoeVWho14_SmithAndJoeActor::Shock() {
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    // Frozen at whatever angle the trembling has reached.
    if (moveSequence) moveSequence.Kill();
}

bool SmithJoeVWho14_SmithAndJoeActor::ReferencesSet() const { return AllSet(face1, face2); }

}  // namespace game
