#pragma once
// Runs the game executable as a player would start it, with its output (stdout and stderr
// together) and its exit status.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace apptest {

class GameProcess {
public:
    // Starts build/app/game with the arguments.
    explicit GameProcess(std::vector<std::string> args);
    ~GameProcess();  // kills it if it still runs
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Reads output until it holds the text; false when the game ended or the time ran out first.
    bool WaitForOutput(std::string_view text, std::chrono::seconds limit = std::chrono::seconds(60));
    // Waits for the end: the exit status, or 128 + the signal that ended it; -1 when it had to be
    // killed after `limit`.
    int Wait(std::chrono::seconds limit = std::chrono::seconds(120));
    const std::string& Output() const { return output_; }
    // Sends it a signal, as a terminal's Ctrl-C or a session's end would.
    void Signal(int signal);

private:
    // Reads what is there within `timeout`; false at the end of the output.
    bool ReadSome(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
};

struct Result {
    int status;
    std::string output;
};

// Runs the game to its end.
Result RunGame(std::vector<std::string> args);

}  // namespace apptest
