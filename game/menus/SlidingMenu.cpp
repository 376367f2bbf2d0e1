/*
 * Drives the scrolling list of story cards: it filters and sorts them, lays them out from the top,
 * scrolls to one and tracks which is nearest the top of the view. Start wires the input and calls
 * PlaceButtons, which runs again once the remote config is ready. Scroll changes feed the focus
 * tracking and the pull-down banner. After a story is completed, a chain of scrolls and animations
 * leads to the next unfinished one, with canSwipe off meanwhile so that presses and releases are
 * ignored.
 */
#include "game/menus/SlidingMenu.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "game/menus/StoryButton.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

namespace {
Ref<SlidingMenu> g_instance;
engine::StaticState resetSlidingMenu{[] { g_instance = nullptr; }};

// Used as a divisor to turn world distances into the rect's own units, so a scale near zero is
// replaced by 1.
float VerticalScale(const RectTransform* rect) {
    float s = rect->lossyScale().y;
    return std::fabs(s) < 0.0001f ? 1.0f : s;
}

float TopY(const RectTransform* rect) { return rect->GetWorldCorners()[1].y; }
}  // namespace

SlidingMenu* SlidingMenu::instance() { return g_instance.get(); }

bool SlidingMenu::IsComingSoon(const StoryButton* card) const { return card && card == comingSoonButton.get(); }

int SlidingMenu::IndexOf(const StoryButton* card) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].get() == card) return static_cast<int>(i);
    return -1;
}

