#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class UIParticle;
}  // namespace engine

namespace game {

class DraggableItem;

// Fingerprints: the brush dipped in the powder and brushed quickly over an object shows its
// prints after two seconds; each dip shows one. The prints on the phone win.
class Agent7 : public LevelBase {
public:
    AudioClip fircaAudio;
    Ref<UIParticle> part;
    Ref<RectTransform> canvas;
    std::vector<Ref<GameObject>> kids;
    std::vector<Ref<GameObject>> kids2;
    Ref<DraggableItem> comb;
    Sprite comb1;
    Sprite comb2;
    bool isPowdered = false;
    float mousePosChange = 0.0f;
    float mousePosChangeAmount = 0.2f;
    float mousePosThreshold = 3.0f;
    float timerMax = 2.0f;
    std::vector<bool> isTouching;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Touch(Collider2D& other);
    void Untouch(Collider2D& other);
    void Dust(bool on);

    std::vector<float> timers;
    Vector2 lastMousePos;
    Ref<AudioSource> AS;
};

}  // namespace game
