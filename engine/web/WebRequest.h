#pragma once
// The engine's web requests: GETs that scripts start and then poll once per frame or await in a
// routine.
//
//   Routine LoadList() {
//       auto request = WebRequest::Get(url);
//       request.SetRequestHeader("Accept", "application/json");
//       request.timeout = 10;
//       co_await request.SendWebRequest();
//       if (request.result() != WebRequestResult::Success) { Debug::LogError(request.error()); co_return; }
//       Use(request.downloadHandler().text());
//   }
//
// The request goes out at once over the engine's HTTP client (net/, TLS verification always on).
// Its outcome is published on the main thread at the start of the first frame after the answer
// arrived, so isDone, result and the download handler never change while scripts run.
//
// Results: Success for a status below 400; ProtocolError for 400 and above (error "HTTP/1.1 404
// Not Found", the reason phrase as the server sent it; the body is still in the buffer handler);
// ConnectionError when no answer came: refused, unresolved, TLS failure, time-out (error "The request
// GET <address> timed out after 10 s."), or aborted ("Request aborted"); DataProcessingError when
// the body could not be stored (a download file that could not be written). Error texts never hold
// the address's query.
//
// A WebRequest is a move-only handle; dropping a request that still runs aborts it. When the engine
// ends, requests still running end as aborted.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
struct WebRequestState;
struct WebRequestAccess;
}  // namespace detail

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// Receives the body of a request. text() and data() are filled once the request is done.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;

    bool isDone() const { return done_; }
    // The body as UTF-8 text, decoded by the charset the answer names or by its byte-order mark
    // (which is dropped).
    const std::string& text() const { return text_; }
    // The body's bytes.
    const std::string& data() const { return data_; }

protected:
    DownloadHandler() = default;

private:
    friend struct detail::WebRequestAccess;
    // On a background thread, once, with the body of a successful answer: an error text when it could
    // not be stored.
    virtual std::optional<std::string> Store(const std::string& body) const;
    // Whether text() and data() hold the body.
    virtual bool KeepsBody() const { return true; }

    bool done_ = false;
    std::string text_;
    std::string data_;
};

// Keeps the body in memory: the default handler.
class DownloadHandlerBuffer final : public DownloadHandler {
public:
    DownloadHandlerBuffer() = default;
};

// Writes the body of a successful answer to a file in the app's data folder. The body goes to a
// temporary file beside the target, which is renamed over the target once complete, so a download
// that fails, is aborted or breaks off never leaves a file that looks complete; an answer of 400 or
// above writes nothing. text() and data() stay empty.
class DownloadHandlerFile final : public DownloadHandler {
public:
    // A file name relative to the data folder, subfolders allowed ("clips/intro.mp4"; the folders
    // are made here). Throws std::invalid_argument for an empty or absolute name, a "." or ".."
    // segment, a backslash, an empty segment or a control character: a name can never reach outside
    // the data folder. Needs a running engine (the data folder is its).
    explicit DownloadHandlerFile(std::string_view fileName);

    const std::filesystem::path& path() const { return path_; }

private:
    std::optional<std::string> Store(const std::string& body) const override;
    bool KeepsBody() const override { return false; }

    std::string fileName_;
    std::filesystem::path path_;
};

// What SendWebRequest returns: poll isDone(), or co_await it in a routine (checked once per frame).
class WebRequestAsyncOperation {
public:
    bool isDone() const;
    bool IsCompleted() const { return isDone(); }

private:
    friend class WebRequest;
    explicit WebRequestAsyncOperation(std::shared_ptr<detail::WebRequestState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::WebRequestState> state_;
};

class WebRequest {
public:
    static WebRequest Get(std::string url);

    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    // Seconds the whole request may take; 0 (the default) leaves the HTTP layer's 100 s. Read when
    // the request is sent.
    float timeout = 0.0f;

    // Replaces any value of that name. Before sending only (std::logic_error after). A name that is
    // not an HTTP token, a value with CR or LF, or a body header (Content-Type, ...: a GET has no
    // body) throws std::invalid_argument.
    void SetRequestHeader(std::string_view name, std::string_view value);
    // Before sending only (std::logic_error after); null throws std::invalid_argument.
    void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);

    // Starts the request; once only (std::logic_error for a second call). Needs a running engine.
    WebRequestAsyncOperation SendWebRequest();
    // Ends a running request at once as a ConnectionError "Request aborted"; nothing otherwise.
    void Abort();

    const std::string& url() const;
    bool isDone() const;
    WebRequestResult result() const;
    // Empty unless the result is an error.
    const std::string& error() const;
    // The status code of the answer; 0 while running or when none came.
    long responseCode() const;
    // A header of the answer (its values joined by ", "); none when absent.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    DownloadHandler& downloadHandler() const;

private:
    explicit WebRequest(std::shared_ptr<detail::WebRequestState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::WebRequestState> state_;
};

}  // namespace engine
