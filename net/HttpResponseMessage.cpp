/*
 * Fills in an empty ByteArrayContent wherever no body is given, in the constructor and in
 * SetContent alike, so that Content() has an object to dereference.
 */
#include "net/HttpResponseMessage.h"

#include "net/HttpRequestMessage.h"
#include "net/detail/HttpSyntax.h"

namespace net {

HttpResponseMessage::HttpResponseMessage(int statusCode)
    : statusCode_(statusCode),
      reasonPhrase_(detail::StandardReasonPhrase(statusCode)),
      content_(std::make_shared<ByteArrayContent>(std::string())) {}

void HttpResponseMessage::SetContent(std::shared_ptr<HttpContent> content) {
    content_ = content ? std::move(content) : std::make_shared<ByteArrayContent>(std::string());
}

}  // namespace net
