#pragma once
// Where the core reports a level won to the backend. The backend binds its progress service at
// start-up, so the core needs no backend header; with none bound a win is reported nowhere.
namespace game {

class ILevelProgressReporter {
public:
    virtual ~ILevelProgressReporter() = default;
    // Returns at once; the record goes out in the background.
    virtual void ReportLevelComplete(int level) = 0;

    static ILevelProgressReporter* Bound();
    static void Bind(ILevelProgressReporter* reporter);
};

}  // namespace game
