#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
}  // namespace engine

namespace game {

class AutoDestroySelf;

// Turn the phone upside down and the baby's tears run back.
class Level19 : public Behaviour {
public:
    PrefabOf<AutoDestroySelf> corr;
    Ref<RectTransform> gozyasi;  // the tear stream, a raw image with Level19_gozyasi
    bool gameEnd = false;
    Ref<Image> baby;
    Sprite babySmiling;
    AudioClip smileSound;  // on the level's own audio source

protected:
    void Update() override;
};

// The flowing tears: the texture scrolls down the stream.
class Level19_gozyasi : public Behaviour {
public:
    float speed = 1.0f;  // uv units a second
    Ref<RawImage> rawImage;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
