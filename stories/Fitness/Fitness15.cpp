/*
 * Shows a phone on one screen image, swapping its sprite and switching the buttons that belong to
 * each view. The way to the win is OnInsta, OnPlus, then OnLike until count reaches 11, when two
 * 3-second tweens add hearts and run the counter up. OnHome returns to the home view and removes
 * the hearts.
 */
#include "stories/Fitness/Fitness15.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Fitness15::Start() {
    homeBtn->onPress.AddListener(this, &Fitness15::OnHome);
    for (const Ref<ButtonExtended>& b : uselessBtn) b->onPress.AddListener(this, &Fitness15::OnUseless);
    instaBtn->onPress.AddListener(this, &Fitness15::OnInsta);
    plusButton->onPress.AddListener(this, &Fitness15::OnPlus);
    likeButton->onPress.AddListener(this, &Fitness15::OnLike);
}

void Fitness15::ShowHomeIcons(bool on) {
    for (const Ref<ButtonExtended>& b : uselessBtn) b->gameObject()->SetActive(on);
    instaBtn->gameObject()->SetActive(on);
}

void Fitness15::OnHome() {
    ExtensionMethods::Play(tapAudio, false);
    screen->SetSprite(home);
    ShowHomeIcons(true);
    plusButton->gameObject()->SetActive(false);
    likeButton->gameObject()->SetActive(false);
    counter->gameObject()->SetActive(false);
    for (const Ref<GameObject>& h : inst)
        if (h) Destroy(h.get());
    // Drops the references to the destroyed hearts. The number in count is kept, so likes add up
    // across visits.
    inst.clear();
}

// Any other app: a blank screen for a second, then home again.
void Fitness15::OnUseless() {
    ExtensionMethods::Play(tapAudio, false);
    screen->SetSprite(black);
    // The scene puts all its buttons in this list, home included, so nothing can be pressed until
    // the callback runs. It brings back only the home view's buttons.
    for (const Ref<ButtonExtended>& b : allButtons) b->gameObject()->SetActive(false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        homeBtn->gameObject()->SetActive(true);
        ShowHomeIcons(true);
        screen->SetSprite(home);
    });
}

void Fitness15::OnInsta() {
    ExtensionMethods::Play(tapAudio, false);
    screen->SetSprite(insta1);
    ShowHomeIcons(false);
    plusButton->gameObject()->SetActive(true);
}

void Fitness15::OnPlus() {
    ExtensionMethods::Play(tapAudio, false);
    screen->SetSprite(insta2);
    instaBtn->gameObject()->SetActive(false);
    plusButton->gameObject()->SetActive(false);
    likeButton->gameObject()->SetActive(true);
    counter->gameObject()->SetActive(true);
}

void Fitness15::AddHeart() { inst.emplace_back(Instantiate(heart, heartPos.get())); }

void Fitness15::OnLike() {
    ExtensionMethods::Play(tapAudio, false);
    AddHeart();
    ++count;
    counter->SetText(std::to_string(count));
    if (count < 11) return;
    // Ten more hearts, one for each whole step of the first count.
    auto last = std::make_shared<int>(0);
    Tweens::Number(0.0f, 10.0f, 3.0f, [this, last](float v) {
        const int whole = static_cast<int>(std::floor(v));
        // A slow frame can jump over whole steps: from 2.9 to 5.1 the loop adds hearts 3, 4 and 5,
        // so the total still comes to ten.
        while (*last < whole) {
            ++*last;
            AddHeart();
        }
    }).SetEase(Ease::Linear);
    // With the home button hidden too, OnHome can't clear the hearts during the rush.
    for (const Ref<ButtonExtended>& b : allButtons) b->gameObject()->SetActive(false);
    // Starts from the 11 already on show; the cast drops fractions, so 57.8 reads 57.
    Tweens::Number(11.0f, 1042.0f, 3.0f, [this](float v) {
        counter->SetText(std::to_string(static_cast<int>(v)));
    }).OnComplete([this] { Win(nullptr, 1.5f); });
}

}  // namespace game
