/*
 * Parses a script, then alternates the player's moves with single harness steps until the script
 * finishes, asks to quit, fails or runs over its limit.
 */
#include "testkit/core/ScriptRunner.h"

#include "base/Log.h"
#include "engine/script/InputScript.h"
#include "engine/view/ScreenShots.h"
#include "testkit/core/EngineHarness.h"

namespace testkit {

bool PlayScript(EngineHarness& h, const std::string& script, float limitSeconds, std::string* error) {
    auto parsed = engine::ParseInputScript(script);
    if (!parsed.error.empty()) {
        if (error) *error = parsed.error;
        return false;
    }
    engine::ScriptPlayer player(std::move(parsed.commands), [](const std::string& line) { base::Log::Info(line); });
    // Pictures, when the script asks for them, at full size and offscreen.
    engine::view::ScreenShots shots;
    player.SetShooter([&shots](const std::string& file) {
        std::string why;
        // A failed picture is only logged; the script plays on.
        if (!shots.Take(file, &why)) base::Log::Warning("[Script] shot " + file + " failed: " + why);
    });
    // Script time counts from this call: entered at 12.5 s, a frame at 14.0 s has 1.5 s elapsed.
    const double start = h.engine().time().realtimeSinceStartup;
    // A quit request ends the loop like a normal finish, so the result is true.
    while (!player.finished() && !player.quitRequested()) {
        double elapsed = h.engine().time().realtimeSinceStartup - start;
        if (elapsed > limitSeconds) {
            if (error) {
                *error = "the script did not finish in " + std::to_string(limitSeconds) + " s";
                if (const engine::ScriptCommand* at = player.waitingOn())
                    *error += ", waiting at line " + std::to_string(at->line) + ": " + at->text;
            }
            return false;
        }
        player.BeforeFrame(h.engine(), elapsed);
        // Checked before the step, so no further frame runs after a failed move.
        if (player.failed()) {
            if (error) *error = player.error();
            return false;
        }
        h.Step();
    }
    return true;
}

}  // namespace testkit
