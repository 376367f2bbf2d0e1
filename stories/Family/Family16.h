#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// The sock ball: three socks rolled into the fourth, then the ball to the kid, whose animation
// ends the level.
class Family16 : public Behaviour {
public:
    AudioClip siseAudio;
    AudioClip boyHoldAudio;
    AudioClip snapAudio;
    std::vector<Ref<TriggerEmitter>> socks;
    Sprite ballSprite;
    int count = 0;

protected:
    void Start() override;

private:
    void OnSock(TriggerEmitter& sock, Collider2D& other);
};

}  // namespace game
