/*
 * Decides whether the bullet strikes the human or passes him. Update tests for a hit only while
 * neither flag is set: Bend sets focusedMoney and so ends the test, and a hit sets isTriggered and
 * starts his fall and the loss of the level.
 */
#include "stories/AlienInvasion/AlienInvasion13_InnocentHumanActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion13_MoneyActor.h"

namespace game {

void AlienInvasion13_InnocentHumanActor::Update() {
    if (focusedMoney || isTriggered || !bulletRect) return;
    if (!InteractableObjectsActorAbstract::AreRectsOverlapping(bulletRect.get(), humanRect.get())) return;
    isTriggered = true;
    HumanDeadProcess();
}

void AlienInvasion13_InnocentHumanActor::HumanDeadProcess() {
    // Without the bullet this shot can no longer reach the alien behind him.
    Destroy(bulletRect->gameObject());
    if (moneyActor && moneyActor->relatedInteractableActor) moneyActor->relatedInteractableActor->interactable = false;
    // The turn and the failure start together; the faces change when the turn ends, after 0.2 s.
    agentbubba::RotateTo(transform(), humanDeadRef.get(), 0.2f).OnComplete([this] { FaceSwitch(); });
    agentbubba::FailTask(levelActor.get(), 0.5f);
}

void AlienInvasion13_InnocentHumanActor::FaceSwitch() {
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    ExtensionMethods::ReplaceWith(smithFace1.get(), smithFace2.get());
}

void AlienInvasion13_InnocentHumanActor::Bend() {
    LevelActor::CheckIfSoundOnAndPlay(happyWooSound.get());
    focusedMoney = true;
    // In the scene his two faces are children of this picture and go with it.
    if (standHuman) Destroy(standHuman.get());
    agentbubba::SetShown(bent.get(), true);
}

}  // namespace game
