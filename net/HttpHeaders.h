#pragma once
// Header collections. A request's own headers, a response's headers and a body's headers are kept
// apart, as on the wire they mean different things: body headers (Content-Type, Content-Length,
// Content-Disposition, ... the representation headers of RFC 9110) belong to the body's
// HttpContentHeaders and are refused by the other two collections, and the other way round.
//
// - Names compare ignoring letter case; a name keeps the spelling it was first added with. Entries
//   keep the order in which their names were first added, and a name's values the order in which
//   they were added.
// - Add validates: an empty name throws std::invalid_argument; a name that is not an HTTP token, or
//   a value holding CR, LF or NUL, HeaderFormatError; a name of the other collection
//   MisplacedHeaderError. Values of Content-Type and Content-Length must also parse.
// - TryAddWithoutValidation stores the value unparsed and returns false instead of throwing for a
//   bad name or a misplaced one. CR, LF and NUL are refused even here: they would let a value start
//   a header of its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

namespace detail {
struct ReceivedHeaders;
}

// Whether the name is one of the body (representation) headers.
bool IsContentHeaderName(std::string_view name);

// "type/subtype; name=value": a media type with its parameters as written.
struct MediaTypeHeaderValue {
    struct Parameter {
        std::string name;
        std::string value;  // as written: quoted if it was quoted
    };

    std::string mediaType;  // "text/plain"
    std::vector<Parameter> parameters;

    MediaTypeHeaderValue() = default;
    explicit MediaTypeHeaderValue(std::string type) : mediaType(std::move(type)) {}

    // Throws HeaderFormatError when the text is no "type/subtype" followed by "; name=value" pairs.
    static MediaTypeHeaderValue Parse(std::string_view text);
    static std::optional<MediaTypeHeaderValue> TryParse(std::string_view text);

    // The value of a parameter (name ignoring case), unquoted; none when absent.
    std::optional<std::string> GetParameter(std::string_view name) const;
    // Replaces or appends; quotes the value when it is not a token.
    void SetParameter(std::string_view name, std::string_view value);
    std::optional<std::string> CharSet() const { return GetParameter("charset"); }
    void SetCharSet(std::string_view charset) { SetParameter("charset", charset); }

    // "text/plain; charset=utf-8"
    std::string ToString() const;
};

class HttpHeaders {
public:
    struct Entry {
        std::string name;
        std::vector<std::string> values;
    };

    void Add(std::string_view name, std::string_view value);
    void Add(std::string_view name, const std::vector<std::string>& values);
    bool TryAddWithoutValidation(std::string_view name, std::string_view value);
    bool Remove(std::string_view name);
    void Clear() { entries_.clear(); }

    bool Contains(std::string_view name) const { return TryGetValues(name) != nullptr; }
    // The values in the order added; null when the name is absent.
    const std::vector<std::string>* TryGetValues(std::string_view name) const;
    // The values joined by the separator; none when the name is absent.
    std::optional<std::string> GetJoined(std::string_view name, std::string_view separator = ",") const;

    const std::vector<Entry>& Entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

protected:
    enum class Kind { Request, Response, Content };
    explicit HttpHeaders(Kind kind) : kind_(kind) {}
    ~HttpHeaders() = default;
    HttpHeaders(const HttpHeaders&) = default;
    HttpHeaders& operator=(const HttpHeaders&) = default;
    HttpHeaders(HttpHeaders&&) noexcept = default;
    HttpHeaders& operator=(HttpHeaders&&) noexcept = default;

    void Append(std::string_view name, std::string value);
    bool Belongs(std::string_view name) const;

private:
    friend struct detail::ReceivedHeaders;
    Entry* Find(std::string_view name);
    const Entry* Find(std::string_view name) const;
    void CheckValue(std::string_view name, std::string_view value) const;

    Kind kind_;
    std::vector<Entry> entries_;
};

class HttpRequestHeaders final : public HttpHeaders {
public:
    HttpRequestHeaders() : HttpHeaders(Kind::Request) {}
};

class HttpResponseHeaders final : public HttpHeaders {
public:
    HttpResponseHeaders() : HttpHeaders(Kind::Response) {}
};

class HttpContentHeaders final : public HttpHeaders {
public:
    HttpContentHeaders() : HttpHeaders(Kind::Content) {}

    // The first Content-Type value parsed; none when absent or unparsable.
    std::optional<MediaTypeHeaderValue> ContentType() const;
    // Replaces any Content-Type; none removes it.
    void SetContentType(const std::optional<MediaTypeHeaderValue>& value);
    // The Content-Length as given or received; the transport computes the one it sends.
    std::optional<std::int64_t> ContentLength() const;
    void SetContentLength(std::optional<std::int64_t> value);
};

}  // namespace net
