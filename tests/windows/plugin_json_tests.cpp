// The plugins' JSON: what the reader takes and refuses, and the text the writer makes.
#include <string>

#include "channels/windows/plugin_json.h"
#include "plugin_unit_groups.h"

namespace {

using proctyl::plugin_json::Parse;
using proctyl::plugin_json::Value;
using proctyl::plugin_json::Write;

// An empty `written` can mean "refused" because no JSON value is written as an empty text; even
// the shortest takes one character.
struct ReadCase {
    const char* name;
    std::string text;
    std::string written;  // the value written back; empty: the text is refused
};

// Compares the value after a trip through Parse and Write, not the input text, so spacing, escapes
// and number forms may differ: -0.25e1 comes back as -2.5.
void ReadsStrictly(Check& check, const ReadCase& read) {
    const std::optional<Value> value = Parse(read.text);
    if (read.written.empty()) {
        // Write runs only when a text that should be refused was read after all, to show in the
        // message what it was taken for.
        check.Expect(!value, "refused; read as " + (value ? Write(*value) : std::string()));
    } else if (check.Expect(value.has_value(), "read")) {
        check.ExpectEqual(Write(*value), read.written, "written back");
    }
}

// Nested(2) gives "[[]]": arrays inside each other, the innermost one empty.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The first two checks pin the limit from both sides. The outermost array does not count toward
// kMaxDepth, so kMaxDepth + 1 arrays are read and one more is refused.
void NestingIsLimited(Check& check) {
    using proctyl::plugin_json::kMaxDepth;
    check.Expect(Parse(Nested(kMaxDepth + 1)).has_value(), "as deep as allowed");
    check.Expect(!Parse(Nested(kMaxDepth + 2)).has_value(), "deeper is refused");
    // A reader that recursed without a limit could run out of stack at this depth.
    check.Expect(!Parse(Nested(100000)).has_value(), "far deeper is refused, not a crash");
}

// Covers looking up members: a name given twice, a value that is no text, a missing name, and a
// value that is no object.
void MembersByName(Check& check) {
    const std::optional<Value> value = Parse(R"({"url":"a","fullScreen":true,"url":"b"})");
    if (!check.Expect(value.has_value(), "read")) {
        return;
    }
    const Value* url = value->Member("url");
    // "-" stands for a missing member, so the message tells it apart from the first value "a".
    check.ExpectEqual(url != nullptr ? url->text : "-", std::string("b"), "the last one wins");
    const Value* on = value->Member("fullScreen");
    check.Expect(on != nullptr && on->kind == Value::Kind::kBool && on->boolean, "a bool");
    check.Expect(value->Member("missing") == nullptr, "no such member");
    // The parsed array is a temporary that lives until the end of this statement, so the pointer
    // is compared while it is still valid.
    check.Expect(Parse("[\"url\"]")->Member("url") == nullptr, "an array has no members");
}

struct WriteCase {
    const char* name;
    Value value;
    std::string text;
};

// Checks both directions: the value gives exactly this text, and the text gives the value back.
void WritesCompactly(Check& check, const WriteCase& write) {
    check.ExpectEqual(Write(write.value), write.text, "text");
    const std::optional<Value> read = Parse(write.text);
    // NaN is written as null and so reads back as another kind of value; numbers that are not
    // finite are left out of the way back.
    if (write.value.kind != Value::Kind::kNumber || std::isfinite(write.value.number)) {
        check.Expect(read && *read == write.value, "reads back as the same value");
    }
}

}  // namespace

