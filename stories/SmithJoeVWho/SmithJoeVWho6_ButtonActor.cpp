/*
 * Counts the presses on one door button and settles each at once: green, no result yet, or broken.
 * ObjectProcess starts the press animation and then calls CountThePress, so the outcome is known
 * before the animation ends and decides whether touch comes back. GetFixed resets the count and
 * clears the fault.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho6_ButtonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_DoorActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho6_ButtonActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Sequence press = Tweens::NewSequence();
    press.Append(Tweens::Scale(transform(), 1.1f, 0.1f));
    press.Append(Tweens::Scale(transform(), 1.0f, 0.1f));
    press.OnComplete([this] {
        // Touch returns after 0.2 s, but not to a broken button nor once the door is open;
        // otherwise the last button pressed would undo the door's lock.
        if (!broken && !(doorActor && doorActor->IsOpen())) smithjoevwho::SetInteractable(this, true);
    });
    CountThePress();
}

void SmithJoeVWho6_ButtonActor::CountThePress() {
    ++currentNumber;
    // With target 1, press 1 turns the button green and press 2 breaks it. The faulty one with
    // target 3 breaks at press 3, because buttonReady is false.
    if (currentNumber == targetNumber && buttonReady) {
        LevelActor::CheckIfSoundOnAndPlay(buttonGreenSound.get());
        if (button) Tweens::ColorTo(button.get(), green, 0.3f);
        if (doorActor) doorActor->GetInformedAboutButtonSuccess();
    } else if (currentNumber < targetNumber) {
        return;
    } else {
        smithjoevwho::SetInteractable(this, false);
        Break();
    }
}

void SmithJoeVWho6_ButtonActor::Break() {
    broken = true;
    LevelActor::CheckIfSoundOnAndPlay(breakSound.get());
    agentbubba::SetShown(buttonComplete.get(), false);
    agentbubba::SetShown(brokenButton.get(), true);
    if (brokenButton) {
        Transform* pieces = brokenButton->transform();
        const int count = std::min(pieces->childCount(), buttonReady ? 2 : 4);
        for (int i = 0; i < count; ++i) {
            Transform* piece = pieces->GetChild(i);
            if (fallTarget) Tweens::MoveY(piece, fallTarget->position().y, 0.6f);
            Tweens::Rotate(piece, {0, 0, static_cast<float>(Random::Range(0, 360))}, 0.6f);
        }
    }
    if (levelActor) levelActor->TriggerLose(0.5f);
}

void SmithJoeVWho6_ButtonActor::GetFixed() {
    targetNumber = 2;
    currentNumber = 0;
    if (text) text->SetText("2");
    buttonReady = true;
    if (!brokenButton) return;
    Transform* pieces = brokenButton->transform();
    // Runs from the end so the remaining indices hold: of four pieces, 3 and 2 go, and Break then
    // drops the two left.
    for (int i = std::min(pieces->childCount(), 4) - 1; i >= 2; --i) Object::Destroy(pieces->GetChild(i)->gameObject());
}

}  // namespace game
