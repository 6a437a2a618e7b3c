/*
 * Checks and reads a JSON text in a single forward pass, handing each value to the event receiver
 * as soon as it is complete. One reading position moves through the text, and a stack of open
 * brackets takes the place of recursion: the main loop looks at the innermost bracket to choose
 * the next step. Strings go out as views into the text where possible, otherwise through one
 * reused buffer, so a receiver that wants to keep one must copy it. The first fault ends the
 * reading, after earlier events have already been delivered.
 */
#include "runtime/package/json_reader.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/package/json_node.h"

namespace runtime {

namespace {

// The four characters JSON allows between tokens; std::isspace would also accept vertical tab and
// form feed.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Multiplying this by a byte value repeats the value in all eight bytes: times 0x22 it gives
// 0x2222222222222222.
constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of each byte of `word` that is below `limit` (at most 0x80), exact up to the
// first such byte: borrows may mark some bytes after it.
constexpr std::uint64_t bytesBelow(std::uint64_t word, unsigned char limit) {
    // Subtracting makes a byte under the limit wrap and set its high bit: 0x1F - 0x20 gives 0xFF,
    // while 0x20 - 0x20 gives 0. `~word` drops bytes whose high bit was set from the start.
    return (word - kEveryByte * limit) & ~word & kHighBits;
}

constexpr std::uint64_t bytesEqual(std::uint64_t word, unsigned char value) {
    // XOR turns each matching byte into zero, and zero is the one value below 1.
    return bytesBelow(word ^ (kEveryByte * value), 1);
}

// How many of the eight bytes at `at` are plain string bytes (no quote, backslash, control
// byte or byte of a longer UTF-8 character), counted from the first: a string is scanned a
// word at a time.
std::size_t plainBytes(const char* at) {
    std::uint64_t word;
    // memcpy because `at` may have any alignment. The caller must guarantee eight readable bytes.
    std::memcpy(&word, at, sizeof word);
    // The first byte of the text has to be the lowest of the word, since the count below starts at
    // the low end.
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    // A false mark from a borrow can only follow a true one in the same mask, so the lowest mark
    // of the combined masks is still exact.
    const std::uint64_t special = bytesEqual(word, '"') | bytesEqual(word, '\\') |
                                  bytesBelow(word, 0x20) | (word & kHighBits);
    // A mark is bit 7 of its byte: a quote in the fourth byte sets bit 31, and 31 / 8 gives 3
    // plain bytes before it.
    return special == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(special)) / 8;
}

// Returns -1 for a character that is no hexadecimal digit, so 0 stays a valid result.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects a code point already checked: surrogates and values past U+10FFFF are not caught here.
// U+20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

class Reader {
public:
    Reader(std::string_view text, JsonEvents& events) : text_(text), events_(events) {
        // The mark is skipped but stays in `text_`, so columns on the first line count its three
        // bytes.
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    }

    // Each step reads one value with what leads up to it; a container only opens, so the
    // depth of the text never becomes depth of the call stack.
    void read() {
        value();
        while (!open_.empty()) {
            const bool object = open_.back() == '{';
            if (first_) {
                // Cleared before the call, because the value read next may open a container of its
                // own and set it again. For `[1,[]]` the steps are: open, first element, then the
                // comma with the empty inner list, then the closing bracket.
                first_ = false;
                object ? member() : value();
            } else {
                object ? afterMember() : afterElement();
            }
        }
        skipSpace();
        // A second value or a stray bracket after the document ends up here.
        if (at_ < text_.size()) fail("text follows the end of the document");
    }

private:
    // A value; an object or a list is opened (and closed when it is empty).
    void value() {
        skipSpace();
        if (at_ >= text_.size()) fail("the text ends where a value belongs");
        const char c = text_[at_];
        if (c == '{') {
            ++at_;
            events_.startObject();
            open_.push_back('{');
            skipSpace();
            // At the end of the text peek() gives '\0', so the container counts as not empty and
            // the next step reports what is missing.
            if (peek() == '}') return closeContainer();
            first_ = true;
            return;
        }
        if (c == '[') {
            ++at_;
            events_.startArray();
            open_.push_back('[');
            skipSpace();
            if (peek() == ']') return closeContainer();
            first_ = true;
            return;
        }
        if (c == '"') {
            return events_.string(readString());
        }
        if (c == '-' || isDigit(c)) return readNumber();
        if (word("true")) return events_.boolean(true);
        if (word("false")) return events_.boolean(false);
        if (word("null")) return events_.null();
        fail("a value cannot begin with " + described(c));
    }

    // A key must follow here, so a comma before '}' is refused.
    void member() {
        skipSpace();
        if (peek() != '"') fail("expected a key in quotes");
        // The key is handed over before the value is read, because a string value with escapes
        // would overwrite the buffer the key may lie in.
        events_.key(readString());
        skipSpace();
        if (peek() != ':') fail("expected ':' after the key");
        ++at_;
        value();
    }

