#pragma once
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;

// Four coloured lights play a sequence of five; the player repeats it.
class Level230 : public Behaviour {
public:
    static constexpr const char* kCode = "30221";  // yellow, blue, red, red, green

    std::vector<AudioClip> sesler;  // blue, green, red, yellow
    Ref<ButtonExtended> blue, green, red, yellow;
    std::vector<Sprite> blueSprites, greenSprites, redSprites, yellowSprites;  // unlit, lit
    Ref<ButtonExtended> watchBtn;
    Ref<Image> blueImage, greenImage, redImage, yellowImage;
    bool startCounting = false;
    int buttonPressCount = 0;
    std::string code;

    void ButtonAction(int digit);
    void Res();

protected:
    void Start() override;

private:
    Routine Flash(int digit, float delay);
    void Watch();
};

}  // namespace game
