#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;

// The switch board, the story's last level: the main button works once the first seven switches
// are all on.
class SmithJoe20 : public LevelBase {
public:
    std::vector<Ref<ButtonExtended>> btns;
    std::vector<Ref<GameObject>> lines;
    std::vector<float> angles;
    std::vector<float> angles2;
    std::vector<bool> isBtn;
    float moveSpeed = 50.0f;
    Ref<ButtonExtended> mainBtn;
    Sprite btnRed, btnGreen;
    AudioClip greenAudio;

protected:
    void Start() override;

private:
    void OnSwitch(std::size_t i);
    void CheckWin();
    void OnMain();
};

}  // namespace game
