#pragma once
// The localisation upload's body as the service describes it: one file. The upload itself builds
// its multipart body from the file parameter; nothing sends this model.
#include <optional>
#include <string>
#include <vector>

#include "rest/core/Errors.h"
#include "rest/core/FileParameter.h"
#include "rest/core/JsonSettings.h"
#include "rest/core/JsonValue.h"
#include "rest/core/Model.h"

namespace rest::BConfigApi::Model {

// A file has no JSON form, so this model is written by hand: the file stands as its name.
struct Save1Request : core::IValidatableObject {
    static constexpr std::string_view DataContractName = "save_1_request";

    std::optional<core::FileParameter> File;

    explicit Save1Request(std::optional<core::FileParameter> file = std::nullopt) : File(std::move(file)) {
        if (!File) throw core::MissingArgumentError("file is a required property for Save1Request and cannot be null");
    }

    std::string ToString() const { return "class Save1Request {\n  File: " + FileName() + "\n}\n"; }
    virtual std::string ToJson() const {
        core::JsonOptions options = core::ResolveJsonOptions(nullptr);
        options.Formatting = core::JsonFormatting::Indented;
        core::JsonWriter writer(options);
        writer.BeginObject();
        if (File || options.NullValues == core::NullValueHandling::Include) {
            writer.Key("file");
            if (File) writer.String(FileName());
            else writer.Null();
        }
        writer.EndObject();
        return writer.Take();
    }
    std::vector<core::ValidationResult> Validate(const core::ValidationContext&) const override { return {}; }

private:
    std::string FileName() const { return File && File->Name() ? *File->Name() : std::string(); }
};

}  // namespace rest::BConfigApi::Model
