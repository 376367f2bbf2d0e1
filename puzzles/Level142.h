#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Three whistle cases opened by a touch; only the middle whistle is the one.
class Level142 : public Behaviour {
public:
    Ref<TriggerEmitter> duduk1, duduk2, duduk3;
    Ref<ButtonExtended> duduk1Open, duduk2Open, duduk3Open;

protected:
    void Start() override;
};

}  // namespace game
