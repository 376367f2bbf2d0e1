#include "puzzles/Level224_1.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace game {

void Level224_1::Start() {
    AS = GetComponent<AudioSource>();
    t = GetComponent<Text>();
}

void Level224_1::OnPointerDown(PointerEventData*) {}

void Level224_1::OnDrag(PointerEventData* eventData) {
    if (!eventData || !eventData->IsPointerMoving() || !t) return;
    if (AS && !AS->isPlaying()) AS->Play();
    // Every movement starts a fade of its own; the first one to finish takes the text away.
    lastFade = Tweens::ColorTo(t.get(), {0, 0, 0, 0}, 3.0f).SetId("seq").OnComplete([this] {
        gameObject()->SetActive(false);
        if (richText) richText->SetActive(true);
    });
}

void Level224_1::OnPointerUp(PointerEventData*) {
    if (AS && AS->isPlaying()) AS->Stop();
    Tweens::Kill("seq");
    if (t && t->color() != Color{0, 0, 0, 0}) t->SetColor({0, 0, 0, 1});
}

}  // namespace game
