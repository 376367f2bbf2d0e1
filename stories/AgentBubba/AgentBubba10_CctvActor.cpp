/*
 * Switches the camera between its alarm, calm and broken states by showing and hiding pictures.
 * Breaking it also starts Bubba's run, so the smashed camera leads straight to the level's end.
 */
#include "stories/AgentBubba/AgentBubba10_CctvActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba10_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

bool AgentBubba10_CctvActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, redLight, greenLight, fineCCTV, brokenCCTV, bubbActor, cameraAlarm);
}

void AgentBubba10_CctvActor::Detect() {
    LevelActor::CheckIfSoundOnAndPlay(cameraAlarm.get());
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(greenLight.get(), redLight.get()); });
    // Four swaps: it ends red.
    for (int i = 0; i < 4; ++i) {
        // The callback runs later, so i is captured by value. Red shows at 0 s, green at 0.15, red
        // at 0.3, green at 0.45 and red at 0.6.
        s.AppendInterval(0.15f).AppendCallback([this, i] {
            if (i % 2 == 0) ExtensionMethods::ReplaceWith(redLight.get(), greenLight.get());
            else ExtensionMethods::ReplaceWith(greenLight.get(), redLight.get());
        });
    }
}

void AgentBubba10_CctvActor::Green() {
    SetShown(redLight.get(), false);
    SetShown(greenLight.get(), true);
}

void AgentBubba10_CctvActor::GetBroken() {
    ExtensionMethods::ReplaceWith(fineCCTV.get(), brokenCCTV.get());
    // Either light may be lit at this point, so both are put out.
    SetShown(redLight.get(), false);
    SetShown(greenLight.get(), false);
    if (bubbActor) bubbActor->Run();
}

}  // namespace game
