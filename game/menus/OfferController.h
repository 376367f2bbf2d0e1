#pragma once
// Keeps the player's position in the whole story list at the start of a level scene, and offers
// the rewarded offer every 7 to 12 levels of that position.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class OfferController : public Behaviour {
public:
    static OfferController* instance();

    Ref<GameObject> rewardedOffer;
    int currentLevelInTotal = 0;

    // Entries of the level lists of the stories before the current one in the story order, plus
    // the current level.
    static int GetCurrentlevelInTotal();
    Routine Check();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
