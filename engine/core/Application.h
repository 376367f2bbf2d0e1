#pragma once
// The device and app as scripts see them. Values come from the engine's options (the app sets
// a phone-like profile, tests set what they need); nothing is read from a real device.
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

// System languages, with simplified and traditional Chinese apart.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi, Malay, Unknown
};

enum class DeviceType { Unknown, Handheld, Console, Desktop };

struct DeviceProfile {
    std::string deviceModel = "Generic Android Phone";
    std::string operatingSystem = "Android OS 14 / API-34";
    std::string deviceUniqueIdentifier = "0123456789abcdef";
    int systemMemorySize = 6144;  // MB
    SystemLanguage systemLanguage = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::Android;
    DeviceType deviceType = DeviceType::Handheld;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 420.0f;
};

struct AppInfo {
    std::string identifier = "com.drovik.puzzlestories";
    std::string version = "1.0.0";
    std::string productName = "Puzzle Stories";
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string contentPath;
};

// Mutable run-time state behind the static views.
struct AppState {
    AppInfo info;
    DeviceProfile device;
    int targetFrameRate = -1;
    int sleepTimeout = -2;  // SleepTimeout::SystemSetting
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();
    static const std::string& identifier();
    static const std::string& version();
    static const std::string& productName();
    static RuntimePlatform platform();
    static bool isMobilePlatform();
    static bool isEditor() { return false; }
    static SystemLanguage systemLanguage();
    static bool isFocused();
    // Recorded, never opened: the app has no browser.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    // Ends the run after this frame (OnApplicationQuit, then the store is saved).
    static void Quit();
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

class SystemInfo {
public:
    static const std::string& deviceModel();
    static const std::string& operatingSystem();
    static const std::string& deviceUniqueIdentifier();
    static int systemMemorySize();
    static DeviceType deviceType();
};

}  // namespace engine
