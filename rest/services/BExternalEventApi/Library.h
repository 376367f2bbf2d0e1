#pragma once
// The external-event service's client library: its descriptor and its own copies of the client types.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BExternalEventApi {

struct Library {
    static constexpr std::string_view BaseAddress = "https://external-event.drovik.example";
    static constexpr std::array<std::string_view, 2> ServerUrls{BaseAddress, core::LocalDevelopmentServer};
    static constexpr core::LibraryDescriptor Descriptor{
        "BExternalEventApi", BaseAddress, ServerUrls, "1.0", core::LocalDevelopmentApi,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BExternalEventApi

REST_CLIENT_TEMPLATES(extern, rest::BExternalEventApi::Library);
