#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Morning: the sun up makes the rooster crow; once the crow is over, an open window wakes Emily.
class Emily14 : public LevelBase {
public:
    Ref<RectTransform> nota;
    Ref<RectTransform> notaTarget1;
    Ref<RectTransform> notaTarget2;
    float notaSpeed = 150.0f;
    AudioClip emilyAudio;
    AudioClip horozAudio;
    AudioClip windowOpenAudio;
    AudioClip windowCloseAudio;
    Ref<RectTransform> window;
    float windowOpenY = 100.0f;
    float windowClosedY = 20.0f;
    Ref<TriggerEmitter> sun;
    Ref<Image> horoz;
    Sprite hozor1;
    Sprite hozor2;
    Ref<GameObject> emily;

    bool isHorozPlaying = false;
    bool over = false;
    bool isWindowOpen = false;

protected:
    void Start() override;
    void Update() override;

private:
    void OnSunUp(Collider2D& other);
    void NoteOn();
};

}  // namespace game
