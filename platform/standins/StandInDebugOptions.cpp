/*
 * Keeps a list of debug options identified by category and name together, and runs an option's
 * action when it is picked.
 */
#include "platform/standins/StandInDebugOptions.h"

namespace platform {

std::shared_ptr<DebugOptionsPanel> DebugOptionsPanel::MakeDefault() { return std::make_shared<StandInDebugOptions>(); }

void StandInDebugOptions::AddOption(DebugOption option) {
    Record("AddOption", {option.category, option.name});
    for (auto& existing : options_) {
        if (existing.category == option.category && existing.name == option.name) {
            // Replacing in place keeps the option's position in the list and the pair unique.
            existing = std::move(option);
            return;
        }
    }
    options_.push_back(std::move(option));
}

bool StandInDebugOptions::Pick(const std::string& category, const std::string& name) {
    Record("Pick", {category, name});
    for (const auto& option : options_) {
        if (option.category == category && option.name == name) {
            // An option without an action still counts as found.
            if (option.action) option.action();
            return true;
        }
    }
    return false;
}

}  // namespace platform
