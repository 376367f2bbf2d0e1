/*
 * Runs the cycle of shutdown and restart. The panel calls GeneratorShutDown when its last handle
 * goes down; a coroutine waits a second, then the restart raises the handles again, which refills
 * the panel's count for another try. The battery count is checked only at that restart, and three
 * batteries lead to the blast, which ends with Smith running off.
 */
#include "stories/AlienInvasion/AlienInvasion19_GeneratorActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion19_PanelActor.h"
#include "stories/AlienInvasion/AlienInvasion19_SmithActor.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion19_GeneratorActor::Start() {
    startPos = transform()->position();
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), generatorRef.get(), 0.15f));
    s.Append(Tweens::Move(transform(), startPos, 0.15f));
    // One swing takes 0.3 s, out and back, and repeats without end; GeneratorShutDown and
    // ActivateTheGenerator only pause and resume it.
    s.SetLoops(-1);
    s.Pause();
    workingSequence = s;
}

void AlienInvasion19_GeneratorActor::GeneratorShutDown() {
    workingSequence.Pause();
    OpenORCloseTheLamps(false);
    StartCoroutine(CheckReActivisionOfTheGenerator());
}

Routine AlienInvasion19_GeneratorActor::CheckReActivisionOfTheGenerator() {
    co_await WaitForSeconds{1.0f};
    ActivateTheGenerator();
}

void AlienInvasion19_GeneratorActor::ActivateTheGenerator() {
    if (generatorLoopSound && !generatorLoopSound->isPlaying()) LevelActor::CheckIfSoundOnAndPlay(generatorLoopSound.get());
    workingSequence.Play();
    // Three means the first battery and both spares. The call only silences the loop and queues
    // the blast, so the handles still go up and the lamps come on during the second before the
    // first frame.
    if (batteryAmount == 3) GeneratorExplosion();
    if (panelActor) panelActor->ReactivateTheHandles();
    OpenORCloseTheLamps(true);
}

void AlienInvasion19_GeneratorActor::OpenORCloseTheLamps(bool on) {
    for (size_t i = 0; i < lightOn.size(); ++i) {
        SetShown(lightOn[i].get(), on);
        // lightOff may be the shorter list; a lamp without an unlit picture is just hidden.
        if (i < lightOff.size()) SetShown(lightOff[i].get(), !on);
    }
    SetShown(darkness.get(), !on);
}

void AlienInvasion19_GeneratorActor::GeneratorExplosion() {
    if (generatorLoopSound && generatorLoopSound->isPlaying()) generatorLoopSound->Stop();
    // An index past the end of the list gives null instead of reading outside it.
    auto frame = [this](size_t k) { return k < explosionImages.size() ? explosionImages[k].get() : nullptr; };
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(1.0f);
    s.AppendCallback([this, frame] {
        SetShown(frame(0), true);
        LevelActor::CheckIfSoundOnAndPlay(explosionSound.get());
    });
    // Frame k replaces frame k - 1 at 1.0 + 0.3 * k seconds: frame 1 at 1.3 s and frame 4 at 2.2
    // s, with the smoke following at 2.5 s.
    for (size_t k = 1; k <= 4; ++k) {
        s.AppendInterval(0.3f);
        s.AppendCallback([frame, k] {
            SetShown(frame(k - 1), false);
            SetShown(frame(k), true);
        });
    }
    s.AppendInterval(0.3f);
    s.AppendCallback([this, frame] {
        SetShown(frame(4), false);
        SetShown(smokes.get(), true);
        // Killed here, not paused as in a shutdown: the generator shakes through the blast and
        // then stops for good.
        workingSequence.Kill();
        SetShown(darkness.get(), true);
        if (smithActor) smithActor->Run();
    });
    explosionSequence = s;
}

}  // namespace game
