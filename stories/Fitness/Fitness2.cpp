/*
 * Runs a chase in which the boy follows the dragged burger. The first drag calls StartChase, which
 * sets started and so opens the moving half of Update. Update then counts timer up to timerMax and
 * calls Slim, which ends in Win, unless a trigger contact calls Caught first, which ends in Res.
 * Both endings set over, which stops the movement and lets the Panting loop finish.
 */
#include "stories/Fitness/Fitness2.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Fitness2::Start() {
    if (face) facePos = face->anchoredPosition();
    if (burger) {
        burgerRT = burger->gameObject()->rectTransform();
        ExtensionMethods::AddListenerOnce(burger->DragStartedEvent, [this] { StartChase(); });
    }
    if (boy)
        if (auto* emitter = boy->gameObject()->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener(this, &Fitness2::Caught);
    ExtensionMethods::WaitAndDo(this, 5.0f, [this] {
        if (!started) level::Show(hand1, true);
    });
}

void Fitness2::StartChase() {
    StartCoroutine(Panting());
    if (auto* as = GetComponent<AudioSource>()) as->Play();
    started = true;
    if (boy && !boySprites.empty()) boy->SetSprite(boySprites[0]);
    level::Show(hand1, false);
}

void Fitness2::Update() {
    if (!face || !burgerRT || !boy) return;
    RectTransform* boyRT = boy->gameObject()->rectTransform();
    // The face looks at the burger all the time, mirrored with the boy.
    const Vector3 d = (burgerRT->position() - face->position()).normalized();
    // The face is a child of the boy, so his mirrored scale flips its local x; multiplying by s
    // cancels that. With facePos.x 0, d.x 1, faceDist 10 and s -1, local x is -10, which shows as
    // 10 to the right.
    const float s = boyRT->localScale().x;
    face->SetAnchoredPosition({(facePos.x + d.x * faceDist) * s, facePos.y + d.y * faceDist});

    if (!started || over) return;
    // Normalizing makes the pace independent of distance: at speed 100 he covers at most 500 units
    // in 5 seconds. The burger starts 350 above him, so leaving it there gets him to it in time.
    const Vector2 e = (burgerRT->anchoredPosition() - boyRT->anchoredPosition()).normalized();
    const Vector2 step = e * speed * Time::deltaTime();
    boyRT->SetAnchoredPosition(boyRT->anchoredPosition() + step);
    boyRT->SetLocalScale(step.x < 0.0f ? Vector3{1.0f, 1.0f, 1.0f} : Vector3{-1.0f, 1.0f, 1.0f});
    timer += Time::deltaTime();
    if (timer >= timerMax) {
        Slim();
    } else if (timer >= 2.0f && !level::Shown(ter1)) {
        level::Show(ter1, true);
    } else if (timer >= 4.0f && !level::Shown(ter2)) {
        level::Show(ter2, true);
    }
}

void Fitness2::Slim() {
    if (auto* emitter = boy->gameObject()->GetComponent<TriggerEmitter>()) emitter->SetEnabled(false);
    over = true;
    level::Show(ter1, false);
    level::Show(ter2, false);
    level::Show(exp, true);
    ExtensionMethods::Play(changeAudio, false);
    if (boySprites.size() > 1) boy->SetSprite(boySprites[1]);
    if (auto* as = GetComponent<AudioSource>()) as->Stop();
    Win(nullptr, 1.5f);
}

void Fitness2::Caught(Collider2D&) {
    if (over) return;
    over = true;
    if (auto* as = GetComponent<AudioSource>()) as->Stop();
    Res(0.0f);
}

// Waits before it checks, so breaths come about 2 and 4 seconds into a 5 second chase, and the
// wake at 6 finds over set and ends.
Routine Fitness2::Panting() {
    while (true) {
        co_await WaitForSeconds{2.0f};
        if (over) co_return;
        ExtensionMethods::Play(breatheAudio, false);
    }
}

}  // namespace game
