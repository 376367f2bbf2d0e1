#pragma once
#include <array>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// Five number tiles go on five places; four orders are accepted.
class Level107 : public Behaviour {
public:
    std::vector<Ref<TriggerEmitter>> numbers;  // each also a DraggableItem; first child: its picture
    std::vector<Ref<Transform>> places;        // colliders tagged "Enemy"
    std::map<int, int> positions;              // tile -> place index, -1 for none

protected:
    void Start() override;
    void LateUpdate() override;

private:
    using Table = std::array<int, 5>;
    static constexpr Table correct1{0, 1, 2, 3, 4};
    static constexpr Table correct2{0, 3, 4, 1, 2};
    static constexpr Table correct3{0, 3, 2, 1, 4};
    static constexpr Table correct4{0, 1, 4, 3, 2};

    int PlaceOf(const Transform* t) const;
    void CheckWin();
    Transform* Picture(int tile) const;
};

}  // namespace game
