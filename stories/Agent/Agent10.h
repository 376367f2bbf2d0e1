#pragma once
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Letter tiles dragged onto a row of slots; the button checks that the row spells the answer. A
// wrong word shows the cross and the player goes on arranging.
class Agent10 : public LevelBase {
public:
    Ref<Button> btn;
    std::vector<Ref<TriggerEmitter>> texts;
    std::vector<Ref<Transform>> places;
    std::vector<Ref<Text>> placeds;
    std::string answer = "EDDIE";

    // The row's word (a space for an empty slot) is the answer.
    bool isWin();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int SlotOf(Collider2D& other) const;
    void Enter(size_t tile, Collider2D& other);
    void Exit(size_t tile, Collider2D& other);
    void Check();

    std::vector<Ref<Text>> textContents;
};

}  // namespace game
