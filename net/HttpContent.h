#pragma once
// Bodies. Each kind writes its own bytes and its own body headers; the wire form of each is
// documented at the class and tested byte for byte.
//
// A body is produced once: the first ReadAsBytes (the transport's, when the request is sent) makes
// the bytes and keeps them, so a request can be sent again (a retry) with the same body, and a stream
// is read only once, from where it stands at that moment. Content-Length is not kept in the headers:
// the transport sends the length of the bytes it sends.
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/HttpHeaders.h"

namespace net {

class HttpContent {
public:
    virtual ~HttpContent() = default;
    HttpContent(const HttpContent&) = delete;
    HttpContent& operator=(const HttpContent&) = delete;

    HttpContentHeaders& Headers() { return headers_; }
    const HttpContentHeaders& Headers() const { return headers_; }

    // The bytes as they go on the wire (held in a std::string). A failing stream throws
    // HttpRequestError (RequestContent).
    const std::string& ReadAsBytes() const;
    // The body as UTF-8 text: decoded by the charset of Content-Type when it names one we support,
    // else by a leading byte-order mark (UTF-8, UTF-16 LE or BE), else as UTF-8. The byte-order mark
    // is not part of the text; malformed sequences become U+FFFD.
    std::string ReadAsString() const;

protected:
    HttpContent() = default;
    // A body whose bytes are known from the start: they are kept as produced, Serialize is never called.
    explicit HttpContent(std::string bytes);
    // Called once, by the first ReadAsBytes.
    virtual std::string Serialize() const = 0;

private:
    HttpContentHeaders headers_;
    mutable std::once_flag once_;
    mutable std::string bytes_;
};

// The bytes as given; no Content-Type unless the caller sets one. Also the body of every response.
class ByteArrayContent final : public HttpContent {
public:
    explicit ByteArrayContent(std::string bytes) : HttpContent(std::move(bytes)) {}

protected:
    std::string Serialize() const override { return ReadAsBytes(); }
};

// Text in a charset: Content-Type "<mediaType>; charset=<charset>", e.g. "text/plain; charset=utf-8".
// The text is UTF-8 in memory and encoded in the charset without a byte-order mark. An unsupported
// charset or a character it cannot hold throws std::invalid_argument; a malformed media type
// HeaderFormatError.
class StringContent final : public HttpContent {
public:
    explicit StringContent(std::string text, std::string_view mediaType = "text/plain", std::string_view charset = "utf-8");

protected:
    std::string Serialize() const override { return ReadAsBytes(); }
};

// The rest of a stream, read when the body is first produced; no Content-Type unless the caller sets
// one. A null stream throws std::invalid_argument.
class StreamContent final : public HttpContent {
public:
    explicit StreamContent(std::shared_ptr<std::istream> stream);

protected:
    std::string Serialize() const override;

private:
    std::shared_ptr<std::istream> stream_;
};

// application/x-www-form-urlencoded: "name=value" pairs joined by '&', in the order given. Names
// and values are escaped as Uri::EscapeDataString does (every byte outside A-Z a-z 0-9 - . _ ~
// becomes %XX, upper-case hex), then each "%20" becomes '+'. A value of none writes nothing after
// its '='. The bytes are ASCII; no pairs give an empty body.
class FormUrlEncodedContent final : public HttpContent {
public:
    using Pair = std::pair<std::string, std::optional<std::string>>;
    explicit FormUrlEncodedContent(std::vector<Pair> pairs);

    static std::string Encode(const std::vector<Pair>& pairs);

protected:
    std::string Serialize() const override { return ReadAsBytes(); }
};

// multipart/form-data (RFC 7578) with Content-Type `multipart/form-data; boundary="<boundary>"`.
// Wire form, CRLF line ends, no preamble or epilogue:
//
//   --<boundary>
//   Content-Disposition: form-data; name=<name>[; filename=<file>; filename*=utf-8''<file*>]
//   <each header of the part's own body, in its order: Content-Type, ...>
//   <empty line>
//   <the part's bytes>
//   --<boundary>          (next part; after the last part: --<boundary>--)
//
// Each part's bytes are followed by CRLF before the next delimiter line. No parts give
// "--<boundary>--" CRLF alone. The name and filename values are written as a token when they are
// one, else in double quotes ('"' and '\' escaped); a value with non-ASCII characters as a quoted
// RFC 2047 encoded word ("=?utf-8?B?<base64 of the UTF-8 bytes>?="). filename* is the RFC 5987
// extended form: every byte outside ALPHA DIGIT ! # $ & + - . ^ _ ` | ~ written as %XX (upper-case).
class MultipartFormDataContent final : public HttpContent {
public:
    // A random boundary.
    MultipartFormDataContent();
    // 1 to 70 characters of RFC 2046's boundary set, not ending in a space; else std::invalid_argument.
    explicit MultipartFormDataContent(std::string boundary);

    const std::string& Boundary() const { return boundary_; }

    // A name that is empty or white space only throws std::invalid_argument, as does a null body or
    // (for the file form) an empty file name; a name or file name with CR, LF or NUL throws
    // HeaderFormatError (it would break out of the part's header line). Parts go out in the order
    // added; a refused part leaves the body as it was.
    void Add(std::unique_ptr<HttpContent> content, std::string name);
    void Add(std::unique_ptr<HttpContent> content, std::string name, std::string fileName);
    std::size_t Count() const { return parts_.size(); }

protected:
    std::string Serialize() const override;

private:
    struct Part {
        std::unique_ptr<HttpContent> content;
        std::string disposition;
    };
    std::string boundary_;
    std::vector<Part> parts_;
};

}  // namespace net
