#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

// Knock both supports out from under the table, in either order, and it breaks.
class HighSchool14 : public LevelBase {
public:
    AudioClip laugh, kutukSokme, masaKirilma, giggle;

    // Scene references, set by the scene.
    std::vector<Ref<GameObject>> supports;
    // The table before the break (shown) and after it (hidden), pair by pair.
    std::vector<Ref<GameObject>> before, after;
    std::vector<Ref<GameObject>> meganFaces;
    Ref<Transform> reginaHand;

    // Bound to the two supports.
    void SupportPressed(int index);

protected:
    void Start() override;
};

}  // namespace game
