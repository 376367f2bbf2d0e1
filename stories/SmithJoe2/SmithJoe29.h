#pragma once
#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class SmithJoe11Sea;
class TriggerEmitter;

// The sign on the moving train: the roadside sign comes at the heads on the wagon roof, and the
// player sets its height so that it knocks off the vampire and not the heroes.
class SmithJoe29 : public LevelBase {
public:
    Ref<TriggerEmitter> sign;
    Ref<RectTransform> signRT;
    Ref<RectTransform> signTarget;
    float signSpeed = 100.0f;
    bool isLevhaKisa = true;
    Ref<SmithJoe11Sea> sea;
    AudioClip levHaUzaAudio, levHaKisalAudio, hitHeadAudio, fallAudio;

protected:
    void Start() override;
    void Update() override;

private:
    void OnSignEnter(Collider2D& other);
    // Knocked off the roof: a jump down off the screen while turning over.
    Tween KnockOff(RectTransform* who);
};

}  // namespace game
