#pragma once
// The JSON text layer under the model descriptors (rest/core/JsonModel.h), on nlohmann/json:
// JsonWriter writes text, JsonDocument parses it and JsonNode reads a parsed value. Numbers with a
// fraction or an exponent keep their text, so a decimal member reads exactly what was sent; only
// a member that asks for a double converts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "rest/core/Decimal.h"
#include "rest/core/JsonSettings.h"

namespace rest::core {

// A JSON text that cannot be read, or read into the requested type; a value that cannot be
// written. The message names the place ("Path 'user.id'.").
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonWriter {
public:
    explicit JsonWriter(const JsonOptions& options);

    const JsonOptions& Options() const { return options_; }

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Double(double value);  // not finite: null
    void Float(float value);    // the shortest text that reads back as this float
    void Number(const Decimal& value);
    void String(std::string_view value);  // JsonError for text that is not UTF-8
    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();
    void Value(const nlohmann::json& value);

    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void NewLine();
    void AppendQuoted(std::string_view text);

    JsonOptions options_;
    std::string out_;
    struct Level {
        bool empty = true;
    };
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

enum class JsonType { Null, Boolean, Number, String, Array, Object };

// A read-only view of one parsed value. Views of members and elements point back at the view they
// came from (for the path in messages): keep that one alive while they are used.
class JsonNode {
public:
    struct Member;

    JsonType Type() const;
    bool IsNull() const { return Type() == JsonType::Null; }
    const JsonOptions& Options() const { return *options_; }

    // Each fails with JsonError for a value of another kind or out of range.
    bool GetBool() const;
    std::int64_t GetInt64() const;
    std::uint64_t GetUInt64() const;
    double GetDouble() const;
    Decimal GetDecimal() const;
    std::string GetString() const;

    std::size_t Size() const;  // elements of an array
    JsonNode At(std::size_t index) const;
    std::vector<Member> Members() const;  // of an object, in key order

    // A plain copy of the value, numbers as nlohmann keeps them.
    nlohmann::json ToJson() const;

    std::string Path() const;
    // JsonError "Cannot read <this value> as <expected>. Path '<path>'."
    [[noreturn]] void Fail(std::string_view expected) const;
    // JsonError with the message and the path.
    [[noreturn]] void FailWith(std::string_view message) const;

private:
    friend class JsonDocument;
    JsonNode(const nlohmann::json* value, const JsonOptions* options, const JsonNode* parent, std::string_view key,
             std::size_t index)
        : value_(value), options_(options), parent_(parent), key_(key), index_(index) {}
    std::string Describe() const;

    const nlohmann::json* value_;
    const JsonOptions* options_;
    const JsonNode* parent_;
    std::string_view key_;  // empty with a parent: an array element
    std::size_t index_;
};

struct JsonNode::Member {
    std::string_view Name;
    JsonNode Value;
};

class JsonDocument {
public:
    // JsonError with the parser's message for text that is not JSON.
    static JsonDocument Parse(std::string_view text);

    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    // The options travel with the views to every member and element.
    JsonNode Root(const JsonOptions& options) const;

private:
    JsonDocument();
    std::unique_ptr<nlohmann::json> root_;
};

}  // namespace rest::core
