#pragma once
// The game service's client library: its descriptor and its own copies of the client types.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BGameApi {

struct Library {
    static constexpr std::string_view BaseAddress = "https://game.drovik.example";
    static constexpr std::array<std::string_view, 1> ServerUrls{BaseAddress};
    static constexpr core::LibraryDescriptor Descriptor{
        "BGameApi", BaseAddress, ServerUrls, "1.0.0", core::LocalDevelopmentApi,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BGameApi

REST_CLIENT_TEMPLATES(extern, rest::BGameApi::Library);
