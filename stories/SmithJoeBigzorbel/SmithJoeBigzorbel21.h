#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Three zombies let out of the hole one press at a time; one on each of the three lines breaks
// Bigzorbel's spell.
class SmithJoeBigzorbel21 : public LevelBase {
public:
    AudioClip elektrik, tasiDondurme, kostebekDisari, disappear, cheer;
    Ref<ButtonExtended> hole;
    std::vector<Ref<DraggableItem>> zombis;
    std::vector<Ref<TriggerEmitter>> lines;
    std::vector<Sprite> lineSprites;
    std::vector<Ref<GameObject>> human1, human2, human3;
    Ref<GameObject> bigzorbel, magic;
    Ref<DraggableItem> lid;

    // Run-time state.
    int cnt = 0;     // zombies let out
    int conCnt = 0;  // lines taken

protected:
    void Start() override;

private:
    void OnHole();
    void OnLine(int line, Collider2D& other);
    base::Task<> SpellBroken();
};

}  // namespace game
