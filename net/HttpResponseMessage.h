#pragma once
// One answer: status code, the reason phrase as the server sent it (the standard phrase when it
// sent none, as HTTP/2 never does), version, the response headers and the body with its own body
// headers. Received headers keep the server's spelling and order; a header sent on several lines
// holds one value per line, in order (GetJoined gives them as one text). Copies share one body.
#include <memory>
#include <string>

#include "net/HttpContent.h"
#include "net/HttpHeaders.h"
#include "net/HttpMethod.h"

namespace net {

class HttpRequestMessage;

class HttpResponseMessage {
public:
    explicit HttpResponseMessage(int statusCode = 200);

    int StatusCode() const { return statusCode_; }
    void SetStatusCode(int statusCode) { statusCode_ = statusCode; }
    // 200 to 299.
    bool IsSuccessStatusCode() const { return statusCode_ >= 200 && statusCode_ <= 299; }
    const std::string& ReasonPhrase() const { return reasonPhrase_; }
    void SetReasonPhrase(std::string phrase) { reasonPhrase_ = std::move(phrase); }
    HttpVersion Version() const { return version_; }
    void SetVersion(HttpVersion version) { version_ = version; }

    HttpResponseHeaders& Headers() { return headers_; }
    const HttpResponseHeaders& Headers() const { return headers_; }

    // Never null: an empty body when the answer had none.
    HttpContent& Content() const { return *content_; }
    void SetContent(std::shared_ptr<HttpContent> content);

    // The request this answers (null for a response made by hand).
    const std::shared_ptr<HttpRequestMessage>& RequestMessage() const { return request_; }
    void SetRequestMessage(std::shared_ptr<HttpRequestMessage> request) { request_ = std::move(request); }

private:
    int statusCode_;
    std::string reasonPhrase_;
    HttpVersion version_;
    HttpResponseHeaders headers_;
    std::shared_ptr<HttpContent> content_;
    std::shared_ptr<HttpRequestMessage> request_;
};

}  // namespace net
