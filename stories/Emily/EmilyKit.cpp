/*
 * Gives the levels two cue behaviours, two builders for scene objects and two per-frame helpers
 * for tool work. SmoothStroke and WorkFrame keep nothing between calls: the caller owns change,
 * last and timer and passes the same variables each frame.
 */
#include "stories/Emily/EmilyKit.h"

#include "engine/core/GameObject.h"
#include "content/LevelSceneKit.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "stories/Emily/EmilyImage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "game/core/ExtensionMethods.h"

namespace game::emily {

void HeldCue::LateUpdate() {
    // Set both ways every frame, so the cue goes out again when the item leaves the holder.
    if (item && holder && cue) cue->SetActive(item->parent() == holder.get());
}

void BelowCue::LateUpdate() {
    // Only ever switches the cue on; an item that rises again leaves it showing.
    if (item && cue && item->anchoredPosition().y < y) cue->SetActive(true);
}

game::EmilyImage* Face(Transform* parent, Vector2 at, Vector2 size, const std::string& name) {
    GameObject* go = content::scene::Picture(parent, name, at, size, false);
    auto* face = go->AddComponent<EmilyImage>();
    face->face = go->GetComponent<Image>();
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    face->faceHappySprite = Sprite::Named("emily_happy", w, h);
    face->faceSadSprite = Sprite::Named("emily_sad", w, h);
    return face;
}

AudioSource* LoopingSound(GameObject* on, const std::string& clip, float seconds) {
    auto* source = on->AddComponent<AudioSource>();
    source->clip = content::scene::Sound(clip, seconds);
    source->loop = true;
    source->playOnAwake = false;
    return source;
}

void SmoothStroke(const Ref<RectTransform>& canvas, float share, float& change, Vector2& last) {
    const Vector3 mouse = Input::mousePosition();
    const Vector2 point = ExtensionMethods::ScreenToCanvasPoint(canvas.get(), {mouse.x, mouse.y}, false);
    // With change 10, a movement of 30 and share 0.25, change becomes 15. The clamp keeps it from
    // overshooting the movement.
    change += ((point - last).magnitude() - change) * Mathf::Clamp01(share);
    last = point;
}

bool WorkFrame(bool working, float& timer, float timerMax, const Ref<AudioSource>& sound) {
    if (!working) {
        if (sound && sound->isPlaying()) sound->Stop();
        return false;
    }
    // The timer is not reset here, so work resumes where it paused, and further working frames
    // past timerMax return true again.
    timer += Time::deltaTime();
    if (timer > timerMax) {
        if (sound) sound->Stop();
        return true;
    }
    if (sound && !sound->isPlaying()) sound->Play();
    return false;
}

}  // namespace game::emily
