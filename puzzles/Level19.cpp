/*
 * Polls the orientation until the phone is upside down, then shrinks the tear stream to nothing
 * over three seconds before swapping the baby's sprite and sound and starting the win.
 * Level19_gozyasi scrolls the same raw image meanwhile: it advances the uv y while the tween sets
 * the uv height, each carrying the other's value over.
 */
#include "puzzles/Level19.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level19::Update() {
    if (gameEnd || puzzles::Orientation() != DeviceOrientation::PortraitUpsideDown) return;
    gameEnd = true;
    if (!gozyasi) return;
    const float h = gozyasi->sizeDelta().y;
    Tweens::Number(1.0f, 0.0f, 3.0f, [this, h](float f) {
        if (!gozyasi) return;
        // Height and uv height shrink by the same factor, so the drops are cut off rather than
        // squashed: at f = 0.5 an 800 high stream is 400 high and shows half the texture.
        gozyasi->SetSizeDelta({gozyasi->sizeDelta().x, h * f});
        if (auto* raw = gozyasi->GetComponent<RawImage>()) {
            const Rect uv = raw->uvRect();
            raw->SetUvRect(Rect(0.0f, uv.y, uv.width, f));
        }
    }).OnComplete([this] {
        if (baby) baby->SetSprite(babySmiling);
        if (auto* source = GetComponent<AudioSource>()) {
            source->Stop();
            source->loop = false;
            source->clip = smileSound;
            source->Play();
        }
        puzzles::WinByOwnEffect(*this, corr, puzzles::At(*this, transform()));
    });
}

void Level19_gozyasi::Start() { rawImage = GetComponent<RawImage>(); }

void Level19_gozyasi::Update() {
    if (!rawImage) return;
    const Rect uv = rawImage->uvRect();
    rawImage->SetUvRect(Rect(0.0f, uv.y + speed * Time::deltaTime(), uv.width, uv.height));
}

}  // namespace game
