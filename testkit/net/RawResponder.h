#pragma once
// A tiny HTTP/1.1 responder on 127.0.0.1 (ephemeral port) for tests that need the exact bytes: it
// records each request as received, head and body, and answers with whatever bytes the test gives
// (a malformed answer, an exact reason phrase, an answer cut short), then closes the connection.
// Made with KeepAlive, it keeps the connection instead and answers the next request on it, until
// the client closes it, opens another one, or sends nothing for the idle time (then it closes it):
// the client may reuse its connection, with whatever an answer left on it. One connection at a time. Hold() makes answers wait until Release() (or destruction), for a
// delayed answer without real sleeps. Needs nothing but the C library's sockets.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testkit {

// A port on 127.0.0.1 that nothing listens on: it was bound and let go.
inline int UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// "http://127.0.0.1:<port>" where every connection is refused.
inline std::string RefusingBase() { return "http://127.0.0.1:" + std::to_string(UnusedPort()); }

class RawResponder {
public:
    using Answer = std::function<std::string(const std::string& request)>;
    struct KeepAlive {
        std::chrono::milliseconds idle{1000};
    };

    explicit RawResponder(Answer answer) : RawResponder(std::move(answer), std::optional<KeepAlive>()) {}
    RawResponder(Answer answer, KeepAlive keepAlive) : RawResponder(std::move(answer), std::optional<KeepAlive>(keepAlive)) {}
    // The same bytes for every request.
    explicit RawResponder(std::string answer)
        : RawResponder(Answer([bytes = std::move(answer)](const std::string&) { return bytes; })) {}

    ~RawResponder() {
        Release();
        char byte = 0;
        (void)!::write(wake_[1], &byte, 1);
        thread_.join();
        ::close(listen_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

    RawResponder(const RawResponder&) = delete;
    RawResponder& operator=(const RawResponder&) = delete;

    int port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Url(std::string_view pathAndQuery = "/") const { return Base() + std::string(pathAndQuery); }

    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // Blocks until `count` requests have arrived (or 10 s have passed); true when they did.
    bool WaitForRequests(std::size_t count) const {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return requests_.size() >= count; });
    }

    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }

    // "HTTP/1.1 <status line>" with the headers and the body, and a Content-Length.
    static std::string Response(std::string_view statusLine, std::string_view headers, std::string_view body) {
        return "HTTP/1.1 " + std::string(statusLine) + "\r\n" + std::string(headers) +
               "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + std::string(body);
    }

private:
    RawResponder(Answer answer, std::optional<KeepAlive> keepAlive) : answer_(std::move(answer)), keepAlive_(keepAlive) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listen_, 16) != 0) {
            throw std::runtime_error("RawResponder: cannot listen on 127.0.0.1");
        }
        socklen_t length = sizeof address;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (::pipe(wake_) != 0) throw std::runtime_error("RawResponder: no pipe");
        thread_ = std::thread([this] { Run(); });
    }

    void Run() {
        for (;;) {
            pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            if (fds[1].revents) return;
            int connection = ::accept(listen_, nullptr, nullptr);
            if (connection < 0) continue;
            while (Serve(connection) && keepAlive_ && NextRequestComes(connection)) {
            }
            ::close(connection);
        }
    }

    static std::size_t ContentLength(std::string_view head) {
        std::string lower(head);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        auto at = lower.find("\r\ncontent-length:");
        if (at == std::string::npos) return 0;
        return std::stoul(lower.substr(at + 17));
    }

    // Reads more of the request; false when the peer closed or nothing came for 10 s.
    bool Receive(int connection, std::string& request) {
        pollfd fds[2] = {{connection, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, 10'000) <= 0 || (fds[1].revents & POLLIN)) return false;
        char buffer[4096];
        const auto n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        request.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    // Kept open: waits for the client's next request on it; false when the client closed it,
    // opened another connection, or sent nothing for the idle time.
    bool NextRequestComes(int connection) {
        pollfd fds[3] = {{connection, POLLIN, 0}, {listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int idle = static_cast<int>(keepAlive_->idle.count());
        return ::poll(fds, 3, idle) > 0 && !fds[1].revents && !fds[2].revents && (fds[0].revents & POLLIN);
    }

    // Answers one request; false when the connection is done with.
    bool Serve(int connection) {
        std::string request;
        std::size_t headEnd = std::string::npos;
        while (headEnd == std::string::npos) {
            if (!Receive(connection, request)) return false;
            headEnd = request.find("\r\n\r\n");
        }
        const std::size_t total = headEnd + 4 + ContentLength(std::string_view(request).substr(0, headEnd));
        while (request.size() < total) {
            if (!Receive(connection, request)) return false;
        }
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        arrived_.notify_all();
        {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [&] { return !held_; });
        }
        std::string answer = answer_(request);
        std::size_t sent = 0;
        while (sent < answer.size()) {
            auto n = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        if (keepAlive_) return true;
        ::shutdown(connection, SHUT_WR);
        // Let the client read to the end before the socket goes (at most 2 s).
        timeval wait{2, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char buffer[4096];
        while (::recv(connection, buffer, sizeof buffer, 0) > 0) {
        }
        return false;
    }

    Answer answer_;
    std::optional<KeepAlive> keepAlive_;
    int listen_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::condition_variable released_;
    std::vector<std::string> requests_;
    bool held_ = false;
    std::thread thread_;
};

}  // namespace testkit
