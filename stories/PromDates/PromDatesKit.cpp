/*
 * Small helpers shared by the levels for sounds, tweens, images and music. Most of them quietly do
 * nothing when their object is absent, so levels can pass optional fields straight in; MoveTo and
 * Named do need a real object.
 */
#include "stories/PromDates/PromDatesKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"

namespace game::promdates {

// The clips are copied into the listeners, which outlive the references passed in.
void DragSounds(DraggableItem* item, const AudioClip& pickUp, const AudioClip& drop) {
    if (!item) return;
    item->DragStartedEvent.AddListener([pickUp] { ExtensionMethods::Play(pickUp, false); });
    item->DragEndedEvent.AddListener([drop] { ExtensionMethods::Play(drop, false); });
}

void DragSounds(const std::vector<Ref<DraggableItem>>& items, const AudioClip& pickUp, const AudioClip& drop) {
    for (const Ref<DraggableItem>& item : items) DragSounds(item.get(), pickUp, drop);
}

// Without a target it tweens to where t already is, so the full time still passes and a chained
// OnComplete keeps its timing.
Tween MoveTo(Transform* t, const Transform* target, float seconds) {
    return Tweens::Move(t, target ? target->position() : t->position(), seconds);
}

void Switch(const Ref<Image>& image, bool on) {
    if (image) image->SetEnabled(on);
}

// Rises 5 units and swells to 1.03 in step, 1 s each way. The scale is absolute, so it suits a
// cloud that starts at scale 1.
void Bob(Transform* cloud) {
    if (!cloud) return;
    Tweens::LocalMove(cloud, cloud->localPosition() + Vector3{0.0f, 5.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
    Tweens::Scale(cloud, Vector3{1.03f, 1.03f, 1.0f}, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

// Walks the guest to and fro, mirroring it at each end of the x leg. From x 100 with dx 200 it
// goes to 300, flips, and comes back. The y sway has its own period and never turns the guest.
void Pace(GameObject* guest, float dx, float dxSeconds, bool turned, float dy, float dySeconds) {
    if (!guest) return;
    Transform* t = guest->transform();
    auto turn = [t] {
        const Vector3 s = t->localScale();
        // Negating the current x keeps the guest's size: 0.7 becomes -0.7 and back.
        t->SetLocalScale({-s.x, s.y, s.z});
    };
    if (turned) turn();
    const Vector3 p = t->position();
    Tweens::MoveX(t, p.x + dx, dxSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete(turn);
    Tweens::MoveY(t, p.y + dy, dySeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

bool Named(const Collider2D& other, std::string_view name) { return other.gameObject()->name() == name; }

void SetMusic(const AudioClip& music, float volume) {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    if (audio->musicSource) audio->musicSource->SetVolume(volume);
    audio->PlayMusic(music);
}

// Reports full volume when there is no manager or source to ask.
float MusicVolume() {
    AudioManager* audio = AudioManager::instance();
    return audio && audio->musicSource ? audio->musicSource->volume() : 1.0f;
}

}  // namespace game::promdates
