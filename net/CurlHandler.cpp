#include "net/CurlHandler.h"

#include <curl/curl.h>

#include <fmt/format.h>

#include "base/StringUtil.h"
#include "net/HttpErrors.h"
#include "net/HttpRequestMessage.h"
#include "net/detail/CookieShareAccess.h"
#include "net/detail/CurlLoop.h"
#include "net/detail/EasyPool.h"
#include "net/detail/HttpSyntax.h"
#include "net/detail/ReceivedHeaders.h"

namespace net {
namespace {

using detail::Transfer;

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const bool wasComplete = transfer.headersComplete;
    detail::HeaderLine(transfer, std::string_view(data, size * count));
    // A malformed head ends the transfer here; the error names what was wrong.
    if (!transfer.protocolError.empty()) return 0;
    // A body promised too large is refused before any of it is read.
    if (!wasComplete && transfer.headersComplete && detail::DeclaresTooLargeBody(transfer)) {
        transfer.bodyTooLarge = true;
        return 0;
    }
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    // Anything but the count taken fails the transfer, and libcurl closes its connection.
    return detail::TakeBody(transfer, std::string_view(data, size * count)) ? size * count : 0;
}

HttpRequestErrorKind KindOf(CURLcode code) {
    switch (code) {
        case CURLE_URL_MALFORMAT:
            return HttpRequestErrorKind::InvalidUri;
        case CURLE_COULDNT_RESOLVE_HOST:
            return HttpRequestErrorKind::NameResolutionFailure;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_PROXY:
            return HttpRequestErrorKind::ProxyFailure;
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_OPERATION_TIMEDOUT:
            return HttpRequestErrorKind::ConnectionFailure;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpRequestErrorKind::TlsFailure;
        // The scheme was checked before sending: this is an HTTP/0.9 answer or a redirect elsewhere.
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_WRITE_ERROR:
            return HttpRequestErrorKind::InvalidResponse;
        default:
            return HttpRequestErrorKind::Unknown;
    }
}

std::string JoinValues(const HttpHeaders::Entry& entry) {
    std::string_view separator = ", ";
    if (base::StringUtil::EqualsIgnoreCase(entry.name, "Cookie")) separator = "; ";
    if (base::StringUtil::EqualsIgnoreCase(entry.name, "User-Agent")) separator = " ";
    return base::StringUtil::Join(separator, entry.values);
}

void AddRaw(curl_slist*& list, const std::string& line) {
    auto* next = curl_slist_append(list, line.c_str());
    if (!next) throw std::bad_alloc();
    list = next;
}

void AddLine(curl_slist*& list, const std::string& name, const std::string& value) {
    // "Name;" is libcurl's way to send a header with an empty value ("Name:" would remove it).
    AddRaw(list, value.empty() ? name + ";" : name + ": " + value);
}

HttpVersion VersionOf(std::string_view text) {
    if (text == "HTTP/1.0") return HttpVersion::Version10();
    if (text.starts_with("HTTP/2")) return HttpVersion::Version20();
    if (text.starts_with("HTTP/3")) return {3, 0};
    return HttpVersion::Version11();
}

bool IsHttpScheme(const Uri& uri, bool& https) {
    https = base::StringUtil::EqualsIgnoreCase(uri.Scheme(), "https");
    return https || base::StringUtil::EqualsIgnoreCase(uri.Scheme(), "http");
}

bool IsHttpAddress(const Uri& uri, bool& https) {
    return uri.IsAbsolute() && uri.HasAuthority() && !uri.Host().empty() && IsHttpScheme(uri, https);
}

// Scheme, host and port: who may see the request's own headers.
bool SameOrigin(const Uri& a, const Uri& b) {
    return base::StringUtil::EqualsIgnoreCase(a.Scheme(), b.Scheme()) &&
           base::StringUtil::EqualsIgnoreCase(a.Host(), b.Host()) && a.Port() == b.Port();
}

bool IsFollowedRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// "POST https://host/path": the method and the address without its query (it may hold a key).
std::string Described(const HttpRequestMessage& request) {
    const auto& uri = request.RequestUri();
    return request.Method().Method() + " " + (uri ? uri->ToStringWithoutQuery() : std::string());
}

// What a finished hop hands back: the answer, and where a redirect points.
struct Arrived {
    HttpResponseMessage response;
    std::string redirectUrl;
};

HttpResponseMessage ResponseOf(detail::Transfer& t) {
    const int status = t.statusCode != 0 ? t.statusCode : static_cast<int>(t.responseCode);
    HttpResponseMessage response(status);
    if (!t.reasonPhrase.empty()) response.SetReasonPhrase(std::move(t.reasonPhrase));
    response.SetVersion(VersionOf(t.statusVersion));
    auto body = std::make_shared<ByteArrayContent>(std::move(t.body));
    for (auto& [name, value] : t.headers) {
        if (IsContentHeaderName(name)) {
            detail::ReceivedHeaders::Append(body->Headers(), name, std::move(value));
        } else {
            detail::ReceivedHeaders::Append(response.Headers(), name, std::move(value));
        }
    }
    response.SetContent(std::move(body));
    return response;
}

}  // namespace

