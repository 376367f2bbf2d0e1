#pragma once
// One level of the level select: open, not yet reached, or skipped; a tap opens an open level.
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelPanel_LevelButton : public Behaviour {
public:
    Ref<Image> imageRenderer;
    Sprite enabledSprite, disabledSprite, skippedSprite;
    Ref<GameObject> skippedTextField;
    Ref<Text> levelTextField;
    Ref<Button> button;
    bool isEnabled = false;
    int level = 0;

    LevelPanel_LevelButton* Init(int level);
    void UpdateSelf();

private:
    void Clicked();
    bool wired_ = false;
};

// The forward button's marker on a page.
class LevelsPanel_ForwButton : public Behaviour {};

}  // namespace game
