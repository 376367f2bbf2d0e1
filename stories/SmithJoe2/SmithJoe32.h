#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// Joe through the bats and traps of the cave, up to the pool at the top.
class SmithJoe32 : public LevelBase {
public:
    Ref<TriggerEmitter> joe;
    Ref<GameObject> joeDropped;
    AudioClip splahsAudio, dieAudio;

protected:
    void Start() override;

private:
    void OnJoeEnter(Collider2D& other);
};

}  // namespace game
