/*
 * Turns the text of an automation script into a list of commands, or into the first error found
 * and its line number. Each line is checked to be text, trimmed and split into a command word and
 * its arguments; a table gives the word's kind and the reader that fills the command from the
 * arguments. Readers report failure through the line parser's error, which the main loop prefixes
 * with the command word. Nothing runs here: selectors, numbers and names are checked up front, so
 * a bad line shows before the first command is carried out. Loops are linked by index once their
 * end is read.
 */
#include "automation_script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include "engine/node_query.h"
#include "engine/utf8.h"

namespace host {
namespace {

// Carriage returns go too, so a script with Windows line endings reads the same. A string of
// blanks only gives an empty one.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// from_chars takes no leading '+', so it is skipped first. The whole string must be used up ("3s"
// fails because the read stops at the 's'), and isfinite turns away "inf" and "nan", which
// from_chars would read.
bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    const char* first = s.data();
    if (*first == '+') ++first;
    const char* last = s.data() + s.size();
    auto [p, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && p == last && std::isfinite(out);
}

bool parseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* first = s.data();
    if (*first == '+') ++first;
    const char* last = s.data() + s.size();
    auto [p, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && p == last && std::isfinite(out);
}

// A float setting takes a double that a float holds without going to
// infinity or losing its precision to the subnormal range.
bool fitsFloat(double d) {
    // 1e39 is above the largest float and 1e-40 below the smallest normal one, so both are
    // refused; zero is let through by its own test because it lies below that minimum too.
    const double a = std::fabs(d);
    return a == 0 ||
           (a >= std::numeric_limits<float>::min() && a <= std::numeric_limits<float>::max());
}

// A number beyond 64 bits fails through the error code, and "1.5" fails because the read stops at
// the point, short of the end.
bool parseInt64(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    const char* first = s.data();
    if (*first == '+') ++first;
    const char* last = s.data() + s.size();
    auto [p, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && p == last;
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Splits "word rest of line" at the first run of blanks.
std::pair<std::string, std::string> firstWord(const std::string& s) {
    // The text must come in trimmed: a leading blank would give an empty first word. With no blank
    // at all, the rest is empty.
    const auto e = s.find_first_of(" \t");
    if (e == std::string::npos) return {s, {}};
    return {s.substr(0, e), trim(s.substr(e))};
}

// The state of one line being read. A reader returns true with cmd filled, or false with the
// reason in error; cmd may then be half filled, so it must be dropped.
struct LineParser {
    ScriptCommand cmd;
    std::string args;
    std::string error;

    // Returns false so that a reader can set the reason and leave in one statement.
    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }

    // The count must match exactly, and the words go to the pointers in order: "tap 10 20" puts 10
    // in x and 20 in y, while "tap 10" gets the usage text.
    bool numbers(const char* usage, std::initializer_list<float*> out) {
        const auto w = words(args);
        if (w.size() != out.size()) return fail(std::string("usage: ") + usage);
        std::size_t i = 0;
        for (float* f : out) {
            if (!parseFloat(w[i], *f)) return fail("not a number: '" + w[i] + "'");
            ++i;
        }
        return true;
    }

    bool seconds(const char* usage, float most) {
        return numbers(usage, {&cmd.seconds}) && secondsWithin(most);
    }
    // A time the driver can run: not negative, not beyond `most`.
    bool secondsWithin(float most) {
        // The value has come through parseFloat, so it is no NaN; a NaN would slip past both
        // comparisons.
        if (cmd.seconds < 0) return fail("seconds must not be negative");
        if (cmd.seconds > most) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "%g s is longer than a script can run (at most %g s)",
                          double(cmd.seconds), double(most));
            return fail(buf);
        }
        return true;
    }

    bool selector(const std::string& text) {
        if (text.empty()) return fail("a selector is needed");
        // A quote left at either end has lost its other half.
        if (text.front() == '"' || text.back() == '"') return fail("unclosed quote in " + text);
        // The prefix is cut off only for the trial parse, since it is not part of the engine's
        // selector syntax. The command keeps the full text, so whoever runs it still sees the
        // prefix.
        const bool hiddenToo = text.rfind(kHiddenTooPrefix, 0) == 0;
        const engine::NodeSelector sel = engine::NodeSelector::parse(
            hiddenToo ? text.substr(std::strlen(kHiddenTooPrefix)) : text);
        if (!sel.valid) return fail("bad selector '" + text + "': " + sel.error);
        cmd.selector = text;
        return true;
    }

