#pragma once
// What several PromDates levels share: the pick-up and drop sounds of their draggables, moves to
// a marker's world position, and the party music the dance levels switch to.
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Collider2D;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {
class DraggableItem;
}  // namespace game

namespace game::promdates {

// Every item plays `pickUp` when a drag starts and `drop` when it ends (an empty clip: nothing).
void DragSounds(const std::vector<Ref<DraggableItem>>& items, const AudioClip& pickUp, const AudioClip& drop);
void DragSounds(DraggableItem* item, const AudioClip& pickUp, const AudioClip& drop);
// A tween of `t`'s world position to where `target` stands now, over `seconds`.
Tween MoveTo(Transform* t, const Transform* target, float seconds);
// A cloud over a tube bobs up by 5 and pulses, back and forth for ever.
void Bob(Transform* cloud);
// The guest paces from where it stands by `dx` in `dxSeconds` and back, for ever, turned to face
// the other way at each end (`turned`: turned round first), bobbing by `dy` meanwhile.
void Pace(GameObject* guest, float dx, float dxSeconds, bool turned, float dy, float dySeconds);
// Switches a picture on or off (its object stays active); nothing when it is gone.
void Switch(const Ref<Image>& image, bool on);
// The collider's object is named exactly `name`.
bool Named(const Collider2D& other, std::string_view name);
// The audio service's music at `volume`, switched to `music` (kept when it already plays).
void SetMusic(const AudioClip& music, float volume);
// The audio service's music volume now (1 without the service).
float MusicVolume();

}  // namespace game::promdates
