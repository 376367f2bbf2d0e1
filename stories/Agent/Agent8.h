#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The disguise: the fan held against the wig and the hair blows them off; once the hair has
// moved far enough the glasses come loose, and moving them far enough wins.
class Agent8 : public LevelBase {
public:
    bool isPerukRemoved = false;
    bool isHairRemoved = false;
    AudioClip perukAudio;
    Ref<Transform> fanInner;
    Ref<TriggerEmitter> fan;
    Ref<RectTransform> peruk;
    bool isPerukTouching = false;
    bool isHairTouching = false;
    Ref<RectTransform> hair;
    Ref<RectTransform> hairBack;
    Ref<DraggableItem> glasses;
    Ref<RectTransform> glassesRT;
    float hairMinDistReq = 50.0f;
    float glassesMinDistReq = 50.0f;
    float ivme = 0.2f;
    float power = 50.0f;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Touch(Collider2D& other);
    void Untouch(Collider2D& other);
    void Blow(RectTransform* item, bool touching, Vector2& velocity);

    Ref<RectTransform> fanRT;
    Vector2 hairStartPos;
    Vector2 glassesStartPos;
    Vector2 perukMoveVec;
    Vector2 hairMoveVec;
    bool isGlassesEnabled = false;
};

}  // namespace game
