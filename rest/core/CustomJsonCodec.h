#pragma once
// Each library's JSON codec: writes request bodies and reads success answers into the type an
// endpoint asks for. One codec serves one body or one answer; it keeps nothing between calls.
//
// The requested type decides how an answer is read, tested in this order:
//   std::vector<std::uint8_t>       the body's bytes;
//   FileParameter                   the body as a stream, named after the file that a
//                                   Content-Disposition header names (bare name), else unnamed;
//   std::shared_ptr<std::istream>   the body; when a Content-Disposition header names a file, the
//                                   bytes are first written to a file of a name of our own in a new
//                                   folder under the temporary folder, and that file is opened;
//   std::string                     the body text exactly as received (a JSON string keeps its quotes);
//   anything else                   read from the body as JSON; a failure is an ApiException 500
//                                   with the failure's message.
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Task.h"
#include "net/HttpResponseMessage.h"
#include "rest/core/AbstractOpenAPISchema.h"
#include "rest/core/ApiException.h"
#include "rest/core/Configuration.h"
#include "rest/core/Errors.h"
#include "rest/core/FileParameter.h"
#include "rest/core/JsonModel.h"
#include "rest/core/RequestOptions.h"

namespace rest::core {

namespace detail {

// "Name=value1,value2" for every response header, then every body header.
std::vector<std::string> ResponseHeaderLines(const net::HttpResponseMessage& response);
// The file name that a "Content-Disposition=...filename=<name>" line ends with, quotes removed,
// or none when the line is no such line. The name may still hold folders.
std::optional<std::string> AttachmentFileName(std::string_view line);
// The bare file name of the first attachment line; none when no line names a usable file.
std::optional<std::string> FirstAttachmentName(const std::vector<std::string>& lines, bool* anyLineMatched);
// The bytes written to a new file, of a name of our own, in a folder of its own created under
// `folder` (the system's temporary folder when empty); the file opened for reading at its start.
std::shared_ptr<std::istream> SaveDownload(const std::string& bytes, const std::string& folder);
std::shared_ptr<std::istream> MemoryStream(std::string bytes);

}  // namespace detail

template <Library Lib>
class CustomJsonCodec {
public:
    // With settings of its own: camel-case names.
    explicit CustomJsonCodec(ReadableConfigurationPtr<Lib> configuration)
        : CustomJsonCodec(MakeClientSerializerSettings(), std::move(configuration)) {}
    // With the given settings, shared with whoever gave them; none leaves the process-wide defaults.
    CustomJsonCodec(JsonSerializerSettingsPtr serializerSettings, ReadableConfigurationPtr<Lib> configuration)
        : configuration_(std::move(configuration)), serializerSettings_(std::move(serializerSettings)) {}

    // Compact JSON text under the settings laid over the process-wide defaults; a schema wrapper
    // gives its own text. None gives "null".
    template <class T>
    std::string Serialize(const T& obj) const {
        if constexpr (std::is_base_of_v<OpenApiSchemaWrapper, T>) return obj.ToJson();
        else if constexpr (std::is_same_v<T, std::nullopt_t>) return "null";
        else if constexpr (std::is_same_v<T, RequestData>) return obj.HasValue() ? obj.ToJson(Options()) : "null";
        else return ToJsonText(obj, Options());
    }

    // The answer read as T. Completes at once: the transport holds the whole body in memory.
    template <class T>
    base::Task<T> Deserialize(const net::HttpResponseMessage& response) const {
        try {
            return base::Task<T>::FromResult(Read<T>(response));
        } catch (...) {
            return base::Task<T>::FromException(std::current_exception());
        }
    }

    // The same, synchronously.
    template <class T>
    T Read(const net::HttpResponseMessage& response) const {
        if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
            const std::string& bytes = response.Content().ReadAsBytes();
            return T(bytes.begin(), bytes.end());
        } else if constexpr (std::is_same_v<T, FileParameter>) {
            bool matched = false;
            auto name = detail::FirstAttachmentName(detail::ResponseHeaderLines(response), &matched);
            auto stream = detail::MemoryStream(response.Content().ReadAsBytes());
            return name ? FileParameter(std::move(name), std::move(stream)) : FileParameter(std::move(stream));
        } else if constexpr (std::is_same_v<T, std::shared_ptr<std::istream>>) {
            const std::string& bytes = response.Content().ReadAsBytes();
            bool matched = false;
            detail::FirstAttachmentName(detail::ResponseHeaderLines(response), &matched);
            if (!matched) return detail::MemoryStream(bytes);
            return detail::SaveDownload(bytes, configuration_ ? configuration_->TempFolderPath() : std::string());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return response.Content().ReadAsString();
        } else {
            try {
                return FromJsonText<T>(response.Content().ReadAsString(), Options());
            } catch (const std::exception& e) {
                throw ApiException<Lib>(500, e.what());
            }
        }
    }

    std::string_view ContentType() const { return "application/json"; }
    [[noreturn]] void SetContentType(std::string_view) { throw InvalidOperationError("Not allowed to set content type."); }

    const std::optional<std::string>& RootElement() const { return rootElement_; }
    void SetRootElement(std::optional<std::string> value) { rootElement_ = std::move(value); }
    const std::optional<std::string>& Namespace() const { return namespace_; }
    void SetNamespace(std::optional<std::string> value) { namespace_ = std::move(value); }
    const std::optional<std::string>& DateFormat() const { return dateFormat_; }
    void SetDateFormat(std::optional<std::string> value) { dateFormat_ = std::move(value); }

private:
    JsonOptions Options() const { return ResolveJsonOptions(serializerSettings_.get()); }

    ReadableConfigurationPtr<Lib> configuration_;
    JsonSerializerSettingsPtr serializerSettings_;
    std::optional<std::string> rootElement_;
    std::optional<std::string> namespace_;
    std::optional<std::string> dateFormat_;
};

}  // namespace rest::core
