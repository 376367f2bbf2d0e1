/*
 * Joins a type-erased interface to one final template, so code that does not know the data type
 * can read an answer through IApiResponse while a caller that knows T takes Data() by reference.
 * Status, headers, data and raw body are fixed at construction. Error text and cookies begin unset
 * and can be filled in afterwards through the interface. Headers and cookies leave as shared
 * pointers to mutable objects, so a change made by one reader shows for the others.
 */
#pragma once
// What comes back from one request: status, headers, the data read as the expected type and the
// raw body. The transport makes one for every answer, whatever its status.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "rest/core/Multimap.h"

namespace rest::core {

// Equality compares all four texts exactly, so a Path of "/" and an empty Path make two different
// cookies.
struct Cookie {
    std::string Name;
    std::string Value;
    std::string Domain;
    std::string Path;
    friend bool operator==(const Cookie&, const Cookie&) = default;
};

using HeaderMap = Multimap<std::string, std::string>;
using HeaderMapPtr = std::shared_ptr<HeaderMap>;
using CookieList = std::vector<Cookie>;
using CookieListPtr = std::shared_ptr<CookieList>;

// The untyped view of a response, as exception factories receive it.
class IApiResponse {
public:
    virtual ~IApiResponse() = default;
    virtual const std::type_info& ResponseType() const = 0;
    virtual std::any Content() const = 0;  // the data, copied
    virtual int StatusCode() const = 0;
    virtual HeaderMapPtr Headers() const = 0;  // null for none
    virtual const std::optional<std::string>& ErrorText() const = 0;
    virtual void SetErrorText(std::optional<std::string> value) = 0;
    virtual CookieListPtr Cookies() const = 0;  // the stored list itself, null for none
    virtual void SetCookies(CookieListPtr value) = 0;
    virtual const std::optional<std::string>& RawContent() const = 0;
};

template <class T>
class ApiResponse final : public IApiResponse {
public:
    ApiResponse(int statusCode, HeaderMapPtr headers, T data, std::optional<std::string> rawContent)
        : statusCode_(statusCode), headers_(std::move(headers)), data_(std::move(data)), rawContent_(std::move(rawContent)) {}
    ApiResponse(int statusCode, HeaderMapPtr headers, T data)
        : ApiResponse(statusCode, std::move(headers), std::move(data), std::nullopt) {}
    // Without a header argument Headers() is null, not an empty map, so readers must test the
    // pointer first.
    ApiResponse(int statusCode, T data, std::optional<std::string> rawContent)
        : ApiResponse(statusCode, nullptr, std::move(data), std::move(rawContent)) {}
    ApiResponse(int statusCode, T data) : ApiResponse(statusCode, nullptr, std::move(data), std::nullopt) {}

    const std::type_info& ResponseType() const override { return typeid(T); }
    // The any holds a T, so std::any_cast must name that very type. std::any accepts copyable
    // types only, which T must therefore be.
    std::any Content() const override { return std::any(data_); }
    int StatusCode() const override { return statusCode_; }
    HeaderMapPtr Headers() const override { return headers_; }
    const std::optional<std::string>& ErrorText() const override { return errorText_; }
    void SetErrorText(std::optional<std::string> value) override { errorText_ = std::move(value); }
    CookieListPtr Cookies() const override { return cookies_; }
    void SetCookies(CookieListPtr value) override { cookies_ = std::move(value); }
    const std::optional<std::string>& RawContent() const override { return rawContent_; }

    // Avoids the copy that Content() makes; the reference is valid only as long as this response
    // lives.
    const T& Data() const { return data_; }

private:
    int statusCode_;
    HeaderMapPtr headers_;
    T data_;
    std::optional<std::string> errorText_;
    CookieListPtr cookies_;
    std::optional<std::string> rawContent_;
};

}  // namespace rest::core
