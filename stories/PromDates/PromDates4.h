#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// Jack does not know what to do: a question mark into each of his two thought bubbles and the
// big question comes up.
class PromDates4 : public LevelBase {
public:
    AudioClip sokme, yerlesme, birlesme;
    std::vector<Ref<DraggableItem>> questionMarks;
    Ref<TriggerEmitter> bubble1, bubble2;
    Ref<Image> question1, question2;
    Ref<GameObject> jackBubble;
    int activatedQuestions = 0;

protected:
    void Start() override;

private:
    void OnBubble(Collider2D& other, const Ref<Image>& question);
};

}  // namespace game
