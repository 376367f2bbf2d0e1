#pragma once
// One card of the start screen's story list: progress text and bar, completed mark, the play and
// resume buttons, and the action that opens the story at the right level.
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/Story.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ButtonExtended;

class StoryButton : public Behaviour {
public:
    Story story = Story::Tom;
    Ref<Text> statusTextField;
    Ref<GameObject> completedIcon;
    Ref<Button> playButton;
    Ref<Button> resumeButton;
    Ref<Button> infoButton;
    Ref<GameObject> infoTextNormalContent;
    Ref<GameObject> progressBar;
    Ref<Image> progressBarFillImage;
    Ref<ButtonExtended> button;
    Ref<RectTransform> rt;
    Ref<Transform> title;
    Ref<Transform> infoText;
    Ref<Image> iconSelected;
    Ref<Image> background;

    void RefreshUI();
    void Click();
    void SetCompletedState(bool completed);
    void ResetVisuals();
    void PrepareCompletedAnimation();
    void PlayCompletedAnimation(std::function<void()> onComplete);
    void PlayPressAnimation() {}
    void CancelPressAnimation() {}

    // The level a card opens for a story last played at `lastPlayed` whose level list has
    // `entryCount` entries (the start screen's 0 and the end marker included). A story played to
    // its end starts again at 1, and so does a stored level the list does not hold (a language
    // whose list is shorter): the opening never aims outside the playable levels.
    static int LevelToOpen(int lastPlayed, int entryCount);

protected:
    void Start() override;
};

}  // namespace game
