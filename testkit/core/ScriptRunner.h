#pragma once
// Plays an input script (engine/script/InputScript.h) in simulated frames, as the app plays it on
// the wall clock, so tests and the shipped scripts use the same moves.
#include <string>

namespace testkit {

class EngineHarness;

// Steps frames until the script has run to its end (true), or it failed (a move aimed at an object
// that is not on screen outside a while block) or `limitSeconds` passed (false, with the reason in
// `error` when given). A script that does not parse fails at once.
bool PlayScript(EngineHarness& h, const std::string& script, float limitSeconds = 60.0f, std::string* error = nullptr);

}  // namespace testkit
