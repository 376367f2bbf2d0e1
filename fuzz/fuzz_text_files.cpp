// The packaged text files: "strings_<lang>.json" and "levels_<lang>.json" as the game reads them.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "game/core/Strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        game::Strings::ParseTextTable(text, "strings_xx.json");
    } catch (const std::runtime_error&) {
    }
    try {
        for (const auto& [story, ids] : game::Strings::ParseLevelLists(text, "levels_xx.json")) (void)ids.size();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
