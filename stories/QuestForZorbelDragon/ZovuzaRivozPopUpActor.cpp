/*
 * Opens and closes the partner's two pop-ups and stores what the player has seen or claimed. The
 * welcome pop-up is checked after a delay at start, while the end pop-up waits for a call from
 * outside, such as the egg's. Closing the end pop-up refreshes the egg, which reads the same
 * stored keys, and may then click the story card.
 */
#include "stories/QuestForZorbelDragon/ZovuzaRivozPopUpActor.h"

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/menus/StoryButton.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "stories/QuestForZorbelDragon/ZovuzaRivozEggIconActor.h"

namespace game {

namespace {
void Mark(const char* key) {
    // Readers test only whether the key exists, so the value has no meaning.
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
}
}  // namespace

void ZovuzaRivozPopUpActor::Show(GameObject* popUp, bool open) {
    if (!popUp) return;
    if (auto* image = popUp->GetComponent<engine::Image>()) image->SetEnabled(open);
    if (popUp->transform()->childCount() > 0)
        Tweens::Scale(popUp->transform()->GetChild(0), open ? Vector3::one() : Vector3::zero(), 0.3f);
}

void ZovuzaRivozPopUpActor::Start() { StartCoroutine(WelcomeCheck()); }

Routine ZovuzaRivozPopUpActor::WelcomeCheck() {
    co_await WaitForSeconds{firebaseListenDuration};
    if (FirebaseRemoteConfigController::GetWelcomePageDisplayStatus()) CheckIfWelcomePopUpAlreadyDisplayedBefore();
}

void ZovuzaRivozPopUpActor::CheckIfWelcomePopUpAlreadyDisplayedBefore() {
    if (!PlayerPrefs::HasKey(kWelcomeKey)) OpenTheWelcomePage();
    else CloseTheWelcomePopUp();
}

void ZovuzaRivozPopUpActor::OpenTheWelcomePage() {
    if (dontDisplay) return;
    Show(welcomePopUp.get(), true);
    // Stored on opening, so a pop-up never closed still counts as seen; when dontDisplay stops the
    // opening, no key is written.
    Mark(kWelcomeKey);
}

void ZovuzaRivozPopUpActor::CloseTheWelcomePopUp() { Show(welcomePopUp.get(), false); }

void ZovuzaRivozPopUpActor::OpenTheZovuzaRivozEndPopUp(bool comesFromStoryButton) {
    if (dontDisplay) return;
    openTheStoryAfterEndPopUp = comesFromStoryButton;
    Show(endPopUp.get(), true);
}

void ZovuzaRivozPopUpActor::CloseTheEndPopUp() {
    // Must precede the egg's refresh, which would otherwise miss the key on a first close and stay
    // hidden.
    Mark(kEndKey);
    if (auto* egg = engine::FindObjectOfType<ZovuzaRivozEggIconActor>()) egg->ShouldBeDisplayed();
    Show(endPopUp.get(), false);
    if (!openTheStoryAfterEndPopUp) return;
    if (GameObject* card = GameObject::Find("StoryButtonQuestForZorbelDragon"))
        if (auto* story = card->GetComponent<StoryButton>()) story->Click();
}

void ZovuzaRivozPopUpActor::ClaimButtonProcess() {
    // Marked before the close, whose egg refresh then finds both keys and hides the egg.
    Mark(kClaimedKey);
    Application::OpenURL(FirebaseRemoteConfigController::GetZovuzaRivozStoreLink());
    CloseTheEndPopUp();
}

}  // namespace game
