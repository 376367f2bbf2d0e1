/*
 * Sends GET requests over one shared curl handler and hands their results back on the main thread.
 * A handle and its operation share one state object. Sending starts a coroutine that fills an
 * outcome of its own and puts the state on the running list. At the start of a frame, finished
 * transfers leave that list and their outcomes are moved into the states, which is when scripts
 * see them. An abort publishes at once instead, and the transfer's later outcome is dropped.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/Cancellation.h"
#include "base/Files.h"
#include "base/StringUtil.h"
#include "base/Task.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "net/CurlHandler.h"
#include "net/HttpClient.h"
#include "net/HttpErrors.h"
#include "net/HttpRequestMessage.h"

namespace engine {
namespace detail {

// What a finished transfer hands to the main thread.
struct WebRequestOutcome {
    // Outcomes that set no result count as connection errors: an abort, or a request that could
    // not be started.
    WebRequestResult result = WebRequestResult::ConnectionError;
    long responseCode = 0;
    std::string error;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string text;
    std::string data;
};

// Main-thread state behind a WebRequest handle; the transfer only reads `handler` (through Store).
struct WebRequestState {
    std::string url;
    net::HttpRequestHeaders headers;
    std::shared_ptr<DownloadHandler> handler = std::make_shared<DownloadHandlerBuffer>();
    // Set when sending and never cleared; from then on headers and handler are frozen, because the
    // transfer shares the handler.
    bool sent = false;
    // Tested before each call that publishes, so the first outcome stands.
    bool done = false;
    WebRequestResult result = WebRequestResult::InProgress;
    std::string error;
    long responseCode = 0;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    base::CancellationTokenSource cancel;
    base::Task<WebRequestOutcome> transfer;
};

struct WebRequestAccess {
    static std::optional<std::string> Store(const DownloadHandler& handler, const std::string& body) {
        return handler.Store(body);
    }
    static bool KeepsBody(const DownloadHandler& handler) { return handler.KeepsBody(); }
    // Writes only members that Store and KeepsBody leave alone, so an abort can publish while the
    // transfer still uses the same handler.
    static void Publish(DownloadHandler& handler, std::string text, std::string data) {
        handler.text_ = std::move(text);
        handler.data_ = std::move(data);
        handler.done_ = true;
    }
};

namespace {

constexpr const char* kAborted = "Request aborted";

void Finish(WebRequestState& state, WebRequestOutcome outcome) {
    state.done = true;
    state.result = outcome.result;
    state.error = std::move(outcome.error);
    state.responseCode = outcome.responseCode;
    state.responseHeaders = std::move(outcome.headers);
    WebRequestAccess::Publish(*state.handler, std::move(outcome.text), std::move(outcome.data));
}

void FinishAborted(WebRequestState& state) {
    WebRequestOutcome outcome;
    outcome.error = kAborted;
    Finish(state, std::move(outcome));
}

// Runs off the main thread from its first wait on; touches nothing of the state but the handler.
base::Task<WebRequestOutcome> Transfer(std::shared_ptr<net::HttpClient> client,
                                       std::shared_ptr<net::HttpRequestMessage> request,
                                       base::CancellationToken cancellation,
                                       std::shared_ptr<const DownloadHandler> handler) {
    WebRequestOutcome outcome;
    try {
        // Not returning to the calling context keeps decoding and file writing out of the frame.
        // The shared pointers held by the coroutine keep client, request and handler alive even if
        // the WebRequest is dropped meanwhile.
        auto response = co_await client->SendAsync(request, cancellation).ConfigureAwait(false);
        outcome.responseCode = response.StatusCode();
        // General and body headers are kept apart by the HTTP layer; both go into one list, so
        // GetResponseHeader finds Content-Type too.
        for (const auto* headers : {static_cast<const net::HttpHeaders*>(&response.Headers()),
                                    static_cast<const net::HttpHeaders*>(&response.Content().Headers())}) {
            for (const auto& entry : *headers) {
                outcome.headers.emplace_back(entry.name, base::StringUtil::Join(", ", entry.values));
            }
        }
        const std::string& body = response.Content().ReadAsBytes();
        // Tested before Store, so an error page is never written over a download file.
        if (response.StatusCode() >= 400) {
            outcome.result = WebRequestResult::ProtocolError;
            auto version = response.Version();
            // Version 2.0 gives "HTTP/2 404 Not Found", while 1.1 and 1.0 keep their minor number.
            outcome.error = version.minor == 0 && version.major >= 2
                                ? fmt::format("HTTP/{} {} {}", version.major, response.StatusCode(), response.ReasonPhrase())
                                : fmt::format("HTTP/{}.{} {} {}", version.major, version.minor, response.StatusCode(),
                                              response.ReasonPhrase());
        } else if (auto problem = WebRequestAccess::Store(*handler, body)) {
            outcome.result = WebRequestResult::DataProcessingError;
            outcome.error = std::move(*problem);
        } else {
            outcome.result = WebRequestResult::Success;
        }
        // Also runs for error statuses, so a buffer handler can show the server's error body.
        if (WebRequestAccess::KeepsBody(*handler)) {
            outcome.text = response.Content().ReadAsString();
            outcome.data = body;
        }
    } catch (const base::OperationCanceledError&) {
        outcome.result = WebRequestResult::ConnectionError;
        outcome.error = kAborted;
    } catch (const std::exception& e) {
        outcome.result = WebRequestResult::ConnectionError;
        outcome.error = e.what();
    } catch (...) {
        // Every failure ends as an outcome, so Result() in BeginFrame has no exception to rethrow
        // into the frame. Status and headers gathered before the failure are kept.
        outcome.result = WebRequestResult::ConnectionError;
        outcome.error = "Unknown error";
    }
    co_return outcome;
}

}  // namespace

// Owns the engine's HTTP handler and publishes finished requests at the start of each frame.
class WebRequestSystem final : public EngineSystem {
public:
    explicit WebRequestSystem(Engine&) : handler_(std::make_shared<net::CurlHandler>()) {}
    ~WebRequestSystem() override {
        // Handles may outlive the system, and no later frame would publish for them, so each
        // unfinished state gets its aborted result here.
        for (auto& state : running_) {
            state->cancel.Cancel();
            if (!state->done) FinishAborted(*state);
        }
    }

    int order() const override { return -100; }

    void BeginFrame() override {
        std::erase_if(running_, [](const std::shared_ptr<WebRequestState>& state) {
            // An aborted request stays listed until its transfer really ends; its state is already
            // done then, so the entry is removed without publishing again.
            if (!state->transfer.IsCompleted()) return false;
            if (!state->done) Finish(*state, state->transfer.Result());
            return true;
        });
    }

    const std::shared_ptr<net::CurlHandler>& handler() const { return handler_; }
    void Track(std::shared_ptr<WebRequestState> state) { running_.push_back(std::move(state)); }

private:
    std::shared_ptr<net::CurlHandler> handler_;
    std::vector<std::shared_ptr<WebRequestState>> running_;
};

}  // namespace detail

// ---- download handlers

std::optional<std::string> DownloadHandler::Store(const std::string&) const { return std::nullopt; }

DownloadHandlerFile::DownloadHandlerFile(std::string_view fileName) : fileName_(fileName) {
    auto refuse = [&](const char* why) {
        throw std::invalid_argument(fmt::format("The download file name '{}' is refused: {}.", fileName_, why));
    };
    if (fileName_.empty()) refuse("it is empty");
    // Unsigned, since UTF-8 bytes from 0x80 up would be negative in a signed char and be refused
    // as control characters.
    for (unsigned char c : fileName_) {
        if (c < 0x20 || c == 0x7F) refuse("it holds a control character");
        if (c == '\\') refuse("it holds a backslash");
    }
    std::filesystem::path relative(fileName_);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) refuse("it is absolute");
    for (const auto& segment : base::StringUtil::Split(fileName_, '/')) {
        if (segment.empty() || segment == "." || segment == "..") refuse("it has an empty, '.' or '..' segment");
    }
    std::filesystem::path folder = std::filesystem::path(Application::persistentDataPath()).lexically_normal();
    path_ = (folder / relative).lexically_normal();
    // A second check on the joined path, made component by component: with the folder /data/app,
    // /data/app/clips/a.mp4 matches all of the folder's parts, while /data/app2/a.mp4 stops at
    // "app2", which a plain text prefix test would let through. The folder itself is refused as a
    // target.
    auto [end, unused] = std::mismatch(folder.begin(), folder.end(), path_.begin(), path_.end());
    if (end != folder.end() || path_ == folder) refuse("it leaves the data folder");
    base::Files::CreateDirectories(path_.parent_path());
}

std::optional<std::string> DownloadHandlerFile::Store(const std::string& body) const {
    // Failures are returned as text, so Transfer reports DataProcessingError; an exception would
    // end there as a ConnectionError.
    try {
        // A temporary file beside the target, flushed and renamed over it.
        base::Files::WriteAllText(path_, body);
        return std::nullopt;
    } catch (const std::exception& e) {
        return fmt::format("Cannot write the download to '{}': {}", fileName_, e.what());
    }
}

// ---- operation and request

bool WebRequestAsyncOperation::isDone() const { return state_->done; }

WebRequest WebRequest::Get(std::string url) {
    auto state = std::make_shared<detail::WebRequestState>();
    state->url = std::move(url);
    return WebRequest(std::move(state));
}

WebRequest::WebRequest(WebRequest&& other) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // The old request must be aborted while its state is still held, or it would run on
        // without a handle. Without the self-assignment test this would abort the request being
        // kept.
        Abort();
        state_ = std::move(other.state_);
        timeout = other.timeout;
    }
    return *this;
}

WebRequest::~WebRequest() { Abort(); }

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (state_->sent) throw std::logic_error("Request headers cannot change once the request was sent.");
    if (net::IsContentHeaderName(name)) {
        throw std::invalid_argument("'" + std::string(name) + "' is a body header; a GET has no body.");
    }
    // A trial list: were a bad value found only after Remove, the header's old value would be
    // lost.
    net::HttpRequestHeaders checked;
    checked.Add(name, value);  // throws before anything changes
    state_->headers.Remove(name);
    state_->headers.Add(name, value);
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
    if (state_->sent) throw std::logic_error("The download handler cannot change once the request was sent.");
    if (!handler) throw std::invalid_argument("The download handler cannot be null.");
    state_->handler = std::move(handler);
}

WebRequestAsyncOperation WebRequest::SendWebRequest() {
    if (state_->sent) throw std::logic_error("A web request is sent once only.");
    // Looked up before the request is marked as sent, so an exception here leaves it unsent.
    auto& system = Engine::Current().GetSystem<detail::WebRequestSystem>();
    state_->sent = true;
    try {
        auto request = std::make_shared<net::HttpRequestMessage>(net::HttpMethod::Get(), state_->url);
        for (const auto& entry : state_->headers) request->Headers().Add(entry.name, entry.values);
        // A client per request gives each its own time-out, while the handler underneath is
        // shared.
        auto client = std::make_shared<net::HttpClient>(system.handler());
        if (timeout > 0.0f) {
            // Rounded to whole milliseconds but at least 1: 0.0004 s would otherwise round to 0.
            client->SetTimeout(std::chrono::milliseconds(std::max(1L, std::lround(timeout * 1000.0f))));
        }
        state_->transfer = detail::Transfer(std::move(client), std::move(request), state_->cancel.Token(), state_->handler);
    } catch (const std::exception& e) {
        // A request that cannot be started becomes an already completed transfer, so the caller
        // sees the error at the next frame's start like any other, not as an exception.
        detail::WebRequestOutcome outcome;
        outcome.error = e.what();
        state_->transfer = base::Task<detail::WebRequestOutcome>::FromResult(std::move(outcome));
    }
    system.Track(state_);
    return WebRequestAsyncOperation(state_);
}

void WebRequest::Abort() {
    // The state is null in a moved-from handle, whose destructor also comes here. An unsent
    // request stays InProgress and can still be sent.
    if (!state_ || !state_->sent || state_->done) return;
    state_->cancel.Cancel();
    detail::FinishAborted(*state_);
}

const std::string& WebRequest::url() const { return state_->url; }
bool WebRequest::isDone() const { return state_->done; }
WebRequestResult WebRequest::result() const { return state_->result; }
const std::string& WebRequest::error() const { return state_->error; }
long WebRequest::responseCode() const { return state_->responseCode; }
DownloadHandler& WebRequest::downloadHandler() const { return *state_->handler; }

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    std::optional<std::string> value;
    // The same name can occur in several entries, in any letter case: entries "a" and "b" give "a,
    // b".
    for (const auto& [n, v] : state_->responseHeaders) {
        if (!base::StringUtil::EqualsIgnoreCase(n, name)) continue;
        value = value ? *value + ", " + v : v;
    }
    return value;
}

}  // namespace engine