void SlidingMenu::Awake() {
    // The older menu wins here: a second one destroys its whole game object and never becomes the
    // instance.
    if (g_instance && g_instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
}

void SlidingMenu::Start() {
    const auto& lists = Strings::levels();
    // Runs backwards because erasing shifts only the entries after i, which were already visited.
    // Null cards and cards whose story has no levels in the current lists are dropped, so later
    // code can use the entries without null tests. Every card found is hidden first; PlaceButtons
    // shows the ones that remain.
    for (int i = static_cast<int>(buttons.size()) - 1; i >= 0; --i) {
        StoryButton* card = buttons[static_cast<size_t>(i)].get();
        if (!card) {
            buttons.erase(buttons.begin() + i);
            continue;
        }
        card->gameObject()->SetActive(false);
        auto it = lists.find(card->story);
        if (it == lists.end() || it->second.empty()) buttons.erase(buttons.begin() + i);
    }
    if (!buttons.empty()) closestButton = buttons.front();
    button = GetComponent<ButtonExtended>();
    scrollRect = GetComponent<ScrollRect>();
    if (ScrollRect* s = scrollRect.get()) {
        content = s->content;
        viewport = s->viewport ? s->viewport : Ref<RectTransform>(s->viewRect());
        s->onValueChanged.AddListener([this](Vector2) { OnScrollChanged(); });
    }
    if (CanvasGroup* banner = topComingSoon.get()) {
        banner->SetAlpha(0.0f);
        banner->interactable = false;
        banner->blocksRaycasts = false;
        banner->gameObject()->SetActive(false);
    }
    if (button) {
        button->onPress.AddListener([this] {
            if (!canSwipe) return;
            if (scrollTween) scrollTween.Kill();
            pressedButton = nullptr;
        });
        // A release counts as a click only if a card was pressed and its button was not dragged,
        // so scrolling that starts on a card doesn't open it.
        button->onRelease.AddListener([this] {
            if (!canSwipe || !pressedButton) return;
            StoryButton* card = pressedButton.get();
            if (card->button && card->button->wasDragged()) return;
            card->Click();
        });
    }
    for (const Ref<StoryButton>& card : buttons) {
        if (card->gameObject()->name() == "StoryButtonComingSoon" || !card->button) continue;
        Ref<StoryButton> self = card;
        card->button->onPress.AddListener([this, self] {
            // The menu's own press handler clears pressedButton, so it must run before the card is
            // stored; in the other order the release would find no card.
            if (button) button->onPress.Invoke();
            pressedButton = self;
        });
        card->button->onRelease.AddListener([this] {
            if (canSwipe && button) button->onRelease.Invoke();
        });
    }
    // The cards are placed below without waiting for the config. If it isn't ready yet, OnRCReady
    // sorts them again later, once, and the life token ties that listener to this menu.
    if (!FirebaseRemoteConfigController::isInited())
        FirebaseRemoteConfigController::OnInited.AddListener([this] { OnRCReady(); }, {.owner = lifeToken(), .once = true});
    PlaceButtons();
    if (topComingSoon) topComingSoon->transform()->SetAsFirstSibling();
    CheckFeedbackController();
}

void SlidingMenu::OnDestroy() {
    // The banner's callback captures a bare this pointer, as do scroll callbacks, so both
    // animations are stopped before the menu goes away.
    if (scrollTween) scrollTween.Kill();
    if (topCsSeq) topCsSeq.Kill();
    if (g_instance.get() == this) g_instance = nullptr;
}

void SlidingMenu::OnRCReady() {
    // Back to zero, so the new placement chooses its focus like a first one instead of taking
    // currentStory.
    placeButtonCounter = 0;
    PlaceButtons();
}

void SlidingMenu::PlaceButtons() {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    const std::vector<Story>& rcOrder = gm->storyOrder();
    // Unfinished stories come first, completed ones next, the coming-soon card last. With a
    // configured order of A, B, C and A completed, the list becomes B, C, A, coming soon.
    auto group = [&](const StoryButton* card) {
        if (IsComingSoon(card)) return 3;
        return gm->IsStoryCompleted(card->story) ? 2 : 0;
    };
    auto orderKey = [&](const StoryButton* card) {
        if (IsComingSoon(card)) return std::numeric_limits<int>::max();
        auto it = std::find(rcOrder.begin(), rcOrder.end(), card->story);
        // A story absent from the configured order goes after the listed ones of its group.
        // Several such stories share this key, and the stable sort keeps their existing order.
        if (it == rcOrder.end()) return std::numeric_limits<int>::max() - 1;
        return static_cast<int>(it - rcOrder.begin());
    };
    std::stable_sort(buttons.begin(), buttons.end(), [&](const Ref<StoryButton>& a, const Ref<StoryButton>& b) {
        int ga = group(a.get()), gb = group(b.get());
        if (ga != gb) return ga < gb;
        return orderKey(a.get()) < orderKey(b.get());
    });

    Story focus = gm->currentStory;
    // The first placement prefers the saved last played story, then the second entry of the
    // configured order, and keeps currentStory if neither is available. Later placements stay with
    // currentStory.
    if (placeButtonCounter > 0) focus = gm->currentStory;
    else if (PlayerPrefs::HasKey("lastPlayedStory")) focus = gm->lastPlayedStory();
    else if (rcOrder.size() >= 2) focus = rcOrder[1];

    for (size_t i = 0; i < buttons.size(); ++i) {
        StoryButton* card = buttons[i].get();
        card->transform()->SetSiblingIndex(static_cast<int>(i));
        GameObject* shown = card->rt ? card->rt->gameObject() : card->gameObject();
        // Switching off and on gives even an already active card a fresh activation.
        shown->SetActive(false);
        shown->SetActive(true);
        if (IsComingSoon(card)) continue;
        // A card that fails to refresh is logged and the loop goes on, so the others are still
        // placed.
        try {
            card->RefreshUI();
        } catch (const std::exception& e) {
            base::Log::Error(e.what());
        }
    }
    LayOutCards();
    int target = 0;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (!IsComingSoon(buttons[i].get()) && buttons[i]->story == focus) {
            target = static_cast<int>(i);
            break;
        }
    ScrollToButton(target, true);
    PlayUnlockAnimations();
    ++placeButtonCounter;
}

// Stacks the cards downwards by their own heights. Two cards of 300 with a spacing of 20 sit at 0
// and -320, and the content becomes 620 high, as the spacing after the last card is taken off.
// With no cards the height is held at 0.
void SlidingMenu::LayOutCards() {
    if (!content) return;
    float y = 0.0f;
    for (const Ref<StoryButton>& card : buttons) {
        RectTransform* r = card->rt ? card->rt.get() : card->gameObject()->rectTransform();
        if (!r) continue;
        float h = r->rect().height;
        // Anchors and pivot come first because the anchored position is measured from them; top
        // centre makes -y a distance down from the content's top.
        r->SetAnchorMin({0.5f, 1.0f});
        r->SetAnchorMax({0.5f, 1.0f});
        r->SetPivot({0.5f, 1.0f});
        r->SetAnchoredPosition({0.0f, -y});
        y += h + spacing;
    }
    content->SetSizeWithCurrentAnchors(1, std::max(0.0f, y - spacing));
}

// Picks the card to align with the top so that the wanted one sits below its predecessor. With
// five cards, indices 0 to 4 give 0, 0, 1, 2, 4: the first and last aim at themselves.
int SlidingMenu::CenteredScrollIndex(int index) const {
    int count = static_cast<int>(buttons.size());
    if (index < 1) return index;
    if (index < count - 1) return index - 1;
    return index;
}

// Gives the scroll position that brings the child's top to the viewport's top, 1 being the top of
// the list and 0 the bottom. With content of 2000, a viewport of 800 and a card 300 down, the
// offset is 300 / 1200 = 0.25 and the result 0.75. Cards too far down are clamped to 0; if nothing
// can scroll, the answer is 1.
float SlidingMenu::NormalizedPosFor(const RectTransform* child) const {
    if (!scrollRect || !content || !viewport || !child) return 1.0f;
    float scrollable = content->rect().height - viewport->rect().height;
    if (scrollable <= 0.01f) return 1.0f;
    float offset = (TopY(content.get()) - TopY(child)) / VerticalScale(content.get()) / scrollable;
    if (offset < 0.0f) return 1.0f;
    return 1.0f - std::min(offset, 1.0f);
}

void SlidingMenu::ScrollToButton(int index, bool instant) { GoToButton(index, instant, nullptr); }

void SlidingMenu::GoToButton(int index, bool instantly, std::function<void()> onComlete, const std::string&) {
    if (!scrollRect || !content || index < 0 || index >= static_cast<int>(buttons.size())) {
        // The callback runs even when no scroll is possible, so a chain waiting on it, such as the
        // one that turns canSwipe back on, isn't left hanging.
        if (onComlete) onComlete();
        return;
    }
    if (scrollTween) scrollTween.Kill();
    // The target is measured from world corners, so the layout must be up to date before
    // NormalizedPosFor reads them.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content.get());
    StoryButton* aim = buttons[static_cast<size_t>(CenteredScrollIndex(index))].get();
    float target = NormalizedPosFor(aim->rt ? aim->rt.get() : aim->gameObject()->rectTransform());
    // Holds the requested card, not the neighbour the scroll aims at.
    closestButton = buttons[static_cast<size_t>(index)];
    if (instantly) {
        scrollRect->SetVerticalNormalizedPosition(target);
        if (onComlete) onComlete();
        return;
    }
    scrollTween = Tweens::VerticalNormalizedPos(scrollRect.get(), target, goToButtonDuration);
    if (onComlete) scrollTween.OnComplete(std::move(onComlete));
}

void SlidingMenu::OnScrollChanged() {
    UpdateFocusedStory();
    CheckTopComingSoonOverscroll();
}

// Finds the card whose top is nearest the viewport's top; on a tie the earlier card stays. Sound,
// GameManager fields and the saved setting change only when the nearest card differs from
// closestButton, so small scroll steps cost no writes.
void SlidingMenu::UpdateFocusedStory() {
    if (buttons.empty() || !viewport) return;
    float top = TopY(viewport.get());
    StoryButton* best = nullptr;
    float bestDistance = 0.0f;
    for (const Ref<StoryButton>& card : buttons) {
        RectTransform* r = card->rt ? card->rt.get() : card->gameObject()->rectTransform();
        if (!r) continue;
        float d = std::fabs(TopY(r) - top);
        if (!best || d < bestDistance) {
            best = card.get();
            bestDistance = d;
        }
    }
    if (!best || best == closestButton.get()) return;
    if (swooshAudio) ExtensionMethods::Play(swooshAudio, true);
    closestButton = best;
    if (GameManager* gm = GameManager::instance()) {
        gm->focusedMenuStory = best->story;
        // This is the story's enum value, not its position in the sorted list.
        gm->focusedMenuStoryIndex = static_cast<int>(best->story);
    }
    PlayerPrefs::SetInt("FocusedMenuStory", static_cast<int>(best->story));
}

void SlidingMenu::CheckTopComingSoonOverscroll() {
    if (!topComingSoon || !viewport || !content || topCsActive) return;
    if (Time::unscaledTime() < topCsNextAllowedTime) return;
    // Positive when the content's top has been pulled below the viewport's top, in content units.
    // A gap of 60 world units at scale 0.5 counts as a pull of 120.
    float pull = (TopY(viewport.get()) - TopY(content.get())) / VerticalScale(content.get());
    if (pull > topCsOverscrollThreshold) ShowTopComingSoon();
}

void SlidingMenu::ShowTopComingSoon() {
    CanvasGroup* banner = topComingSoon.get();
    if (!banner) return;
    if (topCsSeq) topCsSeq.Kill();
    // Blocks further triggers until the sequence's last callback clears it and starts the
    // cooldown. Both the sequence and the cooldown use unscaled time, so a changed time scale
    // doesn't affect them.
    topCsActive = true;
    banner->gameObject()->SetActive(true);
    banner->SetAlpha(0.0f);
    banner->interactable = false;
    banner->blocksRaycasts = false;
    topCsSeq = Tweens::NewSequence();
    topCsSeq.Append(Tweens::Fade(banner, 1.0f, topCsFadeIn))
        .AppendInterval(topCsHold)
        .Append(Tweens::Fade(banner, 0.0f, topCsFadeOut))
        .AppendCallback([this] {
            if (topComingSoon) topComingSoon->gameObject()->SetActive(false);
            topCsActive = false;
            topCsNextAllowedTime = Time::unscaledTime() + topCsCooldown;
        });
    topCsSeq.SetIgnoreTimeScale(true);
}

void SlidingMenu::PlayUnlockAnimations() {
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->newCompletedStory) return;
    Story completed = *gm->newCompletedStory;
    int index = -1;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (!IsComingSoon(buttons[i].get()) && buttons[i]->story == completed) {
            index = static_cast<int>(i);
            break;
        }
    // Cleared before the animation starts, so another PlaceButtons or the call at the end of the
    // callback doesn't play the same story again.
    gm->newCompletedStory.reset();
    if (index < 0) return;
    buttons[static_cast<size_t>(index)]->PrepareCompletedAnimation();
    canSwipe = false;
    // Once the card's animation ends, the first unfinished story in list order becomes the last
    // played one and is scrolled to. With B, C, A and A just completed, that is B. Swiping returns
    // when this scroll ends, or at once if every story is completed.
    CompleteStoryAnimation(index, [this, completed] {
        GameManager* g = GameManager::instance();
        if (!g) return;
        int next = -1;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (!IsComingSoon(buttons[i].get()) && !g->IsStoryCompleted(buttons[i]->story)) {
                next = static_cast<int>(i);
                break;
            }
        if (next < 0) {
            g->SetLastPlayedStory(completed);
            canSwipe = true;
        } else {
            g->SetLastPlayedStory(buttons[static_cast<size_t>(next)]->story);
            GoToButton(next, false, [this] { canSwipe = true; });
        }
        // Picks up a story completed in the meantime; with none waiting it returns immediately.
        PlayUnlockAnimations();
    });
}

void SlidingMenu::CompleteStoryAnimation(int storyIndex, std::function<void()> onComplete) {
    // Holds the card itself rather than its index, since the list may be sorted again while the
    // scroll runs. A bad index gives an empty Ref, and onComplete is still called.
    Ref<StoryButton> card = storyIndex >= 0 && storyIndex < static_cast<int>(buttons.size())
                                ? buttons[static_cast<size_t>(storyIndex)]
                                : Ref<StoryButton>();
    GoToButton(storyIndex, false, [card, onComplete] {
        if (card) card->PlayCompletedAnimation(onComplete);
        else if (onComplete) onComplete();
    });
}

void SlidingMenu::CheckFeedbackController() {
    if (Strings::curLang() != Strings::Language::EN) return;
    // Both settings default to 0, so the collector stays untouched until something has set the
    // waiting flag.
    if (PlayerPrefs::GetInt("feedback_waiting", 0) == 1 && PlayerPrefs::GetInt("feedback_provided", 0) == 0 &&
        feedbackCollector)
        feedbackCollector->SetActive(true);
}

}  // namespace game
