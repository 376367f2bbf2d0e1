/*
 * Adds one option to the debug panel; choosing it opens the AdMob ad inspector through the
 * registered platform service.
 */
#include "game/ads/SROptions.h"

#include "base/Log.h"
#include "platform/AdMob.h"
#include "platform/DebugOptions.h"
#include "platform/Services.h"

namespace game {

void SROptions::AddTo(platform::DebugOptionsPanel& panel) {
    panel.AddOption({kAdmobCategory, "EnableAdmobAdInspector", [] { EnableAdmobAdInspector(); }});
}

void SROptions::EnableAdmobAdInspector() {
    platform::Services::Get<platform::AdMob>().OpenAdInspector([](std::optional<platform::AdError> error) {
        // The optional is empty after a normal close, which therefore logs nothing.
        if (error) base::Log::Error("Ad Inspector closed with error: " + error->message);
    });
}

}  // namespace game
