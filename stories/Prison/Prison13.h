#pragma once
#include <functional>
#include <vector>

#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The maze of corridors: boxes on the floor plates decide which way Andy turns at each of four
// junctions; once he walks, the boxes stay put. A dead end or a box in his way is the end.
class Prison13 : public LevelBase {
public:
    Ref<AudioSource> AS;
    std::vector<Ref<DraggableItem>> boxes;
    std::vector<Ref<TriggerEmitter>> trigs;
    std::vector<int> trigCounts;
    float moveSpeed = 100.0f;
    std::vector<Ref<RectTransform>> targets;
    Ref<ButtonExtended> andy;

    // Every fail stops the footsteps first.
    void Res(float delay) override;

protected:
    void Start() override;

private:
    void StartWalk();
    // Walks to targets[index], then runs `arrived`.
    void WalkTo(int index, std::function<void()> arrived);
    void Junction(int place, bool goOnIfEmpty, int onward, int deadEnd, std::function<void()> next);
    void OnAndy(Collider2D& other);

    Ref<RectTransform> andyRT;
};

}  // namespace game