    void afterMember() {
        skipSpace();
        const char c = peek();
        if (c == ',') {
            ++at_;
            return member();
        }
        if (c == '}') return closeContainer();
        fail("expected ',' or '}' after a member of an object");
    }

    void afterElement() {
        skipSpace();
        const char c = peek();
        if (c == ',') {
            ++at_;
            // value() refuses ']', so `[1,]` fails at the bracket.
            return value();
        }
        if (c == ']') return closeContainer();
        fail("expected ',' or ']' after an element of a list");
    }

    // The caller has already seen the bracket that matches the top of `open_`. Popping it makes
    // the enclosing container current again, and `first_` is false by then, so that one goes on
    // with a comma or its end.
    void closeContainer() {
        ++at_;
        const char kind = open_.back();
        open_.pop_back();
        if (kind == '{') {
            events_.endObject();
        } else {
            events_.endArray();
        }
    }

    // A string with no escapes is a view into the text; one with escapes is read into the
    // buffer, which holds it until the next string.
    std::string_view readString() {
        ++at_;  // the opening quote
        const std::size_t start = at_;
        for (;;) {
            skipPlain();
            if (at_ >= text_.size()) fail("the text ends inside a string");
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                // `at_` is already past the closing quote, hence the - 1: for `"ab"` at offset 0,
                // start is 1 and `at_` is 4, which gives a length of 2.
                return text_.substr(start, at_ - 1 - start);
            }
            if (c == '\\') break;
            if (c < 0x20) fail("a control character stands unescaped in a string");
            // utf8Length() throws out malformed bytes, so a view into the text is checked as
            // thoroughly as a copy.
            at_ += utf8Length();
        }
        // `at_` stands on the first backslash; what precedes it is checked already and is copied
        // as it is. assign() also drops the previous string.
        buffer_.assign(text_.data() + start, at_ - start);
        readRest(buffer_);
        return buffer_;
    }

    void skipPlain() {
        // Whole words only while eight bytes remain, so plainBytes() never reads past the text;
        // the last few bytes go one by one.
        while (at_ + 8 <= text_.size()) {
            const std::size_t plain = plainBytes(text_.data() + at_);
            at_ += plain;
            if (plain < 8) return;
        }
        while (at_ < text_.size() && isPlain(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    static bool isPlain(unsigned char c) { return c != '"' && c != '\\' && c >= 0x20 && c < 0x80; }

    // Appends up to the closing quote and steps past it, copying plain runs in one piece between
    // escapes and longer characters.
    void readRest(std::string& out) {
        for (;;) {
            const std::size_t start = at_;
            skipPlain();
            out.append(text_.data() + start, at_ - start);
            if (at_ >= text_.size()) fail("the text ends inside a string");
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return;
            }
            if (c == '\\') {
                readEscape(out);
            } else if (c < 0x20) {
                fail("a control character stands unescaped in a string");
            } else {
                readUtf8(out);
            }
        }
    }

    void readEscape(std::string& out) {
        ++at_;
        if (at_ >= text_.size()) fail("the text ends inside a string");
        const char c = text_[at_++];
        switch (c) {
            case '"':
                return out.push_back('"');
            case '\\':
                return out.push_back('\\');
            case '/':
                return out.push_back('/');
            case 'b':
                return out.push_back('\b');
            case 'f':
                return out.push_back('\f');
            case 'n':
                return out.push_back('\n');
            case 'r':
                return out.push_back('\r');
            case 't':
                return out.push_back('\t');
            case 'u':
                break;
            default:
                // Steps back so that the reported column is that of the unknown letter.
                --at_;
                fail("an unknown escape \\" + std::string(1, c) + " in a string");
        }
        std::uint32_t code = hexQuad();
        // A low surrogate is valid only right after a high one, where the branch below consumes
        // it.
        if (code >= 0xDC00 && code <= 0xDFFF) fail("a lone low surrogate in a \\u escape");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!text_.substr(at_).starts_with("\\u")) fail("a high surrogate without its low one");
            at_ += 2;
            const std::uint32_t low = hexQuad();
            if (low < 0xDC00 || low > 0xDFFF) fail("a high surrogate without its low one");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
    }

    std::uint32_t hexQuad() {
        std::uint32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            // The end of the text counts as a bad digit, and `at_` stays on the offending place
            // for the message.
            const int digit = at_ < text_.size() ? hexValue(text_[at_]) : -1;
            if (digit < 0) fail("a \\u escape needs four hexadecimal digits");
            code = code * 16 + static_cast<std::uint32_t>(digit);
            ++at_;
        }
        return code;
    }

