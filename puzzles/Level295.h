#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;

// A vault opened by switching its nine buttons to a T.
class Level295 : public Behaviour {
public:
    AudioClip onSound, offSound, vaultSound;
    std::vector<Ref<ButtonExtended>> btns;
    std::vector<Ref<Image>> btnsI;
    std::vector<Sprite> btnSprites;  // [0] off, [1] on
    std::vector<bool> selecteds;
    Ref<GameObject> vaultClosed, vaultOpen;
    std::vector<bool> correctAnswer{true, true, true, false, true, false, false, true, false};

    void Toggle(int index);

protected:
    void Start() override;
};

}  // namespace game
