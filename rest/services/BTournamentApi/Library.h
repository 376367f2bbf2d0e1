#pragma once
// The tournament service's client library: its descriptor and its own copies of the client types.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BTournamentApi {

struct Library {
    static constexpr std::string_view BaseAddress = "https://tournament.drovik.example";
    static constexpr std::array<std::string_view, 2> ServerUrls{BaseAddress, core::LocalDevelopmentServer};
    static constexpr core::LibraryDescriptor Descriptor{
        "BTournamentApi", BaseAddress, ServerUrls, "88.0.0", core::LocalDevelopmentApi,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BTournamentApi

REST_CLIENT_TEMPLATES(extern, rest::BTournamentApi::Library);
