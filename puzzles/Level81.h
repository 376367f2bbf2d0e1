#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// Open the sugar jar and tip the phone to the left three times, back upright in between.
class Level81 : public Behaviour {
public:
    enum class State { Closed = 0, Waiting1 = 1, Dropped1 = 2, Waiting2 = 3, Dropped2 = 4, Waiting3 = 5, Dropped3 = 6 };

    Ref<Button> openBtn;
    Ref<Image> kap;  // the lid
    Sprite kap3, kap2, kap1;
    Ref<Transform> throwPoint;
    Prefab sugarPrefab;  // a cube with a 2D rigid body
    float throwPower = 500.0f;
    State state = State::Closed;

protected:
    void Start() override;
    void Update() override;

private:
    void ThrowSugars();
    void ThrowOne();
};

}  // namespace game
