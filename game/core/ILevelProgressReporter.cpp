/*
 * Keeps the one global reporter pointer that Bind sets and Bound returns; binding again replaces
 * it, and nothing here owns the reporter.
 */
#include "game/core/ILevelProgressReporter.h"

#include "engine/core/StaticState.h"

namespace game {

namespace {
ILevelProgressReporter* g_reporter = nullptr;
engine::StaticState resetReporter{[] { g_reporter = nullptr; }};
}  // namespace

ILevelProgressReporter* ILevelProgressReporter::Bound() { return g_reporter; }
void ILevelProgressReporter::Bind(ILevelProgressReporter* reporter) { g_reporter = reporter; }

}  // namespace game
