#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// The internet is down and the kids are moaning: the modem behind the sofa wants a press.
class Family10 : public Behaviour {
public:
    AudioClip clickAudio;
    Ref<ButtonExtended> btnSofa;
    Ref<ButtonExtended> btnModem;
    Ref<GameObject> items1;
    Ref<GameObject> items2;

protected:
    void Start() override;
};

}  // namespace game
