#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Call for help at the hero's window: he comes out and chases the bully off the crying kid.
class Level267 : public Behaviour {
public:
    AudioClip doorSound, crySound, happySound, victorySound;
    Ref<Image> bully, kid, door;
    Sprite bullySprite2, kidSprite2, doorSprite2;
    Ref<GameObject> hero;  // hidden until he comes
    Ref<Text> helpText;
    Ref<Transform> heroTargetPos;
    bool over = false;

protected:
    void Start() override;

private:
    Routine Cry();
    void Called();
    void Arrived();
};

}  // namespace game
