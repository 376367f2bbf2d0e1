#pragma once
// Server entries: an address that may hold "{name}" placeholders, and the variables that fill
// them. Selection (Configuration::GetServerUrl) replaces every placeholder of a defined variable.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rest::core {

struct ServerVariable {
    std::optional<std::string> DefaultValue;  // needed when the caller gives no value
    std::optional<std::vector<std::string>> EnumValues;  // the only values a caller may give
};

struct ServerConfiguration {
    std::string Url;
    std::string Description = "No description provided";
    // In the order that selection fills them.
    std::vector<std::pair<std::string, ServerVariable>> Variables;
};

using ServerList = std::vector<ServerConfiguration>;
using ServerListPtr = std::shared_ptr<ServerList>;
using OperationServerMap = std::map<std::string, ServerList, std::less<>>;
using OperationServerMapPtr = std::shared_ptr<const OperationServerMap>;

}  // namespace rest::core
