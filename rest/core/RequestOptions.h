#pragma once
// The parts of one request, filled by an endpoint operation and read by the transport.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "rest/core/AbstractOpenAPISchema.h"
#include "rest/core/ApiResponse.h"
#include "rest/core/FileParameter.h"
#include "rest/core/Headers.h"
#include "rest/core/JsonModel.h"
#include "rest/core/Multimap.h"
#include "rest/core/StringMap.h"

namespace rest::core {

using QueryMultimap = Multimap<std::string, std::string>;
// Refuses names and values that would break out of their header line.
using HeaderMultimap =
    Multimap<std::string, std::string, std::hash<std::string>, std::equal_to<std::string>, HeaderEntryCheck>;
using FileMultimap = Multimap<std::string, FileParameter>;

// The body of a request as the endpoint gave it: none, a FileParameter (sent as a raw stream), or
// any value with a JSON form (written by the library's codec when the request is built). Text is
// a JSON string like any other value, never a raw body.
class RequestData {
public:
    RequestData() = default;
    RequestData(std::nullopt_t) {}  // NOLINT: implicit, as none is a body
    RequestData(FileParameter file) : file_(std::move(file)) {}  // NOLINT
    RequestData(const char* text) : RequestData(std::string(text)) {}  // NOLINT
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, RequestData> && !std::is_same_v<std::decay_t<T>, FileParameter> &&
                 !std::is_same_v<std::decay_t<T>, std::nullopt_t>)
    RequestData(T value) {  // NOLINT: implicit, so `options.Data = model;` reads as an assignment
        // An empty optional or a null pointer is no body at all.
        if (!IsJsonNull(value)) json_ = std::make_shared<const JsonBody<std::decay_t<T>>>(std::move(value));
    }

    bool HasValue() const { return file_.has_value() || json_ != nullptr; }
    const FileParameter* File() const { return file_ ? &*file_ : nullptr; }
    // The JSON text of a non-file body; a schema wrapper gives its own. Empty for none or a file.
    std::string ToJson(const JsonOptions& options) const { return json_ ? json_->ToJson(options) : std::string(); }

private:
    struct Body {
        virtual ~Body() = default;
        virtual std::string ToJson(const JsonOptions& options) const = 0;
    };
    template <class T>
    struct JsonBody final : Body {
        explicit JsonBody(T v) : value(std::move(v)) {}
        std::string ToJson(const JsonOptions& options) const override {
            if constexpr (std::is_base_of_v<OpenApiSchemaWrapper, T>) return value.ToJson();
            else return ToJsonText(value, options);
        }
        T value;
    };

    std::optional<FileParameter> file_;
    std::shared_ptr<const Body> json_;
};

struct RequestOptions {
    StringMap PathParameters;    // placeholder name (without braces) to its formatted value
    QueryMultimap QueryParameters;
    HeaderMultimap HeaderParameters;
    StringMap FormParameters;    // fields of a form or multipart body
    FileMultimap FileParameters; // file parts of a multipart body, by field name
    std::vector<Cookie> Cookies;
    RequestData Data;
};

}  // namespace rest::core
