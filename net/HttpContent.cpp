/*
 * Holds the bytes of a body behind a once flag and builds the text forms that go on the wire.
 * Bodies whose bytes are known at construction use up the flag there, while stream and multipart
 * bodies leave it open until ReadAsBytes calls their Serialize. Text, form and multipart bodies
 * also set their Content-Type while being constructed. A multipart body owns its parts and reads
 * each through that part's own ReadAsBytes, so its parts must be added before its own first read:
 * the kept bytes are not rebuilt.
 */
#include "net/HttpContent.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

#include "base/Guid.h"
#include "base/StringUtil.h"
#include "net/HttpErrors.h"
#include "net/Uri.h"
#include "net/detail/HttpSyntax.h"
#include "net/detail/ReceivedHeaders.h"
#include "net/detail/TextEncoding.h"

namespace net {
namespace {

bool IsBoundaryChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("'()+_,-./:=? ").find(c) != std::string_view::npos;
}

// A disposition parameter value: unwrapped, then an encoded word, a token or a quoted string.
std::string DispositionValue(std::string_view value) {
    // Unwrapping first keeps a value that arrives already quoted from being quoted twice. A lone é
    // (bytes C3 A9) becomes "=?utf-8?B?w6k=?=", quotes included.
    std::string plain = detail::Unquote(value);
    if (detail::HasNonAscii(plain)) return "\"=?utf-8?B?" + detail::Base64(plain) + "?=\"";
    return detail::QuoteIfNeeded(plain);
}

// The characters ' and % are left out because they have a meaning of their own in the extended
// form, so they must be escaped.
bool IsAttrChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$&+-.^_`|~").find(c) != std::string_view::npos;
}

// The two quotes in the prefix enclose an empty language tag. The loop variable is unsigned so
// that c >> 4 stays within 0 to 15 for bytes above 7F: é gives %C3%A9.
std::string ExtendedValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "utf-8''";
    for (unsigned char c : value) {
        if (IsAttrChar(static_cast<char>(c))) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

bool IsBlank(std::string_view text) { return base::StringUtil::Trim(text).empty(); }

// A part's name or file name goes into the part's header line: CR, LF or NUL would end the line
// and let the value write headers (or a whole part) of its own.
void RequireSafeDispositionValue(std::string_view value, std::string_view what) {
    if (!detail::IsSafeFieldValue(value))
        throw HeaderFormatError("The " + std::string(what) + " of a multipart part cannot hold CR, LF or NUL.");
}

}  // namespace

// ---- HttpContent

HttpContent::HttpContent(std::string bytes) {
    // Using up the flag here makes ReadAsBytes skip Serialize. That matters because the fixed-byte
    // bodies implement Serialize by calling ReadAsBytes, which would otherwise enter the same flag
    // from inside itself.
    std::call_once(once_, [&] { bytes_ = std::move(bytes); });
}

const std::string& HttpContent::ReadAsBytes() const {
    // Concurrent first readers wait here for one result. If Serialize throws, the flag stays open,
    // the error reaches the caller and the next call runs Serialize again.
    std::call_once(once_, [this] { bytes_ = Serialize(); });
    return bytes_;
}

std::string HttpContent::ReadAsString() const {
    const std::string& bytes = ReadAsBytes();
    if (bytes.empty()) return {};
    std::optional<std::string> charset;
    if (auto type = headers_.ContentType()) charset = type->CharSet();
    // The view points into the local charset string, which therefore has to outlive this call.
    return detail::DecodeText(bytes, charset ? std::optional<std::string_view>(*charset) : std::nullopt);
}

// ---- StringContent

StringContent::StringContent(std::string text, std::string_view mediaType, std::string_view charset)
    : HttpContent(detail::EncodeText(text, charset)) {
    // The caller's type is parsed and its charset set as a checked parameter; the value made of
    // them needs no second parse, only the check that no CR, LF or NUL came along in a quoted part.
    if (mediaType == "application/json" && charset == "utf-8") {
        // Shortcut for one exact, case-sensitive pair; a spelling such as Application/JSON takes
        // the parsing path below.
        detail::ReceivedHeaders::Append(Headers(), "Content-Type", "application/json; charset=utf-8");
        return;
    }
    // The base constructor has already encoded the text, so an unsupported charset is reported
    // before a malformed media type.
    auto type = MediaTypeHeaderValue::Parse(mediaType);
    // Replaces a charset the caller wrote into mediaType, so the header names the charset the
    // bytes were encoded in.
    type.SetCharSet(charset);
    std::string value = type.ToString();
    if (!detail::IsSafeFieldValue(value)) throw HeaderFormatError("The value of header 'Content-Type' holds CR, LF or NUL.");
    detail::ReceivedHeaders::Append(Headers(), "Content-Type", std::move(value));
}

// ---- StreamContent

StreamContent::StreamContent(std::shared_ptr<std::istream> stream) : stream_(std::move(stream)) {
    if (!stream_) throw std::invalid_argument("The stream of a StreamContent cannot be null.");
}

std::string StreamContent::Serialize() const {
    std::ostringstream out;
    // A stream already at its end is not read and gives an empty body. If the buffer has nothing
    // to give, the fail bit is set on out, not on the source stream.
    if (stream_->good()) out << stream_->rdbuf();
    if (stream_->bad()) throw HttpRequestError(HttpRequestErrorKind::RequestContent, "The request body's stream failed.");
    return std::move(out).str();
}

// ---- FormUrlEncodedContent

std::string FormUrlEncodedContent::Encode(const std::vector<Pair>& pairs) {
    // The replacement is unambiguous because a literal + or % is already escaped: "a b+c" becomes
    // a%20b%2Bc, then a+b%2Bc.
    auto escape = [](std::string_view text) { return base::StringUtil::Replace(Uri::EscapeDataString(text), "%20", "+"); };
    std::string out;
    for (const auto& [name, value] : pairs) {
        // Every pair writes at least its '=', so a non-empty result means that a pair came before,
        // even one with an empty name.
        if (!out.empty()) out += '&';
        out += escape(name);
        out += '=';
        if (value) out += escape(*value);
    }
    return out;
}

FormUrlEncodedContent::FormUrlEncodedContent(std::vector<Pair> pairs) : HttpContent(Encode(pairs)) {
    detail::ReceivedHeaders::Append(Headers(), "Content-Type", "application/x-www-form-urlencoded");
}

// ---- MultipartFormDataContent

MultipartFormDataContent::MultipartFormDataContent() : MultipartFormDataContent(base::Guid::NewGuid().ToString()) {}

MultipartFormDataContent::MultipartFormDataContent(std::string boundary) : boundary_(std::move(boundary)) {
    // The emptiness test comes first because back() on an empty string is undefined.
    bool valid = !boundary_.empty() && boundary_.size() <= 70 && boundary_.back() != ' ';
    for (char c : boundary_) valid = valid && IsBoundaryChar(c);
    if (!valid) throw std::invalid_argument("The multipart boundary '" + boundary_ + "' is not valid.");
    MediaTypeHeaderValue type("multipart/form-data");
    // Always quoted, since the boundary set allows characters such as ':' and '?' that a token
    // cannot hold. It allows neither '"' nor '\', so nothing needs escaping.
    type.parameters.push_back({"boundary", "\"" + boundary_ + "\""});
    Headers().SetContentType(type);
}

void MultipartFormDataContent::Add(std::unique_ptr<HttpContent> content, std::string name) {
    if (!content) throw std::invalid_argument("The content of a multipart part cannot be null.");
    if (IsBlank(name)) throw std::invalid_argument("The name of a multipart part cannot be empty.");
    RequireSafeDispositionValue(name, "name");
    parts_.push_back({std::move(content), "form-data; name=" + DispositionValue(name)});
}

// The file name is checked before the shorter Add stores anything, so a refusal leaves no
// half-described part. Name f with file "my file.txt" ends as form-data; name=f; filename="my
// file.txt"; filename*=utf-8''my%20file.txt.
void MultipartFormDataContent::Add(std::unique_ptr<HttpContent> content, std::string name, std::string fileName) {
    if (IsBlank(fileName)) throw std::invalid_argument("The file name of a multipart part cannot be empty.");
    RequireSafeDispositionValue(fileName, "file name");
    Add(std::move(content), std::move(name));
    auto& disposition = parts_.back().disposition;
    disposition += "; filename=" + DispositionValue(fileName);
    disposition += "; filename*=" + ExtendedValue(detail::Unquote(fileName));
}

std::string MultipartFormDataContent::Serialize() const {
    std::string out;
    for (const auto& part : parts_) {
        out += "--" + boundary_ + "\r\n";
        out += "Content-Disposition: " + part.disposition + "\r\n";
        for (const auto& entry : part.content->Headers()) {
            // The line above already carries the disposition made from the part's name; the body's
            // own would be a second one.
            if (base::StringUtil::EqualsIgnoreCase(entry.name, "Content-Disposition")) continue;
            out += entry.name + ": " + base::StringUtil::Join(", ", entry.values) + "\r\n";
        }
        out += "\r\n";
        out += part.content->ReadAsBytes();
        out += "\r\n";
    }
    out += "--" + boundary_ + "--\r\n";
    return out;
}

}  // namespace net
