#pragma once
#include "game/Prelude.h"
#include "stories/AlienInvasion/AlienInvasion9_ShooterActor.h"

namespace game {

// Mary in the shoot-out: she hands the gun back to Smith, until she has been left without it
// twice.
class AlienInvasion9_MaryActor : public AlienInvasion9_ShooterActor {
public:
    int noGunVisualCounter = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void NoGunVisual() override;
};

}  // namespace game