    // One character of two to four bytes, checked as UTF-8 allows it (no overlong forms, no
    // surrogates, nothing past U+10FFFF).
    void readUtf8(std::string& out) {
        const std::size_t length = utf8Length();
        out.append(text_.data() + at_, length);
        at_ += length;
    }

    // The length of the character at the reading point, checked as readUtf8 says.
    std::size_t utf8Length() const {
        const auto lead = static_cast<unsigned char>(text_[at_]);
        int length = 0;
        // Bounds of the second byte, narrowed below for four lead bytes: E0 80 would be overlong,
        // ED A0 a surrogate, F0 80 overlong, and F4 90 past U+10FFFF. Later bytes take the full
        // 80..BF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            fail("a string holds a byte that is not UTF-8");
        }
        // Must come before the loop, which reads the following bytes without looking at the end.
        if (at_ + static_cast<std::size_t>(length) > text_.size())
            fail("a string holds a byte that is not UTF-8");
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text_[at_ + static_cast<std::size_t>(i)]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
                fail("a string holds a byte that is not UTF-8");
        }
        return static_cast<std::size_t>(length);
    }

    // Walks the JSON grammar first, since from_chars is laxer, then converts exactly the
    // characters walked over.
    void readNumber() {
        const std::size_t start = at_;
        const bool negative = peek() == '-';
        if (negative) ++at_;
        if (peek() == '0') {
            // Nothing may follow a leading zero but a fraction or exponent: `012` ends after the
            // 0, and the next step refuses the 1.
            ++at_;
        } else if (isDigit(peek())) {
            while (isDigit(peek())) ++at_;
        } else {
            fail("a number needs a digit after '-'");
        }
        bool whole = true;
        if (peek() == '.') {
            whole = false;
            ++at_;
            if (!isDigit(peek())) fail("a number needs a digit after '.'");
            while (isDigit(peek())) ++at_;
        }
        if (peek() == 'e' || peek() == 'E') {
            whole = false;
            ++at_;
            if (peek() == '+' || peek() == '-') ++at_;
            if (!isDigit(peek())) fail("a number needs a digit in its exponent");
            while (isDigit(peek())) ++at_;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + at_;
        // A fraction or exponent makes it a double even when the value is whole, as in 1.0 or 1e2.
        if (whole && wholeNumber(first, last, negative)) return;
        double value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc::result_out_of_range) {
            // Too small a number comes out as zero or nearly; too large a one is refused.
            value = std::strtod(std::string(first, last).c_str(), nullptr);
            if (!std::isfinite(value))
                events_.numberTooLarge(std::string_view(first, last - first));
        } else if (error != std::errc() || end != last) {
            fail("a number that cannot be read");
        }
        events_.number(value);
    }

    // A whole number as such, when it fits; false leaves it to be read as a double.
    bool wholeNumber(const char* first, const char* last, bool negative) {
        // The two signs use different types so that each gets its full range: 18446744073709551615
        // still fits, one more overflows and is read as a double.
        if (negative) {
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(first, last, value);
            if (error != std::errc() || end != last) return false;
            events_.integer(value);
            return true;
        }
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last) return false;
        events_.unsignedInteger(value);
        return true;
    }

    // Matches a prefix only and moves on a match alone. In `truex` the word is accepted and the
    // next step fails at the x.
    bool word(std::string_view expected) {
        if (!text_.substr(at_).starts_with(expected)) return false;
        at_ += expected.size();
        return true;
    }

    void skipSpace() {
        while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
    }

    // '\0' marks the end. It equals none of the characters callers look for and is no digit, so
    // their loops stop without a bounds check.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    static std::string described(char c) {
        // Unsigned, so that a byte from 0x80 up does not give a negative index: 0xE9 prints as E9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) return "'" + std::string(1, c) + "'";
        static constexpr char kHex[] = "0123456789ABCDEF";
        return std::string("the byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF];
    }

    // Lines and columns count from 1; the column counts bytes.
    [[noreturn]] void fail(const std::string& problem) const {
        const std::size_t end = std::min(at_, text_.size());
        std::size_t line = 1, lineStart = 0;
        for (std::size_t i = 0; i < end; ++i) {
            if (text_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        failAt("", "invalid JSON at line " + std::to_string(line) + ", column " +
                       std::to_string(end - lineStart + 1) + ": " + problem);
    }

    std::string_view text_;
    JsonEvents& events_;
    // The next byte to read; never past the size of the text, which the substr() calls rely on.
    std::size_t at_ = 0;
    std::vector<char> open_;  // '{' or '[' for each container open
    bool first_ = false;      // the innermost container has just opened and is not empty
    std::string buffer_;      // the string being read, reused
};

}  // namespace

void readJson(std::string_view text, JsonEvents& events) {
    // The buffer goes with this temporary reader, so no view an event received may be used after
    // the return unless it lies in `text`.
    Reader(text, events).read();
}

}  // namespace runtime
