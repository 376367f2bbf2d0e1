#pragma once
// One request: method, address, version, the request's own headers and an optional body that
// carries the body headers. Build it on one thread and hand it to HttpClient::SendAsync as a
// shared_ptr; the send (and every handler of the chain) may read and change it until the response
// arrives, which keeps a pointer to it.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/HttpContent.h"
#include "net/HttpHeaders.h"
#include "net/HttpMethod.h"
#include "net/Uri.h"

namespace net {

class HttpRequestMessage {
public:
    // GET with no address; the client's BaseAddress then is the address.
    HttpRequestMessage() : method_(HttpMethod::Get()) {}
    // The address may be relative to the client's BaseAddress. Invalid text throws HttpRequestError
    // (InvalidUri).
    HttpRequestMessage(HttpMethod method, std::string_view uri) : method_(std::move(method)), uri_(Uri::Parse(uri)) {}
    HttpRequestMessage(HttpMethod method, Uri uri) : method_(std::move(method)), uri_(std::move(uri)) {}

    const HttpMethod& Method() const { return method_; }
    void SetMethod(HttpMethod method) { method_ = std::move(method); }
    const std::optional<Uri>& RequestUri() const { return uri_; }
    void SetRequestUri(std::optional<Uri> uri) { uri_ = std::move(uri); }
    HttpVersion Version() const { return version_; }
    void SetVersion(HttpVersion version) { version_ = version; }

    HttpRequestHeaders& Headers() { return headers_; }
    const HttpRequestHeaders& Headers() const { return headers_; }

    // Null when the request has no body.
    HttpContent* Content() const { return content_.get(); }
    void SetContent(std::unique_ptr<HttpContent> content) { content_ = std::move(content); }

    // Values that travel with the request to the handlers of the chain; the transport reads none.
    std::map<std::string, std::any, std::less<>>& Properties() { return properties_; }
    const std::map<std::string, std::any, std::less<>>& Properties() const { return properties_; }

private:
    HttpMethod method_;
    std::optional<Uri> uri_;
    HttpVersion version_;
    HttpRequestHeaders headers_;
    std::unique_ptr<HttpContent> content_;
    std::map<std::string, std::any, std::less<>> properties_;
};

}  // namespace net
