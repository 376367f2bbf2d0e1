/*
 * Plays the two parts Smith's car has in the level. ObjectProcess swings the trunk lid open, then
 * shows the drum and has it move out. Later the drum calls OpenTheFuelLid and, after pouring,
 * CarIsWorking, which starts two endless loops: a shake around the position saved in Start, and
 * smoke.
 */
#include "stories/AlienInvasion/AlienInvasion11_SmithsCarActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion11_OilDrumActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion11_SmithsCarActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPos = transform()->position();
}

void AlienInvasion11_SmithsCarActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(trunkOpenSound.get());
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::RotateTo(trunkLid.get(), trunkLidOpenRef.get(), 0.2f));
    // Shown before Appear is called, so the drum's way out of the trunk can be seen.
    s.AppendCallback([this] { SetShown(oilDrum ? oilDrum->gameObject() : nullptr, true); });
    s.AppendCallback([this] {
        if (oilDrum) oilDrum->Appear();
    });
    s.AppendCallback([this] {
        alien::SetInteractable(this, false);
    });
    lidOpenSequence = s;
}

void AlienInvasion11_SmithsCarActor::OpenTheFuelLid() { agentbubba::ReplaceWith(fuelLid.get(), fuelLidOpen.get()); }

void AlienInvasion11_SmithsCarActor::CarIsWorking() {
    LevelActor::CheckIfSoundOnAndPlay(carStartSound.get());
    Sequence shake = Tweens::NewSequence();
    shake.Append(agentbubba::MoveTo(transform(), vibrateRef.get(), 0.1f));
    // Returning to startPos rather than by an offset keeps the car from drifting however many 0.2
    // second rounds run.
    shake.Append(Tweens::Move(transform(), startPos, 0.1f));
    shake.SetLoops(-1);
    carWokingSequence = shake;
    auto* image = smoke ? smoke->gameObject()->GetComponent<Image>() : nullptr;
    // Without a smoke image the car still shakes, as that loop has already been set up.
    if (!image) return;
    Sequence puff = Tweens::NewSequence();
    // The zero-length fade makes the smoke opaque at once; with 0.4 seconds of fading and 0.4 of
    // waiting, a puff comes every 0.8 seconds.
    puff.Append(Tweens::Fade(image, 1.0f, 0.0f));
    puff.Append(Tweens::Fade(image, 0.0f, 0.4f));
    puff.AppendInterval(0.4f);
    puff.SetLoops(-1);
    smokeSequence = puff;
}

}  // namespace game
