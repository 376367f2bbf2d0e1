#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// Coloured layers sorted between tubes by tilting one tube over another.
class Level233 : public Behaviour {
public:
    AudioClip ses;
    std::vector<Ref<DraggableItem>> tubes;  // each with three slot pictures, bottom first
    std::vector<Ref<TriggerEmitter>> tEmitters;  // one per tube, holding its slots
    std::vector<Sprite> blueSprites, redSprites, yellowSprites;  // one per slot index

    void Pour(DraggableItem& from, int to);
    bool IsFull(const Transform& tube) const;
    void CheckSuccess();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
