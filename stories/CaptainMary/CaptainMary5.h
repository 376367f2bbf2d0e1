#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Two sleepwalking sailors climb the cliff path towards the edge; two mushrooms in each one's
// hands wake him and he stops. Both stopped wins; one over the edge fails.
class CaptainMary5 : public LevelBase {
public:
    AudioClip removeAudio;
    std::vector<Ref<TriggerEmitter>> shrooms;
    Ref<RectTransform> guysTarget;
    Ref<RectTransform> guy1;
    Ref<RectTransform> guy2;
    Ref<GameObject> guy1Face1;
    Ref<GameObject> guy1Face2;
    Ref<GameObject> guy2Face1;
    Ref<GameObject> guy2Face2;
    float speed = 100.0f;
    std::vector<Ref<Image>> mushrooms;
    Vector2 dir;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Placed(TriggerEmitter* shroom, Collider2D& slot);
    bool Filled(int slot) const;
    void Stop(RectTransform* guy, GameObject* walking, GameObject* stopped);
    void Fall(RectTransform* guy);
};

}  // namespace game
