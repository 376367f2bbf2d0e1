#pragma once
// The level-progress service's client library: its descriptor and its own copies of the client types.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BLevelApi {

struct Library {
    static constexpr std::string_view BaseAddress = "https://level.drovik.example";
    static constexpr std::array<std::string_view, 2> ServerUrls{BaseAddress, core::LocalDevelopmentServer};
    static constexpr core::LibraryDescriptor Descriptor{
        "BLevelApi", BaseAddress, ServerUrls, "85.0.0", core::LocalDevelopmentApi,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BLevelApi

REST_CLIENT_TEMPLATES(extern, rest::BLevelApi::Library);
