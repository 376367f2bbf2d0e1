/*
 * Turns each press into one more speed step. ObjectProcess hands over to SpeedUpTheTreadMill,
 * which raises speedLevelCounter, colours the matching bar segment, drives the roller and makes
 * the button touchable again. The press that reaches kTopSpeed goes to EndScene instead, which
 * blinks the light, swaps the heads and reports relatedInteractableActor.
 */
#include "stories/FitnessWithBubba/TreadMillerSpeedButtonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"
#include "stories/FitnessWithBubba/RollerActor.h"

namespace game::fitnesswithbubba {

Color TreadMillerSpeedButtonActor::Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

void TreadMillerSpeedButtonActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    SpeedUpTheTreadMill();
}

void TreadMillerSpeedButtonActor::SpeedUpTheTreadMill() {
    // Presses at the top speed do nothing, so the counter stops at 3 and the ending is not started
    // a second time.
    if (speedLevelCounter >= kTopSpeed) return;
    ++speedLevelCounter;
    LevelActor::CheckIfSoundOnAndPlay(speedUpAudio.get());
    SpeedBarManage(speedLevelCounter);
    if (relatedRollerActor) relatedRollerActor->SpeedUp();
    // The third press takes the counter from 2 to 3 and returns before SetTouchable, so the button
    // is not offered again.
    if (speedLevelCounter == kTopSpeed) {
        EndScene();
        return;
    }
    SetTouchable(relatedInteractableActor.get(), true);
}

void TreadMillerSpeedButtonActor::SpeedBarManage(int step) {
    switch (step) {
        case 1: ColorUP(yellowContainer.get(), Rgb(214, 184, 62)); break;
        case 2: ColorUP(orangeContainer.get(), Rgb(235, 112, 46)); break;
        case 3: ColorUP(redContainer.get(), Rgb(229, 54, 49)); break;
        default: break;
    }
}

Routine TreadMillerSpeedButtonActor::ReActivateTreadMillSpeedButton() {
    co_await WaitForSeconds{0.3f};
    SetTouchable(relatedInteractableActor.get(), true);
}

void TreadMillerSpeedButtonActor::ColorUP(Transform* container, Color color) {
    if (!container) return;
    for (Transform* child : container->children())
        if (auto* image = child->gameObject()->GetComponent<Image>()) image->SetColor(color);
}

void TreadMillerSpeedButtonActor::EndScene() {
    // The blinking needs its own sequence because it loops without end; in a shared one the head
    // swaps and the report would repeat with it.
    LightLoop();
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        SwitchStates(bubbaHead2.get(), bubbaHead3.get());
        Sweating();
    });
    s.AppendInterval(0.4f);
    s.AppendCallback([this] {
        SwitchStates(cindyHead2.get(), cindyHead3.get());
        Report(relatedInteractableActor.get());
    });
}

void TreadMillerSpeedButtonActor::LightLoop() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { SwitchStates(lightOff.get(), lightON.get()); });
    s.AppendInterval(0.5f);
    s.AppendCallback([this] { SwitchStates(lightON.get(), lightOff.get()); });
    // Holds the light off for 0.5 s before the next round turns it on; one full blink takes 1 s.
    s.AppendInterval(0.5f);
    s.SetLoops(-1);
}

void TreadMillerSpeedButtonActor::Sweating() { agentbubba::SweatLoop(Of(sweatingContainer), 0.05f); }

}  // namespace game::fitnesswithbubba
