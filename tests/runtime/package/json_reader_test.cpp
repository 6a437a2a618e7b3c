#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <variant>

#include "nlohmann_bridge.h"
#include "runtime/package/json_document.h"
#include "runtime/package/json_node.h"

namespace runtime {
namespace {

// The document read from `text`, or the problem it was refused with.
std::variant<nlohmann::json, std::string> read(const std::string& text) {
    try {
        return testing::toNlohmann(parseDocument(text).root());
    } catch (const PackageProblem& problem) {
        return problem.problem();
    }
}

// The text is read as a JSON parser that follows the standard reads it: the same values of
// the same types, or a refusal for a text that is not JSON.
void expectReadAsTheStandardReads(const std::string& text) {
    nlohmann::json expected;
    bool valid = true;
    try {
        expected = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error&) {
        valid = false;
    }
    const auto got = read(text);
    if (!valid) {
        ASSERT_TRUE(std::holds_alternative<std::string>(got)) << text;
        EXPECT_EQ(std::get<std::string>(got).rfind("invalid JSON at line ", 0), 0u)
            << text << " -> " << std::get<std::string>(got);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<nlohmann::json>(got))
        << text << " -> " << std::get<std::string>(got);
    const nlohmann::json& document = std::get<nlohmann::json>(got);
    EXPECT_EQ(document, expected) << text;
    // Equal values may differ in type (1 and 1.0); each number keeps the type it has.
    EXPECT_EQ(document.dump(), expected.dump()) << text;
}

// Every text here is read as a JSON parser that follows the standard reads it: the same
// values of the same types, or a refusal for a text that is not JSON.
TEST(JsonReader, ReadsWhatTheStandardAllowsAndNothingElse) {
    const char* const texts[] = {
        R"({"a": [1, -2, 3.5, true, false, null, "x"], "b": {}, "c": []})",
        " \t\r\n{ \"a\" : [ [ ] , { } ] } \n",
        "\xEF\xBB\xBF{\"bom\": 1}",
        R"("\" \\ \/ \b \f \n \r \t")",
        R"("\u0041\u00e9\u20AC\ud83d\ude00")",
        "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"",
        "[0, -0, 1e2, 1E+2, 1e-2, 0.5, -0.5e-3, 123456789012]",
        "[18446744073709551615, 18446744073709551616, -9223372036854775808]",
        "[-9223372036854775809, 1e-400, 2.2250738585072014e-308]",
        "[\"\x7F\", \"\xEF\xBF\xBF\", \"\xF4\x8F\xBF\xBF\"]",
        // Refused:
        "",
        "   ",
        "{\"a\": tru}",
        "{\"a\": 1,}",
        "[1,]",
        "{,}",
        "{\"a\" 1}",
        "{1: 2}",
        "[01]",
        "[1.]",
        "[.5]",
        "[-]",
        "[1e]",
        "[+1]",
        "{} {}",
        "[1] x",
        "\"open",
        "[\"a\x01\"]",
        R"(["\x"])",
        R"(["\u12"])",
        R"(["\udc00"])",
        R"(["\ud800"])",
        R"(["\ud800\u0041"])",
        "[\"\xC0\x80\"]",
        "[\"\xC1\xBF\"]",
        "[\"\xE0\x80\x80\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]",
        "[\"\xF5\x80\x80\x80\"]",
        "[\"\x80\"]",
        "[\"\xE2\x82\"]",
        "[\"\xE2\x82",
        "[nul]",
        "[NaN]",
        "[Infinity]",
        "{\"a\": [1, 2}",
        "[{\"a\": 1]",
    };
    for (const char* text : texts) expectReadAsTheStandardReads(text);
}

// Strings are scanned eight bytes at a time: an escape, a longer UTF-8 character, a control
// byte or a broken character is found at every place in a word and across words.
TEST(JsonReader, FindsWhatEndsAPlainRunWhereverItStands) {
    const char* const inserts[] = {"\\n",  "\xC3\xA9", "\xF0\x9F\x98\x80",
                                   "\x01", "\xC0\x80", "\xE2\x82"};
    for (std::size_t before = 0; before <= 17; ++before) {
        for (const char* insert : inserts) {
            expectReadAsTheStandardReads("[\"" + std::string(before, 'a') + insert +
                                         std::string(11, 'b') + "\"]");
        }
        expectReadAsTheStandardReads("[\"" + std::string(before, 'a') + "\"]");
        expectReadAsTheStandardReads("[\"" + std::string(before, 'a'));
    }
}

TEST(JsonReader, ARefusalNamesTheLineAndColumn) {
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"", "invalid JSON at line 1, column 1: the text ends where a value belongs"},
        {"{\n  \"a\": 1,\n  \"b\": tru\n}", "invalid JSON at line 3, column 8:"},
        {"[1,\n2,\n]", "invalid JSON at line 3, column 1:"},
        {"{\"a\": 1} x", "invalid JSON at line 1, column 10: text follows the end"},
    };
    for (const auto& c : cases) {
        const auto got = read(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(got)) << c.text;
        EXPECT_EQ(std::get<std::string>(got).rfind(c.problem, 0), 0u)
            << c.text << " -> " << std::get<std::string>(got);
    }
}

TEST(JsonReader, EveryShippedLevelReadsAsTheStandardReadsIt) {
    const std::filesystem::path levels = std::filesystem::path(GAME_SOURCE_DIR) / "levels";
    int read = 0;
    for (const auto& folder : std::filesystem::directory_iterator(levels)) {
        if (!folder.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            if (file.path().extension() != ".json") continue;
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(testing::toNlohmann(parseDocument(text.str()).root()),
                      nlohmann::json::parse(text.str()))
                << file.path();
            ++read;
        }
    }
    EXPECT_GE(read, 10);
}

}  // namespace
}  // namespace runtime
