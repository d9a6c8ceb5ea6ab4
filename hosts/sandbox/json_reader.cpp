#include "sandbox/json_reader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/utf8.h"

namespace bridge {

class JsonParser {
public:
    explicit JsonParser(const std::string& text) : s_(text) {}

    std::optional<Json> document(std::string& error) {
        Json v;
        if (!value(v, 0)) {
            error = "line " + std::to_string(line()) + ": " + error_;
            return std::nullopt;
        }
        space();
        if (at_ != s_.size()) {
            error = "line " + std::to_string(line()) + ": text after the value";
            return std::nullopt;
        }
        return v;
    }

private:
    static constexpr int kMaxDepth = 64;

    int line() const {
        int n = 1;
        for (std::size_t i = 0; i < at_ && i < s_.size(); ++i) n += s_[i] == '\n';
        return n;
    }
    bool fail(const char* why) {
        if (error_.empty()) error_ = why;
        return false;
    }
    void space() {
        while (at_ < s_.size() &&
               (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r'))
            ++at_;
    }
    bool word(const char* w) {
        std::size_t n = std::char_traits<char>::length(w);
        if (s_.compare(at_, n, w) != 0) return false;
        at_ += n;
        return true;
    }

    bool value(Json& out, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        space();
        if (at_ >= s_.size()) return fail("value expected");
        char c = s_[at_];
        if (c == '{') return object(out, depth);
        if (c == '[') return array(out, depth);
        if (c == '"') {
            out.type_ = Json::Type::String;
            return string(out.string_);
        }
        if (word("true")) {
            out.type_ = Json::Type::Bool;
            out.bool_ = true;
            return true;
        }
        if (word("false")) {
            out.type_ = Json::Type::Bool;
            out.bool_ = false;
            return true;
        }
        if (word("null")) {
            out.type_ = Json::Type::Null;
            return true;
        }
        return number(out);
    }

    bool object(Json& out, int depth) {
        out.type_ = Json::Type::Object;
        ++at_;
        space();
        if (at_ < s_.size() && s_[at_] == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            space();
            std::string key;
            if (at_ >= s_.size() || s_[at_] != '"') return fail("member name expected");
            if (!string(key)) return false;
            space();
            if (at_ >= s_.size() || s_[at_] != ':') return fail("':' expected");
            ++at_;
            Json member;
            if (!value(member, depth + 1)) return false;
            out.members_.insert_or_assign(std::move(key), std::move(member));
            space();
            if (at_ < s_.size() && s_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < s_.size() && s_[at_] == '}') {
                ++at_;
                return true;
            }
            return fail("',' or '}' expected");
        }
    }

    bool array(Json& out, int depth) {
        out.type_ = Json::Type::Array;
        ++at_;
        space();
        if (at_ < s_.size() && s_[at_] == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            Json item;
            if (!value(item, depth + 1)) return false;
            out.items_.push_back(std::move(item));
            space();
            if (at_ < s_.size() && s_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < s_.size() && s_[at_] == ']') {
                ++at_;
                return true;
            }
            return fail("',' or ']' expected");
        }
    }

    bool hex4(unsigned& cp) {
        if (at_ + 4 > s_.size()) return fail("short \\u escape");
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            char h = s_[at_++];
            cp <<= 4;
            if (h >= '0' && h <= '9')
                cp |= h - '0';
            else if (h >= 'a' && h <= 'f')
                cp |= h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
                cp |= h - 'A' + 10;
            else
                return fail("bad \\u escape");
        }
        return true;
    }

    bool string(std::string& out) {
        ++at_;  // opening quote
        while (at_ < s_.size()) {
            char c = s_[at_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= s_.size()) break;
            char e = s_[at_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned cp = 0;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00 && s_.compare(at_, 2, "\\u") == 0) {
                        at_ += 2;
                        unsigned low = 0;
                        if (!hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return fail("bad surrogate pair");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xD800 && cp < 0xE000) {
                        return fail("lone surrogate");
                    }
                    engine::utf8::append(out, cp);
                    break;
                }
                default:
                    return fail("bad escape");
            }
        }
        return fail("unterminated string");
    }

    bool number(Json& out) {
        std::size_t start = at_;
        if (at_ < s_.size() && s_[at_] == '-') ++at_;
        auto digits = [&] {
            std::size_t from = at_;
            while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
            return at_ > from;
        };
        if (!digits()) return fail("value expected");
        if (at_ < s_.size() && s_[at_] == '.') {
            ++at_;
            if (!digits()) return fail("digits expected after '.'");
        }
        if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
            ++at_;
            if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
            if (!digits()) return fail("digits expected in the exponent");
        }
        out.type_ = Json::Type::Number;
        out.number_ = std::strtod(s_.substr(start, at_ - start).c_str(), nullptr);
        return true;
    }

    const std::string& s_;
    std::size_t at_ = 0;
    std::string error_;
};

std::optional<Json> Json::parse(const std::string& text, std::string& error) {
    return JsonParser(text).document(error);
}

int Json::asInt(int def) const {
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
    static const Json kNull;
    auto it = members_.find(key);
    return it == members_.end() ? kNull : it->second;
}

}  // namespace bridge
