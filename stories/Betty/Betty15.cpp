/*
 * Turns brisk strokes of the shovel over the snow into digging time and clears three layers as
 * that time grows. Trigger listeners added in Start keep isShovelTouching current; Update combines
 * it with the drag state and a smoothed pointer speed to decide whether to call Dig. Clearing the
 * last layer sets isSnow, which ends Update's work.
 */
#include "stories/Betty/Betty15.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty15::Start() {
    for (const Ref<RectTransform>& rt : betty)
        if (rt) Tweens::AnchorPosX(rt.get(), 3.0f, 0.15f).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    AS = GetComponent<AudioSource>();
    if (!shovel) return;
    if (auto* relay = shovel->GetComponent<TriggerEmitter>()) {
        relay->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.name() == "snow") isShovelTouching = true;
        });
        relay->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.name() == "snow") isShovelTouching = false;
        });
    }
    shovel->DragStartedEvent.AddListener([this] {
        if (shovel) shovel->transform()->SetLocalEulerAngles({0.0f, 0.0f, 50.0f});
    });
}

void Betty15::Update() {
    if (over || isSnow) return;
    const Vector3 mouse = Input::mousePosition();
    const Vector2 point = ExtensionMethods::ScreenToCanvasPoint(canvas.get(), {mouse.x, mouse.y}, false);
    // A smoothed stroke speed, so that one jerk of the finger is not digging.
    mousePosChange += ((point - lastMousePos).magnitude() - mousePosChange) * Mathf::Clamp01(mousePosChangeAmount);
    // At the default amount of 0.2, a steady 10 units per frame gives 2.0, then 3.6, passing the
    // default threshold on the second frame.
    if (shovel && shovel->dragging && isShovelTouching && mousePosChange > mousePosThreshold)
        Dig();
    else if (AS && AS->isPlaying())
        AS->Stop();
    lastMousePos = point;
}

void Betty15::Dig() {
    buttonTimer += Time::deltaTime();
    if (AS && !AS->isPlaying()) AS->Play();
    if (bgStages.size() < 3) return;
    // buttonTimer grows only on digging frames and is not reset, so these limits are running
    // totals and a pause keeps the progress.
    if (level::Shown(bgStages[2]) && buttonTimer > 1.5f) {
        level::Show(bgStages[2], false);
    } else if (level::Shown(bgStages[1]) && buttonTimer > 3.0f) {
        level::Show(bgStages[1], false);
    } else if (level::Shown(bgStages[0]) && buttonTimer > 4.5f) {
        level::Show(bgStages[0], false);
        isSnow = true;
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        ExtensionMethods::Play(smileAudio, false);
        level::Win(transform(), 1.5f);
        // Update returns early once isSnow is set, so its own Stop call can't end the sound after
        // this.
        if (AS) AS->Stop();
    }
}

}  // namespace game
