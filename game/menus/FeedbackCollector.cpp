/*
 * Lets the player pick one card and submit it once. The first OnEnable wires the cards and the
 * submit button; Pick moves the mark and unlocks submitting, and Submit stores the flag, locks the
 * panel and logs the story.
 */
#include "game/menus/FeedbackCollector.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/kit/ButtonExtended.h"

namespace game {

namespace {
void Click() {
    if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
}
}  // namespace

void FeedbackCollector::OnEnable() {
    // The first switch-on only.
    if (wired_) return;
    // Without this flag a second enabling would add the listeners again, and one press would run
    // Pick twice.
    wired_ = true;
    if (panel) {
        panel->gameObject()->SetActive(true);
        // Starts from zero so that the tween below has something to grow from.
        panel->SetLocalScale(Vector3::zero());
        Tweens::Scale(panel.get(), 1.0f, 0.5f).SetEase(Ease::OutBack, 1.2f);
    }
    submitted = false;
    // Stays locked until Pick has a card, since Submit needs one for its story name.
    if (submitButton) submitButton->SetInteractable(false);
    Ref<FeedbackCollector> self = this;
    for (const Ref<FeedbackControllerButton>& card : buttons) {
        if (!card || !card->btn) continue;
        Ref<FeedbackControllerButton> c = card;
        card->btn->onPress.AddListener([self, c] {
            if (self) self->Pick(c);
        });
    }
    if (submitButton)
        submitButton->onClick.AddListener([self] {
            if (self) self->Submit();
        });
}

void FeedbackCollector::Pick(Ref<FeedbackControllerButton> card) {
    if (submitted || !card) return;
    Click();
    // The old mark is cleared before the new one is set, so pressing the same card again leaves it
    // marked.
    if (selectedButton && selectedButton->picker) selectedButton->picker->SetColor({1, 1, 1, 1});
    selectedButton = card;
    if (card->picker) card->picker->SetColor({0, 0, 0, 1});
    if (submitButton) submitButton->SetInteractable(true);
}

void FeedbackCollector::Submit() {
    if (submitted || !selectedButton) return;
    Click();
    if (panel) {
        Ref<Transform> p = panel;
        // The object is switched off only when the shrinking ends; earlier, the animation would
        // not be seen.
        Tweens::Scale(panel.get(), 0.0f, 0.5f).SetEase(Ease::InBack, 1.2f).OnComplete([p] {
            if (p) p->gameObject()->SetActive(false);
        });
    }
    PlayerPrefs::SetInt(kProvidedKey, 1);
    if (submitButton) submitButton->SetInteractable(false);
    submitted = true;
    GameManager::LogFirebaseEvent("c_fav_" + std::string(StoryName(selectedButton->story)));
}

void FeedbackCollector::ClosePanel() { gameObject()->SetActive(false); }

}  // namespace game
