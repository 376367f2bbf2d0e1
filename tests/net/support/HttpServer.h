#pragma once
// A cpp-httplib server on 127.0.0.1 with an ephemeral port, listening on its own thread for the
// life of the object. Register routes on server() before Start().
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace testnet {

class HttpServer {
public:
    // Without TCP_NODELAY a small head and body written apart wait for the client's delayed ACK.
    HttpServer() { server_.set_tcp_nodelay(true); }
    ~HttpServer() { Stop(); }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    httplib::Server& server() { return server_; }

    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("HttpServer: cannot bind 127.0.0.1");
        // Bound and listening already: connections wait in the backlog until the loop accepts them.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    void Stop() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string Url(std::string_view pathAndQuery = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// A latch the test opens; server handlers wait on it (at most 10 s, so a failing test ends).
class Gate {
public:
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    bool Wait() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

}  // namespace testnet
