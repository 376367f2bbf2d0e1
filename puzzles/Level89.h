#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The fish wants the worm on the hook, not the apples.
class Level89 : public Behaviour {
public:
    AudioClip snapSound;
    Ref<Button> apple1Off, apple2Off, apple3Off;
    Ref<GameObject> apple1On, apple2On, apple3On;
    Ref<TriggerEmitter> kurt;  // the draggable worm
    Ref<Transform> fish;
    Ref<GameObject> oltaOff, oltaOn;  // the rod without and with the worm
    Ref<Image> guy;
    Sprite guyHappy;

protected:
    void Start() override;
};

}  // namespace game
