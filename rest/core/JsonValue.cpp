#include "rest/core/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace rest::core {

using nlohmann::json;

namespace {

// Numbers with a fraction or an exponent are held as their text in a binary value of this
// subtype; JSON text itself never yields a binary value.
constexpr std::uint8_t RawNumberSubtype = 0x4E;

bool IsRawNumber(const json& value) {
    return value.is_binary() && value.get_binary().has_subtype() && value.get_binary().subtype() == RawNumberSubtype;
}

std::string_view RawText(const json& value) {
    const auto& bytes = value.get_binary();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

double RawToDouble(std::string_view text, bool* ok) {
    double result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    *ok = error == std::errc() && end == text.data() + text.size();
    return result;
}

// Builds the document as nlohmann's own DOM parser does, but keeps the text of non-integer numbers.
class DomBuilder {
public:
    explicit DomBuilder(json& root) : root_(root) {}

    bool null() { return Put(nullptr), true; }
    bool boolean(bool value) { return Put(value), true; }
    bool number_integer(json::number_integer_t value) { return Put(value), true; }
    bool number_unsigned(json::number_unsigned_t value) { return Put(value), true; }
    bool number_float(json::number_float_t, const json::string_t& text) {
        Put(json::binary_t(std::vector<std::uint8_t>(text.begin(), text.end()), RawNumberSubtype));
        return true;
    }
    bool string(json::string_t& value) { return Put(std::move(value)), true; }
    bool binary(json::binary_t& value) { return Put(std::move(value)), true; }
    bool start_object(std::size_t) {
        stack_.push_back(Put(json::value_t::object));
        return true;
    }
    bool key(json::string_t& name) {
        member_ = &(*stack_.back())[name];
        return true;
    }
    bool end_object() {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        stack_.push_back(Put(json::value_t::array));
        return true;
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        error_ = error.what();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    template <class V>
    json* Put(V&& value) {
        if (stack_.empty()) {
            root_ = json(std::forward<V>(value));
            return &root_;
        }
        if (stack_.back()->is_array()) {
            stack_.back()->emplace_back(std::forward<V>(value));
            return &stack_.back()->back();
        }
        *member_ = json(std::forward<V>(value));
        return member_;
    }

    json& root_;
    std::vector<json*> stack_;
    json* member_ = nullptr;
    std::string error_;
};

// Without recursion: a value can be as deep as the parser allows, and the copy runs on any thread's stack.
json PlainCopy(const json& value) {
    json root;
    std::vector<std::pair<const json*, json*>> pending{{&value, &root}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        if (IsRawNumber(*from)) {
            bool ok = false;
            const double number = RawToDouble(RawText(*from), &ok);
            *to = ok ? json(number) : json(std::numeric_limits<double>::infinity());
        } else if (from->is_array()) {
            auto& elements = (*to = json::array()).get_ref<json::array_t&>();
            elements.resize(from->size());
            for (std::size_t i = 0; i < elements.size(); ++i) pending.emplace_back(&(*from)[i], &elements[i]);
        } else if (from->is_object()) {
            *to = json::object();
            for (auto it = from->begin(); it != from->end(); ++it) pending.emplace_back(&*it, &(*to)[it.key()]);
        } else {
            *to = *from;
        }
    }
    return root;
}

}  // namespace

// Writer

JsonWriter::JsonWriter(const JsonOptions& options) : options_(options) {}

void JsonWriter::NewLine() {
    if (options_.Formatting != JsonFormatting::Indented) return;
    out_ += '\n';
    out_.append(levels_.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    if (!levels_.back().empty) out_ += ',';
    levels_.back().empty = false;
    NewLine();
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::Double(double value) {
    BeforeValue();
    out_ += json(value).dump();
}

void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonWriter::Number(const Decimal& value) {
    BeforeValue();
    out_ += value.ToString();
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(value);
}

// Printable ASCII without a quote or a backslash is written as it is, as the library would write
// it; anything else goes through the library (escapes, the UTF-8 check).
void JsonWriter::AppendQuoted(std::string_view text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80 && c != '"' && c != '\\';
    });
    if (plain) {
        out_ += '"';
        out_ += text;
        out_ += '"';
        return;
    }
    try {
        out_ += json(text).dump();
    } catch (const json::exception& e) {
        throw JsonError(e.what());
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    levels_.push_back({});
}

void JsonWriter::Key(std::string_view name) {
    if (!levels_.back().empty) out_ += ',';
    levels_.back().empty = false;
    NewLine();
    AppendQuoted(name);
    out_ += options_.Formatting == JsonFormatting::Indented ? ": " : ":";
    afterKey_ = true;
}

void JsonWriter::EndObject() {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) NewLine();
    out_ += '}';
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    levels_.push_back({});
}

void JsonWriter::EndArray() {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) NewLine();
    out_ += ']';
}

void JsonWriter::Value(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
        case json::value_t::discarded: Null(); break;
        case json::value_t::boolean: Bool(value.get<bool>()); break;
        case json::value_t::number_integer: Int(value.get<std::int64_t>()); break;
        case json::value_t::number_unsigned: UInt(value.get<std::uint64_t>()); break;
        case json::value_t::number_float: Double(value.get<double>()); break;
        case json::value_t::string: String(value.get_ref<const std::string&>()); break;
        case json::value_t::array:
            BeginArray();
            for (const auto& element : value) Value(element);
            EndArray();
            break;
        case json::value_t::object:
            BeginObject();
            for (const auto& [name, member] : value.items()) {
                Key(name);
                Value(member);
            }
            EndObject();
            break;
        case json::value_t::binary:
            if (IsRawNumber(value)) {
                BeforeValue();
                out_ += RawText(value);
            } else {
                throw JsonError("Binary values have no JSON text.");
            }
            break;
    }
}

