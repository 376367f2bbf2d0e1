/*
 * Checks the wheel and lever turns against a fixed combination and opens the console when it is
 * complete. StepCheck halts both controls and judges the step, and UpdateLights shows the result.
 * A right step resets the controls for the next one or, at the end, leads to DisplayThePaper; a
 * wrong one starts a delayed reset to the first step. currentStep ties it together, indexing both
 * correctSteps and the light pairs.
 */
#include "stories/AgentBubba/AgentBubba5_ConsoleActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubba5_LeverActor.h"
#include "stories/AgentBubba/AgentBubba5_WheelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

// Needs one light pair per step, since currentStep indexes both lists.
bool AgentBubba5_ConsoleActor::ReferencesSet() const {
    return !correctSteps.empty() && agentbubba::AllSet(levelActor, torpedo, wheel, lever, paper, paperLastRef,
                                                       lightsContainer, openSound, paperSound) &&
           lightsContainer->childCount() == static_cast<int>(correctSteps.size());
}

void AgentBubba5_ConsoleActor::Halt(GameObject* control) {
    if (auto* object = control ? control->GetComponent<InteractibleObjectActor>() : nullptr) object->interactable = false;
}

void AgentBubba5_ConsoleActor::StepCheck(const std::string& step) {
    // Both controls stop at once, whichever was turned, so no second step is begun while this one
    // is being shown.
    Halt(wheel.get());
    Halt(lever.get());
    // A step past the combination (or none set) is never right, and nothing is read past it.
    bool correct = currentStep >= 0 && currentStep < static_cast<int>(correctSteps.size()) &&
                   correctSteps[static_cast<size_t>(currentStep)] == step;
    UpdateLights(correct);
}

void AgentBubba5_ConsoleActor::UpdateLights(bool correct) {
    Transform* lights = lightsContainer.get();
    // After the last right step currentStep equals the number of pairs, so a further call changes
    // nothing here.
    if (!lights || currentStep < 0 || currentStep >= lights->childCount()) return;
    Transform* pair = lights->GetChild(currentStep);
    if (correct) {
        if (pair->childCount() > 0) SetShown(pair->GetChild(0), true);
        ++currentStep;
        // With four steps, the third right one makes currentStep 3 and resets the controls; the
        // fourth makes it 4 and opens the console with no reset.
        if (currentStep < static_cast<int>(correctSteps.size())) ResetControls();
        else DisplayThePaper();
        return;
    }
    if (pair->childCount() > 1) SetShown(pair->GetChild(1), true);
    // A reset still waiting is replaced, so the one-second delay counts from the latest wrong
    // step.
    if (resetRoutine) StopCoroutine(resetRoutine);
    resetRoutine = StartCoroutine(ResetRoutine(1.0f));
}

Routine AgentBubba5_ConsoleActor::ResetRoutine(float delay) {
    co_await WaitForSeconds{delay};
    if (Transform* lights = lightsContainer.get())
        for (Transform* pair : lights->children())
            for (Transform* light : pair->children()) SetShown(light, false);
    // Earlier right steps are lost too: after two right and one wrong, the combination starts
    // again from index 0.
    currentStep = 0;
    // Clears the handle so that a later wrong step does not try to stop this finished routine.
    resetRoutine = Coroutine{};
    ResetControls();
}

void AgentBubba5_ConsoleActor::ResetControls() {
    // Each reset coroutine is started on the control it moves, so that control owns it rather than
    // the console.
    if (auto* w = wheel ? wheel->GetComponent<AgentBubba5_WheelActor>() : nullptr) w->StartCoroutine(w->ResetTheWheel());
    if (auto* l = lever ? lever->GetComponent<AgentBubba5_LeverActor>() : nullptr) l->StartCoroutine(l->ResetTheLever());
}

void AgentBubba5_ConsoleActor::DisplayThePaper() {
    // Reached from the controls' callbacks too: the console owns the sequence, so it ends with the level.
    Sequence s = Tweens::NewSequence();
    s.SetLink(this);
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(openSound.get());
        SetShown(lightsContainer.get(), false);
        SetShown(torpedo.get(), true);
    });
    s.AppendInterval(0.3f).AppendCallback([this] {
        // Reparenting comes before the move below, so local zero means the position of
        // paperLastRef.
        if (paper) paper->SetParent(paperLastRef.get(), true);
        LevelActor::CheckIfSoundOnAndPlay(paperSound.get());
    });
    if (paper) s.Append(Tweens::LocalMove(paper.get(), Vector3::zero(), 0.6f));
    // Completion waits for the paper: 0.3 s pause, 0.6 s move and 0.3 s pause, about 1.2 s after
    // opening.
    s.AppendInterval(0.3f).AppendCallback([this] {
        agentbubba::CompleteTask(levelActor.get(), "correctCombination");
    });
}

}  // namespace game
