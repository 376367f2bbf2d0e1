#pragma once
// The in-game debug options panel: options added by category and name, run when picked.
// Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct DebugOption {
    std::string category{};
    std::string name{};
    std::function<void()> action{};
};

class DebugOptionsPanel {
public:
    virtual ~DebugOptionsPanel() = default;
    // A second option of the same category and name replaces the first.
    virtual void AddOption(DebugOption option) = 0;
    virtual std::vector<DebugOption> options() const = 0;
    // Runs the option; false when there is none of that name.
    virtual bool Pick(const std::string& category, const std::string& name) = 0;

    static std::shared_ptr<DebugOptionsPanel> MakeDefault();
};

}  // namespace platform
