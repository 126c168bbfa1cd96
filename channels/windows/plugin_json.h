/*
 * Turns JSON text into a tree of Value and a tree back into text. Parse runs a Reader whose one
 * position moves forward through the text while mutually recursive functions build the tree; the
 * first breach of the grammar becomes an empty optional that each level passes up, so a caller
 * gets the whole document or nothing. Write walks the tree the same way and appends every piece to
 * one string. Both rest on one invariant: an object's names and values sit at the same index of
 * two vectors.
 */
#pragma once

// The JSON the Windows sides of the plugins read and write on their channels: one value of any
// kind, read strictly (RFC 8259, UTF-8) and written compactly. Small, because the protocols use
// only a few shapes; a plugin never sees Qt.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace proctyl::plugin_json {

// Only the fields that belong to `kind` carry meaning; the factories leave the others at their
// defaults, so the memberwise comparison is not upset by leftovers.
struct Value {
    enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };

    static Value Null() { return {}; }
    static Value Bool(bool on) {
        Value value;
        value.kind = Kind::kBool;
        value.boolean = on;
        return value;
    }
    static Value Number(double number) {
        Value value;
        value.kind = Kind::kNumber;
        value.number = number;
        return value;
    }
    static Value String(std::string utf8) {
        Value value;
        value.kind = Kind::kString;
        value.text = std::move(utf8);
        return value;
    }
    static Value Array() {
        Value value;
        value.kind = Kind::kArray;
        return value;
    }
    static Value Object() {
        Value value;
        value.kind = Kind::kObject;
        return value;
    }

    // For arrays only: on an object it would add a value without a name and shift the pairing of
    // keys and items. The reference returned allows chaining; a chain begun on a temporary must be
    // copied or moved out before the statement ends.
    Value& Append(Value item) {
        items.push_back(std::move(item));
        return *this;
    }
    // Does not look for an existing name. After Set("a", 1) and Set("a", 2) both members stay and
    // both are written, while Member("a") finds the 2.
    Value& Set(std::string key, Value member) {
        keys.push_back(std::move(key));
        items.push_back(std::move(member));
        return *this;
    }
    // An object's member; the last of the name wins, as in the embedding. Nothing for non-objects.
    const Value* Member(std::string_view key) const {
        if (kind != Kind::kObject) {
            return nullptr;
        }
        // Counts from size() down to 1 and indexes with i - 1, because an unsigned i could never
        // fall below zero to end the loop.
        for (size_t i = keys.size(); i > 0; --i) {
            if (keys[i - 1] == key) {
                // Points into `items`, so a later Set or Append on this object may invalidate it.
                return &items[i - 1];
            }
        }
        return nullptr;
    }

    // The order of members counts: {"a":1,"b":2} and {"b":2,"a":1} are unequal. A NaN is unequal
    // even to itself.
    bool operator==(const Value&) const = default;

    Kind kind = Kind::kNull;
    bool boolean = false;
    double number = 0;
    std::string text;               // a string, in UTF-8
    std::vector<std::string> keys;  // an object's names, one for each of its items
    std::vector<Value> items;       // an array's items or an object's values
};

// Deeper nesting is refused: the reader recurses, and no protocol nests more than twice.
inline constexpr int kMaxDepth = 64;