CurlHandler::CurlHandler(CurlHandlerOptions options)
    : options_(std::move(options)), loop_(detail::CurlLoop::Shared()) {
    if (options_.useCookies && !options_.cookies) options_.cookies = std::make_shared<CookieContainer>();
    if (!options_.useCookies) options_.cookies = nullptr;
    if (options_.maxAutomaticRedirections < 1) {
        throw std::invalid_argument("maxAutomaticRedirections must be at least 1.");
    }
    // The handles stay attached to the cookie share between sends: the pool holds the container.
    easyPool_ = std::make_shared<detail::EasyPool>(options_.cookies);
}

CurlHandler::~CurlHandler() = default;

std::optional<ProxySettings> CurlHandler::Proxy() const {
    std::lock_guard lock(proxyMutex_);
    return options_.proxy;
}

void CurlHandler::SetProxy(std::optional<ProxySettings> proxy) {
    std::lock_guard lock(proxyMutex_);
    options_.proxy = std::move(proxy);
}

// One request on the wire: the first one, or a followed redirect.
struct CurlHandler::Hop {
    std::string method;            // as sent
    Uri uri;
    bool https = false;
    const HttpContent* content{};  // the body sent; null for none
    bool ownHeaders = true;        // the request's own headers go along (its own origin)
};

