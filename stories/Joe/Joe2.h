#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// The vampire and the blood: the trap goes on its spot, blood grows, the blood goes to the
// vampire's mouth.
class Joe2 : public LevelBase {
public:
    Ref<TriggerEmitter> trap, blood;
    Ref<GameObject> mouth;
    AudioClip igneAudio, vampireAudio;

protected:
    void Start() override;

private:
    void OnTrap(Collider2D& other);
    void OnBlood(Collider2D& other);
};

}  // namespace game
