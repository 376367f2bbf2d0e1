#pragma once
#include <map>
#include <set>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// A sandwich from what falls: exactly four fillings caught on the bottom bread, then the top one.
class Emily6 : public Behaviour {
public:
    std::vector<Ref<RectTransform>> allItems;
    Ref<DraggableItem> bot;
    Ref<RectTransform> botRT;
    Ref<RectTransform> canvas;
    float speed = 200.0f;
    float offset = 30.0f;

    int count = 0;
    bool over = false;
    std::set<GameObject*> snappeds;

protected:
    void Start() override;
    void Update() override;

private:
    void OnCatch(Collider2D& other);
    void Snap(RectTransform* item);
    void Restart();
    std::map<RectTransform*, Vector2> startPoses_;
};

}  // namespace game
