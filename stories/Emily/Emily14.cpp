/*
 * Links the sun, the rooster and the window. Bringing the sun into sunTrig starts the crow and
 * sends the note flying, while Update watches the window's height each frame. The two sides meet
 * in the horoz sprite and isHorozPlaying, which Update reads to decide whether an open window ends
 * the level.
 */
#include "stories/Emily/Emily14.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Emily14::Start() {
    if (!sun) return;
    sun->OnTriggerEnter2d.AddListener(this, &Emily14::OnSunUp);
    sun->OnTriggerExit2d.AddListener([this](Collider2D& other) {
        if (other.name() != "sunTrig") return;
        if (horoz) horoz->SetSprite(hozor1);
        if (auto* audio = AudioManager::instance()) audio->Stop(horozAudio);
    });
}

void Emily14::OnSunUp(Collider2D& other) {
    if (other.name() != "sunTrig") return;
    if (horoz) horoz->SetSprite(hozor2);
    if (auto* audio = AudioManager::instance()) audio->Stop(horozAudio);
    ExtensionMethods::Play(horozAudio, false);
    // Holds the win back for two seconds, by a timer of its own and not by asking the audio
    // whether the crow has ended.
    isHorozPlaying = true;
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] { isHorozPlaying = false; });
    // The sun stays up.
    if (auto* drag = sun->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    NoteOn();
}

void Emily14::NoteOn() {
    if (!nota || !notaTarget1) return;
    nota->gameObject()->SetActive(true);
    // With SetSpeedBased, notaSpeed is units per second and not a duration, so the note keeps one
    // pace over both legs.
    Tweens::AnchorPos(nota.get(), notaTarget1->anchoredPosition(), notaSpeed).SetSpeedBased().SetEase(Ease::Linear).OnComplete([this] {
        if (!nota) return;
        if (over || !notaTarget2) {
            nota->gameObject()->SetActive(false);
            return;
        }
        const Vector2 end = notaTarget2->anchoredPosition();
        // The fade needs a duration, so it is worked out from the same speed to end together with
        // the flight. From (250, 150) to (-100, 300) is about 381 units, which at 150 takes about
        // 2.5 seconds.
        const float seconds = (end - notaTarget1->anchoredPosition()).magnitude() / notaSpeed;
        Tweens::AnchorPos(nota.get(), end, notaSpeed).SetSpeedBased().SetEase(Ease::Linear);
        if (auto* picture = nota->gameObject()->GetComponent<Image>())
            Tweens::ColorTo(picture, Color{1.0f, 1.0f, 1.0f, 0.0f}, seconds).SetEase(Ease::Linear);
    });
}

void Emily14::Update() {
    if (over || !window) return;
    const float y = window->anchoredPosition().y;
    // Tested every frame and not only on opening, so a window pushed up early still wins once the
    // crow is over. With the default heights it opens above 100 and shuts below 20; at 60 it stays
    // as it was, which keeps the sounds from repeating around one limit.
    if (y > windowOpenY) {
        if (!isWindowOpen) {
            isWindowOpen = true;
            ExtensionMethods::Play(windowOpenAudio, false);
        }
        // Open once the crow is over: a crowing rooster is not yet morning enough.
        if (horoz && horoz->sprite() == hozor2 && !isHorozPlaying) {
            over = true;
            ExtensionMethods::Play(emilyAudio, false);
            level::Show(emily, true);
            level::Win(transform(), 1.5f);
        }
        return;
    }
    // Between the two heights the window keeps what it was.
    if (isWindowOpen && y < windowClosedY) {
        isWindowOpen = false;
        ExtensionMethods::Play(windowCloseAudio, false);
    }
}

}  // namespace game