std::shared_ptr<Transfer> CurlHandler::MakeTransfer(const HttpRequestMessage& request, const Hop& hop,
                                                    const std::optional<ProxySettings>& proxy) const {
    // The handles refer to the cookie container's share: the transfer keeps the pool alive, and the
    // pool the container.
    auto transfer = std::make_shared<Transfer>(easyPool_);
    CURL* easy = transfer->easy;
    const std::string& method = hop.method;
    const HttpContent* content = hop.content;
    transfer->maxBody = options_.maxResponseContentBufferSize;
    transfer->bodyExpected = method != "HEAD";

    std::string url = hop.uri.ToString();
    if (auto hash = url.find('#'); hash != std::string::npos) url.resize(hash);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
    if (options_.trustedCertificateAuthorities) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, options_.trustedCertificateAuthorities->c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    }
    // Redirects are followed here, hop by hop, so that each hop decides what goes along.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);

    const auto version = request.Version();
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION,
                     version == HttpVersion::Version10()   ? CURL_HTTP_VERSION_1_0
                     : version == HttpVersion::Version20() ? CURL_HTTP_VERSION_2TLS
                                                           : CURL_HTTP_VERSION_1_1);

    bool sendsBody = false;
    if (method == "GET" && !content) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (content || method == "POST" || method == "PUT" || method == "PATCH") {
        sendsBody = true;
        // The body's bytes are made once and kept by the request, which outlives the transfer.
        static const std::string empty;
        const std::string& bytes = content ? content->ReadAsBytes() : empty;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, bytes.data());
        if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    // Headers: the request's, then the body's; then blanks that stop libcurl adding its own.
    std::string cookieHeader;
    if (hop.ownHeaders) {
        for (const auto& entry : request.Headers()) {
            if (options_.cookies && base::StringUtil::EqualsIgnoreCase(entry.name, "Cookie")) {
                cookieHeader = JoinValues(entry);  // merged with the container's into one Cookie line
                continue;
            }
            AddLine(transfer->headerList, entry.name, JoinValues(entry));
        }
    }
    if (content) {
        for (const auto& entry : content->Headers()) {
            if (base::StringUtil::EqualsIgnoreCase(entry.name, "Content-Length")) continue;
            AddLine(transfer->headerList, entry.name, JoinValues(entry));
        }
    }
    const bool ownExpect = hop.ownHeaders && request.Headers().Contains("Expect");
    const bool ownAccept = hop.ownHeaders && request.Headers().Contains("Accept");
    if (sendsBody && !(content && content->Headers().Contains("Content-Type"))) AddRaw(transfer->headerList, "Content-Type:");
    if (!ownExpect) AddRaw(transfer->headerList, "Expect:");
    if (!ownAccept) AddRaw(transfer->headerList, "Accept:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

    if (options_.cookies) {
        curl_easy_setopt(easy, CURLOPT_SHARE, detail::CookieShareAccess::Share(*options_.cookies));
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
        if (!cookieHeader.empty()) curl_easy_setopt(easy, CURLOPT_COOKIE, cookieHeader.c_str());
    }

    if (proxy) {
        curl_easy_setopt(easy, CURLOPT_PROXY, proxy->address.c_str());
        if (proxy->username) curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, proxy->username->c_str());
        if (proxy->password) curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, proxy->password->c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }

    if (const auto& certificate = options_.clientCertificate) {
        const auto& path = certificate->certificatePath;
        const std::string lower = base::StringUtil::ToLowerInvariant(path);
        const bool p12 = base::StringUtil::EndsWith(lower, ".p12") || base::StringUtil::EndsWith(lower, ".pfx");
        curl_easy_setopt(easy, CURLOPT_SSLCERT, path.c_str());
        curl_easy_setopt(easy, CURLOPT_SSLCERTTYPE, p12 ? "P12" : "PEM");
        if (certificate->keyPath) curl_easy_setopt(easy, CURLOPT_SSLKEY, certificate->keyPath->c_str());
        if (certificate->keyPassword) curl_easy_setopt(easy, CURLOPT_KEYPASSWD, certificate->keyPassword->c_str());
    }
    return transfer;
}

