// Addresses and header values as they come from outside: redirects, answers, configuration.
#include <cstdint>
#include <exception>
#include <string>

#include "fuzz/FuzzInput.h"
#include "net/HttpErrors.h"
#include "net/HttpHeaders.h"
#include "net/Uri.h"

// Cuts the input into two texts and a remainder. The first two serve as address and reference, and
// second is used again as the header name for value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::string first(in.Text());
    const std::string second(in.Text());
    const std::string value(in.Rest());

    if (auto uri = net::Uri::TryParse(first)) {
        fuzz::Check(uri->ToString() == first);  // kept exactly as written
        (void)uri->Port();
        (void)uri->ToStringWithoutQuery();
        // PathAndQuery and Resolve are called for absolute addresses only; a relative one stops at
        // the checks above.
        if (uri->IsAbsolute()) {
            (void)uri->PathAndQuery();
            if (auto reference = net::Uri::TryParse(second)) {
                try {
                    (void)uri->Resolve(*reference).ToString();
                } catch (const net::HttpRequestError&) {
                }
            }
        }
    }
    (void)net::Uri::EscapeDataString(value);

    if (auto media = net::MediaTypeHeaderValue::TryParse(value)) {
        (void)media->CharSet();
        // Whatever was accepted must, once written out, be accepted again; the text itself may
        // differ from value.
        fuzz::Check(net::MediaTypeHeaderValue::TryParse(media->ToString()).has_value());
    }
    net::HttpRequestHeaders request;
    net::HttpContentHeaders content;
    (void)request.TryAddWithoutValidation(second, value);
    (void)content.TryAddWithoutValidation(second, value);
    // Add may refuse the name or value by throwing. Each call has its own try, so a refusal by the
    // request headers does not skip the content headers.
    try {
        request.Add(second, value);
    } catch (const std::exception&) {
    }
    try {
        content.Add(second, value);
    } catch (const std::exception&) {
    }
    (void)request.GetJoined(second);
    (void)content.GetJoined(second);
    return 0;
}
