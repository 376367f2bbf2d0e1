/*
 * Takes the lever through its states, each set off by another actor. Brant turns the handle and
 * later breaks it, then the sword, on reaching the lever, becomes the new handle. Using the lever
 * after that turns it once more and raises the cage.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_LeverActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_CageActor.h"

namespace game {

using agentbubba::SetShown;

bool QuestForZorbelDragon9_LeverActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, handle, handleRef1, normalHandle, swordHandle, swordHandleRef, swordVisual,
                              brokenHandle, cageActor, stickSwordSound);
}

void QuestForZorbelDragon9_LeverActor::HandleOpen() {
    agentbubba::RotateTo(handle.get(), handleRef1.get(), 0.3f);
}

void QuestForZorbelDragon9_LeverActor::GetBroken() {
    SetShown(handle.get(), false);
    SetShown(brokenHandle.get(), true);
}

void QuestForZorbelDragon9_LeverActor::ActivateSwordHandle() {
    LevelActor::CheckIfSoundOnAndPlay(stickSwordSound.get());
    // Called when the sword's flight ends: the flying sword is hidden as the one fixed to the
    // lever appears.
    agentbubba::TakeInput(this);
    SetShown(swordVisual.get(), false);
    SetShown(swordHandle.get(), true);
    SetShown(normalHandle.get(), false);
}

void QuestForZorbelDragon9_LeverActor::ObjectProcess(LevelTaskOfficer* officer) {
    if (leverUsed) return;
    // Set before anything else runs, so a repeated call returns at once and the cage is raised
    // only once.
    leverUsed = true;
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    SwordHandleTurnON();
}

void QuestForZorbelDragon9_LeverActor::SwordHandleTurnON() {
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.3f);
    s.Append(agentbubba::RotateTo(brokenHandle ? brokenHandle->transform() : nullptr, swordHandleRef.get(), 0.5f));
    // Runs at 0.3 + 0.5 = 0.8 s, when the turn is over.
    s.AppendCallback([this] {
        if (cageActor) cageActor->GoTop();
    });
    swordHandleSequence = s;
}

}  // namespace game
