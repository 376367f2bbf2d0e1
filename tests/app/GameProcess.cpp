#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace apptest {

GameProcess::GameProcess(std::vector<std::string> args) {
    args.insert(args.begin(), GAME_EXECUTABLE);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The game looks nothing up on the network from a test; the environment is made before the
    // fork, where allocating is still safe.
    static const std::string offline = "GAME_GEOLOCATION=";
    static const std::string noBackend = "GAME_BACKEND=";
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        if (entry.substr(0, offline.size()) != offline && entry.substr(0, noBackend.size()) != noBackend) envp.push_back(*e);
    }
    envp.push_back(const_cast<char*>(offline.c_str()));
    envp.push_back(const_cast<char*>(noBackend.c_str()));
    envp.push_back(nullptr);
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(pipeFds[1]);
    out_ = pipeFds[0];
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
}

bool GameProcess::ReadSome(std::chrono::milliseconds timeout) {
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return true;
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

bool GameProcess::WaitForOutput(std::string_view text, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (output_.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end || !ReadSome(std::chrono::milliseconds(100))) return false;
    }
    return true;
}

int GameProcess::Wait(std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    bool open = true;
    while (open && std::chrono::steady_clock::now() < end) open = ReadSome(std::chrono::milliseconds(100));
    if (open) kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    if (open) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void GameProcess::Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
}

Result RunGame(std::vector<std::string> args) {
    GameProcess game(std::move(args));
    const int status = game.Wait();
    return {status, game.Output()};
}

}  // namespace apptest
