/*
 * Plays out a cannon shot: a loose ball is loaded, the barrel is raised and a torch lights the
 * fuse. The enabled flag of the ball's Image stands for "loaded" and isSnapped for "aimed";
 * lighting needs only the first, while the second decides between hit and miss.
 */
#include "stories/CaptainMary/CaptainMary4.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void CaptainMary4::Start() {
    if (ballMoving) ballMoving->OnTriggerEnter2d.AddListener([this](Collider2D& c) { BallEntered(c); });
    if (torch) torch->OnTriggerEnter2d.AddListener([this](Collider2D& c) { TorchEntered(c); });
}

void CaptainMary4::Update() {
    // At kAimAngle or above the barrel locks, once; at 29.9 degrees it can still be turned.
    if (isSnapped || !cannon || cannon->angle() < kAimAngle) return;
    isSnapped = true;
    AudioManager::PlaySnap();
    cannon->SetEnabled(false);
}

void CaptainMary4::BallEntered(Collider2D& other) {
    if (!ball || other.gameObject() != ball->gameObject()) return;
    AudioManager::PlaySnap();
    ballMoving->gameObject()->SetActive(false);
    ball->SetEnabled(true);
}

void CaptainMary4::TorchEntered(Collider2D& other) {
    if (other.gameObject()->name() != "trig" || !ball || !ball->enabled()) return;
    torch->SetEnabled(false);
    level::Show(fire, true);
    // An unlocked barrel can still be raised while the fuse burns, and Fire reads isSnapped only
    // when it runs, so reaching the angle within these 1.5 s still hits.
    ExtensionMethods::WaitAndDo(this, 1.5f, [this] { Fire(); });
}

void CaptainMary4::Fire() {
    level::Show(fire, false);
    if (cannon) cannon->SetEnabled(false);
    ExtensionMethods::Play(flyAudio, false);
    if (!ball) return;
    Transform* t = ball->transform();
    if (!isSnapped) {
        // The speed-based tween takes units per second: at 600, 5000 units last about 8.3 s, so
        // the failure after 2 s comes with the ball still flying.
        Tweens::Move(t, t->right() * 5000.0f, ballSpeed).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
        Res(2.0f);
        return;
    }
    const Vector3 to = ballTarget ? ballTarget->position() : t->position();
    Tweens::Move(t, to, ballSpeed).SetSpeedBased().SetEase(Ease::Linear).OnComplete([this] {
        ball->gameObject()->SetActive(false);
        ExtensionMethods::Play(expAudio, false);
        level::Show(exp, true);
        Tweens::Kill(std::string("pirate"));
        if (pirate) Tweens::Rotate(pirate.get(), {0.0f, 0.0f, -45.0f}, 0.5f);
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        Win(nullptr, 2.0f);
    });
}

}  // namespace game
