#include "game/attribution/AdjustController.h"

namespace game {

void AdjustController::Start() {
    RaiseScriptIsReady();
}

}  // namespace game
