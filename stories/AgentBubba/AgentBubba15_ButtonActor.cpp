/*
 * Runs a press as one sequence: the top goes down while its colour changes, waits, and comes up
 * again, and only then can the button be pressed once more. The colour comes from colorCounter,
 * which starts at a random value and goes up by one a press.
 */
#include "stories/AgentBubba/AgentBubba15_ButtonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba15_ButtonActor::ReferencesSet() const {
    return agentbubba::AllSet(relatedLvlActor, buttonTop, pushedRef, releasedRef, buttonImage, buttonSound) &&
           colors.size() == 2;
}

Color AgentBubba15_ButtonActor::CurrentColor() const {
    // The counter is never wrapped, only its remainder is used: with two colours 7 gives colour 1
    // and the next press, 8, gives colour 0. An empty list gives white instead of a division by
    // zero.
    return colors.empty() ? Color::white() : colors[static_cast<size_t>(colorCounter) % colors.size()];
}

void AgentBubba15_ButtonActor::Start() {
    InteractableObjectsActorAbstract::Start();
    colorCounter = Random::Range(0, 20);
    if (buttonImage) Tweens::ColorTo(buttonImage.get(), CurrentColor(), 0.001f);
}

void AgentBubba15_ButtonActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    PushButton();
}

void AgentBubba15_ButtonActor::PushButton() {
    // Raised before the sequence is built, so that CurrentColor already returns the new colour.
    ++colorCounter;
    LevelActor::CheckIfSoundOnAndPlay(buttonSound.get());
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(buttonTop.get(), pushedRef.get(), 0.1f));
    if (buttonImage) s.Join(Tweens::ColorTo(buttonImage.get(), CurrentColor(), 0.1f));
    s.AppendInterval(0.2f);
    s.Append(agentbubba::MoveTo(buttonTop.get(), releasedRef.get(), 0.1f));
    s.AppendCallback([this] {
        if (relatedInteractableActor) relatedInteractableActor->interactable = true;
    });
}

}  // namespace game