base::Task<HttpResponseMessage> CurlHandler::SendAsync(std::shared_ptr<HttpRequestMessage> request,
                                                       base::CancellationToken cancellation) {
    if (!request) throw std::invalid_argument("The request cannot be null.");
    if (cancellation.IsCancellationRequested()) throw base::TaskCanceledError();
    const auto& uri = request->RequestUri();
    bool https = false;
    if (!uri || !IsHttpAddress(*uri, https)) {
        throw HttpRequestError(HttpRequestErrorKind::InvalidUri,
                               fmt::format("{} {}: the address must be an absolute http or https address.",
                                           request->Method().Method(), uri ? uri->ToStringWithoutQuery() : "(none)"));
    }
    const std::string method = request->Method().Method();
    const auto fail = [&](HttpRequestErrorKind kind, std::string_view what) {
        return HttpRequestError(kind, fmt::format("{} failed: {}", Described(*request), what));
    };
    Hop hop{method, *uri, https, method == "HEAD" ? nullptr : request->Content(), true};
    const auto proxy = Proxy();

    for (int redirects = 0;; ++redirects) {
        auto transfer = MakeTransfer(*request, hop, proxy);
        base::TaskCompletionSource<Arrived> source;
        // The request names the send in its errors; the text is made only for an error.
        transfer->done = [source, request](Transfer& t, CURLcode code) mutable {
            if (t.canceled) {
                source.TrySetCanceled();
                return;
            }
            if (t.bodyTooLarge) {
                source.TrySetException(std::make_exception_ptr(HttpRequestError(
                    HttpRequestErrorKind::InvalidResponse,
                    fmt::format("{} failed: the answer's body is larger than the limit of {} bytes", Described(*request),
                                t.maxBody))));
                return;
            }
            // libcurl takes an answer that stops inside its head for a whole one.
            if (code == CURLE_OK && !t.headersComplete && t.protocolError.empty()) {
                source.TrySetException(std::make_exception_ptr(HttpRequestError(
                    HttpRequestErrorKind::ConnectionFailure,
                    fmt::format("{} failed: the answer ended before its headers did", Described(*request)))));
                return;
            }
            if (code != CURLE_OK) {
                // libcurl refuses a folded line that has no header before it as a bad argument of
                // its own, before it reaches the header callback: it is the server's head.
                const bool badHead = code == CURLE_BAD_FUNCTION_ARGUMENT && t.statusCode != 0 && !t.headersComplete;
                if (badHead && t.protocolError.empty()) t.protocolError = "a header line of the answer is malformed";
                std::string detail = !t.protocolError.empty() ? t.protocolError
                                     : t.errorBuffer[0]        ? std::string(t.errorBuffer)
                                                               : std::string(curl_easy_strerror(code));
                auto kind = t.protocolError.empty() ? KindOf(code) : HttpRequestErrorKind::InvalidResponse;
                source.TrySetException(std::make_exception_ptr(
                    HttpRequestError(kind, fmt::format("{} failed: {}", Described(*request), detail))));
                return;
            }
            try {
                source.TrySetResult(Arrived{ResponseOf(t), std::move(t.redirectUrl)});
            } catch (...) {
                source.TrySetException(std::current_exception());
            }
        };

        auto task = source.Task();
        auto loop = loop_;  // the sends that run keep the transport's threads alive
        std::weak_ptr<Transfer> weakTransfer = transfer;
        loop->Start(std::move(transfer));
        auto registration = cancellation.Register([weakLoop = std::weak_ptr<detail::CurlLoop>(loop), weakTransfer] {
            if (auto l = weakLoop.lock()) l->Cancel(weakTransfer);
        });
        Arrived arrived = co_await task.ConfigureAwait(false);

        const int status = arrived.response.StatusCode();
        if (!options_.allowAutoRedirect || !IsFollowedRedirect(status) || arrived.redirectUrl.empty()) {
            arrived.response.SetRequestMessage(std::move(request));
            co_return std::move(arrived.response);
        }
        if (redirects >= options_.maxAutomaticRedirections) {
            throw fail(HttpRequestErrorKind::InvalidResponse,
                       fmt::format("more than {} redirects", options_.maxAutomaticRedirections));
        }
        const auto target = Uri::TryParse(arrived.redirectUrl);
        if (!target || !IsHttpAddress(*target, https)) {
            throw fail(HttpRequestErrorKind::InvalidResponse, "a redirect to an address that is not http or https");
        }
        if (hop.https && !https) throw fail(HttpRequestErrorKind::InvalidResponse, "a redirect from https to http");
        if (cancellation.IsCancellationRequested()) throw base::TaskCanceledError();
        if (status == 303 && hop.method != "HEAD") {
            hop.method = "GET";
            hop.content = nullptr;
        }
        hop.ownHeaders = SameOrigin(*target, *request->RequestUri());
        hop.uri = *target;
        hop.https = https;
    }
}

}  // namespace net
