#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion19_PanelActor;
class AlienInvasion19_SmithActor;
class LevelActor;

// The aliens' generator: switched off it comes back a second later, and with three batteries in
// it comes back overloaded and blows up.
class AlienInvasion19_GeneratorActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    std::vector<Ref<GameObject>> lightOn, lightOff;
    Ref<Transform> generatorRef;
    // The five frames of the blast, in order.
    std::vector<Ref<GameObject>> explosionImages;
    Ref<GameObject> darkness, smokes;
    int batteryAmount = 1;
    Ref<AlienInvasion19_PanelActor> panelActor;
    Ref<AlienInvasion19_SmithActor> smithActor;
    Sequence workingSequence, explosionSequence;
    Vector3 startPos;
    Ref<AudioSource> generatorLoopSound, explosionSound;

    void ActivateTheGenerator();
    void GeneratorShutDown();
    void OpenORCloseTheLamps(bool on);
    void AddBattery() { ++batteryAmount; }

protected:
    void Start() override;

private:
    Routine CheckReActivisionOfTheGenerator();
    void GeneratorExplosion();
};

}  // namespace game
