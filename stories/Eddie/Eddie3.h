#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// Eddie and the guards run for the ramp. Lowered, the ramp takes whoever reaches it up to the
// roofs; raised when the guards get there, it leaves them below.
class Eddie3 : public LevelBase {
public:
    AudioClip siren;
    AudioClip disappear;
    AudioClip manLaugh;
    Ref<TriggerEmitter> eddie;
    Ref<GameObject> guards;
    Ref<GameObject> pos1;
    Ref<GameObject> pos2;
    Ref<GameObject> building;
    Ref<GameObject> buildingDownPos;

protected:
    void Start() override;

private:
    bool BuildingDown() const;
    // Onto the roof path at the first mark, then on to the second in `seconds`.
    void RunOn(Transform* runner, float seconds);
    void OnEddieArrived();
    void OnGuardsArrived();
    void OnEddie(Collider2D& other);
};

}  // namespace game
