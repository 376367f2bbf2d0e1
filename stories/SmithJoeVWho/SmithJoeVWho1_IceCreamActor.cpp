/*
 * Drops the ice cream: it is put under fallParent first, then moves and turns to fallRef over the
 * same 0.3 seconds. On arrival its first child is hidden and fallRef itself is shown, so the
 * landing point doubles as the fallen picture.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho1_IceCreamActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::SetShown;

void SmithJoeVWho1_IceCreamActor::Fall() {
    smithjoevwho::MoveUnder(transform(), fallParent.get());
    agentbubba::MoveTo(transform(), fallRef.get(), 0.3f).OnComplete([this] {
        smithjoevwho::SetChildShown(transform(), 0, false);
        SetShown(fallRef.get(), true);
        LevelActor::CheckIfSoundOnAndPlay(fallHitSound.get());
    });
    agentbubba::RotateTo(transform(), fallRef.get(), 0.3f);
}

}  // namespace game
