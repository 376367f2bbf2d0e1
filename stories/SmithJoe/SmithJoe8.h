#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The torn picture: its three pieces on their own places slide the shelf off the hidden door.
// The vase and the book are there to be played with.
class SmithJoe8 : public LevelBase {
public:
    std::vector<Ref<TriggerEmitter>> pieces;
    std::vector<Ref<GameObject>> places;
    std::vector<Ref<GameObject>> pieceContents;
    std::vector<Ref<GameObject>> placeds;
    std::vector<Ref<DraggableItem>> puzzles;
    Ref<GameObject> frame;
    Ref<ButtonExtended> vase;
    Ref<GameObject> crack;
    std::vector<Ref<GameObject>> vase2;
    Ref<ButtonExtended> book1;
    std::vector<Ref<GameObject>> book2;
    Ref<RectTransform> shelf, shelfTarget;
    Ref<ButtonExtended> door1;
    Ref<GameObject> door2;
    AudioClip vazoBreakAudio, bookOpenAUdio, shelfSlideAudio, doorOpenAudio;

    // Every place holds the content of its own piece.
    bool isWin() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnPieceEnter(std::size_t piece, Collider2D& other);
    void OnPieceExit(std::size_t piece, Collider2D& other);
    int PlaceOf(const Collider2D& other) const;
    void OnVase();
    void OnBook();
    void OnDoor();
};

}  // namespace game
