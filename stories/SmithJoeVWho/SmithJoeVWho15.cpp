/*
 * Counts the thrown switches on the panel and sets off the blast that ends the level at the sixth.
 * Each switch swaps its own picture and calls IncreaseLevel, which works from the shared count and
 * not from which switch called. The chest and the drain cover take no part in the count; they just
 * unlock the switch they hide. The blast is a single sequence that hits the caps and figures,
 * swells and shrinks the explosion, and then reports the win.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho15.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::AllSet;

void SmithJoeVWho15_SwitchActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    ExtensionMethods::ReplaceWith(off.get(), on.get());
    if (panelActor) panelActor->IncreaseLevel();
}

bool SmithJoeVWho15_SwitchActor::ReferencesSet() const { return AllSet(on, off, panelActor, relatedInteractableActor); }

// The count before the increase is the index of the light to turn on. The third switch arrives
// with level at 2, lights levelImages[2] and raises level to 3, which cracks capActor1.
void SmithJoeVWho15_PanelActor::IncreaseLevel() {
    // The lights come on in the order the switches are thrown, whichever switch it is.
    if (level >= 0 && level < static_cast<int>(levelImages.size()) && levelImages[static_cast<std::size_t>(level)])
        if (auto* light = levelImages[static_cast<std::size_t>(level)]->GetComponent<Image>()) Tweens::ColorTo(light, yellow, 0.3f);
    // This runs even if the light is missing, so the crack and the blast depend on switches
    // thrown, not on lights lit.
    ++level;
    if (level > 5)
        Explode();
    else if (level == 3 && capActor1)
        capActor1->Crack();
}

// The win comes 0.9 s after the last switch: 0.2 s of growing, 0.2 s of shrinking and a rest of
// 0.5 s.
void SmithJoeVWho15_PanelActor::Explode() {
    LevelActor::CheckIfSoundOnAndPlay(bombSound.get());
    LevelActor::CheckIfSoundOnAndPlay(slideSound.get());
    Sequence s = Tweens::NewSequence();
    // As the first step of the sequence, this hits everyone together, before the explosion starts
    // to grow.
    s.AppendCallback([this] {
        for (SmithJoeVWho15_CapActor* cap : {capActor1.get(), capActor2.get()})
            if (cap) cap->Explode();
        for (const Ref<SmithJoeVWho15_ScientistActor>& scientist : scientists)
            if (scientist) scientist->Die();
        for (const Ref<SmithJoeVWho15_SmithAndJoeActor>& hero : smithAndJoeActors)
            if (hero) hero->Fly();
        if (eddieBaddieActor) eddieBaddieActor->Die();
    });
    if (explosion) {
        s.Append(Tweens::Scale(explosion.get(), explosionScale, 0.2f));
        s.Append(Tweens::Scale(explosion.get(), 0.0f, 0.2f));
    } else {
        // As long as the two scalings together, so the win keeps its time when there is no
        // explosion to show.
        s.AppendInterval(0.4f);
    }
    // Leaves the heroes time to land: a flight of 0.6 s begun with the blast is over before the
    // win at 0.9 s.
    s.AppendInterval(0.5f);
    s.AppendCallback([this] {
        if (levelActor) levelActor->TriggerWin();
    });
    explosionSequence = s;
}

// Six lights match the six switches that IncreaseLevel counts up to. The number of scientists is
// not compared with a fixed value here.
bool SmithJoeVWho15_PanelActor::ReferencesSet() const {
    return AllSet(capActor1, capActor2, eddieBaddieActor, explosion, levelActor, bombSound, slideSound) &&
           levelImages.size() == 6 && vwho::AllThere(levelImages) && vwho::AllThere(scientists) &&
           smithAndJoeActors.size() == 2 && vwho::AllThere(smithAndJoeActors);
}

void SmithJoeVWho15_ChestActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    ExtensionMethods::ReplaceWith(closed.get(), open.get());
    // The wait runs as a coroutine, so the switch is still locked when this method returns.
    StartCoroutine(FreeTheSwitch());
}

Routine SmithJoeVWho15_ChestActor::FreeTheSwitch() {
    co_await WaitForSeconds{0.3f};
    if (triggerObject) triggerObject->interactable = true;
}

bool SmithJoeVWho15_ChestActor::ReferencesSet() const { return AllSet(closed, open, triggerObject, relatedInteractableActor); }

void SmithJoeVWho15_WaterDrainCoverActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (triggerObject) triggerObject->interactable = true;
    smithjoevwho::MoveUnder(transform(), parent.get());
}

bool SmithJoeVWho15_WaterDrainCoverActor::ReferencesSet() const {
    return AllSet(triggerObject, parent, relatedInteractableActor);
}

void SmithJoeVWho15_CapActor::Crack() { agentbubba::SetShown(crack.get(), true); }

void SmithJoeVWho15_CapActor::Explode() {
    LevelActor::CheckIfSoundOnAndPlay(breakSound.get());
    agentbubba::SetShown(cap.get(), false);
}

bool SmithJoeVWho15_CapActor::ReferencesSet() const { return AllSet(crack, cap, levelActor, breakSound); }

void SmithJoeVWho15_EddieBaddieActor::Die() { ExtensionMethods::ReplaceWith(body1.get(), body2.get()); }

bool SmithJoeVWho15_EddieBaddieActor::ReferencesSet() const { return AllSet(body1, body2); }

void SmithJoeVWho15_ScientistActor::Die() { ExtensionMethods::ReplaceWith(body1.get(), body2.get()); }

bool SmithJoeVWho15_ScientistActor::ReferencesSet() const { return AllSet(body1, body2); }

// The move acts on the actor's own transform, which carries both bodies, so the flying body shown
// by the swap travels with it.
void SmithJoeVWho15_SmithAndJoeActor::Fly() {
    ExtensionMethods::ReplaceWith(body1.get(), body2.get());
    agentbubba::MoveTo(transform(), flyRef.get(), flyDuration);
}

bool SmithJoeVWho15_SmithAndJoeActor::ReferencesSet() const { return AllSet(body1, body2, flyRef); }

}  // namespace game
