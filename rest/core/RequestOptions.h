#pragma once
// The parts of one request, filled by an endpoint operation and read by the transport.
#include <any>
#include <string>
#include <vector>

#include "rest/core/ApiResponse.h"
#include "rest/core/FileParameter.h"
#include "rest/core/Headers.h"
#include "rest/core/Multimap.h"
#include "rest/core/StringMap.h"

namespace rest::core {

using QueryMultimap = Multimap<std::string, std::string>;
// Refuses names and values that would break out of their header line.
using HeaderMultimap =
    Multimap<std::string, std::string, std::hash<std::string>, std::equal_to<std::string>, HeaderEntryCheck>;
using FileMultimap = Multimap<std::string, FileParameter>;

struct RequestOptions {
    StringMap PathParameters;    // placeholder name (without braces) to its formatted value
    QueryMultimap QueryParameters;
    HeaderMultimap HeaderParameters;
    StringMap FormParameters;    // fields of a form or multipart body
    FileMultimap FileParameters; // file parts of a multipart body, by field name
    std::vector<Cookie> Cookies;
    // The body as the endpoint gave it, empty for none: a FileParameter is sent as a raw stream,
    // any other value goes through the library's JSON codec.
    std::any Data;
};

}  // namespace rest::core
