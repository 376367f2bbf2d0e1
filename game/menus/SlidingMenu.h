#pragma once
// The start screen's story list: drops the cards of stories without levels, sorts them
// (unfinished first, then finished, each in story order, the coming-soon card last), scrolls to
// the story to focus, tracks the card nearest the top while the player scrolls, opens a tapped
// card (a drag only scrolls), plays the completed-story animation and shows a small coming-soon
// banner when the list is pulled down past its top.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class ButtonExtended;
class StoryButton;

class SlidingMenu : public Behaviour {
public:
    static SlidingMenu* instance();

    Ref<StoryButton> comingSoonButton;
    Ref<GameObject> feedbackCollector;
    AudioClip swooshAudio;
    std::vector<Ref<StoryButton>> buttons;
    bool canSwipe = true;
    float goToButtonDuration = 0.35f;
    Ref<CanvasGroup> topComingSoon;
    float topCsOverscrollThreshold = 60.0f;
    float topCsFadeIn = 0.2f;
    float topCsHold = 0.6f;
    float topCsFadeOut = 0.3f;
    float topCsCooldown = 1.5f;
    // The gap between two cards of the list; the cards stack from the content's top in display
    // order (the list lays itself out, as a layout group would).
    float spacing = 24.0f;

    Ref<ButtonExtended> button;
    Ref<StoryButton> pressedButton;
    Ref<StoryButton> closestButton;
    int placeButtonCounter = 0;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    Tween scrollTween;
    bool topCsActive = false;
    float topCsNextAllowedTime = 0.0f;
    Sequence topCsSeq;

    void PlaceButtons();
    void ScrollToButton(int index, bool instant);
    void GoToButton(int index, bool instantly, std::function<void()> onComlete, const std::string& comingFrom = "");
    float NormalizedPosFor(const RectTransform* child) const;
    int CenteredScrollIndex(int index) const;
    void PlayUnlockAnimations();
    void CompleteStoryAnimation(int storyIndex, std::function<void()> onComplete);
    void UpdateFocusedStory();
    void CheckTopComingSoonOverscroll();
    void ShowTopComingSoon();
    void CheckFeedbackController();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnScrollChanged();
    void OnRCReady();
    void LayOutCards();
    bool IsComingSoon(const StoryButton* card) const;
    int IndexOf(const StoryButton* card) const;
};

}  // namespace game
