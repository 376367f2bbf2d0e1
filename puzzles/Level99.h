#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// Three candles and one match: the match lights one candle, and that candle lights another.
class Level99 : public Behaviour {
public:
    Ref<Image> kibrit;  // the match
    Sprite kibirOff;
    Ref<TriggerEmitter> mum1, mum2, mum3;  // beside each candle's picture and draggable item
    Sprite mumYanan;
    bool isKibritOff = false;
    int count = 0;
    bool isMum1On = false, ismum2On = false, ismum3On = false;
    Vector3 mum1StartPos, mum2StartPos, mum3StartPos;
    bool over = false;

protected:
    void Start() override;

private:
    void Touched(TriggerEmitter& candle, bool& on, Collider2D& other);
    void Light(TriggerEmitter& candle, bool& on);
};

}  // namespace game
