#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The feather lit at the big sun lights the fire pit; the smoke that rises goes to the small sun.
class Tom17 : public Behaviour {
public:
    AudioClip featherBlinkAudio, smokeAudio, birdAudio;
    Ref<DraggableItem> feather;  // its object also carries a trigger relay and a picture
    Ref<GameObject> featherFire;
    Ref<GameObject> pitFire;
    Ref<TriggerEmitter> smoke;  // its drag helper is off at first

    // Events of the level's "win" clip.
    void Win();
    void PlayBird();

protected:
    void Start() override;

private:
    void OnFeather(Collider2D& other);
    void OnSmoke(Collider2D& other);
};

}  // namespace game
