#pragma once
// The settings as game code calls them: static calls on the current settings store (the one the
// engine set). Calling any of them with no current store throws std::logic_error. Main thread only.
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // A save during play: it waits only a few milliseconds for another program's lock on the file.
    // False when the store could not write its file (the error is logged); what it could not write
    // goes with the next save.
    static bool Save();
};

}  // namespace engine
