#pragma once
#include "base/Event.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

// One apple flying across the level: down when it falls, up when it rises.
class Level7_Apple : public Behaviour {
public:
    AudioClip deleteSound;
    Event<> Clicked;
    Ref<RectTransform> rt;
    float speed = 0.0f;  // up the screen, units per second

    Level7_Apple* Init(bool falling);
    Level7_Apple* OnClicked(std::function<void()> action);

protected:
    void LateUpdate() override;
};

}  // namespace game