namespace detail {

// Serves one pass over the text, which it views without copying. Each Read function for a value
// starts with at_ on the first character of its piece and, on success, leaves it just behind the
// last. After a failure at_ stays where reading stopped, so there is nothing to resume.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Value> Document() {
        std::optional<Value> value = ReadValue(0);
        SkipSpace();
        // Anything left over refuses the document: in "1 2" the value ends at 1, the space moves
        // at_ to 2, and the size is 3.
        if (!value || at_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    bool More() const { return at_ < text_.size(); }
    // Reads without a bounds check; call it only after More() has said yes.
    char Peek() const { return text_[at_]; }

    void SkipSpace() {
        while (More() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
            ++at_;
        }
    }

    bool Literal(std::string_view word) {
        // substr stops at the end of the text, so a cut-off "tru" simply compares unequal. What
        // follows the word is left to the caller: in "nullx" the x fails as a missing delimiter or
        // as trailing text.
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    std::optional<Value> ReadValue(int depth) {
        SkipSpace();
        // The outermost value has depth 0 and each container passes depth + 1 to its contents, so
        // in [[1]] the 1 is read at depth 2. A value at depth 64 is still accepted, one at 65 is
        // not.
        if (!More() || depth > kMaxDepth) {
            return std::nullopt;
        }
        switch (Peek()) {
            case 'n':
                return Literal("null") ? std::optional(Value::Null()) : std::nullopt;
            case 't':
                return Literal("true") ? std::optional(Value::Bool(true)) : std::nullopt;
            case 'f':
                return Literal("false") ? std::optional(Value::Bool(false)) : std::nullopt;
            case '"': {
                std::optional<std::string> text = ReadString();
                return text ? std::optional(Value::String(std::move(*text))) : std::nullopt;
            }
            case '[':
                return ReadArray(depth);
            case '{':
                return ReadObject(depth);
            default:
                return ReadNumber();
        }
    }

    std::optional<Value> ReadArray(int depth) {
        ++at_;
        Value array = Value::Array();
        SkipSpace();
        // The empty array is settled before the loop, since inside it a value must follow: "[1,]"
        // fails because ReadValue meets the bracket where an item has to start.
        if (More() && Peek() == ']') {
            ++at_;
            return array;
        }
        while (true) {
            std::optional<Value> item = ReadValue(depth + 1);
            if (!item) {
                return std::nullopt;
            }
            array.Append(std::move(*item));
            SkipSpace();
            if (!More()) {
                return std::nullopt;
            }
            const char next = text_[at_++];
            if (next == ']') {
                return array;
            }
            if (next != ',') {
                return std::nullopt;
            }
        }
    }

    std::optional<Value> ReadObject(int depth) {
        ++at_;
        Value object = Value::Object();
        SkipSpace();
        if (More() && Peek() == '}') {
            ++at_;
            return object;
        }
        while (true) {
            SkipSpace();
            if (!More() || Peek() != '"') {
                return std::nullopt;
            }
            std::optional<std::string> key = ReadString();
            SkipSpace();
            // The order matters: More() guards the access, and at_++ steps over the colon in the
            // same test.
            if (!key || !More() || text_[at_++] != ':') {
                return std::nullopt;
            }
            std::optional<Value> member = ReadValue(depth + 1);
            if (!member) {
                return std::nullopt;
            }
            object.Set(std::move(*key), std::move(*member));
            SkipSpace();
            if (!More()) {
                return std::nullopt;
            }
            const char next = text_[at_++];
            if (next == '}') {
                return object;
            }
            if (next != ',') {
                return std::nullopt;
            }
        }
    }

    std::optional<Value> ReadNumber() {
        // The grammar first: from_chars alone would take "01", ".5", "+1" or "1." as well.
        const size_t start = at_;
        // Returns how many digits it passed, so that callers can refuse none at all, as in "1." or
        // "1e".
        auto digits = [this] {
            const size_t from = at_;
            while (More() && Peek() >= '0' && Peek() <= '9') {
                ++at_;
            }
            return at_ - from;
        };
        if (More() && Peek() == '-') {
            ++at_;
        }
        // A leading zero stands alone. "01" therefore yields 0 with at_ on the 1, which the caller
        // refuses, being neither a delimiter nor the end.
        if (More() && Peek() == '0') {
            ++at_;
        } else if (digits() == 0) {
            return std::nullopt;
        }
        if (More() && Peek() == '.') {
            ++at_;
            if (digits() == 0) {
                return std::nullopt;
            }
        }
        if (More() && (Peek() == 'e' || Peek() == 'E')) {
            ++at_;
            if (More() && (Peek() == '+' || Peek() == '-')) {
                ++at_;
            }
            if (digits() == 0) {
                return std::nullopt;
            }
        }
        double number = 0;
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, number);
        if (error != std::errc() || end != text_.data() + at_) {
            return std::nullopt;  // out of range, too
        }
        return Value::Number(number);
    }

    std::optional<unsigned> ReadHex4() {
        // at_ never passes the end of the text, so this unsigned subtraction cannot wrap.
        if (text_.size() - at_ < 4) {
            return std::nullopt;
        }
        unsigned value = 0;
        const auto [end, error] =
            std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
        // from_chars stops quietly at the first character that is no hex digit: "12g4" would give
        // 0x12, and only the check of `end` refuses it.
        if (error != std::errc() || end != text_.data() + at_ + 4) {
            return std::nullopt;
        }
        at_ += 4;
        return value;
    }

    // Puts the high bits in the lead byte and six bits in each byte after it: U+20AC becomes E2 82
    // AC. It does not check `c`; ReadEscape passes no surrogate and nothing above U+10FFFF.
    static void AppendUtf8(std::string& out, char32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // One escape after its backslash; a surrogate only as half of a pair.
    bool ReadEscape(std::string& out) {
        if (!More()) {
            return false;
        }
        const char kind = text_[at_++];
        switch (kind) {
            case '"':
            case '\\':
            case '/':
                out += kind;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        const std::optional<unsigned> unit = ReadHex4();
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) {
            return false;
        }
        if (*unit < 0xD800 || *unit > 0xDBFF) {
            AppendUtf8(out, *unit);
            return true;
        }
        // A high surrogate counts only with its low half directly behind it, as a second escape.
        if (!Literal("\\u")) {
            return false;
        }
        const std::optional<unsigned> low = ReadHex4();
        if (!low || *low < 0xDC00 || *low > 0xDFFF) {
            return false;
        }
        AppendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
        return true;
    }

    // The length of the well-formed UTF-8 sequence at the reading position, or 0.
    size_t Utf8Length() const {
        // Past the end this gives 0, which lies in no accepted range, so a sequence cut off by the
        // end of the text fails without a length check of its own.
        const auto byte = [this](size_t i) {
            return at_ + i < text_.size() ? static_cast<unsigned char>(text_[at_ + i]) : 0u;
        };
        const auto follows = [&](size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
            return byte(i) >= low && byte(i) <= high;
        };
        const unsigned lead = byte(0);
        // C0 and C1 are left out because they could only start overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            return follows(1) ? 2 : 0;
        }
        if (lead >= 0xE0 && lead <= 0xEF) {
            // No overlong forms, no encoded surrogates.
            const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
            // After ED, a second byte from A0 up would encode D800 to DFFF, the surrogates.
            const unsigned high = lead == 0xED ? 0x9F : 0xBF;
            return follows(1, low, high) && follows(2) ? 3 : 0;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
            // F4 8F BF BF is U+10FFFF, the last code point; a higher second byte would go beyond
            // it.
            const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
            return follows(1, low, high) && follows(2) && follows(3) ? 4 : 0;
        }
        return 0;
    }

    std::optional<std::string> ReadString() {
        ++at_;
        std::string out;
        while (More()) {
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++at_;
                return out;
            }
            // Raw control characters, a line break among them, are refused inside a string; they
            // have to come as escapes.
            if (c < 0x20) {
                return std::nullopt;
            }
            if (c == '\\') {
                ++at_;
                if (!ReadEscape(out)) {
                    return std::nullopt;
                }
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++at_;
            } else {
                const size_t length = Utf8Length();
                if (length == 0) {
                    return std::nullopt;
                }
                out.append(text_.substr(at_, length));
                at_ += length;
            }
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }

    std::string_view text_;
    size_t at_ = 0;
};

inline void WriteString(std::string& out, std::string_view utf8) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += '"';
    for (const char c : utf8) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters in the test against 0x20. As unsigned they are copied through, which keeps
        // UTF-8 sequences whole; whether they are well-formed is not checked here.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

inline void WriteNumber(std::string& out, double number) {
    if (!std::isfinite(number)) {
        out += "null";  // JSON has no such numbers
        return;
    }
    // Enough room: the shortest form of a double takes at most 24 characters, as in
    // -2.2250738585072014e-308. to_chars adds no terminator, hence the append up to `end`.
    char digits[32];
    // Shortest text that reads back as the same number; whole numbers without a fraction.
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits), number);
    out.append(digits, error == std::errc() ? end : digits);
}

