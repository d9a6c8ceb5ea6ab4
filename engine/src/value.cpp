/*
 * Holds a value of one of several types and converts it on request. type_ says which member
 * counts, and a conversion that makes no sense gives false, zero or something empty instead of
 * failing. Text is turned into numbers, and numbers into text, by number_text. Vectors and maps
 * sit behind shared pointers, so copying a Value is cheap, and the non-const accessors separate a
 * shared container before it is written to.
 */
#include "engine/value.h"

#include <limits>

#include "number_text.h"

namespace engine {

Value::Value(bool b) : type_(Type::Bool), b_(b) {}
Value::Value(int i) : type_(Type::Int), i_(i) {}
Value::Value(int64_t i) : type_(Type::Int), i_(i) {}
Value::Value(double d) : type_(Type::Double), d_(d) {}
// A null pointer makes an empty String, not a Null value.
Value::Value(const char* s) : type_(Type::String), s_(s ? s : "") {}
Value::Value(std::string s) : type_(Type::String), s_(std::move(s)) {}
Value::Value(std::vector<uint8_t> data) : type_(Type::Data), data_(std::move(data)) {}
// Even an empty vector gets its container, because asValueVector() and operator== dereference vec_
// whenever the type is Vector.
Value::Value(ValueVector v)
    : type_(Type::Vector), vec_(std::make_shared<ValueVector>(std::move(v))) {}
Value::Value(ValueMap m) : type_(Type::Map), map_(std::make_shared<ValueMap>(std::move(m))) {}

bool Value::asBool() const {
    switch (type_) {
        case Type::Bool:
            return b_;
        case Type::Int:
            return i_ != 0;
        case Type::Double:
            return d_ != 0;
        case Type::String: {
            // These spellings are matched exactly; other text is true only if it parses as a
            // number other than zero.
            if (s_ == "true" || s_ == "YES" || s_ == "yes") return true;
            const number_text::Parsed n = number_text::parse(s_);
            return n.ok && n.d != 0;
        }
        default:
            return false;
    }
}

int64_t Value::asInt64() const {
    switch (type_) {
        case Type::Bool:
            return b_ ? 1 : 0;
        case Type::Int:
            return i_;
        case Type::Double:
            // A plain cast of a double outside the integer's range is undefined in C++.
            return number_text::clampToInt64(d_);
        case Type::String:
            return number_text::parse(s_).i;  // like atoi: "12abc" is 12
        default:
            return 0;
    }
}

// Goes through asInt64(), so the narrowing is done in one place for every type.
int Value::asInt() const { return number_text::clampToInt32(asInt64()); }

double Value::asDouble() const {
    switch (type_) {
        case Type::Bool:
            return b_ ? 1 : 0;
        case Type::Int:
            // Beyond 2^53 neighbouring integers may share a double: 9007199254740993 becomes
            // 9007199254740992.
            return static_cast<double>(i_);
        case Type::Double:
            return d_;
        case Type::String:
            return number_text::parse(s_).d;
        default:
            return 0;
    }
}

// A double beyond a float's range reads as infinity rather than being an
// undefined conversion; readers of files then refuse it as not finite.
float Value::asFloat() const {
    const double d = asDouble();
    constexpr double kMax = std::numeric_limits<float>::max();
    // 1e39 becomes infinity here. NaN fails both comparisons and reaches the cast, which keeps it
    // NaN.
    if (d > kMax) return std::numeric_limits<float>::infinity();
    if (d < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Bool:
            return b_ ? "true" : "false";
        case Type::Int:
            return number_text::formatInt(i_);
        case Type::Double:
            return number_text::formatDouble(d_);
        case Type::String:
            return s_;
        default:
            return "";
    }
}

// Returns a reference in every case; for another type it is to a static empty object, so it never
// dangles.
const std::vector<uint8_t>& Value::asData() const {
    static const std::vector<uint8_t> empty;
    return type_ == Type::Data ? data_ : empty;
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    return type_ == Type::Vector ? *vec_ : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return type_ == Type::Map ? *map_ : empty;
}

// Copies of a Value share their container; the first write through a copy
// detaches it, so changing a copy never changes the original.
ValueVector& Value::asValueVector() {
    if (type_ != Type::Vector) {
        // Writes to a value of another type go nowhere, as with the const form.
        thread_local ValueVector scratch;
        // Emptied on each call, so earlier stray writes do not show up. The next mismatched call
        // on this thread clears the same object.
        scratch.clear();
        return scratch;
    }
    // The new vector holds copies of the elements, whose own containers stay shared until they are
    // written to in turn. Fetch the reference again after copying a Value, since one taken earlier
    // still points at the container both now share.
    if (vec_.use_count() > 1) vec_ = std::make_shared<ValueVector>(*vec_);
    return *vec_;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::Map) {
        thread_local ValueMap scratch;
        scratch.clear();
        return scratch;
    }
    if (map_.use_count() > 1) map_ = std::make_shared<ValueMap>(*map_);
    return *map_;
}

// Types are not converted, so Int 1 differs from Double 1.0. Containers compare by content,
// element by element, even when they are not shared.
bool Value::operator==(const Value& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Bool:
            return b_ == o.b_;
        case Type::Int:
            return i_ == o.i_;
        case Type::Double:
            return d_ == o.d_;
        case Type::String:
            return s_ == o.s_;
        case Type::Data:
            return data_ == o.data_;
        case Type::Vector:
            return *vec_ == *o.vec_;
        case Type::Map:
            return *map_ == *o.map_;
    }
    // Reached only if type_ holds none of the listed values.
    return false;
}

}  // namespace engine
