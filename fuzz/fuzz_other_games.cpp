// The other-games configuration from remote configuration: a JSON list of games with their order
// and whether each is shown.
#include <cstdint>
#include <string>

#include "base/Log.h"
#include "game/menus/OtherGameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        base::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    for (const auto& entry : game::OtherGameConfig::ParseList(std::string(reinterpret_cast<const char*>(data), size)))
        (void)entry.id.size();
    return 0;
}
