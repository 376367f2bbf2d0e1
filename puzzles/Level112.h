#pragma once
#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

// A sheep, a wolf and a lettuce ferried over the river in a boat with one seat.
class Level112 : public Behaviour {
public:
    // A figure's three pictures: on the left bank, on the right bank, in the boat.
    using Places = std::array<Ref<Button>, 3>;
    static constexpr int kLeft = 0, kRight = 1, kBoat = 2;

    AudioClip snapSound, slideSound;
    Ref<Button> boat;
    Ref<Transform> boatPosLeft, boatPosRight;
    bool isOnLeft = false;
    bool isFloating = false;
    Places sheep, marul, wolf;

protected:
    void Start() override;

private:
    void Cross();
    void Pressed(Places& item, int where);
    // Where the figure is: the index of its shown picture.
    static int Where(const Places& item);
    static void Put(Places& item, int where);
    void Check();
    void Reset();
};

}  // namespace game
