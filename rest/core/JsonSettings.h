#pragma once
// How the REST clients write and read JSON. A settings object states only what it sets; every
// encode and decode starts from the process-wide defaults (JsonDefaults, empty until the backend
// session fills them at start-up) and lays the settings over them: what the settings leave unset
// keeps the default's value.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rest::core {

enum class NullValueHandling {
    Include,  // absent members are written as null; a null in the JSON sets the member to none
    Ignore,   // absent members are left out; a null in the JSON leaves the member untouched
};

enum class MissingMemberHandling {
    Ignore,  // JSON members the model does not list are skipped
    Error,   // they fail the read
};

// Names of members that declare no JSON name of their own. A declared name is always used exactly
// as declared, and map keys are never renamed.
enum class JsonNaming {
    AsDeclared,  // the member's C++ name
    CamelCase,   // UserName -> userName, ID -> id, URLValue -> urlValue
};

enum class JsonFormatting {
    None,      // compact
    Indented,  // two blanks per level, as models' ToJson writes
};

struct JsonSerializerSettings {
    std::optional<NullValueHandling> NullValues;
    std::optional<MissingMemberHandling> MissingMembers;
    std::optional<JsonNaming> Naming;
    std::optional<JsonFormatting> Formatting;
};

using JsonSerializerSettingsPtr = std::shared_ptr<const JsonSerializerSettings>;

// Settings with every choice made.
struct JsonOptions {
    NullValueHandling NullValues = NullValueHandling::Include;
    MissingMemberHandling MissingMembers = MissingMemberHandling::Ignore;
    JsonNaming Naming = JsonNaming::AsDeclared;
    JsonFormatting Formatting = JsonFormatting::None;
};

// The process-wide defaults. Read and replaced whole, from any thread.
class JsonDefaults {
public:
    JsonDefaults() = delete;
    static JsonSerializerSettingsPtr Get();  // never null; empty settings at start
    static void Set(JsonSerializerSettingsPtr value);  // none restores empty settings
};

// The defaults as they are now with `settings` laid over them; null settings give the defaults.
JsonOptions ResolveJsonOptions(const JsonSerializerSettings* settings);

// The settings every API client and codec makes for itself: camel-case names.
JsonSerializerSettingsPtr MakeClientSerializerSettings();

// "UserName" -> "userName": the leading run of capitals is lowered, except the last one when a
// lower-case letter follows it ("URLValue" -> "urlValue"); "ID" -> "id".
std::string ToCamelCase(std::string_view name);
// A model property's name from its JSON name: "deviceId" -> "DeviceId", "access_token" ->
// "AccessToken" (snake case becomes joined capitalised words).
std::string PascalCaseOf(std::string_view jsonName);

}  // namespace rest::core
