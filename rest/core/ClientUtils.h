#pragma once
// Parameter formatting and header choice of a service library's endpoints.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rest/core/Configuration.h"
#include "rest/core/JsonModel.h"
#include "rest/core/Multimap.h"
#include "rest/core/ParameterFormat.h"

namespace rest::core {

// The library-independent part.
class ClientUtilsBase {
public:
    ClientUtilsBase() = delete;

    // The bare name after the last "/" or "\". A file name from outside must never lead the file
    // out of its folder: an empty result, ".", ".." or a NUL are refused with ArgumentError.
    static std::string SanitizeFilename(std::string_view filename);
    // None for no entries; the first JSON media type, else the first entry.
    static std::optional<std::string> SelectHeaderContentType(const std::vector<std::string>& contentTypes);
    // None for no entries; "application/json" when an entry is that in any letter case; else all
    // entries joined by ",".
    static std::optional<std::string> SelectHeaderAccept(const std::vector<std::string>& accepts);
    // "application/json" or type/subtype+json, any letter case, optionally followed by blanks or
    // tabs and then ";" and parameters. None, empty or blank text is no JSON type.
    static bool IsJsonMime(std::optional<std::string_view> mime);
    // Standard Base64 of the text's UTF-8 bytes, "=" padded, no line breaks.
    static std::string Base64Encode(std::string_view text);
    // Everything from the stream's position to its end; the stream is left open.
    static std::vector<std::uint8_t> ReadAsBytes(std::istream& inputStream);
};

template <Library Lib>
class ClientUtils : public ClientUtilsBase {
public:
    // Dates use `configuration`'s DateTimeFormat, or that of the library's global configuration
    // as it is at the moment of the call.
    template <class T>
    static std::string ParameterToString(const T& obj, const IReadableConfiguration<Lib>* configuration = nullptr) {
        return ParameterText(obj, DateFormatOf(configuration));
    }

    // None for none; otherwise the JSON text under the process-wide defaults alone.
    template <class T>
    static std::optional<std::string> Serialize(const T& obj) {
        if constexpr (std::is_same_v<T, std::nullopt_t>) {
            return std::nullopt;
        } else {
            if (IsJsonNull(obj)) return std::nullopt;
            return ToJsonText(obj, ResolveJsonOptions(nullptr));
        }
    }

    template <class T>
    static Multimap<std::string, std::string> ParameterToMultiMap(std::string_view collectionFormat, const std::string& name,
                                                                  const T& value) {
        return ParameterEntries(collectionFormat, name, value, DateFormatOf(nullptr));
    }

private:
    static auto DateFormatOf(const IReadableConfiguration<Lib>* configuration) {
        return [configuration] {
            return configuration ? configuration->DateTimeFormat() : GlobalConfiguration<Lib>::Instance()->DateTimeFormat();
        };
    }
};

}  // namespace rest::core
