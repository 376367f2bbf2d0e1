#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion14_SmithActor;
class LevelActor;

// The UFO's charging laser bomb: fully charged before its glass is shot, it kills Smith.
class AlienInvasion14_UfoLevelProcessOfficer : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> brokenGlass, alien1, alien2, smithAndAlien3, laserHitSign;
    Ref<Transform> laserBomb, laser, laserBombRef;
    float laserBombLifeTime = 5.0f;
    Ref<AlienInvasion14_SmithActor> smithActor;
    Sequence laserBombSequence;
    bool gotShot = false;
    Ref<AudioSource> glassBreakSound, laserSound;

    void GotShot();
    void Captured();

protected:
    void Start() override;

private:
    void LaserBombProcess();
    void LaserShootCheck();
};

}  // namespace game
