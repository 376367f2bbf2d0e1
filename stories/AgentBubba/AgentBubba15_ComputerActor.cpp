/*
 * Flickers the hidden map onto the screen and sets off Bubba's fright. The cloth calls
 * RevealTheSecret after the last spot is wiped.
 */
#include "stories/AgentBubba/AgentBubba15_ComputerActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubba15_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba15_ComputerActor::ReferencesSet() const { return agentbubba::AllSet(map, bubbaActor); }

void AgentBubba15_ComputerActor::RevealTheSecret() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { agentbubba::SetShown(map.get(), true); });
    // Off and on three times, 0.1 s a step; Bubba jumps at the last showing.
    for (int step = 0; step < 6; ++step) {
        // Even steps hide and odd steps show: off at 0.1, 0.3 and 0.5 s, on at 0.2, 0.4 and 0.6 s,
        // so step 5 leaves the map showing.
        bool shown = step % 2 == 1;
        bool last = step == 5;
        s.AppendInterval(0.1f).AppendCallback([this, shown, last] {
            agentbubba::SetShown(map.get(), shown);
            if (last && bubbaActor) bubbaActor->BubbaShock();
        });
    }
}

}  // namespace game