    // A selector that may contain spaces: quoted, or everything up to a
    // trailing number (the timeout) when there is one.
    bool selectorAndTimeout() {
        // Stands unless a number after the selector replaces it.
        cmd.seconds = kDefaultExpectSeconds;
        std::string sel = args;
        std::string rest;
        if (!args.empty() && args.front() == '"') {
            const auto close = args.find('"', 1);
            if (close == std::string::npos) return fail("unclosed quote in " + args);
            sel = args.substr(1, close - 1);
            rest = trim(args.substr(close + 1));
        } else {
            const auto w = words(args);
            float f = 0;
            // At least two words are needed, so a lone number is taken as the selector. "expect
            // Play button 5" looks for "Play button" for 5 seconds; a selector that itself ends in
            // a number must be quoted.
            if (w.size() >= 2 && parseFloat(w.back(), f)) {
                rest = w.back();
                sel = trim(args.substr(0, args.rfind(rest)));
            }
        }
        if (!rest.empty()) {
            // For a quoted selector this is the first look at what follows the closing quote, and
            // anything but one number fails here.
            if (!parseFloat(rest, cmd.seconds)) return fail("not a number: '" + rest + "'");
            if (!secondsWithin(kMaxWaitSeconds)) return false;
        }
        return selector(sel);
    }

    // No timeout is read here, so "tap-on Level 5" keeps the 5 in its selector. Quotes come off
    // only as a pair; a single one is left for selector() to refuse.
    bool plainSelector() {
        std::string sel = args;
        if (sel.size() >= 2 && sel.front() == '"' && sel.back() == '"')
            sel = sel.substr(1, sel.size() - 2);
        return selector(sel);
    }

    bool shotName() {
        const auto w = words(args);
        if (w.size() != 1) return fail("usage: a single file name");
        if (!isSafeShotName(w[0])) return fail("bad file name '" + w[0] + "'");
        cmd.name = w[0];
        return true;
    }

    bool clock() {
        const auto w = words(args);
        if (w.size() != 1) return fail("usage: clock +SECONDS | clock EPOCH");
        if (!parseInt64(w[0], cmd.clock)) return fail("not a whole number: '" + w[0] + "'");
        // The sign decides the meaning: "+90" moves the clock by 90 seconds, "90" sets it to that
        // epoch second. The kind from the command table is replaced either way.
        const bool relative = w[0][0] == '+' || w[0][0] == '-';
        cmd.kind = relative ? ScriptCommand::Kind::ClockAdvance : ScriptCommand::Kind::ClockSet;
        return true;
    }

    // Splits off the verb, then the key, and leaves the rest as the value, so a value may hold
    // blanks inside. Each verb sets its own kind over the table's.
    bool setting() {
        auto [verb, rest] = firstWord(args);
        auto [key, tail] = firstWord(rest);
        if (key.empty()) return fail("usage: setting get KEY | setting set KEY TYPE VALUE");
        cmd.name = key;
        if (verb == "get") {
            if (!tail.empty()) return fail("usage: setting get KEY");
            cmd.kind = ScriptCommand::Kind::SettingGet;
            return true;
        }
        if (verb == "expect") {
            if (tail.empty()) return fail("usage: setting expect KEY VALUE");
            cmd.kind = ScriptCommand::Kind::SettingExpect;
            cmd.text = tail;
            return true;
        }
        if (verb != "set") return fail("usage: setting get KEY | setting set KEY TYPE VALUE");
        auto [type, value] = firstWord(tail);
        cmd.kind = ScriptCommand::Kind::SettingSet;
        cmd.type = type;
        cmd.text = value;
        int64_t i = 0;
        // Leaves before the empty check below, so a string setting can be set to nothing.
        if (type == "string") return true;
        if (value.empty()) return fail("a value is needed");
        if (type == "int") {
            // Read as 64 bits first so that 2147483648 parses and is then refused by range. A
            // double holds each 32-bit int exactly, so number loses nothing.
            if (!parseInt64(value, i) || i < INT32_MIN || i > INT32_MAX)
                return fail("not an int: '" + value + "'");
            cmd.number = static_cast<double>(i);
            return true;
        }
        if (type == "bool") {
            if (value != "true" && value != "false" && value != "1" && value != "0")
                return fail("not a bool: '" + value + "'");
            // A bool travels in text alone; number is not set for it.
            return true;
        }
        if (type == "float" || type == "double") {
            if (!parseDouble(value, cmd.number)) return fail("not a number: '" + value + "'");
            if (type == "float" && !fitsFloat(cmd.number))
                return fail("out of range for a float: '" + value + "'");
            return true;
        }
        return fail("unknown type '" + type + "' (int, bool, float, double, string)");
    }

