/*
 * Runs the agent and two villains to their cars, drives the cars off and judges the agent's car by
 * what it meets. Start launches the runs, and the end of the second villain's run calls Board,
 * which starts the cars. The nail and the gate button work independently of that sequence. Their
 * results are kept in the scene itself, as the white car's sprite and the closed gate's
 * visibility, and OnCar settles the outcome.
 */
#include "stories/Agent/Agent16.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Agent16::Start() {
    if (agent && agentTarget)
        Tweens::Move(agent.get(), agentTarget->position(), runDur).SetEase(Ease::Linear);
    if (badguy1 && badguytarget)
        Tweens::Move(badguy1.get(), badguytarget->position(), runDur).SetEase(Ease::Linear);
    // This run alone triggers Board, so without badguy2 or its target the cars never start.
    if (badguy2 && badguytarget)
        Tweens::Move(badguy2.get(), badguytarget->position(), runDur).SetEase(Ease::Linear).OnComplete([this] {
            Board();
        });
    if (carAgent) carAgent->OnTriggerEnter2d.AddListener(this, &Agent16::OnCar);
    if (nail) nail->OnTriggerEnter2d.AddListener(this, &Agent16::OnNail);
    if (button) button->onPress.AddListener(this, &Agent16::OnGate);
}

// The sprite doubles as the flag: OnNail swaps it, and Board and OnCar read it back.
bool Agent16::TyreFlat() const { return carWhite && carWhite->sprite() == carWhite2; }

void Agent16::Board() {
    if (runAudio) runAudio->Stop();
    level::Show(badguy1, false);
    level::Show(badguy2, false);
    level::Show(agent, false);
    // A car with a flat tyre never leaves.
    if (!TyreFlat() && carBad)
        Tweens::AnchorPosX(carBad.get(), 5000.0f, carSpeed).SetSpeedBased().SetEase(Ease::Linear).SetId(carBad.get());
    if (carAgent) {
        RectTransform* car = carAgent->gameObject()->rectTransform();
        // The speed is in units a second: from x = -380 to 5000 at 200 takes 26.9 s, so the car is
        // still moving when it meets the gate or the finish. The car's own transform is the id,
        // which lets one car be stopped without the other.
        Tweens::AnchorPosX(car, 5000.0f, carSpeed).SetSpeedBased().SetEase(Ease::Linear).SetId(car);
    }
    if (carAudio) carAudio->Play();
}

void Agent16::OnNail(Collider2D& other) {
    if (other.name().find("nailTrig") == std::string::npos) return;
    nail->SetEnabled(false);
    ExtensionMethods::Play(tekerAudio, false);
    if (carWhite) carWhite->SetSprite(carWhite2);
    // Stops a car already under way; before Board there is no drive to kill, and the flat tyre
    // keeps it from starting.
    if (carBad) Tweens::Kill(carBad.get());
}

void Agent16::OnGate() {
    ExtensionMethods::Play(doorOpenAudio, false);
    level::Show(doorClosed, false);
    level::Show(doorOpen1, true);
    level::Show(doorOpen2, true);
}

void Agent16::StopCars() {
    if (carAgent) Tweens::Kill(carAgent->gameObject()->rectTransform());
    if (carBad) Tweens::Kill(carBad.get());
}

void Agent16::OnCar(Collider2D& other) {
    if (other.name() == "gateClosed") {
        StopCars();
        level::Show(exp, true);
        if (carAudio) carAudio->Stop();
        ExtensionMethods::Play(crashAudio, false);
        Res(1.0f);
    } else if (other.name() == "finish") {
        if (TyreFlat()) {
            Win(nullptr, 1.5f);
        } else {
            StopCars();
            Res(0.0f);
        }
    }
}

}  // namespace game
