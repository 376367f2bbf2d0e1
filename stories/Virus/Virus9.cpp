/*
 * Runs a chase that the player wins by outlasting it. The first drag of the burger sets started,
 * and from then on Update moves the boy and counts time until the win, unless his trigger fires
 * first and Res restarts the level. Both endings set over, which stops Update.
 */
#include "stories/Virus/Virus9.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Virus9::Start() {
    if (burger) {
        burgerRT = burger->gameObject()->rectTransform();
        ExtensionMethods::AddListenerOnce(burger->DragStartedEvent, [this] {
            if (auto* chase = GetComponent<AudioSource>()) chase->Play();
            started = true;
            ShowSprite(0);
        });
    }
    if (boy)
        if (auto* emitter = boy->gameObject()->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener([this](Collider2D&) {
                if (auto* chase = GetComponent<AudioSource>()) chase->Stop();
                Res();
            });
}

void Virus9::Update() {
    if (!started || over || !boy || !burgerRT) return;
    RectTransform* boyRT = boy->gameObject()->rectTransform();
    const Vector2 from = boyRT->anchoredPosition();
    // Normalizing keeps his pace independent of the distance: at speed 100, a 0.02 s frame moves
    // him 2 units.
    const Vector2 step = (burgerRT->anchoredPosition() - from).normalized() * speed * Time::deltaTime();
    boyRT->SetAnchoredPosition(from + step);
    boyRT->SetLocalScale(step.x > 0.0f ? Vector3(1, 1, 1) : Vector3(-1, 1, 1));
    timer += Time::deltaTime();
    // The later limit is tested first, or the tired branch would catch it too. With timerMax 5 he
    // tires at 5 s and gives up at 7 s.
    if (timer >= timerMax + 2.0f) {
        // Res checks resetted, not over, so the emitter is switched off before the win.
        if (auto* emitter = boy->gameObject()->GetComponent<TriggerEmitter>()) emitter->SetEnabled(false);
        over = true;
        ShowSprite(2);
        if (auto* chase = GetComponent<AudioSource>()) chase->Stop();
        level::Win(transform(), 1.0f);
    } else if (timer >= timerMax) {
        ShowSprite(1);
    }
}

void Virus9::ShowSprite(size_t index) {
    if (boy && index < boySprites.size()) boy->SetSprite(boySprites[index]);
}

void Virus9::Res() {
    if (resetted) return;
    if (burger) burger->Disable();
    over = true;
    level::Restart(*this, resetted);
}

}  // namespace game
