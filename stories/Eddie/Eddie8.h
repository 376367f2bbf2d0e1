#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Strawberries from the fridge for Cindy; only the giant one makes her big. Every strawberry
// taken leaves a new one on the shelf.
class Eddie8 : public LevelBase {
public:
    AudioClip buzdolabiAcma;
    AudioClip pickup;
    AudioClip tavukYeme;
    AudioClip birlesme;
    Ref<ButtonExtended> fridge;
    Ref<GameObject> fridgeOpen;
    std::vector<Ref<DraggableItem>> strawberrys;
    Ref<TriggerEmitter> cindy;
    Ref<GameObject> cindy2;
    Vector3 startPos;

protected:
    void Start() override;

private:
    void Watch(DraggableItem& strawberry);
    void StrawberryInstantiate(DraggableItem& strawberry);
    void OnCindy(Collider2D& other);
};

}  // namespace game
