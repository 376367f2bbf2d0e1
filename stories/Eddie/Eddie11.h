#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// Betty floats up under her umbrella; the two clouds pushed together make a black one, whose
// lightning takes the umbrella. Ten seconds of floating without it lose.
class Eddie11 : public LevelBase {
public:
    AudioClip appearUzun;
    AudioClip yildirim;
    AudioClip yereInme;
    AudioClip sadBetty;
    Ref<TriggerEmitter> cloud;
    Ref<TriggerEmitter> cloudBlack;
    Ref<GameObject> umbrella;  // its parent is the floating Betty

protected:
    void Start() override;

private:
    void OnCloud(Collider2D& other);
    void OnBlackCloud(Collider2D& other);
};

}  // namespace game
