#pragma once
// What several Family levels share: the swap boards of the photo strips (levels 1 and 9). What
// every level shares is in game/core/Level.h; the story events are the plain packs' (FitnessKit.h).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class GameObject;
struct AnimationClip;
}  // namespace engine

namespace game {
class AnimationEventEmitter;
class ButtonExtended;
class DraggableItem;
class TriggerEmitter;
}  // namespace game

namespace game::family {

// Scene building: the object switched off, for what shows only later.
GameObject* Hidden(GameObject* go);

// The drag helper on a relay's object, or null.
DraggableItem* DragOf(const Ref<TriggerEmitter>& emitter);

// The slot each tile holds now, by the tile's object.
using SlotMap = std::map<const GameObject*, int>;
// The slot a tile holds, -1 for what is no tile of the board.
int SlotOf(const SlotMap& poses, const GameObject* tile);

// A board of tiles that swap places when one is dragged onto another. Slot j is where items[j]
// stands when the level starts. A held tile that meets another takes its slot, and the other
// glides to the held tile's old slot in 0.5 s (`swapAudio` plays), then `afterSwap` runs; a tile let
// go glides to the slot it holds.
void StartSwapBoard(const std::vector<Ref<TriggerEmitter>>& items, std::vector<Vector2>& positions, SlotMap& poses,
                    const AudioClip& swapAudio, std::function<void()> afterSwap);
// Whether items[tile] stands in `slot` now.
bool Holds(const std::vector<Ref<TriggerEmitter>>& items, const SlotMap& poses, int tile, int slot);
// Every tile let go and no longer draggable (a held one glides into its slot).
void DisableTiles(const std::vector<Ref<TriggerEmitter>>& items);

// Scene dressing: shows `cue` while `arm` is swung out by more than `beyond` degrees either way
// (with `raised` false: while it hangs within them), so a glance tells where the arm is.
class SwingCue : public Behaviour {
public:
    Ref<Transform> arm;
    float beyond = 20.0f;
    bool raised = true;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

// Scene dressing: tilts `target` to `angle` degrees while `btn` is held (the level sets it back
// on release).
class TiltWhileHeld : public Behaviour {
public:
    Ref<ButtonExtended> btn;
    Ref<Transform> target;
    float angle = 25.0f;

protected:
    void LateUpdate() override;
};

// Scene building: an animator on `go` that plays `clip` once it is enabled, its clip events
// (the texts of "_AnimationEvent", the end of "_AnimationEnded") raised by an emitter on `go`.
AnimationEventEmitter* PlaysWithEvents(GameObject* go, const std::string& controller, const AnimationClip& clip);

}  // namespace game::family
