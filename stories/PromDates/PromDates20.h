#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class SwipeableItem;

// The prom photo, the story's end: swipe the six friends to swap neighbours until each couple
// stands together, then take the picture.
class PromDates20 : public LevelBase {
public:
    Ref<ButtonExtended> cam;
    Ref<Image> flash, darkness;
    Ref<GameObject> photo;
    std::vector<Ref<SwipeableItem>> characters;
    std::vector<Ref<Transform>> photoCharacters;
    std::vector<Ref<GameObject>> sadFaces, happyFaces;

    std::vector<Vector3> photoCharacterPositions;
    std::vector<int> charactersOrder = {1, 2, 3, 4, 5, 6};
    bool canSwitch = true;
    bool happy = false;
    static constexpr float SWAP_DURATION = 0.5f;

    // The couples stand together: 4-1-3-6 in a row (either way) and 2 beside 5.
    bool isWin() const;

protected:
    void Start() override;

private:
    void OnSwiped(SwipeableItem* swipedCharacter);
    void SwitchFaces();
    void Shot();
};

}  // namespace game
