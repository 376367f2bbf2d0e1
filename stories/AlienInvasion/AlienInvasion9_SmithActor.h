#pragma once
#include "game/Prelude.h"
#include "stories/AlienInvasion/AlienInvasion9_ShooterActor.h"

namespace game {

class AlienInvasion9_MaryActor;

// Agent Smith in the shoot-out: after each shot he hands the gun to Mary.
class AlienInvasion9_SmithActor : public AlienInvasion9_ShooterActor {
public:
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void NoGunVisual() override;
};

}  // namespace game
