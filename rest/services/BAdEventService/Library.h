#pragma once
// The ad-event service's client library: its descriptor and its own copies of the client types.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BAdEventService {

struct Library {
    static constexpr std::string_view BaseAddress = "https://api.drovik.example/ad-events";
    static constexpr std::array<std::string_view, 2> ServerUrls{BaseAddress, core::LocalDevelopmentServer};
    static constexpr core::LibraryDescriptor Descriptor{
        "BAdEventService", BaseAddress, ServerUrls, "11.0.0", core::LocalDevelopmentApi,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BAdEventService

REST_CLIENT_TEMPLATES(extern, rest::BAdEventService::Library);
