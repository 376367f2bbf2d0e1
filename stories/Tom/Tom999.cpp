/*
 * Makes a click on the button open level 0, naming Tom999 as the place it came from.
 */
#include "stories/Tom/Tom999.h"

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"

namespace game {

void Tom999::Awake() {
    if (!button) return;
    button->onClick.AddListener([] {
        if (GameManager* gm = GameManager::instance()) gm->OpenLevel(0, "Tom999");
    });
}

}  // namespace game
