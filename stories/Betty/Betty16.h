#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// A sleeping Eskimo: the phone turned sideways turns him too; the fish put on its place is
// swapped for a fresh one two seconds later, and that one brought to him wakes him.
class Betty16 : public LevelBase {
public:
    AudioClip wakeAudio;
    AudioClip rotateAudio;
    Ref<TriggerEmitter> fish1;
    Ref<GameObject> fish2;
    Ref<TriggerEmitter> fish3;
    Ref<GameObject> eskimo1;
    Ref<GameObject> eskimo2;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<GameObject> zz;

protected:
    void Start() override;
    void Update() override;

private:
    void OnFish(Collider2D& other);
    void OnFreshFish(Collider2D& other);
};

}  // namespace game
