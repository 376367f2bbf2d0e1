/*
 * Declares an interface for modules that report a name, a version and a base path, one
 * implementation with fixed answers, and a shared module list that starts empty.
 */
#pragma once
// The session library's version descriptors; nothing in the game reads them.
#include <memory>
#include <string>
#include <vector>

namespace game {

class IVersionedModule {
public:
    // Lets a module be deleted through a pointer to the interface.
    virtual ~IVersionedModule() = default;
    virtual std::string ModuleName() const = 0;
    virtual std::string ModuleVersion() const = 0;
    virtual std::string ApiBasePath() const = 0;
};

class ApiModuleInfo final : public IVersionedModule {
public:
    std::string ModuleName() const override { return "Api"; }
    std::string ModuleVersion() const override { return "25.11.0"; }
    std::string ApiBasePath() const override { return ""; }
};

struct DrovikVersions {
    static constexpr const char* SdkVersion = "25.11.0";
    // Being inline, this is one list for the whole program, however many sources include the
    // header.
    static inline std::vector<std::shared_ptr<IVersionedModule>> Modules;
};

}  // namespace game
