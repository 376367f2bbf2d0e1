/*
 * Steers the cat's body with four pads and wins when its trigger meets a collider tagged Enemy.
 * The pad handlers only set flags; Update sums them into one step per frame and keeps the sound
 * going while any flag is set.
 */
#include "puzzles/Level94.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
// The handlers keep a reference to flag, so it must outlive them; the callers pass Level94
// members.
void Follow(const Ref<ButtonExtended>& pad, bool& flag) {
    if (!pad) return;
    pad->onEnter.AddListener([&flag] { flag = true; });
    pad->onExit.AddListener([&flag] { flag = false; });
}
}  // namespace

void Level94::Start() {
    // Turns canvas widths into world units, in place, so it may run only once: 0.3 with a rect
    // 1000 wide at scale 0.01 becomes 3.
    if (canvas) speed *= canvas->rect().width * canvas->localScale().x;
    AS = GetComponent<AudioSource>();
    Follow(btnL, leftPressing);
    Follow(btnR, rightPressing);
    Follow(btnD, downPressing);
    Follow(btnU, upPressing);
    auto* emitter = cat ? cat->GetComponent<TriggerEmitter>() : nullptr;
    if (!emitter) return;
    emitter->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (over || !other.CompareTag("Enemy")) return;
        over = true;
        // Update returns early once over is set, so the sound has to be stopped here.
        if (AS) AS->Stop();
        puzzles::WinByEffect(*this, puzzles::At(*this, other.transform()));
    });
}

void Level94::Update() {
    if (over) return;
    Vector2 step;
    const float d = Time::deltaTime() * speed;
    // Opposite pads cancel out, and two neighbouring pads add up to a diagonal step about 1.41
    // times as long.
    if (leftPressing) step += Vector2{-1.0f, 0.0f} * d;
    if (rightPressing) step += Vector2{1.0f, 0.0f} * d;
    if (upPressing) step += Vector2{0.0f, 1.0f} * d;
    if (downPressing) step += Vector2{0.0f, -1.0f} * d;
    if (cat) cat->MovePosition(cat->position() + step);
    const bool moving = leftPressing || rightPressing || upPressing || downPressing;
    if (!AS) return;
    if (moving && !AS->isPlaying()) AS->Play();
    if (!moving && AS->isPlaying()) AS->Stop();
}

}  // namespace game
