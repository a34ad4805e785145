/*
 * Exercises the record layer with small sample records whose static field lists drive reading,
 * writing, text output and conversion for QML. Most tests start from a minimal JSON object, change
 * a key or two, and check either the record that results or the exact error message. Tally adds a
 * field with its own codec and a free-form JSON member. The closing test covers parseJson, which
 * turns outside text into the Json values that the readers take.
 */
#include "records/codecs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace zuno;
using rec::Json;

namespace sample {

enum class Kind { plain, fancy };
}

// The texts are matched exactly, case included: "Plain" reads as Kind::plain, while "plain" is an
// unknown value in the failure cases below.
template <>
struct zuno::rec::EnumTexts<sample::Kind>
{
    static constexpr std::array values{std::pair{sample::Kind::plain, std::string_view("Plain")},
                                       std::pair{sample::Kind::fancy, std::string_view("Fancy one")}};
};

namespace sample {

struct Part
{
    qint64 id = 0;
    QString label;
    bool operator==(const Part &) const = default;
    static const auto &fields()
    {
        using Self = Part;
        // Built once, on the first call, and then handed out by reference. The order of the
        // entries is also the order of the keys and of the text form.
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("label", label, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "Part";
};

// Has one member for each way a field can behave: required, defaulted, nullable, enum, nested
// list, time stamp and not on the wire. A new member also needs an entry in fields(), and the
// expected key list in the writer test changes if it goes on the wire.
struct Thing
{
    qint64 id = 0;
    QString name;
    // The member starts at 0 but the field list defaults to 1.5, so a test can tell a value filled
    // in by the reader from one that was left untouched.
    double weight = 0;
    std::optional<qint64> parentId;
    Kind kind = Kind::plain;
    QList<Part> parts;
    QList<QString> tags;
    QDateTime createdAt;
    bool marked = false;
    // Compares `marked` too, although it never reaches the JSON, so a record that was written and
    // read back differs until that flag is restored.
    bool operator==(const Thing &) const = default;

    static const auto &fields()
    {
        using Self = Thing;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("name", name, rec::defaultsTo(QString())),
            ZUNO_FIELD("weight", weight, rec::defaultsTo(1.5)),
            ZUNO_FIELD("parent_id", parentId, rec::nullable),
            ZUNO_FIELD("kind", kind, rec::required),
            ZUNO_FIELD("parts", parts, rec::defaultsTo(QList<Part>())),
            ZUNO_FIELD("tags", tags, rec::defaultsTo(QList<QString>())),
            ZUNO_FIELD("created_at", createdAt, rec::required),
            ZUNO_FIELD("", marked, rec::notOnWire),
        };
        return f;
    }
    static constexpr std::string_view recordName = "Thing";
};

// A count the wire gives as text ("12"): a codec of the field's own, declared before the field
// list names it and defined after, as the records' codec headers do.
struct CountAsText;

struct Tally
{
    qint64 count = 0;
    // An absent key reads as an empty optional, and an empty optional is written as null.
    std::optional<rec::JsonValue> extra; // free-form
    bool operator==(const Tally &) const = default;

