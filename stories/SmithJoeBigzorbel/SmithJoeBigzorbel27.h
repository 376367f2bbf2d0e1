#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "engine/math/Quaternion.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Three arms must be turned into their places before the lasers fire, five seconds in; an arm
// let go short of its place springs back.
class SmithJoeBigzorbel27 : public LevelBase {
public:
    AudioClip disappear, tasiDondurme, bettyIsinlanirken, dogsFight, metalDondurme, bombaPatlama;
    Ref<GameObject> bigzorbel, lid, hole;
    std::vector<Ref<GameObject>> lasers;
    Ref<GameObject> joeExp, joe;
    Ref<TriggerEmitter> armTrig1, armTrig2, armTrig3;
    Ref<GameObject> robotExp;
    std::vector<Ref<GameObject>> robots, robotsOff;
    Ref<ButtonExtended> arm1, arm2, arm3;

    // Run-time state.
    bool done1 = false, done2 = false, done3 = false;
    Quaternion arm1rot, arm2rot, arm3rot;

protected:
    void Start() override;

private:
    base::Task<> Run();
    void Wire(TriggerEmitter& trig, ButtonExtended& arm, const char* name, bool& done, const Quaternion& start);
};

}  // namespace game
