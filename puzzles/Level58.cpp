/*
 * Drive starts a race between a car tween of kDrive seconds and a three-second countdown. Each tap
 * on the counter lowers count, and the third hides sayac; the check at 3 s reads that hidden
 * object as a broken trap. If sayac is still active, the tween is killed and the fail effect hands
 * over to Res, which restores the board. Otherwise the tween runs on and wins at 4.5 s.
 */
#include "puzzles/Level58.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level58::Start() {
    audioSource = GetComponent<AudioSource>();
    // Must be read before Res, which moves the car to this position.
    arabaStartPos = puzzles::WorldXY(araba ? araba->transform() : nullptr);
    if (sayac) sayac->onClick.AddListener([this] { TapCounter(); }, {.owner = lifeToken()});
    if (araba) araba->onClick.AddListener([this] { Drive(); }, {.owner = lifeToken()});
    Res();
}

void Level58::Res() {
    if (araba) {
        Tweens::Kill(araba->transform());
        araba->transform()->SetPosition({arabaStartPos.x, arabaStartPos.y, 0.0f});
        araba->SetInteractable(true);
    }
    count = 3;
    for (const Ref<GameObject>& go : {catlak1, catlak2, broken})
        if (go) go->SetActive(false);
    if (sayac) sayac->gameObject()->SetActive(true);
    Show(sayac3);
}

void Level58::Show(const Sprite& sprite) {
    if (auto* image = sayac ? sayac->GetComponent<Image>() : nullptr) image->SetSprite(sprite);
}

void Level58::TapCounter() {
    // Holds the count before this tap: 3 shows the first crack, 2 the second, and 1 breaks the
    // counter.
    const int was = count--;
    if (audioSource) audioSource->Stop();
    if (was == 3) {
        puzzles::PlayClip(catlamaAudio1);
        if (catlak1) catlak1->SetActive(true);
    } else if (was == 2) {
        puzzles::PlayClip(catlamaAudio2);
        if (catlak2) catlak2->SetActive(true);
    } else {
        puzzles::PlayClip(catlamaAudio3);
        if (broken) broken->SetActive(true);
        if (sayac) sayac->gameObject()->SetActive(false);
    }
}

void Level58::Drive() {
    if (auto* engineSound = araba->GetComponent<AudioSource>()) engineSound->Play();
    // Stops a second tap from starting another tween and countdown; Res enables the car again.
    araba->SetInteractable(false);
    Tweens::AnchorPosX(araba->GetComponent<RectTransform>(), kArrive, kDrive)
        .SetEase(Ease::Linear)
        .SetId(araba->transform())
        .OnComplete([this] { puzzles::WinByEffect(*this, puzzles::At(*this, araba->transform())); });
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Show(sayac2); });
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] { Show(sayac1); });
    ExtensionMethods::WaitAndDo(this, 3.0f, [this] {
        Show(sayac0);
        if (!sayac || !sayac->gameObject()->activeSelf()) return;
        // Left alive, the tween would still reach kArrive and win after the failure.
        Tweens::Kill(araba->transform());
        puzzles::FailByEffect(*this, puzzles::At(*this, araba->transform()), [this] { Res(); });
    });
}

}  // namespace game
