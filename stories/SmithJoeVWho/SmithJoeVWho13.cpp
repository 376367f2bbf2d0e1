/*
 * Counts presses on three buttons, shows each count as a water height, and opens the door when the
 * heights match the wanted ones. A press lowers the cap, and only when that move ends does the
 * button report its count to the door, which compares its stored counts with the target. Opening
 * turns the buttons off and calls Eddie Baddie in; his shots fell the two heroes and then the
 * brute, and the level is won after them.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho13.h"

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::AllSet;
using agentbubba::MoveTo;
using agentbubba::RotateTo;

void SmithJoeVWho13_ButtonActor::Start() {
    InteractableObjectsActorAbstract::Start();
    if (water && !waterLevels.empty() && waterLevels[0]) water->SetPosition(waterLevels[0]->position());
}

bool SmithJoeVWho13_ButtonActor::ReferencesSet() const {
    return AllSet(buttonUp, buttonDown, button, water, doorActor, relatedInteractableActor) && waterLevels.size() == 5 &&
           vwho::AllThere(waterLevels);
}

void SmithJoeVWho13_ButtonActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // The count runs on and is not wrapped; both gauge and door take it modulo 5. Five presses
    // show height 0 again, and seven show 2.
    ++level;
    MoveTo(button.get(), buttonDown.get(), 0.15f).OnComplete([this] {
        MoveTo(button.get(), buttonUp.get(), 0.15f);
        const std::size_t height = static_cast<std::size_t>(level % 5);
        if (height < waterLevels.size()) MoveTo(water.get(), waterLevels[height].get(), 0.2f);
        // This must come before the report: a matching report makes the door turn the buttons off,
        // and in the other order the last one pressed would come back on.
        smithjoevwho::SetInteractable(this, true);
        if (doorActor) doorActor->GetInformedButtonStates(buttonIndex, level);
    });
}

bool SmithJoeVWho13_DoorActor::ReferencesSet() const {
    return AllSet(doorOpen, doorClosed, eddieBaddieActor, levelActor, openSound) &&
           buttonStatesTarget.size() >= buttonStatesCurrent.size() && buttonActors.size() == 3;
}

void SmithJoeVWho13_DoorActor::GetInformedButtonStates(int buttonIndex, int value) {
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(buttonStatesCurrent.size())) return;
    buttonStatesCurrent[static_cast<std::size_t>(buttonIndex)] = value;
    // Leaves at the first height that differs. For a target of 2, 4, 1 the counts 2, 4, 1 open the
    // door, and so do 7, 4, 1, since 7 % 5 is 2.
    for (std::size_t i = 0; i < buttonStatesCurrent.size(); ++i)
        if (i >= buttonStatesTarget.size() || buttonStatesCurrent[i] % 5 != buttonStatesTarget[i]) return;
    OpenTheDoor();
}

void SmithJoeVWho13_DoorActor::OpenTheDoor() {
    LevelActor::CheckIfSoundOnAndPlay(openSound.get());
    for (const Ref<SmithJoeVWho13_ButtonActor>& b : buttonActors) smithjoevwho::SetInteractable(b.get(), false);
    ExtensionMethods::ReplaceWith(doorClosed.get(), doorOpen.get());
    if (eddieBaddieActor) eddieBaddieActor->Appear();
}

bool SmithJoeVWho13_EddieBaddieActor::ReferencesSet() const {
    return ShooterSet(3) && AllSet(smithAndJoeActor1, smithAndJoeActor2, bruteActor, fallSound);
}

void SmithJoeVWho13_EddieBaddieActor::ShootThem() {
    Ref<SmithJoeVWho13_JoeAndSmithActor> hero1 = smithAndJoeActor1, hero2 = smithAndJoeActor2;
    Ref<SmithJoeVWho13_BruteActor> brute = bruteActor;
    // Adds the fall sound to each fall. The inner lambda copies the function it gets, because the
    // parameter is gone once the wrapper has returned.
    auto falls = [this](std::function<void()> fall) {
        return [this, fall] {
            fall();
            LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
        };
    };
    ShootInTurn({falls([hero1] { if (hero1) hero1->Die(); }), falls([hero2] { if (hero2) hero2->Die(); }),
                 falls([brute] { if (brute) brute->Die(); })},
                [this] {
                    if (levelActor) levelActor->TriggerWin();
                });
}

void SmithJoeVWho13_BruteActor::Start() {
    // Two loops of unequal length: 0.15 + 0.15 + 0.3 gives 0.6 seconds for the first pair, 0.2 +
    // 0.2 + 0.4 gives 0.8 for the second, so they fall into step only every 2.4 seconds.
    Sequence a = Tweens::NewSequence();
    a.Append(RotateTo(arm1.get(), armRef1.get(), 0.15f)).Join(RotateTo(arm2.get(), armRef1.get(), 0.15f));
    a.Append(RotateTo(arm1.get(), armRef2.get(), 0.15f)).Join(RotateTo(arm2.get(), armRef2.get(), 0.15f));
    a.AppendInterval(0.3f).SetLoops(-1);
    cleanAnim = a;
    Sequence b = Tweens::NewSequence();
    b.Append(RotateTo(arm3.get(), armRef3.get(), 0.2f)).Join(RotateTo(arm4.get(), armRef3.get(), 0.2f));
    b.Append(RotateTo(arm3.get(), armRef4.get(), 0.2f)).Join(RotateTo(arm4.get(), armRef4.get(), 0.2f));
    b.AppendInterval(0.4f).SetLoops(-1);
    cleanAnim2 = b;
}

bool SmithJoeVWho13_BruteActor::ReferencesSet() const {
    return AllSet(arm1, arm2, arm3, arm4, armRef1, armRef2, armRef3, armRef4, brute1, brute2);
}

void SmithJoeVWho13_BruteActor::Die() { ExtensionMethods::ReplaceWith(brute1.get(), brute2.get()); }

bool SmithJoeVWho13_JoeAndSmithActor::ReferencesSet() const { return AllSet(body1, body2); }

void SmithJoeVWho13_JoeAndSmithActor::Die() { ExtensionMethods::ReplaceWith(body1.get(), body2.get()); }

}  // namespace game
