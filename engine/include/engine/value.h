#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// A plist-style value: null, bool, int, double, string, bytes, array or map.
// Conversions are lenient the way plist readers are: a string "12" reads as 12.
class Value {
public:
    enum class Type { Null, Bool, Int, Double, String, Data, Vector, Map };

    Value() = default;
    Value(bool b);
    Value(int i);
    Value(int64_t i);
    Value(double d);
    Value(float f) : Value(static_cast<double>(f)) {}
    Value(const char* s);
    Value(std::string s);
    Value(std::vector<uint8_t> data);
    Value(ValueVector v);
    Value(ValueMap m);

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }

    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const std::vector<uint8_t>& asData() const;
    // Empty containers when the value is of another type (what is written
    // into one through the non-const form is dropped). Copies share their
    // container until one of them is changed through the non-const form.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& o) const;

private:
    Type type_ = Type::Null;
    bool b_ = false;
    int64_t i_ = 0;
    double d_ = 0;
    std::string s_;
    std::vector<uint8_t> data_;
    std::shared_ptr<ValueVector> vec_;
    std::shared_ptr<ValueMap> map_;
};

}  // namespace engine
