/*
 * Walks the members of a struct at compile time, so that one callable can be applied to them all
 * without the caller naming any. forEachField asks fieldCount for a number, and that number picks
 * the single branch whose binding has as many names. AnyField takes part only in the counting, as
 * a value that fits whatever member it meets. No state is kept: the callable works on the caller's
 * own object, from the first member to the last. Structs with 1 to 30 fields are handled, and
 * other counts stop the build with a message.
 */
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

// The fields of a plain aggregate (a hooks struct), one by one, without a
// list to keep: the number of fields is found by trying to brace-initialise
// it with ever more values, then a structured binding of that size names them.
namespace aggregate {

// A placeholder that claims to convert to whatever type is wanted, so fieldCount can offer a value
// for a field without knowing its type. It has no members, so AnyField{} can be written for each
// position alike.
struct AnyField {
    // The compiler deduces T from the field being initialised: an int field asks for operator int,
    // a std::string field for operator std::string. Code that really ran the conversion would not
    // link.
    template <class T>
    operator T() const;  // never defined: only asked in unevaluated contexts
};

// Counts by recursion, with the pack A holding one AnyField for each value accepted so far;
// callers give only T. For a struct of three fields the tries with one, two and three values
// compile, the try with four does not, and the answer is 3. The first refusal ends the count, so
// fields left without a value must be able to start from empty braces: if the last of three could
// not, the very first try would fail and the count would be 0. A nested struct takes one value and
// counts as one field.
template <class T, class... A>
constexpr std::size_t fieldCount() {
    // The requires expression only asks whether the initialisation would compile; no T is made and
    // no conversion runs. A{}... repeats the values already accepted and AnyField{} adds one more.
    // A refusal is just false here, not a compile error, because the expression depends on the
    // template's parameters. It has to be if constexpr too: with a plain if the recursive call
    // would be instantiated even after a refusal, and the recursion would have no end.
    if constexpr (requires { T{A{}..., AnyField{}}; })
        return fieldCount<T, A..., AnyField>();
    else
        return sizeof...(A);
}

// Calls f(field) for every field of t, in declaration order.
template <class T, class F>
void forEachField(T& t, F&& f) {
    // Being constexpr, the count can steer the if constexpr chain below, and none of the counting
    // is left for run time.
    constexpr std::size_t n = fieldCount<T>();
    // A count of 0 means that T{AnyField{}} was refused, as for an empty struct or a class that is
    // no aggregate. Without this check such a type would reach the last branch, pass its n <= 30
    // test and silently have no field visited.
    static_assert(n > 0, "not an aggregate with fields");
    // Only the branch that matches n is instantiated for a given T. That is what lets thirty
    // bindings of different sizes stand in one function: a structured binding must have exactly as
    // many names as the struct has fields, so with a plain if the other twenty-nine would be
    // errors.
    if constexpr (n == 1) {
        // The reference makes each name stand for the member of t itself, so f can change the
        // caller's struct, and fields that cannot be copied still work. For a const struct the
        // names are const as well.
        auto& [f1] = t;
        f(f1);
    } else if constexpr (n == 2) {
        // The names follow the order of declaration, whatever the members are called: for struct {
        // int a; bool b; } f1 is a and f2 is b.
        auto& [f1, f2] = t;
        f(f1);
        f(f2);
    } else if constexpr (n == 3) {
        auto& [f1, f2, f3] = t;
        // Each call is a statement of its own, so one ends before the next begins and f may rely
        // on the order, for example to number the fields. The same f is called each time and never
        // moved from, so what it has gathered carries over. It has to accept each field's type,
        // which for mixed structs means a generic lambda or a set of overloads. What it returns is
        // ignored.
        f(f1);
        f(f2);
        f(f3);
    } else if constexpr (n == 4) {
        auto& [f1, f2, f3, f4] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
    } else if constexpr (n == 5) {
        auto& [f1, f2, f3, f4, f5] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
    } else if constexpr (n == 6) {
        auto& [f1, f2, f3, f4, f5, f6] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
    } else if constexpr (n == 7) {
        auto& [f1, f2, f3, f4, f5, f6, f7] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
    } else if constexpr (n == 8) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
    } else if constexpr (n == 9) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
    } else if constexpr (n == 10) {
        // In each branch the number tested, the count of names and the count of calls must agree.
        // A wrong number of names does not compile, but a call left out would compile and just
        // skip that field.
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
    } else if constexpr (n == 11) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
    } else if constexpr (n == 12) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
    } else if constexpr (n == 13) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
    } else if constexpr (n == 14) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
    } else if constexpr (n == 15) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
    } else if constexpr (n == 16) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
    } else if constexpr (n == 17) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
    } else if constexpr (n == 18) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
    } else if constexpr (n == 19) {
        // From here on the names take two lines; it is still a single binding, and f19 is the last
        // name in it.
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18,
               f19] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
    } else if constexpr (n == 20) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
               f20] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
        f(f20);
    } else if constexpr (n == 21) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
               f20, f21] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
        f(f20);
        f(f21);
    } else if constexpr (n == 22) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
               f20, f21, f22] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
        f(f20);
        f(f21);
        f(f22);
    } else if constexpr (n == 23) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
               f20, f21, f22, f23] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
        f(f20);
        f(f21);
        f(f22);
        f(f23);
    } else if constexpr (n == 24) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
               f20, f21, f22, f23, f24] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
        f(f20);
        f(f21);
        f(f22);
        f(f23);
        f(f24);
    } else if constexpr (n == 25) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
               f20, f21, f22, f23, f24, f25] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
        f(f20);
        f(f21);
        f(f22);
        f(f23);
        f(f24);
        f(f25);
    } else if constexpr (n == 26) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
               f20, f21, f22, f23, f24, f25, f26] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
        f(f20);
        f(f21);
        f(f22);
        f(f23);
        f(f24);
        f(f25);
        f(f26);
    } else if constexpr (n == 27) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
               f20, f21, f22, f23, f24, f25, f26, f27] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
        f(f20);
        f(f21);
        f(f22);
        f(f23);
        f(f24);
        f(f25);
        f(f26);
        f(f27);
    } else if constexpr (n == 28) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
               f20, f21, f22, f23, f24, f25, f26, f27, f28] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
        f(f20);
        f(f21);
        f(f22);
        f(f23);
        f(f24);
        f(f25);
        f(f26);
        f(f27);
        f(f28);
    } else if constexpr (n == 29) {
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
               f20, f21, f22, f23, f24, f25, f26, f27, f28, f29] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
        f(f20);
        f(f21);
        f(f22);
        f(f23);
        f(f24);
        f(f25);
        f(f26);
        f(f27);
        f(f28);
        f(f29);
    } else if constexpr (n == 30) {
        // The largest struct handled. One with 31 fields matches no branch and stops at the
        // static_assert below. To go further, add a branch with one more name and one more call,
        // and raise the bound in that assert with it.
        auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
               f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30] = t;
        f(f1);
        f(f2);
        f(f3);
        f(f4);
        f(f5);
        f(f6);
        f(f7);
        f(f8);
        f(f9);
        f(f10);
        f(f11);
        f(f12);
        f(f13);
        f(f14);
        f(f15);
        f(f16);
        f(f17);
        f(f18);
        f(f19);
        f(f20);
        f(f21);
        f(f22);
        f(f23);
        f(f24);
        f(f25);
        f(f26);
        f(f27);
        f(f28);
        f(f29);
        f(f30);
    } else
        static_assert(n <= 30, "more fields than forEachField names");
}

}  // namespace aggregate