    bool noArgs() { return args.empty() ? true : fail("takes no arguments"); }
};

using Kind = ScriptCommand::Kind;

// Each command word with the kind it makes and how its arguments read.
const std::map<std::string, std::pair<Kind, std::function<bool(LineParser&)>>>& commandTable() {
    // Built once, on the first call. The kinds given for "clock" and "setting" are only starting
    // values, which their readers replace.
    static const std::map<std::string, std::pair<Kind, std::function<bool(LineParser&)>>> table = {
        {"wait",
         {Kind::Wait, [](LineParser& p) { return p.seconds("wait SECONDS", kMaxWaitSeconds); }}},
        {"tap",
         {Kind::Tap,
          [](LineParser& p) {
              return p.numbers("tap X Y", {&p.cmd.x, &p.cmd.y});
          }}},
        {"tap-px",
         {Kind::TapPixel,
          [](LineParser& p) {
              return p.numbers("tap-px X Y", {&p.cmd.x, &p.cmd.y});
          }}},
        {"tap-on", {Kind::TapOn, [](LineParser& p) { return p.plainSelector(); }}},
        {"drag",
         {Kind::Drag,
          [](LineParser& p) {
              auto& c = p.cmd;
              if (!p.numbers("drag X1 Y1 X2 Y2 SECONDS", {&c.x, &c.y, &c.x2, &c.y2, &c.seconds}))
                  return false;
              // Zero seconds is accepted; only a negative time is refused.
              return c.seconds >= 0 ? true : p.fail("seconds must not be negative");
          }}},
        {"expect", {Kind::Expect, [](LineParser& p) { return p.selectorAndTimeout(); }}},
        {"expect-no", {Kind::ExpectNo, [](LineParser& p) { return p.selectorAndTimeout(); }}},
        {"screenshot", {Kind::Screenshot, [](LineParser& p) { return p.shotName(); }}},
        {"dump", {Kind::Dump, [](LineParser& p) { return p.shotName(); }}},
        {"clock", {Kind::ClockSet, [](LineParser& p) { return p.clock(); }}},
        {"setting", {Kind::SettingGet, [](LineParser& p) { return p.setting(); }}},
        {"host",
         {Kind::Host,
          [](LineParser& p) {
              p.cmd.text = p.args;
              return p.args.empty() ? p.fail("usage: host COMMAND ...") : true;
          }}},
        {"background",
         {Kind::Background,
          [](LineParser& p) { return p.seconds("background SECONDS", kMaxBackgroundSeconds); }}},
        {"back", {Kind::Back, [](LineParser& p) { return p.noArgs(); }}},
        // "strict" is what every check is now; scripts that name it still read.
        // "kitchen" adds what the kitchen's stations hold (number 1).
        {"check-screen",
         {Kind::CheckScreen,
          [](LineParser& p) {
              p.cmd.number = p.args == "kitchen" ? 1 : 0;
              return p.args.empty() || p.args == "strict" || p.args == "kitchen"
                         ? true
                         : p.fail("usage: check-screen [strict|kitchen]");
          }}},
        {"type",
         {Kind::Type,
          [](LineParser& p) {
              p.cmd.text = p.args;
              return p.args.empty() ? p.fail("usage: type TEXT") : true;
          }}},
        {"memory", {Kind::Memory, [](LineParser& p) { return p.shotName(); }}},
        {"screen-checks",
         {Kind::ScreenChecks,
          [](LineParser& p) {
              if (p.args != "on" && p.args != "off") return p.fail("usage: screen-checks on|off");
              p.cmd.number = p.args == "on" ? 1 : 0;
              return true;
          }}},
        {"until", {Kind::Until, [](LineParser& p) { return p.selectorAndTimeout(); }}},
        {"end", {Kind::End, [](LineParser& p) { return p.noArgs(); }}},
        {"quit", {Kind::Quit, [](LineParser& p) { return p.noArgs(); }}},
    };
    return table;
}

}  // namespace

