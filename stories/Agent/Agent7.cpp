/*
 * Turns fast brush strokes into time per evidence object and swaps in the prints once that time is
 * up. Touch and Untouch keep isTouching in step with the brush's trigger events, and Update reads
 * it together with timers, kids and kids2, all by one shared index. Time counts only while
 * isPowdered is set; a finished object clears it, so the brush must enter the powder again.
 */
#include "stories/Agent/Agent7.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticle.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/AgentKit.h"

namespace game {

void Agent7::Start() {
    AS = GetComponent<AudioSource>();
    // Both lists are sized once from kids, which must therefore be filled before Start and not
    // grow later.
    timers.assign(kids.size(), 0.0f);
    isTouching.assign(kids.size(), false);
    if (comb)
        if (auto* emitter = comb->gameObject()->GetComponent<TriggerEmitter>()) {
            emitter->OnTriggerEnter2d.AddListener(this, &Agent7::Touch);
            emitter->OnTriggerExit2d.AddListener(this, &Agent7::Untouch);
        }
}

void Agent7::Touch(Collider2D& other) {
    for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i] && kids[i].get() == other.gameObject()) isTouching[i] = true;
    if (other.name() == "powder") {
        ExtensionMethods::Play(fircaAudio, false);
        isPowdered = true;
        if (auto* image = comb->gameObject()->GetComponent<Image>()) image->SetSprite(comb2);
    }
}

void Agent7::Untouch(Collider2D& other) {
    for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i] && kids[i].get() == other.gameObject()) isTouching[i] = false;
}

void Agent7::Dust(bool on) {
    if (part && part->enabled() != on) part->SetEnabled(on);
}

void Agent7::Update() {
    if (over || !isPowdered) return;
    const Vector2 at = agent::PointerOnCanvas(canvas.get());
    // With an amount of 0.2 and a steady 20 units a frame the value runs 0, 4, 7.2, so it passes
    // the threshold of 3 in the first frame.
    mousePosChange = agent::SmoothedMove(mousePosChange, at, lastMousePos, mousePosChangeAmount);
    if (comb && comb->dragging && mousePosChange > mousePosThreshold) {
        for (size_t i = 0; i < kids.size(); ++i) {
            if (!isTouching[i] || !level::Shown(kids[i])) continue;
            // The time is kept when a stroke slows down or leaves the object, so short strokes add
            // up.
            timers[i] += Time::deltaTime();
            if (timers[i] > timerMax) {
                ExtensionMethods::ReplaceWith(kids[i].get(), i < kids2.size() ? kids2[i].get() : nullptr);
                isPowdered = false;
                if (auto* image = comb->gameObject()->GetComponent<Image>()) image->SetSprite(comb1);
                if (AS) AS->Stop();
                Dust(false);
                if (kids[i]->name() == "phone") {
                    over = true;
                    Win(nullptr, 1.5f);
                }
            } else {
                if (AS && !AS->isPlaying()) AS->Play();
                Dust(true);
            }
        }
    } else {
        if (AS && AS->isPlaying()) AS->Stop();
        Dust(false);
    }
    lastMousePos = at;
}

void Agent7::LateUpdate() {
    if (part && comb) part->transform()->SetPosition(comb->transform()->position());
}

}  // namespace game