    static const auto &fields()
    {
        using Self = Tally;
        static const auto f = std::tuple{
            ZUNO_FIELD("count", count, rec::required, rec::codecOf<CountAsText>),
            ZUNO_FIELD("extra", extra, rec::nullable),
        };
        return f;
    }
    static constexpr std::string_view recordName = "Tally";
};

struct CountAsText
{
    static qint64 read(const Json &json)
    {
        bool ok = false;
        // `ok` stays false when the JSON is not a string, and toLongLong clears it for a text that
        // is no number, so both cases end in the one mismatch below.
        const qint64 value = json.is_string() ? QString::fromStdString(json.get<std::string>()).toLongLong(&ok) : 0;
        if (!ok)
            rec::throwMismatch("a count as text", json);
        return value;
    }
    static Json write(qint64 value) { return std::to_string(value); }
};

} // namespace sample

namespace {

// Holds just the three required keys of Thing, so whatever else a test finds in the record came
// from a default.
Json minimal()
{
    return Json::parse(R"({"id": 3, "kind": "Plain", "created_at": "2024-05-01T10:00:00Z"})");
}

TEST(RecordTest, OptionalKeysTakeTheirDefaultsAndUnknownKeysAreIgnored)
{
    Json json = minimal();
    json["unknown"] = "ignored";
    // An explicit null on a defaulted field counts like a missing key; on a required field it is
    // an error, as the failure cases show.
    json["name"] = nullptr;
    const auto thing = rec::fromJson<sample::Thing>(json);
    EXPECT_EQ(thing.id, 3);
    EXPECT_EQ(thing.name, QString());
    EXPECT_EQ(thing.weight, 1.5);
    EXPECT_FALSE(thing.parentId.has_value());
    EXPECT_TRUE(thing.parts.isEmpty());
    EXPECT_EQ(thing.createdAt, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
}

// One broken input: `key` of the minimal object is replaced by `value`, or removed when `erase` is
// set, and `expected` is the complete error message.
struct BadCase
{
    const char *name;
    const char *key;
    Json value; // null Json with erase=true: remove the key
    bool erase;
    std::string expected;
};

TEST(RecordTest, ReadFailuresNameTheKeyAndTheMismatch)
{
    // A missing key and a null one get different messages. 14.0 is refused for an integer although
    // it has no fractional part. For nested data the path grows from the outside in, so the second
    // part without a label is reported as parts[1].label.
    const std::vector<BadCase> cases = {
        {"fraction for integer", "id", 14.0, false, R"("id": expected an integer, got 14.0)"},
        {"text for integer", "id", "3", false, R"("id": expected an integer, got a string)"},
        {"missing required", "id", nullptr, true, R"("id": is missing)"},
        {"null required", "id", nullptr, false, R"("id": expected a value, got null)"},
        {"text for number", "weight", "heavy", false, R"("weight": expected a number, got a string)"},
        {"number for text", "name", 5, false, R"("name": expected a string, got 5)"},
        {"unknown enum text", "kind", "plain", false, R"("kind": unknown value "plain")"},
        {"bad time stamp", "created_at", "yesterday", false, R"("created_at": invalid ISO-8601 date-time "yesterday")"},
        {"wrong list element", "tags", Json::array({"a", 2}), false, R"("tags[1]": expected a string, got 2)"},
        {"nested record field", "parts", Json::parse(R"([{"id": 1, "label": "a"}, {"id": 2}])"), false,
         R"("parts[1].label": is missing)"},
        {"object for list", "parts", Json::object(), false, R"("parts": expected an array, got an object)"},
    };
    for (const auto &c : cases) {
        // A fresh object for each case keeps one broken key from hiding the next.
        Json json = minimal();
        if (c.erase)
            json.erase(c.key);
        else
            json[c.key] = c.value;
        try {
            rec::fromJson<sample::Thing>(json);
            // ADD_FAILURE, unlike FAIL, does not leave the function, so the remaining cases still
            // run.
            ADD_FAILURE() << c.name << ": read did not fail";
        } catch (const rec::JsonReadError &e) {
            EXPECT_EQ(std::string(e.what()), c.expected) << c.name;
        }
    }
    EXPECT_THROW(rec::fromJson<sample::Thing>(Json::array()), rec::JsonReadError);
}

TEST(RecordTest, WriterEmitsEveryKeyInTableOrderAndRoundTrips)
{
    sample::Thing thing = rec::fromJson<sample::Thing>(minimal());
    thing.parts = {{1, QStringLiteral("x")}};
    thing.marked = true;
    const Json written = rec::toJson(thing);
    std::vector<std::string> keys;
    for (const auto &[key, value] : written.items())
        keys.push_back(key);
    // This order is not alphabetical, so the check holds only while Json keeps its keys in
    // insertion order. `marked` is absent although it was set.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"id", "name", "weight", "parent_id", "kind", "parts", "tags", "created_at"}));
    EXPECT_TRUE(written["parent_id"].is_null());
    EXPECT_EQ(written["kind"], "Plain");
    EXPECT_EQ(written["name"], "") << "a defaulted field is written with its default";

    auto back = rec::fromJson<sample::Thing>(written);
    EXPECT_FALSE(back.marked) << "not on the wire";
    // Set by hand because the comparison below includes it; all other members must have survived
    // the trip.
    back.marked = true;
    EXPECT_EQ(back, thing);
}

TEST(RecordTest, TextFormAndQmlFormFollowTheFieldList)
{
    const sample::Part part{7, QStringLiteral("Bar")};
    EXPECT_EQ(rec::textOf(part), QStringLiteral("Part(id: 7, label: Bar)"));
    const QVariantMap map = rec::toVariant(part).toMap();
    EXPECT_EQ(map.value(QStringLiteral("id")).toLongLong(), 7);
    EXPECT_EQ(map.value(QStringLiteral("label")).toString(), QStringLiteral("Bar"));
    // A list of records converts as a whole, with one entry per record.
    const QVariantList list = rec::toVariant(QList<sample::Part>{part, part}).toList();
    EXPECT_EQ(list.size(), 2);
}

// A field's own codec reads and writes it; a free-form member keeps its JSON as it came, key
// order included, and compares, prints and reaches QML by value.
TEST(RecordTest, OwnCodecsAndFreeFormJson)
{
    // "b" stands before "a" on purpose: a Json type that sorted its keys would fail the dump
    // comparison below.
    const std::string text = R"({"count":"12","extra":{"b":[1,2.5],"a":"x"}})";
    const auto tally = rec::fromJson<sample::Tally>(Json::parse(text));
    EXPECT_EQ(tally.count, 12);
    ASSERT_TRUE(tally.extra);
    EXPECT_EQ(rec::toJson(tally).dump(), text);

    try {
        // A braced list of pairs that start with a string becomes an object, here {"count":12}
        // with a number instead of text.
        rec::fromJson<sample::Tally>(Json{{"count", 12}});
        ADD_FAILURE() << "a number where the codec wants text was read";
    } catch (const rec::JsonReadError &e) {
        EXPECT_EQ(e.path(), "count");
        EXPECT_EQ(e.problem(), "expected a count as text, got 12");
    }

    const auto bare = rec::fromJson<sample::Tally>(Json{{"count", "3"}});
    EXPECT_EQ(bare.extra, std::nullopt);
    EXPECT_EQ(rec::toJson(bare).dump(), R"({"count":"3","extra":null})");

    EXPECT_EQ(rec::jsonValue(Json{{"a", 1}}), rec::jsonValue(Json{{"a", 1}})) << "made apart, equal by value";
    EXPECT_NE(rec::jsonValue(Json{{"a", 1}}), rec::jsonValue(Json{{"a", 2}}));
    EXPECT_EQ(rec::JsonValue(), rec::jsonValue(Json(nullptr))) << "the default is JSON null";
    EXPECT_TRUE(rec::jsonOf(rec::JsonValue()).is_null());

    // The free-form member prints as compact JSON, while the count prints as the number it was
    // read to, without the quotes it has on the wire.
    EXPECT_EQ(rec::textOf(tally), QStringLiteral(R"(Tally(count: 12, extra: {"b":[1,2.5],"a":"x"}))"));
    const QVariantMap extra = rec::toVariant(tally).toMap().value(QStringLiteral("extra")).toMap();
    EXPECT_EQ(extra.value(QStringLiteral("a")).toString(), QStringLiteral("x"));
    EXPECT_EQ(extra.value(QStringLiteral("b")).toList().value(1).toDouble(), 2.5);
}

} // namespace

namespace {

// Repeats `open` and `prefix` for each level and closes them all at the end: nested(2, '{', "1",
// '}', "\"a\":") gives {"a":{"a":1}}.
std::string nested(int depth, char open, const std::string &inner, char close, const std::string &prefix = {})
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open + prefix;
    text += inner;
    text.append(std::size_t(depth), close);
    return text;
}

// Texts from outside are parsed with a nesting limit: a deep text is a parse error, never a stack
// that runs out in the copies, comparisons and dumps that follow.
TEST(ParseJsonTest, NestingDeeperThanTheLimitIsAParseError)
{
    const int limit = rec::kMaxJsonDepth;
    struct Case
    {
        std::string text;
        bool parses;
    };
    // The pairs at limit and limit + 1 fix the boundary for arrays and for objects separately. The
    // two numbers with huge exponents do not fit a double and must surface as parse_error as well,
    // so callers have one type to catch.
    const std::vector<Case> cases = {
        {nested(limit, '[', "1", ']'), true},
        {nested(limit + 1, '[', "1", ']'), false},
        {nested(limit, '{', "1", '}', "\"a\":"), true},
        {nested(limit + 1, '{', "1", '}', "\"a\":"), false},
        {"{\"primaryColor\": " + nested(100000, '[', "", ']') + "}", false},
        {nested(100000, '[', "", ']').substr(0, 150000), false}, // deep and cut short
        {"[1, 2", false},
        {"[22222222222222222222E222222222222]", false}, // found by the configuration fuzzer
        {"{\"a\": -1e999}", false},
        {"{\"a\": [1, {\"b\": null}]}", true},
    };
    for (const Case &c : cases) {
        // The trace shows only the first 40 characters and the size, as some of these texts are
        // 100000 levels deep.
        SCOPED_TRACE(c.text.substr(0, 40) + " (" + std::to_string(c.text.size()) + " bytes)");
        if (c.parses) {
            const Json json = rec::parseJson(QByteArray::fromStdString(c.text));
            // Copying, comparing and dumping each have to cope with the full depth, so a text at
            // the limit is put through all three.
            const Json copy = json;
            EXPECT_EQ(copy, json);
            // dump() writes no spaces, so its size is that of the text without them. This holds
            // only while no accepted case has a space inside a string or a number that is printed
            // differently from how it was written.
            EXPECT_EQ(copy.dump().size(), c.text.size() - std::count(c.text.begin(), c.text.end(), ' '));
        } else {
            EXPECT_THROW(rec::parseJson(QByteArray::fromStdString(c.text)), Json::parse_error);
        }
    }
}

} // namespace
