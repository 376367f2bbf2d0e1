#pragma once
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// "Will you go to the prom with me?": three hearts, one after the other, answer Lee's question.
class PromDates14 : public LevelBase {
public:
    Ref<TriggerEmitter> questionEmitter;
    Ref<GameObject> draggableHeart1, draggableHeart2, draggableHeart3;
    Ref<Image> heart1, heart2, heart3;
    Ref<GameObject> meganIdle, meganHappy, leeIdle, leeHappy;

    int currentAnswer = 0;

protected:
    void Start() override;

private:
    void OnItemAddedHeart(Collider2D& other);
};

}  // namespace game
