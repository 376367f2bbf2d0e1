/*
 * Turns the device's acceleration into 2D gravity at each physics step until the candy touches the
 * object tagged "Player". That contact sets a flag which switches gravity back to the default, and
 * starts both the delayed removal of the candy and the win.
 */
#include "puzzles/Level235.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level235::Start() {
    if (candy) candy->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (!other.CompareTag("Player")) return;
        over = true;
        candy->SetEnabled(false);
        // The object is held by its own reference and tested again after the delay, as it may be
        // gone by then.
        Ref<GameObject> taken = candy->gameObject();
        ExtensionMethods::WaitAndDo(this, 0.3f, [this, taken] {
            puzzles::PlayClip(candySound);
            if (taken) Object::Destroy(taken.get());
        });
        puzzles::WinByEffect(*this, puzzles::Under(*this), 0.7f);
    });
    if (Input::supportsGyroscope()) Input::gyro().SetEnabled(true);
}

void Level235::FixedUpdate() {
    if (over) {
        Physics2D::SetGravity(Physics2D::DefaultGravity);
        return;
    }
    const Vector3 a = Input::acceleration();
    // The z part is dropped. A tilt of -0.7, 0.7 gives a gravity of about -9.8, 9.8, up and to the
    // left.
    Physics2D::SetGravity({a.x * 14.0f, a.y * 14.0f});
}

// Whatever plays after this level, in this scene or the next, falls the normal way.
void Level235::OnDisable() { Physics2D::SetGravity(Physics2D::DefaultGravity); }

void Level235::OnDestroy() { Physics2D::SetGravity(Physics2D::DefaultGravity); }

}  // namespace game
