#pragma once
// The method of a request and the HTTP version it asks for.
#include <string>
#include <string_view>

namespace net {

class HttpMethod {
public:
    // Any HTTP token ("PATCH", "PROPFIND"); letter case is kept and counts. An empty text throws
    // std::invalid_argument, anything else that is not a token HeaderFormatError.
    explicit HttpMethod(std::string method);

    static const HttpMethod& Get();
    static const HttpMethod& Post();
    static const HttpMethod& Put();
    static const HttpMethod& Delete();
    static const HttpMethod& Head();
    static const HttpMethod& Options();
    static const HttpMethod& Patch();
    static const HttpMethod& Trace();

    const std::string& Method() const { return method_; }
    const std::string& ToString() const { return method_; }

    friend bool operator==(const HttpMethod& a, const HttpMethod& b) { return a.method_ == b.method_; }

private:
    std::string method_;
};

struct HttpVersion {
    int major = 1;
    int minor = 1;

    static constexpr HttpVersion Version10() { return {1, 0}; }
    static constexpr HttpVersion Version11() { return {1, 1}; }
    // Over TLS only; a plain-text request asking for it goes out as HTTP/1.1.
    static constexpr HttpVersion Version20() { return {2, 0}; }

    friend bool operator==(const HttpVersion&, const HttpVersion&) = default;
};

}  // namespace net
