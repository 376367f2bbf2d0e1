#pragma once
// The auth server's client library: its descriptor and its own copies of the client types.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BAuthServer {

struct Library {
    static constexpr std::string_view BaseAddress = "https://auth.drovik.example";
    static constexpr std::array<std::string_view, 2> ServerUrls{BaseAddress, core::LocalDevelopmentServer};
    static constexpr core::LibraryDescriptor Descriptor{
        "BAuthServer", BaseAddress, ServerUrls, "31.0.0", core::LocalDevelopmentApi,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BAuthServer

REST_CLIENT_TEMPLATES(extern, rest::BAuthServer::Library);
