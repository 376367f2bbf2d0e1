#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;

// Zap the television to the sport channel, then on to the children's channel the baby likes.
class Level290 : public Behaviour {
public:
    AudioClip babyLaughSound, ses1, ses2;
    Ref<GameObject> babyCry, babyHappy;
    Ref<Image> tv;
    Sprite sportChannelSPrite, childChannelSPrite;
    Ref<ButtonExtended> remote;

protected:
    void Start() override;

private:
    void Zap();
};

}  // namespace game
