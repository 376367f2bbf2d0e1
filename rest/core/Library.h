#pragma once
// What tells one generated service library from another: its name, base address, built-in server
// list and interface version. Each library is a tag type with a constexpr `Descriptor` of this
// type; the core's class templates take the tag, so the libraries' types never mix.
#include <concepts>
#include <span>
#include <string_view>

namespace rest::core {

// How a server variable treats a given value when the variable lists no allowed values.
enum class ServerVariableCheck {
    AcceptAny,      // any given value is put in
    RequireEnumValues,  // the variable must list its allowed values, else selection fails
};

struct LibraryDescriptor {
    std::string_view Name;         // "BActivityApi"
    std::string_view BasePath;     // default base address, no trailing "/"
    std::span<const std::string_view> ServerUrls;  // built-in server list, in order
    std::string_view ApiVersion;   // printed by the debug report
    std::string_view GlobalBasePath;  // default base address of GlobalConfiguration's full constructor
    ServerVariableCheck VariableCheck = ServerVariableCheck::AcceptAny;
};

// The local development server that some libraries list second, and the default of the global
// configuration's full constructor.
inline constexpr std::string_view LocalDevelopmentServer = "http://localhost:8080";
inline constexpr std::string_view LocalDevelopmentApi = "http://localhost:8080/api";

// Client core types of library Lib check at compile time that Lib is a proper tag.
template <class Lib>
concept Library = requires {
    { Lib::Descriptor } -> std::convertible_to<const LibraryDescriptor&>;
};

}  // namespace rest::core
