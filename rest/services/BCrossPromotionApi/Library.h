#pragma once
// The cross-promotion service's client library: its descriptor and its own copies of the client types.
// Its server selection requires every variable given a value to list its allowed values.
#include <array>
#include <string_view>

#include "rest/core/ClientTypes.h"

namespace rest::BCrossPromotionApi {

struct Library {
    static constexpr std::string_view BaseAddress = "https://crosspromo.drovik.example";
    static constexpr std::array<std::string_view, 1> ServerUrls{BaseAddress};
    static constexpr core::LibraryDescriptor Descriptor{
        "BCrossPromotionApi", BaseAddress, ServerUrls, "1.2.5", core::LocalDevelopmentApi,
        core::ServerVariableCheck::RequireEnumValues,
    };
};

using Client = core::ClientTypes<Library>;

}  // namespace rest::BCrossPromotionApi

REST_CLIENT_TEMPLATES(extern, rest::BCrossPromotionApi::Library);