// Scalars return from the switch; arrays and objects share the loop below. Depth is not limited
// here, so a tree nested beyond kMaxDepth gives text that Parse refuses.
inline void WriteValue(std::string& out, const Value& value) {
    switch (value.kind) {
        case Value::Kind::kNull:
            out += "null";
            return;
        case Value::Kind::kBool:
            out += value.boolean ? "true" : "false";
            return;
        case Value::Kind::kNumber:
            WriteNumber(out, value.number);
            return;
        case Value::Kind::kString:
            WriteString(out, value.text);
            return;
        case Value::Kind::kArray:
        case Value::Kind::kObject:
            break;
    }
    const bool object = value.kind == Value::Kind::kObject;
    out += object ? '{' : '[';
    for (size_t i = 0; i < value.items.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        if (object) {
            // Relies on the object having been filled through Set, which keeps a name for every
            // item.
            WriteString(out, value.keys[i]);
            out += ':';
        }
        WriteValue(out, value.items[i]);
    }
    out += object ? '}' : ']';
}

}  // namespace detail

// Exactly one JSON value, with white space around it; nothing when the text is anything else.
inline std::optional<Value> Parse(std::string_view text) {
    // The text has to live only for this call, since the resulting Value owns copies of its
    // strings.
    return detail::Reader(text).Document();
}

// Compact JSON text of `value`.
inline std::string Write(const Value& value) {
    std::string out;
    detail::WriteValue(out, value);
    return out;
}

}  // namespace proctyl::plugin_json
