#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class DraggableItem;

// The boy runs after the burger as soon as it is picked up; kept out of his reach until he has
// run long enough, he comes out slim.
class Fitness2 : public LevelBase {
public:
    AudioClip changeAudio;
    AudioClip breatheAudio;
    Ref<GameObject> exp;
    Ref<RectTransform> face;
    float faceDist = 10.0f;
    Ref<GameObject> ter1;
    Ref<GameObject> ter2;
    float speed = 100.0f;
    Ref<DraggableItem> burger;
    Ref<RectTransform> burgerRT;
    Ref<Image> boy;
    std::vector<Sprite> boySprites;
    bool started = false;
    float timer = 0.0f;
    float timerMax = 5.0f;
    Ref<GameObject> hand1;

protected:
    void Start() override;
    void Update() override;

private:
    void StartChase();
    void Caught(Collider2D& other);
    void Slim();
    Routine Panting();

    Vector2 facePos;
};

}  // namespace game