// Letters, digits, '_', '-' and '.' are the whole alphabet, so a name cannot hold a path
// separator, and a leading dot is refused: "menu-1.a" passes, "a/b" and ".a" do not.
bool isSafeShotName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return name.front() != '.';
}

namespace {

// Where a line stops being text (a control character, a byte that is no
// UTF-8), so a binary file's bytes are named, never echoed raw.
std::string notText(const std::string& line) {
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = 1;
        const char32_t cp = engine::utf8::decode(line, i, length);
        // The decoder hands back the replacement character for bad bytes, but a script may also
        // contain that character itself; comparing the raw bytes tells the two apart.
        const bool malformed =
            cp == engine::utf8::kReplacement && line.compare(i, length, "\xEF\xBF\xBD") != 0;
        if (malformed || (cp < 0x20 && cp != '\t' && cp != '\r') || cp == 0x7F) {
            char buf[64];
            // The column counts bytes, not characters: after one two-byte letter the next column
            // is 3. The cast to unsigned char keeps a byte above 0x7F from being sign-extended and
            // printed as eight digits.
            std::snprintf(buf, sizeof buf, "not text: byte 0x%02X at column %zu",
                          unsigned(static_cast<unsigned char>(line[i])), i + 1);
            return buf;
        }
        i += length;
    }
    return {};
}

}  // namespace

// Stops at the first bad line with ok false; the commands read before it stay in the result, so
// check ok before using them.
ParsedScript parseScript(const std::string& text) {
    ParsedScript out;
    std::istringstream in(text);
    int lineNo = 0;
    std::vector<std::size_t> open;  // the loops not ended yet, innermost last
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        // Runs before comments are skipped, so a stray byte in a comment line fails the script
        // too.
        if (std::string why = notText(raw); !why.empty()) {
            out.ok = false;
            out.errorLine = lineNo;
            out.error = std::move(why);
            return out;
        }
        const std::string line = trim(raw);
        // A '#' starts a comment only as the first character of the trimmed line; later in a line
        // it belongs to the arguments.
        if (line.empty() || line.front() == '#') continue;
        auto [word, args] = firstWord(line);
        const auto& table = commandTable();
        const auto it = table.find(word);
        if (it == table.end()) {
            out.ok = false;
            out.errorLine = lineNo;
            out.error = "unknown command '" + word + "'";
            return out;
        }
        // A fresh parser for each line, so no value carries over. The kind must be set before the
        // reader runs, because some readers change it.
        LineParser p;
        p.cmd.kind = it->second.first;
        p.cmd.line = lineNo;
        p.args = args;
        if (!it->second.second(p)) {
            out.ok = false;
            out.errorLine = lineNo;
            out.error = word + ": " + p.error;
            return out;
        }
        // The size before the push is the index this command is about to get.
        if (p.cmd.kind == Kind::Until) open.push_back(out.commands.size());
        if (p.cmd.kind == Kind::End) {
            if (open.empty()) {
                out.ok = false;
                out.errorLine = lineNo;
                out.error = "end: no until before it";
                return out;
            }
            // Links both ways by index in commands, not by line. For wait, until, tap, end (0 to
            // 3), the end jumps to 1 and the until to 3, the end's own index. Taking the last open
            // loop makes nested ones pair correctly.
            p.cmd.jump = open.back();
            out.commands[open.back()].jump = out.commands.size();
            open.pop_back();
        }
        out.commands.push_back(std::move(p.cmd));
    }
    if (!open.empty()) {
        out.ok = false;
        // Of several loops left open, the innermost is the one named.
        out.errorLine = out.commands[open.back()].line;
        out.error = "until: no end after it";
    }
    return out;
}

}  // namespace host
