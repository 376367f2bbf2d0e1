/*
 * Measures how long the brush is moved quickly over the bare sole and changes the face as that
 * time grows. The shoe's events switch the sole's zone on and off, the brush's events set
 * isTouching, and Update adds up the time until the win sets over.
 */
#include "stories/Agent/Agent11.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/AgentKit.h"

namespace game {

void Agent11::Start() {
    AS = GetComponent<AudioSource>();
    if (shoe) {
        shoe->OnTriggerExit2d.AddListener(this, &Agent11::ShoeOff);
        shoe->OnTriggerEnter2d.AddListener(this, &Agent11::ShoeOn);
    }
    if (brush)
        if (auto* emitter = brush->gameObject()->GetComponent<TriggerEmitter>()) {
            emitter->OnTriggerEnter2d.AddListener(this, &Agent11::BrushOn);
            emitter->OnTriggerExit2d.AddListener(this, &Agent11::BrushOff);
        }
}

void Agent11::ShoeOff(Collider2D& other) {
    if (other.name() == "shoeTrig") level::Show(tickleTrig, true);
}

void Agent11::ShoeOn(Collider2D& other) {
    if (other.name() == "shoeTrig") level::Show(tickleTrig, false);
}

void Agent11::BrushOn(Collider2D& other) {
    if (other.name() == "tickleTrig") isTouching = true;
}

void Agent11::BrushOff(Collider2D& other) {
    // After the win the brush may still leave the sole, and without the test of over the laughing
    // face would be reset.
    if (over || other.name() != "tickleTrig") return;
    isTouching = false;
    timer = 0.0f;
    if (guyFace) guyFace->SetSprite(guyNormal);
}

void Agent11::Update() {
    if (over) return;
    const Vector2 at = agent::PointerOnCanvas(canvas.get());
    // The move is measured from the last frame's position, so lastMousePos may be updated only at
    // the end of Update.
    mousePosChange = agent::SmoothedMove(mousePosChange, at, lastMousePos, mousePosChangeAmount);
    if (brush && brush->dragging && mousePosChange > mousePosThreshold) {
        if (isTouching) {
            timer += Time::deltaTime();
            // The full time is tested before the half, as it would pass both tests. With a
            // timerMax of 2, the face turns red after 1 second and laughs after 2.
            if (timer > timerMax) {
                if (guyFace) guyFace->SetSprite(guyLaough);
                if (AS) AS->Stop();
                over = true;
                ExtensionMethods::ReplaceWith(agentSad.get(), agentHappy.get());
                ExtensionMethods::Play(laughAudio, false);
                Win(nullptr, 1.5f);
            } else if (timer > timerMax / 2.0f) {
                if (guyFace) guyFace->SetSprite(guyRed);
            } else if (AS && !AS->isPlaying()) {
                AS->Play();
            }
        }
    } else if (AS && AS->isPlaying()) {
        // A slow or paused stroke silences the sound but keeps the timer; leaving the sole is what
        // clears it.
        AS->Stop();
    }
    lastMousePos = at;
}

}  // namespace game
