#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// What a reader finds in a JSON text, in the order of the text.
class JsonEvents {
public:
    virtual ~JsonEvents() = default;

    virtual void null() = 0;
    virtual void boolean(bool value) = 0;
    virtual void integer(std::int64_t value) = 0;           // a whole number below zero
    virtual void unsignedInteger(std::uint64_t value) = 0;  // a whole number from zero up
    virtual void number(double value) = 0;                  // any other number
    // A string or key lasts until the next event: it may lie in the text or in the reader.
    virtual void string(std::string_view value) = 0;
    virtual void key(std::string_view key) = 0;
    virtual void startObject() = 0;
    virtual void endObject() = 0;
    virtual void startArray() = 0;
    virtual void endArray() = 0;
    // A number past the range of a double, such as 1e400; `text` is as written.
    [[noreturn]] virtual void numberTooLarge(std::string_view text) = 0;
};

// Reads a whole JSON text (RFC 8259: one value, strings in UTF-8, an optional byte order mark)
// in one pass without recursion, telling `events` what it finds. A text that is not JSON
// fails with a PackageProblem at the document, "invalid JSON at line L, column C: ...".
void readJson(std::string_view text, JsonEvents& events);

}  // namespace runtime
