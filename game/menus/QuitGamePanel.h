#pragma once
// The question whether to leave the game; the back key on the start screen opens it.
#include "game/menus/SlidingPopUp.h"

namespace game {

class QuitGamePanel : public SlidingPopUp {
public:
    static bool& isOpened();
    static QuitGamePanel* instance();
    float hiddenY = 0.0f;

    void Open();
    void Close();
    void QuitGame();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
