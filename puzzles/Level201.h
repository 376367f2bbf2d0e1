#pragma once
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// Switch sixteen tiles into the one pattern.
class Level201 : public Behaviour {
public:
    AudioClip enableSound, disableSound;
    std::vector<Ref<Image>> btns;  // grid order, each with a press button
    std::vector<bool> states;
    static constexpr std::array<bool, 16> corr{false, false, false, false, false, false, true,  false,
                                               false, true,  true,  false, true,  true,  true,  true};

protected:
    void Start() override;

private:
    void Pressed(int i);
};

}  // namespace game
