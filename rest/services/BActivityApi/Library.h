#pragma once
// The activity service's client library: its descriptor and its own copies of the client types.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BActivityApi {

struct Library {
    static constexpr std::string_view BaseAddress = "https://activity.drovik.example";
    static constexpr std::array<std::string_view, 2> ServerUrls{BaseAddress, BaseAddress};
    static constexpr core::LibraryDescriptor Descriptor{
        "BActivityApi", BaseAddress, ServerUrls, "19.0.0", core::LocalDevelopmentApi,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BActivityApi

REST_CLIENT_TEMPLATES(extern, rest::BActivityApi::Library);
