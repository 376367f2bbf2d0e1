#pragma once
// The base of a model that wraps one actual instance of several possible schemas and writes its
// own JSON. No model of the services derives from it yet; the codec and the transport honour it:
// a wrapper is written with its own ToJson, and a result type derived from it is read with its
// static FromJson(const net::HttpContent&).
#include <any>
#include <optional>
#include <string>

#include "rest/core/JsonSettings.h"
#include "rest/core/Library.h"

namespace rest::core {

// What the codec tests for; the same in every library.
class OpenApiSchemaWrapper {
public:
    virtual ~OpenApiSchemaWrapper() = default;
    virtual std::string ToJson() const = 0;
};

template <Library Lib>
class AbstractOpenAPISchema : public OpenApiSchemaWrapper {
public:
    // Strict: a JSON member that the wrapped model lacks fails the read.
    static const JsonSerializerSettings& SerializerSettings() {
        static const JsonSerializerSettings settings{std::nullopt, MissingMemberHandling::Error, JsonNaming::CamelCase,
                                                     std::nullopt};
        return settings;
    }
    // Lenient: such members are skipped.
    static const JsonSerializerSettings& AdditionalPropertiesSerializerSettings() {
        static const JsonSerializerSettings settings{std::nullopt, MissingMemberHandling::Ignore, JsonNaming::CamelCase,
                                                     std::nullopt};
        return settings;
    }

    virtual std::any ActualInstance() const = 0;
    virtual void SetActualInstance(std::any value) = 0;
    bool IsNullable() const { return isNullable_; }
    const std::optional<std::string>& SchemaType() const { return schemaType_; }

protected:
    AbstractOpenAPISchema() = default;
    void SetIsNullable(bool value) { isNullable_ = value; }
    void SetSchemaType(std::optional<std::string> value) { schemaType_ = std::move(value); }

private:
    bool isNullable_ = false;
    std::optional<std::string> schemaType_;
};

}  // namespace rest::core
