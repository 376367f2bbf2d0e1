#pragma once
// The success screen ("NextLevel", and "FinalLevel" after a story's last level): its buttons pop
// after the clapping, it shows the coins of a watched ad and the one-time share bonus, and its
// next button chooses what comes next: rate-us, bonus screen, reward wheel, coming-soon screen,
// start screen or the next level.
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class NextLevelPanel : public Behaviour {
public:
    Ref<GameObject> crossPromo;
    Ref<GameObject> clapDelayContainer;
    Ref<Button> nextButton;
    Ref<Button> originalNextButton;
    Ref<GameObject> shareBonusIcon;
    Ref<Text> shareRewardText;
    Ref<Text> coinAdRewardField;
    float clappingDelayDuration = 0.5f;
    Sequence buttonAppearSequence;
    bool shareClicked = false;
    static Event<>& OnSuccessScreenOpened();

    void GoToNextLevel();
    void HomeButton();
    void Share();
    void OpenLink(const std::string& link);
    Routine ButtonsAppearAfterClapps();
    Routine AskNotificationPermission();
    void ButtonAppearAnim();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

// An animation-event target of the success screen.
class NextLevelWhoosh : public Behaviour {
public:
    void PlayWoohs() {}
};

}  // namespace game
