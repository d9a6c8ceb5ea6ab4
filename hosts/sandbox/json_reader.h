#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The sandbox host's config and record fixtures as values: the text is read
// by nlohmann-json and copied into this small tree the host walks.
namespace bridge {

class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    // nullopt with `error` set ("line 3: ...") when the text is not JSON.
    static std::optional<Json> parse(const std::string& text, std::string& error);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    bool asBool(bool def = false) const { return isBool() ? bool_ : def; }
    double asNumber(double def = 0) const { return isNumber() ? number_ : def; }
    int asInt(int def = 0) const;
    const std::string& asString() const { return string_; }
    // A scalar as text: strings as they are, numbers without a trailing ".0".
    std::string asText() const;

    const std::vector<Json>& items() const { return items_; }
    const std::map<std::string, Json>& members() const { return members_; }
    // The member, or a null value when absent (or this is not an object).
    const Json& operator[](const std::string& key) const;
    bool has(const std::string& key) const { return members_.count(key) != 0; }

private:
    friend class JsonParser;
    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Json> items_;
    std::map<std::string, Json> members_;
};

}  // namespace bridge
