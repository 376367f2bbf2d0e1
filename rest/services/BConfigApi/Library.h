#pragma once
// The configuration service's client library: its descriptor and its own copies of the client types.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BConfigApi {

struct Library {
    static constexpr std::string_view BaseAddress = "https://config.drovik.example";
    static constexpr std::array<std::string_view, 1> ServerUrls{BaseAddress};
    static constexpr core::LibraryDescriptor Descriptor{
        "BConfigApi", BaseAddress, ServerUrls, "21.0.0", core::LocalDevelopmentApi,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BConfigApi

REST_CLIENT_TEMPLATES(extern, rest::BConfigApi::Library);
