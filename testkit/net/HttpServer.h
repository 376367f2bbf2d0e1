#pragma once
// A cpp-httplib server on 127.0.0.1 (or another loopback address) with an ephemeral port, listening on its own thread for the
// life of the object, over plain HTTP or over TLS with the test authority's server certificate
// (testkit/net/TestCertificates.h). Register routes on server() before Start().
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "testkit/net/TestCertificates.h"

namespace testkit {

class HttpServer {
public:
    HttpServer() : server_(std::make_unique<httplib::Server>()) { Configure(); }
    ~HttpServer() { Stop(); }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Serves https with the certificate that the test authority signed for 127.0.0.1.
    static std::unique_ptr<HttpServer> Tls(const TestCertificateFiles& certificates) {
        return std::unique_ptr<HttpServer>(new HttpServer(std::make_unique<httplib::SSLServer>(
            certificates.CertificateFile().c_str(), certificates.KeyFile().c_str())));
    }

    httplib::Server& server() { return *server_; }

    void Start(std::string host = "127.0.0.1") {
        host_ = std::move(host);
        port_ = server_->bind_to_any_port(host_);
        if (port_ <= 0) throw std::runtime_error("HttpServer: cannot bind " + host_);
        // Bound and listening already: connections wait in the backlog until the loop accepts them.
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop before the loop runs would be lost, and the join would wait for ever.
        while (!server_->is_running()) std::this_thread::yield();
    }
    // Answers GET /echo?n=<n> with <n>, with a worker for each of `clients` connections at once
    // and two to spare, and starts.
    void StartEcho(int clients) {
        server_->Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("n"), "text/plain");
        });
        server_->new_task_queue = [clients] { return new httplib::ThreadPool(static_cast<std::size_t>(clients) + 2); };
        Start();
    }
    void Stop() {
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string Base() const { return std::string(tls_ ? "https" : "http") + "://" + host_ + ":" + std::to_string(port_); }
    std::string Url(std::string_view pathAndQuery = "/") const { return Base() + std::string(pathAndQuery); }

private:
    explicit HttpServer(std::unique_ptr<httplib::SSLServer> tls) : tls_(true) {
        if (!tls->is_valid()) throw std::runtime_error("HttpServer: the test certificate does not load");
        server_ = std::move(tls);
        Configure();
    }
    // Without TCP_NODELAY a small head and body written apart wait for the client's delayed ACK.
    void Configure() { server_->set_tcp_nodelay(true); }

    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    std::string host_ = "127.0.0.1";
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

// Sends `sends` requests to the echo server from each of `threads` threads at once, each through
// `send(thread, url)`, which returns the answer's body; returns how many came back with their own
// number.
template <class Send>
int EchoFromThreads(HttpServer& server, int threads, int sends, Send send) {
    std::atomic<int> right{0};
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) {
        running.emplace_back([&, t] {
            for (int i = 0; i < sends; ++i) {
                const std::string n = std::to_string(t * 1000 + i);
                if (send(t, server.Url("/echo?n=" + n)) == n) ++right;
            }
        });
    }
    for (auto& thread : running) thread.join();
    return right.load();
}

}  // namespace testkit
