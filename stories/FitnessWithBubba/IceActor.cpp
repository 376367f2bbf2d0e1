/*
 * Shows the ice in the pitcher with a short two-step bounce, makes the pitcher touchable, reports
 * and then switches its own object off.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/IceActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void IceActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    agentbubba::SetShown(pitchersIce.get(), true);
    acts::Play(splashAudio.get());
    SetTouchable(pitcher.get(), true);
    if (pitchersIce) {
        // The callback keeps its own Ref to the ice and nothing of this actor, which is inactive
        // by the time the second scale starts; the check inside covers ice that is gone by then.
        Ref<Transform> ice = pitchersIce->transform();
        Tweens::Scale(ice.get(), 0.85f, 0.2f).SetEase(Ease::OutCubic).OnComplete([ice] {
            if (ice) Tweens::Scale(ice.get(), 0.7f, 0.2f).SetEase(Ease::OutBack);
        });
    }
    acts::Report(this);
    gameObject()->SetActive(false);
}

}  // namespace game::fitnesswithbubba
