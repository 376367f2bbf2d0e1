/*
 * Turns a dial after the pointer and wins once it stands within 45 degrees of straight up, on the
 * right-hand side. Start fixes the pivot's screen position and lets the button set and clear
 * dragging. While dragging is set, Update takes the pointer's angle about that pivot and applies
 * it as the dial's rotation.
 */
#include "puzzles/Level90_Akrep.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

float Level90_Akrep::AngleTo(Vector2 pivot, Vector2 pointer) {
    const Vector2 v = pointer - pivot;
    if (v.sqrMagnitude() == 0.0f) return 0.0f;
    return Vector2::SignedAngle({0.0f, 1.0f}, v);
}

void Level90_Akrep::Start() {
    _as = GetComponent<AudioSource>();
    btn = GetComponent<ButtonExtended>();
    // Read only once, so the dial's pivot and the camera must stay put afterwards.
    if (Camera* cam = Camera::main()) {
        const Vector3 p = cam->WorldToScreenPoint(transform()->position());
        dragStartPos = {p.x, p.y};
    }
    if (!btn) return;
    btn->onPress.AddListener([this] {
        dragging = true;
        if (_as) _as->Play();
    });
    btn->onRelease.AddListener([this] {
        if (_as) _as->Stop();
        dragging = false;
    });
}

void Level90_Akrep::Update() {
    if (!dragging || over) return;
    const Vector3 p = Input::mousePosition();
    const float angle = AngleTo(dragStartPos, {p.x, p.y});
    // Only the pointer right of the pivot turns the dial.
    if (angle < -180.0f || angle > 0.0f) return;
    transform()->SetEulerAngles({0.0f, 0.0f, angle});
    // Only -45 to 0 gets past here: a pointer 100 right and 200 up of the pivot gives about -27
    // and wins, while 100 right and 100 down gives -135 and just turns the dial.
    if (angle < -45.0f) return;
    over = true;
    puzzles::PlayClip(tamSes);
    if (yanik) yanik->SetActive(false);
    if (tava) tava->SetSprite(tavaNice);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        if (girl) girl->SetSprite(girlSmile);
        puzzles::PlayClip(gulSes);
    });
    puzzles::WinByEffect(*this, puzzles::Under(corrParent.get()), 1.5f);
}

}  // namespace game
