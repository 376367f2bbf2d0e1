/*
 * Steps through a chain of states driven by the lid button and the device's orientation. A click
 * leads from Closed to Waiting1; from there a turn to LandscapeLeft throws cubes and a return to
 * Portrait readies the next turn, until the third one wins. Update moves on by at most one state
 * per frame.
 */
#include "puzzles/Level81.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level81::Start() {
    if (!openBtn) return;
    openBtn->onClick.AddListener([this] {
        openBtn->SetInteractable(false);
        // The states test the orientation itself, not a change of it: if the phone is already in
        // LandscapeLeft, the next Update throws at once.
        state = State::Waiting1;
        if (auto* pop = GetComponent<AudioSource>()) pop->Play();
        if (kap) kap->SetSprite(kap3);
    });
}

void Level81::Update() {
    const DeviceOrientation o = puzzles::Orientation();
    const bool left = o == DeviceOrientation::LandscapeLeft;
    const bool upright = o == DeviceOrientation::Portrait;
    switch (state) {
        case State::Waiting1:
            if (!left) return;
            state = State::Dropped1;
            if (kap) kap->SetSprite(kap2);
            ThrowSugars();
            return;
        // Keeping the phone on its side throws only once, since nothing but Portrait leads on to
        // the next wait.
        case State::Dropped1:
            if (upright) state = State::Waiting2;
            return;
        case State::Waiting2:
            if (!left) return;
            state = State::Dropped2;
            if (kap) kap->SetSprite(kap1);
            ThrowSugars();
            return;
        case State::Dropped2:
            if (upright) state = State::Waiting3;
            return;
        case State::Waiting3:
            if (!left) return;
            // The last state: it falls under default, so further turns do nothing.
            state = State::Dropped3;
            ThrowSugars();
            puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
            return;
        default:
            return;
    }
}

void Level81::ThrowSugars() {
    // Three cubes per turn, 0.2 seconds apart, which makes nine over the whole level.
    ThrowOne();
    ExtensionMethods::WaitAndDo(this, 0.2f, [this] { ThrowOne(); });
    ExtensionMethods::WaitAndDo(this, 0.4f, [this] { ThrowOne(); });
}

void Level81::ThrowOne() {
    const Vector3 at = throwPoint ? throwPoint->position() : transform()->position();
    GameObject* cube = puzzles::Spawn(sugarPrefab, puzzles::At(transform(), at));
    auto* body = cube ? cube->GetComponent<Rigidbody2D>() : nullptr;
    if (!body) return;
    const float degrees = static_cast<float>(Random::Range(-30, 30));
    // The base direction is straight left, and turning it keeps its length, so the angle does not
    // alter the strength. At 0 degrees and a throwPower of 500 the force is {-500, 0}.
    body->AddForce(ExtensionMethods::Rotate({-1.0f, 0.0f}, degrees) * throwPower);
}

}  // namespace game
