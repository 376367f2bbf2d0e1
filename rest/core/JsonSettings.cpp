#include "rest/core/JsonSettings.h"

#include "base/SharedPtrCell.h"

namespace rest::core {

namespace {

base::SharedPtrCell<const JsonSerializerSettings>& DefaultsSlot() {
    static base::SharedPtrCell<const JsonSerializerSettings> slot{std::make_shared<const JsonSerializerSettings>()};
    return slot;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

JsonSerializerSettingsPtr JsonDefaults::Get() { return DefaultsSlot().load(); }

void JsonDefaults::Set(JsonSerializerSettingsPtr value) {
    DefaultsSlot().store(value ? std::move(value) : std::make_shared<const JsonSerializerSettings>());
}

JsonOptions ResolveJsonOptions(const JsonSerializerSettings* settings) {
    const JsonSerializerSettingsPtr defaults = JsonDefaults::Get();
    JsonOptions options;
    for (const JsonSerializerSettings* layer : {defaults.get(), settings}) {
        if (!layer) continue;
        if (layer->NullValues) options.NullValues = *layer->NullValues;
        if (layer->MissingMembers) options.MissingMembers = *layer->MissingMembers;
        if (layer->Naming) options.Naming = *layer->Naming;
        if (layer->Formatting) options.Formatting = *layer->Formatting;
    }
    return options;
}

JsonSerializerSettingsPtr MakeClientSerializerSettings() {
    auto settings = std::make_shared<JsonSerializerSettings>();
    settings->Naming = JsonNaming::CamelCase;
    return settings;
}

std::string ToCamelCase(std::string_view name) {
    std::string out(name);
    if (out.empty() || !IsUpper(out[0])) return out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i == 1 && !IsUpper(out[i])) break;
        const bool hasNext = i + 1 < out.size();
        if (i > 0 && hasNext && !IsUpper(out[i + 1])) {
            if (out[i + 1] == ' ') out[i] = ToLower(out[i]);
            break;
        }
        out[i] = ToLower(out[i]);
    }
    return out;
}

std::string PascalCaseOf(std::string_view jsonName) {
    std::string out;
    out.reserve(jsonName.size());
    bool upper = true;
    for (const char c : jsonName) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
    }
    return out;
}

}  // namespace rest::core