// Reader

JsonType JsonNode::Type() const {
    switch (value_->type()) {
        case json::value_t::boolean: return JsonType::Boolean;
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return JsonType::Number;
        case json::value_t::binary: return IsRawNumber(*value_) ? JsonType::Number : JsonType::Null;
        case json::value_t::string: return JsonType::String;
        case json::value_t::array: return JsonType::Array;
        case json::value_t::object: return JsonType::Object;
        default: return JsonType::Null;
    }
}

bool JsonNode::GetBool() const {
    if (!value_->is_boolean()) Fail("a truth value");
    return value_->get<bool>();
}

std::int64_t JsonNode::GetInt64() const {
    if (value_->is_number_unsigned()) {
        const auto value = value_->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Fail("a 64-bit integer");
        return static_cast<std::int64_t>(value);
    }
    if (!value_->is_number_integer()) Fail("a whole number");
    return value_->get<std::int64_t>();
}

std::uint64_t JsonNode::GetUInt64() const {
    if (value_->is_number_unsigned()) return value_->get<std::uint64_t>();
    if (!value_->is_number_integer()) Fail("a whole number");
    const auto value = value_->get<std::int64_t>();
    if (value < 0) Fail("an unsigned whole number");
    return static_cast<std::uint64_t>(value);
}

double JsonNode::GetDouble() const {
    if (IsRawNumber(*value_)) {
        bool ok = false;
        const double value = RawToDouble(RawText(*value_), &ok);
        if (!ok) Fail("a double");
        return value;
    }
    if (value_->is_number()) return value_->get<double>();
    Fail("a number");
}

Decimal JsonNode::GetDecimal() const {
    std::optional<Decimal> value;
    if (IsRawNumber(*value_)) value = Decimal::TryParse(RawText(*value_));
    else if (value_->is_number_integer()) value = Decimal(value_->get<std::int64_t>());
    else if (value_->is_number_unsigned()) value = Decimal::TryParse(std::to_string(value_->get<std::uint64_t>()));
    else Fail("a decimal");
    if (!value) Fail("a decimal of 96 bits and at most 28 decimals");
    return *value;
}

std::string JsonNode::GetString() const {
    if (!value_->is_string()) Fail("a text");
    return value_->get<std::string>();
}

std::size_t JsonNode::Size() const {
    if (!value_->is_array()) Fail("an array");
    return value_->size();
}

JsonNode JsonNode::At(std::size_t index) const {
    if (!value_->is_array()) Fail("an array");
    return JsonNode(&(*value_)[index], options_, this, {}, index);
}

std::vector<JsonNode::Member> JsonNode::Members() const {
    if (!value_->is_object()) Fail("an object");
    std::vector<Member> members;
    members.reserve(value_->size());
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        const std::string& name = it.key();
        members.push_back({name, JsonNode(&*it, options_, this, name, 0)});
    }
    return members;
}

json JsonNode::ToJson() const { return PlainCopy(*value_); }

std::string JsonNode::Path() const {
    if (!parent_) return {};
    std::string path = parent_->Path();
    if (key_.empty() && parent_->value_->is_array()) return path + "[" + std::to_string(index_) + "]";
    return path.empty() ? std::string(key_) : path + "." + std::string(key_);
}

std::string JsonNode::Describe() const {
    switch (Type()) {
        case JsonType::Null: return "null";
        case JsonType::Boolean: return value_->get<bool>() ? "true" : "false";
        case JsonType::Number:
            return IsRawNumber(*value_) ? "the number " + std::string(RawText(*value_)) : "the number " + value_->dump();
        case JsonType::String: {
            std::string text = value_->get<std::string>();
            if (text.size() > 40) text = text.substr(0, 40) + "...";
            return "the text " + json(text).dump(-1, ' ', false, json::error_handler_t::replace);
        }
        case JsonType::Array: return "an array";
        case JsonType::Object: return "an object";
    }
    return "a value";
}

void JsonNode::Fail(std::string_view expected) const {
    FailWith("Cannot read " + Describe() + " as " + std::string(expected) + ".");
}

void JsonNode::FailWith(std::string_view message) const {
    const std::string path = Path();
    throw JsonError(path.empty() ? std::string(message) : std::string(message) + " Path '" + path + "'.");
}

// Document

JsonDocument::JsonDocument() : root_(std::make_unique<json>()) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::Parse(std::string_view text) {
    JsonDocument document;
    try {
        base::Json::CheckDepth(text);
    } catch (const json::exception& e) {
        throw JsonError(e.what());
    }
    DomBuilder builder(*document.root_);
    if (!json::sax_parse(text, &builder)) throw JsonError(builder.Error());
    return document;
}

JsonNode JsonDocument::Root(const JsonOptions& options) const { return JsonNode(root_.get(), &options, nullptr, {}, 0); }

}  // namespace rest::core
