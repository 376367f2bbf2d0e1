#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// Betty is hungry: her stomach rumbles and her thought bubble flashes food until she is fed the
// fruit.
class Betty10 : public LevelBase {
public:
    AudioClip smileAudio;
    AudioClip eatAudio;
    AudioClip karinAudio;
    std::vector<Ref<Image>> items;
    Ref<TriggerEmitter> fruit;
    Ref<GameObject> betty;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<Transform> mouth;
    Ref<GameObject> bubble;

protected:
    void Start() override;

private:
    Routine Rumbling();
    void OnFruit(Collider2D& other);
};

}  // namespace game
