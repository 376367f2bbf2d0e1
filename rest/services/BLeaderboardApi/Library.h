#pragma once
// The leaderboard service's client library: its descriptor and its own copies of the client types.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BLeaderboardApi {

struct Library {
    static constexpr std::string_view BaseAddress = "https://leaderboard.drovik.example";
    static constexpr std::array<std::string_view, 1> ServerUrls{BaseAddress};
    static constexpr core::LibraryDescriptor Descriptor{
        "BLeaderboardApi", BaseAddress, ServerUrls, "1.4.4", core::LocalDevelopmentApi,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BLeaderboardApi

REST_CLIENT_TEMPLATES(extern, rest::BLeaderboardApi::Library);
