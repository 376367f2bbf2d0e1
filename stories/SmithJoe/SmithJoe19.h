#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class TriggerEmitter;

// The potions and the toilet door: every two potions send the vampire to the toilet, and the shelf
// slid against its door while he is inside shuts him in. Three chances.
class SmithJoe19 : public LevelBase {
public:
    Ref<TriggerEmitter> dracula;
    std::vector<Ref<GameObject>> poses;
    Sprite bottleEmpty;
    Ref<RectTransform> shelf;
    Ref<GameObject> door1, door2;
    bool isBlocked = false;
    int curCount = 0;
    int totalCount = 0;
    AudioClip drinkAudio, goToWCAudio, doorCloseAudio;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnDraculaEnter(Collider2D& other);
    void OnShelfEnter(Collider2D& other);
    void OnShelfExit(Collider2D& other);
    void ToTheToilet();
    void Inside();
    void ComesBack();
    void PlaceAt(int pose);
    void TurnRound();
    void SetShelfDraggable(bool on);
};

}  // namespace game
