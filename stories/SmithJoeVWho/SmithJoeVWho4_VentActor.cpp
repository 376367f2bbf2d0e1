/*
 * Takes a vent from unscrewed to closed over a man. VentOpen slides the cover aside and offers the
 * opening to both men; a man's drop then comes through TakeIn, which calls Filled to free the
 * cover for dragging and moves him inside. Dropping the cover ends in ObjectProcess, which reports
 * the man to the bad guy as hidden.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho4_VentActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/officers/RootOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho4_VentActor::VentOpen() {
    smithjoevwho::MoveUnder(transform(), openRef.get());
    agentbubba::MoveTo(transform(), openRef.get(), 0.2f);
    if (smithActor) smithActor->AddNewTarget(ventMain.get());
    if (joeActor) joeActor->AddNewTarget(ventMain.get());
}

void SmithJoeVWho4_VentActor::Filled(GameObject* guy) {
    LevelActor::CheckIfSoundOnAndPlay(fillSound.get());
    hiddenGuy = guy;
    if (!relatedInteractableActor) return;
    relatedInteractableActor->interactable = true;
    relatedInteractableActor->dragAwayMode = false;
}

void SmithJoeVWho4_VentActor::TakeIn(InteractableObjectsActorAbstract& guy, InteractibleObjectActor* other) {
    if (!guy.relatedInteractableActor) return;
    GameObject* opening = smithjoevwho::Nearest(guy.transform(), guy.relatedInteractableActor->multipleTargetObjects);
    auto* rootOfficer = opening ? opening->GetComponent<RootOfficer>() : nullptr;
    // The drop target is the opening, not the cover; its RootOfficer's root leads to the object
    // that carries the vent actor.
    auto* vent = rootOfficer && rootOfficer->root ? rootOfficer->root->gameObject()->GetComponent<SmithJoeVWho4_VentActor>()
                                                  : nullptr;
    if (!vent) return;
    vent->Filled(guy.gameObject());
    if (vent->hideRef) {
        guy.transform()->SetPosition(vent->hideRef->position());
        smithjoevwho::MoveUnder(guy.transform(), vent->hideRef.get());
    }
    // One man a vent: the opening leaves the other man's targets.
    agentbubba::RemoveTarget(other, vent->ventMain.get());
}

void SmithJoeVWho4_VentActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // The flag is set only when the 0.2 s slide ends; a look during the slide still finds the man
    // unhidden.
    agentbubba::MoveTo(transform(), startPos.get(), 0.2f).OnComplete([this] {
        if (!badGuyActor || !hiddenGuy) return;
        // The man is told by his object's name, which must contain Smith or Joe; with neither, no
        // flag is set.
        const std::string& name = hiddenGuy->name();
        if (name.find("Smith") != std::string::npos)
            badGuyActor->smithHidden = true;
        else if (name.find("Joe") != std::string::npos)
            badGuyActor->joeHidden = true;
    });
}

}  // namespace game
