#pragma once
// The video cross-promotion list: at start it reads the list of promoted games for the device's
// language from the content server (falling back to the list without language, tried again
// 0.3 s after each failure, at most ten times), downloads each game's clip once into the data
// folder (the folder is the cache across runs) and then raises its ready event. A clip is
// written to a temporary file and renamed once complete, and only bare file names of letters,
// digits, '.', '-' and '_' are accepted from the list, so nothing is written outside the folder.
//
// List file: lines (CR, LF or both; empty ones dropped); the first is the number of games, then
// three lines per game: display name, Android package id, clip file name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/core/IInitializable.h"

namespace game {

class CrossPromoController : public Behaviour, public IInitializable {
public:
    static constexpr const char* CONTENT_SERVER = "https://cdn.drovikgames.com";
    static constexpr int MaxDownloadAttempts = 10;

    // Editor data: base name of the list file on the server.
    std::string remoteGameFilename = "crosspromo";

    static CrossPromoController* Instance();

    // "<server>/cross/android/" and "<server>/cross/video/".
    static std::string SERVER_URL();
    static std::string SERVER_VIDEO_URL();
    // Where the list and clips come from instead of the content server (a test's loopback
    // server); an empty address reads nothing at all. None: the content server.
    static void SetContentServerOverride(std::optional<std::string> address);

    // The list code of a system language; none for the languages without a list.
    static std::optional<std::string> LanguageCode(SystemLanguage language);
    // A clip file name the list may give: a bare name, never "." or "..".
    static bool IsSafeFileName(std::string_view name);

    struct ListedGame {
        std::string name, bundleId, clipFile;  // the id and the file name trimmed
    };
    // The games of a list file's text; none when its first line is not a count of at least 0. An
    // entry whose clip file name is not a bare one is left out (and logged); a list shorter than it
    // says keeps its complete entries.
    static std::optional<std::vector<ListedGame>> ParseGameList(std::string_view text);

    // Advances the rotation and returns the new position (0 without a list).
    int GetShowIndex();

    bool HasLists() const { return hasLists_; }
    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<std::string>& AndroidAppBundleID() const { return bundleIds_; }
    const std::vector<std::string>& VideoClipRemoteURL() const { return remoteUrls_; }
    const std::vector<std::string>& VideoClipLocalURL() const { return localUrls_; }
    int recursionCount() const { return _recursionCount; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine ReadGameFile(std::string fullPath);
    Routine DownloadVideoClips();
    // False when the first line is not a count.
    bool ReadLists(const std::vector<std::string>& lines);

    std::vector<std::string> _lines;
    int _showIndex = 0;
    int _recursionCount = 0;
    bool hasLists_ = false;
    std::vector<std::string> names_, bundleIds_, remoteUrls_, localUrls_;
};

}  // namespace game
