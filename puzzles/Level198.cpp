/*
 * Reacts to the siren's first contact by fixing it there, lighting it and starting the drive. The
 * car's slide has to finish before the siren sounds and the car ahead leaves, so those two hang on
 * its completion. The win is requested at the contact itself and does not wait for them.
 */
#include "puzzles/Level198.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level198::Start() {
    if (!cakar) return;
    cakar->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        // The siren lands once: a second contact would pull the car over again and win twice.
        if (puzzles::Won()) return;
        if (auto* drag = cakar->GetComponent<DraggableItem>()) drag->Disable();
        if (auto* img = cakar->GetComponent<Image>()) img->SetSprite(cakarImg2);
        cakar->transform()->SetPosition(other.transform()->position());
        puzzles::PlayClip(snapSound);
        // Minus one loops without end, so the light keeps swelling to 1.8 and back.
        Tweens::Scale(cakar->transform(), 1.8f, 0.5f).SetLoops(-1, LoopType::Yoyo);
        if (car)
            Tweens::AnchorPosY(car.get(), -250.0f, 1.0f).SetRelative().OnComplete([this] {
                if (auto* siren = GetComponent<AudioSource>()) siren->Play();
                // With a speed-based tween 400 is units per second: from x 0, reaching -5000 takes
                // 12.5 s.
                if (car2) Tweens::AnchorPosX(car2.get(), -5000.0f, 400.0f).SetSpeedBased();
            });
        puzzles::WinByEffect(*this, puzzles::Under(*this), 3.0f);
    });
}

}  // namespace game
