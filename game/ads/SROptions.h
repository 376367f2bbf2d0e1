#pragma once
// The game's options on the in-game debug options panel.
#include "game/Prelude.h"

namespace platform {
class DebugOptionsPanel;
}

namespace game {

class SROptions {
public:
    static constexpr const char* kAdmobCategory = "Admob";
    // Puts the options on the panel.
    static void AddTo(platform::DebugOptionsPanel& panel);
    // Opens the AdMob ad inspector; a close with an error is logged.
    static void EnableAdmobAdInspector();
};

}  // namespace game
