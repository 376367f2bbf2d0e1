/*
 * Sends the story's two analytics events, passes attribution tokens on to the core services, and
 * shows or hides a cue object by a condition asked anew in each late update.
 */
#include "stories/CaptainMary/CaptainMaryKit.h"

#include <exception>
#include <string>

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "game/core/CoreServices.h"
#include "game/core/Level.h"

namespace game::mary {

void StoryStarted() { level::LogEvent(kStartEvent); }

void StoryCompleted() { level::LogEvent(kCompleteEvent); }

void AttributionEvent(std::string_view token) {
    try {
        CoreServices::AttributionEvent(std::string(token), {});
    } catch (const std::exception& e) {
        // A std::exception ends here as a logged warning, so the level that sent the event plays
        // on.
        base::Log::Warning(std::string("[CaptainMary] attribution event failed: ") + e.what());
    }
}

void Cue::LateUpdate() {
    // With the object or the condition unset nothing is called, and the object stays as it was.
    if (cue && when) cue->SetActive(when());
}

}  // namespace game::mary
