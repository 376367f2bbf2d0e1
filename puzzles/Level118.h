#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// A button starts the scene's animation; the soup is dragged where it belongs.
class Level118 : public Behaviour {
public:
    AudioClip civiSokmeSound, bardakAudio;
    Ref<TriggerEmitter> soup;  // a DraggableItem too; its first child is the shadow
    Ref<ButtonExtended> btn;

    // Called by the scene's animation.
    void BardakSes();

protected:
    void Start() override;
};

}  // namespace game
