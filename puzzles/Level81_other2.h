#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class TriggerEmitter;

// Complete "X / Y = 4" with the loose digits 8 and 2.
class Level81_other2 : public Behaviour {
public:
    AudioClip snapSound;
    Ref<Text> q;
    Ref<TriggerEmitter> _8, _2;  // on the draggable digits
    bool _8touched = false, _2touched = false;

protected:
    void Start() override;

private:
    void Placed(TriggerEmitter& digit, bool& touched);
};

}  // namespace game
