/*
 * Turns JSON text into a tree of Json values in two passes: nlohmann parses it under a depth
 * limit, then a recursive copy rebuilds the result in the host's own type. Syntax errors, excess
 * depth and other nlohmann errors end as nullopt with a message in the caller's error string.
 * Reading the tree is lenient: a value of the wrong type gives a default or empty text, and a
 * missing member gives a shared null value, so lookups can be chained without checks.
 */
#include "sandbox/json_reader.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bridge {

namespace {

// Fixtures are a few levels deep; a deeper text is refused before it is copied.
constexpr int kMaxDepth = 64;

// A type of its own lets parse() tell the depth limit from nlohmann's errors; it is thrown inside
// the parser's callback and passes through the parser.
struct TooDeep : std::runtime_error {
    TooDeep() : std::runtime_error("nested too deeply") {}
};

// The byte is nlohmann's one-based position of the last character read, and line breaks before it
// are counted. In "{\n x" the x is byte 4, so indexes 0 to 2 are searched, one break is found and
// the line is 2.
int lineAt(const std::string& text, std::size_t byte) {
    int n = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) n += text[i] == '\n';
    return n;
}

}  // namespace

// Copies a parsed document into this host's value type, which the host and
// its tests read.
class JsonParser {
public:
    // The recursion goes as deep as the document, which is why parse() limits the depth first.
    static Json copy(const nlohmann::json& j) {
        Json out;
        switch (j.type()) {
            case nlohmann::json::value_t::boolean:
                out.type_ = Json::Type::Bool;
                out.bool_ = j.get<bool>();
                break;
            case nlohmann::json::value_t::number_integer:
            case nlohmann::json::value_t::number_unsigned:
            case nlohmann::json::value_t::number_float:
                out.type_ = Json::Type::Number;
                // Integers become doubles as well, so beyond 2^53 they may lose their last digits.
                out.number_ = j.get<double>();
                break;
            case nlohmann::json::value_t::string:
                out.type_ = Json::Type::String;
                out.string_ = j.get<std::string>();
                break;
            case nlohmann::json::value_t::array:
                out.type_ = Json::Type::Array;
                for (const auto& item : j) out.items_.push_back(copy(item));
                break;
            case nlohmann::json::value_t::object:
                out.type_ = Json::Type::Object;
                for (const auto& [key, member] : j.items()) out.members_.emplace(key, copy(member));
                break;
            default:
                break;
        }
        return out;
    }
};

std::optional<Json> Json::parse(const std::string& text, std::string& error) {
    // Runs while the text is being parsed, so the throw stops the work early; returning true keeps
    // the value.
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) throw TooDeep();
        return true;
    };
    try {
        return JsonParser::copy(nlohmann::json::parse(text, limitDepth));
    } catch (const nlohmann::json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: why"
        std::string why = e.what();
        if (const auto colon = why.find(": "); colon != std::string::npos)
            why = why.substr(colon + 2);
        error = "line " + std::to_string(lineAt(text, e.byte)) + ": " + why;
    } catch (const TooDeep& e) {
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

int Json::asInt(int def) const {
    // Converting an out-of-range double to int is undefined, so the test comes before the cast. In
    // range the fraction is cut off: 3.9 gives 3.
    if (!isNumber() || !std::isfinite(number_) || number_ > 2147483647.0 || number_ < -2147483648.0)
        return def;
    return static_cast<int>(number_);
}

std::string Json::asText() const {
    switch (type_) {
        case Type::String:
            return string_;
        case Type::Bool:
            return bool_ ? "true" : "false";
        case Type::Number: {
            // Whole numbers take the integer format because %g keeps six digits: 1234567 would
            // come out as 1.23457e+06. The bound keeps the cast within long long.
            if (std::floor(number_) == number_ && std::fabs(number_) < 1e15) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(number_));
                return buf;
            }
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", number_);
            return buf;
        }
        default:
            return "";
    }
}

const Json& Json::operator[](const std::string& key) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Json kNull;
    auto it = members_.find(key);
    return it == members_.end() ? kNull : it->second;
}

}  // namespace bridge
