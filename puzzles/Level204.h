#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Make the hand big before sending it off to the two men.
class Level204 : public Behaviour {
public:
    AudioClip hitSound1, hitSound2, snapSound;
    Ref<Button> btnGo;
    Ref<TriggerEmitter> hand;
    Ref<GameObject> handBigWait;
    Ref<GameObject> guyLeft, guyRight;
    bool isBigged = false;

    // Called by the events of the scene's "anim1" and "anim2".
    void Res();
    void PlayHit1();
    void PlayHit2();
    void Guy1Front();
    void Guy2Front();
    void Win();
    void Lose();

protected:
    void Start() override;
};

}  // namespace game