// Makes one test case from each table row, so a failure names the text concerned.
std::vector<TestCase> PluginJsonTests() {
    const ReadCase read_cases[] = {
        {"null", "null", "null"},
        {"white space around", " \t\r\n true \n", "true"},
        {"an object", R"({ "url" : "https://a.test/" , "n" : [1, 2.5, -0.25e1] })",
         R"({"url":"https://a.test/","n":[1,2.5,-2.5]})"},
        {"empty object and array", R"({"a":{},"b":[]})", R"({"a":{},"b":[]})"},
        {"escapes", R"("\"\\\/\b\f\n\r\t\u00e9\u4e2d")",
         "\"\\\"\\\\/\\u0008\\u000c\\u000a\\u000d"
         "\\u0009\u00e9\u4e2d\""},
        {"a surrogate pair", R"("\ud83d\ude00")", "\"\U0001F600\""},
        {"letters as UTF-8", "\"B\u00E0i thi \U0001F600\"", "\"B\u00E0i thi \U0001F600\""},
        {"numbers", "[0, -0, 1e3, 1E+3, 1.5e-2, 123456789012]",
         "[0,-0,1000,1000,0.015,123456789012]"},
        {"empty", "", ""},
        {"only space", "  ", ""},
        {"a word cut short", "nul", ""},
        {"a capital", "True", ""},
        {"two values", "[1] [2]", ""},
        {"a leading zero", "01", ""},
        {"a bare fraction", ".5", ""},
        {"a plus sign", "+1", ""},
        {"a point without digits", "1.", ""},
        {"an exponent without digits", "1e", ""},
        {"out of range", "1e999", ""},
        {"a trailing comma in an array", "[1,]", ""},
        {"a trailing comma in an object", R"({"a":1,})", ""},
        {"a name without quotes", "{a:1}", ""},
        {"a name that is no text", "{1:1}", ""},
        {"single quotes", "'x'", ""},
        {"an open string", "\"abc", ""},
        {"a control character in a string", "\"a\x01\"", ""},
        {"an unknown escape", R"("\x41")", ""},
        {"a short \\u escape", R"("\u00e")", ""},
        {"a lone high surrogate", R"("\ud800")", ""},
        {"a lone low surrogate", R"("\udc00")", ""},
        {"a high surrogate before no low one", R"("\ud800\u0041")", ""},
        {"a cut UTF-8 sequence", "\"\xC3\"", ""},
        {"an overlong form", "\"\xC0\xAF\"", ""},
        {"an encoded surrogate", "\"\xED\xA0\x80\"", ""},
        {"beyond U+10FFFF", "\"\xF4\x90\x80\x80\"", ""},
    };
    std::vector<TestCase> cases;
    for (const ReadCase& read : read_cases) {
        // The case outlives the local table, so the lambda holds a copy of the row; a reference
        // would dangle once this function returns. The copied `name` still points to a string
        // literal, which lives as long as the program.
        cases.push_back({std::string("reads strictly: ") + read.name,
                         [read](Check& check) { ReadsStrictly(check, read); }});
    }
    cases.push_back({"nesting is limited", NestingIsLimited});
    cases.push_back({"members by name", MembersByName});
    const WriteCase write_cases[] = {
        {"text with quotes, backslashes and controls", Value::String("a\"b\\c\nd\x1f"),
         R"("a\"b\\c\u000ad\u001f")"},
        {"letters stay UTF-8", Value::String("\\\\.\\DISPLAY1 \u00E9"),
         R"("\\\\.\\DISPLAY1 )"
         "\u00E9\""},
        {"whole numbers without fraction", Value::Number(1707), "1707"},
        {"a ratio", Value::Number(1.25), "1.25"},
        {"a negative origin", Value::Number(-1280), "-1280"},
        {"no such number in JSON", Value::Number(NAN), "null"},
        {"an object keeps its order",
         Value::Object()
             .Set("b", Value::Bool(true))
             .Set("a", Value::Null())
             .Set("c", Value::Array().Append(Value::Number(1))),
         R"({"b":true,"a":null,"c":[1]})"},
    };
    for (const WriteCase& write : write_cases) {
        // Copied into the lambda for the same reason as the rows above.
        cases.push_back({std::string("writes compactly: ") + write.name,
                         [write](Check& check) { WritesCompactly(check, write); }});
    }
    return cases;
}
