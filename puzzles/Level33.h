#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}

namespace game {

// A cat meows at the door until the phone is turned to landscape left, which opens it.
class Level33 : public Behaviour {
public:
    static constexpr float kMeowEvery = 3.0f;

    Ref<Image> door;
    Sprite doorOpen;
    Ref<Image> kedi;
    Sprite kediSmile;
    AudioClip miyav;
    Ref<AudioSource> miyavSource;
    bool opened = false;

    void Miyavla();
    // A gyroscope attitude in the screen's hand: (x, y, -z, -w).
    static Quaternion GyroToUnity(Quaternion q) { return {q.x, q.y, -q.z, -q.w}; }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
