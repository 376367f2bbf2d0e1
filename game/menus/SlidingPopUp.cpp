/*
 * Moves a pop-up's panel by tweening one axis of its anchored position, and gives derived pop-ups
 * null-tolerant shortcuts to sound, coins and the current story. The slides and the direct
 * placement share one tween handle, so a new move first ends the one still running. Sizes are read
 * from the parent's rect at the moment of the call.
 */
#include "game/menus/SlidingPopUp.h"

#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
// Null both at the top of the hierarchy and under a plain Transform; the half sizes then become 0,
// which puts BelowScreen() at -500.
RectTransform* ParentRect(const Component* self) {
    Transform* parent = self->transform()->parent();
    return parent ? dynamic_cast<RectTransform*>(parent) : nullptr;
}
}  // namespace

float SlidingPopUp::ParentHalfWidth() const {
    RectTransform* p = ParentRect(this);
    return p ? p->rect().width * 0.5f : 0.0f;
}

float SlidingPopUp::ParentHalfHeight() const {
    RectTransform* p = ParentRect(this);
    return p ? p->rect().height * 0.5f : 0.0f;
}

void SlidingPopUp::StretchOverParent() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    if (!own) return;
    own->SetAnchorMin({0, 0});
    own->SetAnchorMax({1, 1});
    own->SetOffsetMin({0, 0});
    own->SetOffsetMax({1, 1});
}

// The kill comes before the panel check: two live tweens would both write the panel's position.
void SlidingPopUp::SlideX(float x, float seconds, Ease ease) {
    if (popTween) popTween.Kill();
    if (!popUp) return;
    popTween = Tweens::AnchorPosX(popUp.get(), x, seconds).SetEase(ease, 1.05f);
}

void SlidingPopUp::SlideY(float y, float seconds, Ease ease) {
    if (popTween) popTween.Kill();
    if (!popUp) return;
    popTween = Tweens::AnchorPosY(popUp.get(), y, seconds).SetEase(ease, 1.05f);
}

void SlidingPopUp::PlaceAt(Vector2 at) {
    // A slide left running would overwrite this position on its next update.
    if (popTween) popTween.Kill();
    if (popUp) popUp->SetAnchoredPosition(at);
}

void SlidingPopUp::ShowBg(bool shown) {
    if (bg) bg->SetActive(shown);
}

void SlidingPopUp::Play(AudioManager::SoundType sound) {
    if (AudioManager* am = AudioManager::instance()) am->PlaySound(sound);
}

int SlidingPopUp::Balance() {
    // A result of 0 can therefore mean an empty purse or a missing coin officer.
    GameManager* gm = GameManager::instance();
    return gm && gm->coinOfficer ? gm->coinOfficer->coins() : 0;
}

void SlidingPopUp::AddCoins(int amount) {
    GameManager* gm = GameManager::instance();
    if (gm && gm->coinOfficer) gm->coinOfficer->CoinAdditionAndSubstraction(amount);
}

std::string SlidingPopUp::StoryAndLevel() {
    GameManager* gm = GameManager::instance();
    if (!gm) return "";
    return base::Format("{0}_{1:D3}", std::string(StoryName(gm->currentStory)), gm->currentLevel());
}

bool SlidingPopUp::BackKeyDown() { return Input::GetKeyDown(KeyCode::Escape); }

}  // namespace game
