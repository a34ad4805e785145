/*
 * Checks the scan that bounds JSON nesting and its agreement with the parser. A table of generated
 * texts goes through nestingWithin and then through parseJson, which must accept a text only when
 * it is both shallow enough and well formed. A separate test looks at the wording of the refusal.
 */
#include "records/codecs.h"
#include "records/json_depth.h"
#include "records/record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zuno;
using rec::Json;

namespace {

// `depth` levels of alternating arrays and objects around `inner`.
std::string mixed(int depth, const std::string &inner = "1")
{
    std::string open;
    std::string close;
    for (int i = 0; i < depth; ++i) {
        // Even levels open an array and odd ones an object, so mixed(2) gives [{"k":1}].
        open += i % 2 ? "{\"k\":" : "[";
        // Closers go in at the front because the level opened last must close first.
        close.insert(close.begin(), i % 2 ? '}' : ']');
    }
    return open + inner + close;
}

std::string repeat(const std::string &text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The scan must agree with the parser about where strings are: brackets inside a string never
// count, an escaped quote does not end one, an escaped backslash does not escape its quote.
TEST(JsonDepthTest, CountsOnlyTheBracketsOutsideStrings)
{
    constexpr int limit = rec::kMaxJsonDepth;
    struct Case
    {
        const char *name;
        std::string text;
        bool within;
        bool valid; // parses when within the limit
    };
    // An outer array around mixed(limit - 1) sits exactly at the limit, and siblings do not add
    // up, since the first has closed before the second opens. Leading closers must not take the
    // count below zero: ten of them before limit + 1 openers would otherwise end at limit - 9 and
    // pass.
    const std::vector<Case> cases = {
        {"511 levels", mixed(limit - 1), true, true},
        {"512 levels", mixed(limit), true, true},
        {"513 levels", mixed(limit + 1), false, true},
        {"513 levels of arrays", std::string(limit + 1, '[') + std::string(limit + 1, ']'), false, true},
        {"two siblings of 512 levels", "[" + mixed(limit - 1) + "," + mixed(limit - 1) + "]", true, true},
        {"brackets inside a string", "[\"" + std::string(2000, '[') + std::string(2000, '{') + "\"]", true, true},
        {"an escaped quote keeps the string open", "[\"\\\"" + std::string(2000, '[') + "\"]", true, true},
        {"escaped quotes and backslashes", "[\"a\\\\\\\"[[[\\\\\"]", true, true},
        {"an escaped backslash ends before its quote",
         "[\"\\\\\"," + std::string(limit, '[') + std::string(limit, ']') + "]", false, true},
        {"brackets in keys", "{\"[[[{{{\": " + mixed(limit - 1) + "}", true, true},
        {"a unicode escape", "[\"\\u005b\\u005b\", " + mixed(limit - 1) + "]", true, true},
        {"empty text", "", true, false},
        {"an unterminated string", "[\"" + std::string(2000, '['), true, false},
        {"deep and cut short", std::string(100000, '[').substr(0, 600), false, false},
        {"stray closers do not buy depth", std::string(10, ']') + std::string(limit + 1, '['), false, false},
        {"unbalanced but shallow", repeat("[]]", 2000), true, false},
        {"a backslash outside a string", "[\\" + mixed(3) + "]", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rec::nestingWithin(QByteArrayView(c.text.data(), qsizetype(c.text.size())), limit), c.within);
        const QByteArray bytes = QByteArray::fromStdString(c.text);
        // A shallow but malformed text passes the scan, so the parser must refuse it, with the
        // same exception type as a deep one.
        if (c.within && c.valid)
            EXPECT_NO_THROW(rec::parseJson(bytes));
        else
            EXPECT_THROW(rec::parseJson(bytes), Json::parse_error);
    }
}

TEST(JsonDepthTest, TheRefusalNamesTheLimit)
{
    try {
        rec::parseJson(QByteArray::fromStdString(mixed(rec::kMaxJsonDepth + 1)));
        FAIL() << "a text one level too deep parsed";
    } catch (const Json::parse_error &e) {
        // The number is spelled out here, so a change of kMaxJsonDepth has to be repeated in this
        // text, while the generated texts above follow the constant.
        EXPECT_NE(std::string(e.what()).find("nesting deeper than 512 levels"), std::string::npos) << e.what();
    }
}

} // namespace
