#pragma once
// The user service's client library: its descriptor and its own copies of the client types.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BUserApi {

struct Library {
    static constexpr std::string_view BaseAddress = "https://user.drovik.example";
    static constexpr std::array<std::string_view, 2> ServerUrls{BaseAddress, core::LocalDevelopmentServer};
    static constexpr core::LibraryDescriptor Descriptor{
        "BUserApi", BaseAddress, ServerUrls, "66.0.0", core::LocalDevelopmentApi,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BUserApi

REST_CLIENT_TEMPLATES(extern, rest::BUserApi::Library);
