#pragma once
// The profile service's client library: its descriptor and its own copies of the client types.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BProfileApi {

struct Library {
    static constexpr std::string_view BaseAddress = "https://profile.drovik.example";
    static constexpr std::array<std::string_view, 1> ServerUrls{BaseAddress};
    static constexpr core::LibraryDescriptor Descriptor{
        "BProfileApi", BaseAddress, ServerUrls, "23.0.0", core::LocalDevelopmentApi,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BProfileApi

REST_CLIENT_TEMPLATES(extern, rest::BProfileApi::Library);
