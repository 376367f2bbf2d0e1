/*
 * Looks up the question's text once at start; with no balloon it does nothing, and an unknown key
 * leaves the balloon as it was.
 */
#include "game/actors/LevelPreperationOfficer.h"

#include "base/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"

namespace game {

void LevelPreperationOfficer::Start() {
    if (!taskBalloonText) return;
    const std::string* text = Strings::TryGet(question);
    if (!text) {
        base::Log::Warning("[LevelPreperationOfficer] no text for the question key '" + question + "'");
        return;
    }
    Strings::SetText(taskBalloonText.get(), *text, true);
}

}  // namespace game
