/*
 * Feeds property list text to the engine's reader and compares the resulting maps and vectors, or
 * the log line when a document is refused. Input is passed as a string or goes through a temporary
 * file, and one test sends a map out through the writer and back. A refused document must give an
 * empty result and a log line containing "Plist", while the well-formed samples must leave that
 * word out of the log. The fixture therefore empties the log before each test, and tests that loop
 * over cases empty it again for each case.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "support/temp_dir.h"

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using test_support::TempDir;

namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

class PlistTest : public ::testing::Test {
protected:
    void SetUp() override { engine::clearLogRing(); }
    std::string writeTemp(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed and flushed at the end of this statement, so the file
        // is complete before a test reads it. Binary mode keeps line ends as given.
        std::ofstream(dir.file(name), std::ios::binary) << text;
        return dir.file(name);
    }
    FileUtils* files = FileUtils::getInstance();
    TempDir dir;
};

}  // namespace

TEST_F(PlistTest, ReadsEveryValueType) {
    // The raw string lets the sample hold quotes and line breaks unescaped. The data element is
    // split over two indented lines on purpose: white space inside it must not end up in the
    // bytes.
    const ValueMap m = files->getValueMapFromData(plist(R"(<dict>
  <key>name</key><string>Coin &amp; tail &lt;1&gt;</string>
  <key>count</key><integer>-12</integer>
  <key>big</key><integer>9000000000</integer>
  <key>speed</key><real>0.25</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>blob</key><data>
    SGVs
    bG8=
  </data>
  <key>when</key><date>2024-03-31T01:00:00Z</date>
  <key>empty</key><string/>
  <key>list</key><array><integer>1</integer><string>two</string><dict/></array>
  <key>nested</key><dict><key>x</key><real>1e3</real></dict>
</dict>)"));
    ASSERT_EQ(m.size(), 11u);
    EXPECT_EQ(m.at("name"), Value("Coin & tail <1>"));
    EXPECT_EQ(m.at("count"), Value(-12));
    // 9000000000 is beyond a 32-bit int, whose top is 2147483647, so the value has to be read at
    // full width.
    EXPECT_EQ(m.at("big").asInt64(), 9000000000LL);
    EXPECT_EQ(m.at("speed"), Value(0.25));
    EXPECT_EQ(m.at("on"), Value(true));
    EXPECT_EQ(m.at("off"), Value(false));
    EXPECT_EQ(m.at("blob"), Value(std::vector<uint8_t>{'H', 'e', 'l', 'l', 'o'}));
    // A date comes back as its text, not as a time value.
    EXPECT_EQ(m.at("when"), Value("2024-03-31T01:00:00Z"));
    EXPECT_EQ(m.at("empty"), Value(""));
    EXPECT_EQ(m.at("list"), Value(ValueVector{Value(1), Value("two"), Value(ValueMap{})}));
    EXPECT_EQ(m.at("nested").asValueMap().at("x").asDouble(), 1000.0);
    EXPECT_FALSE(engine::logContains("Plist"));
}

TEST_F(PlistTest, WrittenMapReadsBackEqual) {
    std::vector<uint8_t> allBytes;
    // Every byte value from 0 to 255 is present, so a zero byte or one above 127 that gets lost
    // would show.
    for (int i = 0; i < 256; ++i) allBytes.push_back(static_cast<uint8_t>(i));
    // Each entry is a way to lose something in text form: markup characters, an empty key, empty
    // containers, an integer wider than 32 bits. 0.1 has no exact binary form, so it must be
    // written with enough digits to read back as the same double.
    const ValueMap original = {
        {"text", Value("a < b && c > d \"quoted\" 'single' Grüße")},
        {"", Value("empty key")},
        {"int", Value(-42)},
        {"int64", Value(int64_t{-9000000000})},
        {"real", Value(0.1)},
        {"huge", Value(1e300)},
        {"whole real", Value(3.0)},
        {"yes", Value(true)},
        {"no", Value(false)},
        {"bytes", Value(allBytes)},
        {"noBytes", Value(std::vector<uint8_t>{})},
        {"list", Value(ValueVector{Value(1), Value(ValueVector{}), Value("x")})},
        {"map", Value(ValueMap{{"inner", Value(ValueMap{{"deep", Value(2.5)}})}})},
    };
    const std::string path = dir.file("round.plist");
    ASSERT_TRUE(files->writeValueMapToFile(original, path));
    EXPECT_EQ(files->getValueMapFromFile(path), original);
    // The same map gives the same bytes, whatever the hash order.
    const std::string first = files->getStringFromFile(path);
    // Built again from its pairs, the map may iterate in another order. The write goes over the
    // same path, which is why the first text was read beforehand.
    ASSERT_TRUE(files->writeValueMapToFile(ValueMap(original.begin(), original.end()), path));
    EXPECT_EQ(files->getStringFromFile(path), first);
}

TEST_F(PlistTest, ArrayRootReadsAsVector) {
    const std::string path =
        writeTemp("list.plist", plist("<array><string>a</string><integer>2</integer></array>"));
    // The parentheses around the expected vector keep the macro from splitting it at the commas
    // inside the braces.
    EXPECT_EQ(files->getValueVectorFromFile(path), (ValueVector{Value("a"), Value(2)}));
    // The root decides which call fits: asking for a map when the root is an array gives an empty
    // map and a log line, not a partial result.
    EXPECT_TRUE(files->getValueMapFromFile(path).empty());
    EXPECT_TRUE(engine::logContains("not a dict"));
}

TEST_F(PlistTest, MalformedInputGivesEmptyResultAndLogLine) {
    struct Case {
        const char* what;
        std::string text;
    };
    // One bad value empties the whole result, however deep it sits. In "nested error" the integer
    // is inside an array, yet key "a" does not survive either.
    const Case cases[] = {
        {"not xml", "just some words"},
        {"empty", ""},
        {"unclosed", plist("<dict><key>a</key><string>x</string>")},
        {"bad integer", plist("<dict><key>a</key><integer>12abc</integer></dict>")},
        {"real in integer", plist("<dict><key>a</key><integer>1.5</integer></dict>")},
        {"bad real", plist("<dict><key>a</key><real>fast</real></dict>")},
        {"key without value", plist("<dict><key>a</key></dict>")},
        {"value without key", plist("<dict><string>x</string></dict>")},
        {"unknown element", plist("<dict><key>a</key><colour>red</colour></dict>")},
        {"bad base64", plist("<dict><key>a</key><data>$$$$</data></dict>")},
        {"nested error", plist("<dict><key>a</key><array><integer>x</integer></array></dict>")},
        {"empty plist", plist("")},
    };
    for (const Case& c : cases) {
        engine::clearLogRing();
        EXPECT_TRUE(files->getValueMapFromData(c.text).empty()) << c.what;
        EXPECT_TRUE(engine::logContains("Plist")) << c.what;
    }
    EXPECT_TRUE(files->getValueMapFromFile(dir.file("missing.plist")).empty());
    EXPECT_TRUE(engine::logContains("missing"));
}

TEST_F(PlistTest, ExternalEntitiesAreNotLoaded) {
    const std::string secret = writeTemp("secret.txt", "TOP-SECRET");
    const std::string text =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [<!ENTITY x SYSTEM \"file://" + secret +
        "\">]>\n<plist><dict><key>a</key><string>&x;</string></dict></plist>";
    const ValueMap m = files->getValueMapFromData(text);
    const auto it = m.find("a");
    // Two outcomes pass: the document is refused and "a" is absent, or "a" is there without the
    // file's text. The test does not fix which of them the reader picks.
    if (it != m.end()) {
        EXPECT_EQ(it->second.asString().find("TOP-SECRET"), std::string::npos);
    }
}

// What XML allows around the values: comments, CDATA, character and declared
// entities, text split by markup inside a string, a bare value as the
// document, what follows the plist's one value, a repeated key.
TEST_F(PlistTest, ReadsTheValuesWhateverTheMarkupAroundThem) {
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist [<!ENTITY truck \"Food Truck\">]>\n"
        "<plist version=\"1.0\">\n"
        "<!-- before the value -->\n"
        "<dict>\n"
        "  <key>comment</key><string>a<!-- gone -->b</string>\n"
        "  <key>cdata</key><string><![CDATA[<not> & markup]]></string>\n"
        "  <key>refs</key><string>caf&#233; &#x41;&amp;&truck;</string>\n"
        "  <key> spaced </key><string>  two\n  lines  </string>\n"
        "  <key>inner</key><string>x<b>y</b>z</string>\n"
        "  <key>yes</key><true>ignored</true>\n"
        "  <key>twice</key><integer>1</integer>\n"
        "  <key>twice</key><integer>2</integer>\n"
        "  "
        "<key>deep</key><array><array><dict><key>n</key><real>-0.5</real></dict></array></array>\n"
        "  <?tool keep?>\n"
        "</dict>\n"
        "<string>after the value, not read</string>\n"
        "</plist>\n";
    const ValueMap m = files->getValueMapFromData(text);
    // Nine keys at the top level give eight entries, because the second "twice" replaces the first
    // and leaves 2. In "refs", &#233; becomes the two UTF-8 bytes c3 a9, &#x41; becomes A, and
    // &truck; is filled in from the document's own declaration. White space stays as written in
    // both key and string, and the inner <b> element only loses its tags, so x, y and z join up.
    EXPECT_EQ(
        m,
        (ValueMap{
            {"comment", Value("ab")},
            {"cdata", Value("<not> & markup")},
            {"refs", Value("caf\xc3\xa9 A&Food Truck")},
            {" spaced ", Value("  two\n  lines  ")},
            {"inner", Value("xyz")},
            {"yes", Value(true)},
            {"twice", Value(2)},
            {"deep", Value(ValueVector{Value(ValueVector{Value(ValueMap{{"n", Value(-0.5)}})})})},
        }));
    EXPECT_FALSE(engine::logContains("Plist"));

    // A document whose root is the value itself.
    EXPECT_EQ(files->getValueMapFromData("<dict><key>a</key><integer>7</integer></dict>"),
              (ValueMap{{"a", Value(7)}}));
}

// A refused document names what is wrong and where, and gives nothing.
TEST_F(PlistTest, RefusedInputSaysWhatAndWhere) {
    struct Case {
        std::string text, told;
    };
    const Case cases[] = {
        {plist("<dict>\n<key>a</key>\n<integer>x</integer></dict>"),
         "bad integer <integer> at line 6"},
        {plist("<dict>\n<string>x</string></dict>"),
         "expected <key> in <dict>, got <string> at line 5"},
        {plist("<dict>\n<key>a</key>\n</dict>"), "no value after <key> at line 5"},
        {plist("<array><data>@@</data></array>"), "bad base64 data <data> at line 4"},
        {plist("<dict><key>a</key><integer>x</integer></dict><broken>"), "malformed XML"},
        {"<plist>\n</plist>", "no value in document"},
        {"<colour>red</colour>", "unknown element <colour> at line 1"},
    };
    for (const Case& c : cases) {
        engine::clearLogRing();
        EXPECT_TRUE(files->getValueMapFromData(c.text).empty()) << c.told;
        EXPECT_TRUE(engine::logContains(c.told)) << c.told;
    }
}
