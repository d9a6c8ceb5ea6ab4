/*
 * Carries arguments from the game to the host's static methods and can split them up again on the
 * receiving side. HostArgs builds one flat list, callHost checks that the method exists and then
 * calls it or queues it, and askHost reduces the reply to a bool. decodeHostArgs undoes the
 * flattening by walking the signature and the values side by side, so arguments must be added in
 * the signature's order.
 */
#include "bridge/host_call.h"

#include <string>

#include "core/store.h"

namespace bridge {

HostArgs& HostArgs::text(const std::string& s) {
    values_.push_back(engine::HostValue::ofString(s));
    return *this;
}

HostArgs& HostArgs::integer(int v) {
    values_.push_back(engine::HostValue::ofInt(v));
    return *this;
}

HostArgs& HostArgs::boolean(bool v) {
    values_.push_back(engine::HostValue::ofBool(v));
    return *this;
}

HostArgs& HostArgs::texts(const std::vector<std::string>& list) {
    // The length goes first so the decoder knows where the array ends: {"a", "b"} travels as 2,
    // "a", "b", and an empty list as a single 0.
    values_.push_back(engine::HostValue::ofInt(static_cast<int>(list.size())));
    for (const auto& s : list) values_.push_back(engine::HostValue::ofString(s));
    return *this;
}

HostArgs& HostArgs::integers(const std::vector<int>& list) {
    values_.push_back(engine::HostValue::ofInt(static_cast<int>(list.size())));
    for (int v : list) values_.push_back(engine::HostValue::ofInt(v));
    return *this;
}

bool callHost(const char* cls, const char* method, const char* signature, const HostArgs& args,
              engine::HostValue* answer) {
    engine::HostCalls& host = engine::HostCalls::get();
    // Checked before the queueing below, so a missing method returns false at once and is never
    // put in the queue.
    if (!host.hasMethod(cls, method, signature)) return false;
    // A call that answers nothing waits behind what the host is told once
    // goods are on disk (store::whenSaved), so the host hears of it in order.
    if (!answer && hostReturnKind(signature) == 'V' && store::toldLaterWaits()) {
        // The lambda owns copies of the names and values, because the caller's pointers and
        // argument list may be gone by the time it runs.
        store::whenSaved([cls = std::string(cls), method = std::string(method),
                          signature = std::string(signature), values = args.values()] {
            engine::HostCalls::get().call(cls.c_str(), method.c_str(), signature.c_str(), values);
        });
        // True means the call was accepted here, not that it has already run.
        return true;
    }
    // A call that wants an answer always comes this way, even while others wait, because its
    // caller needs the result on return.
    engine::HostValue result = host.call(cls, method, signature, args.values());
    if (answer) *answer = std::move(result);
    return true;
}

bool askHost(const char* cls, const char* method, const char* signature, const HostArgs& args) {
    engine::HostValue answer;
    if (!callHost(cls, method, signature, args, &answer)) return false;
    // An Int reply counts as true when it is not 0, so 2 is true; a reply of any other type than
    // Bool or Int is false.
    switch (answer.type) {
        case engine::HostValue::Type::Bool:
            return answer.b;
        case engine::HostValue::Type::Int:
            return answer.i != 0;
        default:
            return false;
    }
}

namespace {

// The parameter kinds between '(' and ')', or nullopt for a type we never pass.
std::optional<std::string> parameterKinds(const std::string& sig) {
    // Gives one letter per parameter: "(Ljava/lang/String;I)V" becomes "SI". "()V" gives an empty
    // string, which is a valid result and distinct from nullopt.
    if (sig.empty() || sig[0] != '(') return std::nullopt;
    std::string kinds;
    std::size_t i = 1;
    const std::string kString = "Ljava/lang/String;";
    while (i < sig.size() && sig[i] != ')') {
        if (sig[i] == 'Z' || sig[i] == 'I' || sig[i] == 'F') {
            kinds += sig[i++];
        } else if (sig.compare(i, kString.size(), kString) == 0) {
            kinds += 'S';
            i += kString.size();
        } else if (sig.compare(i, 1 + kString.size(), "[" + kString) == 0) {
            kinds += 's';
            i += 1 + kString.size();
        } else if (sig.compare(i, 2, "[I") == 0) {
            kinds += 'i';
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    // The loop ran off the end without meeting ')', so the signature is cut short.
    if (i >= sig.size()) return std::nullopt;
    return kinds;
}

}  // namespace

std::optional<std::vector<HostArg>> decodeHostArgs(const std::string& signature,
                                                   const std::vector<engine::HostValue>& flat) {
    auto kinds = parameterKinds(signature);
    if (!kinds) return std::nullopt;
    using T = engine::HostValue::Type;
    std::vector<HostArg> out;
    std::size_t at = 0;
    // Takes the next value only if its type fits; otherwise it returns null and the position stays
    // where it was.
    auto next = [&](T type) -> const engine::HostValue* {
        if (at >= flat.size() || flat[at].type != type) return nullptr;
        return &flat[at++];
    };
    for (char k : *kinds) {
        HostArg arg;
        arg.kind = k;
        const engine::HostValue* v = nullptr;
        switch (k) {
            case 'Z':
                v = next(T::Bool);
                break;
            case 'I':
                v = next(T::Int);
                break;
            case 'F':
                v = next(T::Float);
                break;
            case 'S':
                v = next(T::String);
                break;
            default: {
                // Array kinds start with their length. A negative length, or fewer matching
                // elements than it promises, rejects the whole list; 0 gives an empty array.
                const engine::HostValue* count = next(T::Int);
                if (!count || count->i < 0) return std::nullopt;
                for (int n = 0; n < count->i; ++n) {
                    const engine::HostValue* e = next(k == 's' ? T::String : T::Int);
                    if (!e) return std::nullopt;
                    if (k == 's')
                        arg.texts.push_back(e->s);
                    else
                        arg.ints.push_back(e->i);
                }
                out.push_back(std::move(arg));
                // Arrays are already stored, so this skips the single-value check below, where v
                // would still be null.
                continue;
            }
        }
        if (!v) return std::nullopt;
        arg.value = *v;
        out.push_back(std::move(arg));
    }
    // Values left over are a mismatch too: two Ints against "(I)V" give nullopt.
    if (at != flat.size()) return std::nullopt;
    return out;
}

char hostReturnKind(const std::string& signature) {
    auto close = signature.find(')');
    // Exactly one character must follow ')'. In "()V" it stands at index 1 of 3, which fits; an
    // object return type such as a string is longer and yields 0.
    if (close == std::string::npos || close + 2 != signature.size()) return 0;
    char r = signature[close + 1];
    return (r == 'V' || r == 'Z' || r == 'I' || r == 'F') ? r : 0;
}

}  // namespace bridge
