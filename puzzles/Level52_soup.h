#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The hot soup: cooled twice it may be served; served hot it angers the one who eats it.
class Level52_soup : public Behaviour {
public:
    Ref<Image> timmy;
    Sprite angry, smiling;
    Ref<GameObject> heat;
    AudioClip angryAudio, smilingAudio;

    int count = 2;
    bool over = false;

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void Say(const AudioClip& clip);

    Ref<AudioSource> audioSource;
    Ref<RectTransform> rt;
    Vector2 startPos;
};

}  // namespace game
