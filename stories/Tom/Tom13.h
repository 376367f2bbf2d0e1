#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The button makes the woman lean back so that the socks can be taken; the socks go on Tom.
class Tom13 : public Behaviour {
public:
    AudioClip yatirmaAudio, sockAudio;
    Ref<ButtonExtended> btn;
    Ref<GameObject> woman1, woman2;
    Ref<TriggerEmitter> socks;  // its drag helper is off at first
    Ref<GameObject> sock1, sock2;
    Ref<GameObject> tom1, tom2;

protected:
    void Start() override;

private:
    void OnPress();
    void OnSocks(Collider2D& other);
};

}  // namespace game
