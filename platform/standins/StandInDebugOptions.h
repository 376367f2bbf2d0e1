#pragma once
// The debug options panel in-process: a list of options that tests (or a developer) pick.
#include <vector>

#include "platform/DebugOptions.h"
#include "platform/StandIn.h"

namespace platform {

class StandInDebugOptions final : public DebugOptionsPanel, public StandIn {
public:
    using Interface = DebugOptionsPanel;
    void AddOption(DebugOption option) override;
    std::vector<DebugOption> options() const override { return options_; }
    bool Pick(const std::string& category, const std::string& name) override;

private:
    std::vector<DebugOption> options_;
};

}  // namespace platform
