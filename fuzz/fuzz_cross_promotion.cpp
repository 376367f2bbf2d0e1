// The cross-promotion list file from the content server: a count, then three lines per game. No
// clip file name that comes through may reach outside the data folder.
#include <cstdint>
#include <string_view>

#include "base/Log.h"
#include "fuzz/FuzzInput.h"
#include "game/crosspromo/CrossPromoController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        base::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    const auto games = game::CrossPromoController::ParseGameList(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!games) return 0;
    fuzz::Check(games->size() <= size / 4);
    for (const auto& game : *games) fuzz::Check(game::CrossPromoController::IsSafeFileName(game.clipFile));
    return 0;
}
