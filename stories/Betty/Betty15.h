#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// Betty stuck in the snow: the shovel moved briskly over the snow digs away three layers, four and
// a half seconds of digging in all.
class Betty15 : public LevelBase {
public:
    bool over = false;
    AudioClip smileAudio;
    Ref<AudioSource> AS;
    std::vector<Ref<RectTransform>> betty;
    // The snow layers, cleared from the last to the first.
    std::vector<Ref<GameObject>> bgStages;
    Ref<RectTransform> canvas;
    Ref<DraggableItem> shovel;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    float mousePosChangeAmount = 0.2f;
    float mousePosThreshold = 3.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void Dig();

    float buttonTimer = 0.0f;
    float mousePosChange = 0.0f;
    Vector2 lastMousePos;
    bool isShovelTouching = false;
    bool isSnow = false;
};

}  // namespace game
