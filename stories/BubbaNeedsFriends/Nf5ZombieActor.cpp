/*
 * Feeding the zombie swaps its two pictures and starts a facing loop on its transform.
 */
#include "stories/BubbaNeedsFriends/Nf5ZombieActor.h"

#include "engine/core/GameObject.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

void Nf5ZombieActor::GetTheZorbel() {
    nf::Swap(zombie1.get(), zombie2.get());
    nf::FaceAboutLoop(transform());
}

}  // namespace game
