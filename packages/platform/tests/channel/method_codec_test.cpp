/*
 * Pins down the binary format that carries values, calls and replies. Values are encoded and
 * decoded again under a comparison stricter than QVariant's own, and a table of exact bytes fixes
 * the layout. The remaining tests feed the codec what it must refuse: unsupported types on the way
 * out, and cut, padded or malformed input on the way in, with CodecError expected each time. Bad
 * values are also tried inside calls and success replies, since those wrap the same value
 * encoding.
 */
#include "channel/method_codec.h"

#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>

using namespace zuno;

namespace {

// Strict equality: same type at every level (an integer is not a double), doubles by bit pattern.
bool same(const QVariant &a, const QVariant &b)
{
    // Checked first because QVariant's own comparison may convert between numeric types, which
    // would let an integer 1 pass for a double 1.0.
    if (a.typeId() != b.typeId())
        return false;
    switch (a.typeId()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::Double:
        // Ordinary comparison would reject NaN against itself and accept -0.0 for 0.0; equal bit
        // patterns settle both.
        return std::bit_cast<quint64>(a.toDouble()) == std::bit_cast<quint64>(b.toDouble());
    case QMetaType::QVariantList: {
        const auto x = a.toList(), y = b.toList();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!same(x[i], y[i]))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantMap: {
        const auto x = a.toMap(), y = b.toMap();
        // Comparing the keys first means the lookup by key below finds an entry in y, and not the
        // default that value() gives for a missing key.
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.cbegin(); it != x.cend(); ++it) {
            if (!same(it.value(), y.value(it.key())))
                return false;
        }
        return true;
    }
    default:
        return a == b;
    }
}

// Wraps inner in the given number of one-item lists: nested(2) is a list holding a list holding
// null.
QVariant nested(int levels, const QVariant &inner = {})
{
    QVariant v = inner;
    for (int i = 0; i < levels; ++i)
        v = QVariantList{v};
    return v;
}

// Takes int so that values such as 0xff can be written plainly; each is narrowed to one byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

struct RoundTrip
{
    const char *name;
    QVariant input;
    // An empty optional and a present null QVariant differ here: the nullptr case expects null,
    // while the null case has no separate expectation.
    std::optional<QVariant> expected; // what decodes, when it is not the input itself
};

std::vector<RoundTrip> roundTrips()
{
    // The empty string is a valid map key, so the map cases cover it along with ordinary ones.
    const QVariantMap map{{"a", 1LL}, {"b", QVariantList{true, QString("x")}}, {"", QVariant()}};
    // The deepest case builds kCodecMaxDepth lists around a map and strips the outermost, leaving
    // kCodecMaxDepth containers in all, the map included. Small integer types are expected back as
    // 64-bit ones: uint 4000000000 does not fit a signed 32-bit integer and must still come back
    // positive.
    return {
        {"null", QVariant(), {}},
        {"nullptr", QVariant::fromValue(nullptr), QVariant()},
        {"false", false, {}},
        {"true", true, {}},
        {"zero", 0LL, {}},
        {"int widened", int(-7), -7LL},
        {"uint widened", uint(4000000000u), 4000000000LL},
        {"int64 max", std::numeric_limits<qlonglong>::max(), {}},
        {"int64 min", std::numeric_limits<qlonglong>::min(), {}},
        {"double", 3.25, {}},
        {"negative zero", -0.0, {}},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), {}},
        {"infinity", std::numeric_limits<double>::infinity(), {}},
        {"minus infinity", -std::numeric_limits<double>::infinity(), {}},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), {}},
        {"empty string", QString(""), {}},
        {"ascii", QString("getResult"), {}},
        {"unicode", QString::fromUtf8("Grüße, 你好, 🏋️ \u00e9"), {}},
        {"leading byte order mark", QString::fromUtf8("\xEF\xBB\xBFtext"), {}},
        {"embedded NUL", QString::fromUtf16(u"a\0b", 3), {}},
        {"long string", QString(300, QChar('z')), {}},
        {"empty list", QVariantList{}, {}},
        {"empty map", QVariantMap{}, {}},
        {"mixed list", QVariantList{QVariant(), false, 1LL, 1.0, QString("1"), QVariantList{}, QVariantMap{}}, {}},
        {"map", map, {}},
        {"unicode keys", QVariantMap{{QString::fromUtf8("ключ"), 1LL}, {QString::fromUtf8("🔑"), 2LL}}, {}},
        {"list of 200", QVariantList(200, QVariant(5LL)), {}},
        {"deepest nesting", nested(kCodecMaxDepth, QVariantMap{{"k", 1LL}}).toList().first(), {}},
        {"map in list in map", QVariantMap{{"outer", QVariantList{map, map}}}, {}},
    };
}

TEST(MethodCodecTest, ValuesRoundTrip)
{
    for (const auto &c : roundTrips()) {
        SCOPED_TRACE(c.name);
        const QVariant expected = c.expected.value_or(c.input);
        const QByteArray encoded = encodeValue(c.input);
        QVariant decoded;
        // A throw ends the test here, since the checks below would otherwise compare a value that
        // was never decoded.
        ASSERT_NO_THROW(decoded = decodeValue(encoded));
        EXPECT_TRUE(same(decoded, expected)) << decoded.typeName();
        // The encoding is canonical: what decodes encodes to the same bytes.
        EXPECT_EQ(encodeValue(decoded), encoded);
    }
}

TEST(MethodCodecTest, LayoutIsLittleEndianWithVarintLengths)
{
    // Hosts in other languages implement this layout by hand; these bytes must not drift.
    const struct
    {
        const char *name;
        QVariant value;
        QByteArray encoded;
    } cases[] = {
        {"null", QVariant(), bytes({0x00})},
        {"false", false, bytes({0x01})},
        {"true", true, bytes({0x02})},
        {"int", 0x0102030405060708LL, bytes({0x03, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01})},
        {"minus one", -1LL, bytes({0x03, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})},
        {"double", 1.0, bytes({0x04, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f})},
        {"string", QString::fromUtf8("é"), bytes({0x05, 0x02, 0xc3, 0xa9})},
        {"two-byte length", QString(200, QChar('a')), bytes({0x05, 0xc8, 0x01}) + QByteArray(200, 'a')},
        {"list", QVariantList{true, QVariant()}, bytes({0x06, 0x02, 0x02, 0x00})},
        {"map", QVariantMap{{"b", false}, {"a", true}}, bytes({0x07, 0x02, 0x01, 'a', 0x02, 0x01, 'b', 0x01})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as spaced hex so that a failure prints readable bytes.
        EXPECT_EQ(encodeValue(c.value).toHex(' '), c.encoded.toHex(' '));
    }
    // The method name is a length and text without a tag, followed by the argument as a tagged
    // value.
    EXPECT_EQ(encodeMethodCall({"go", 1LL}).toHex(' '),
              bytes({0x02, 'g', 'o', 0x03, 1, 0, 0, 0, 0, 0, 0, 0}).toHex(' '));
    // The first byte of a reply tells success, 0x00, from error, 0x01. An error then carries code
    // and message as untagged strings and the details as a value, which is null, 0x00, when left
    // out.
    EXPECT_EQ(encodeSuccessReply(true).toHex(' '), bytes({0x00, 0x02}).toHex(' '));
    EXPECT_EQ(encodeErrorReply("c", "m").toHex(' '), bytes({0x01, 0x01, 'c', 0x01, 'm', 0x00}).toHex(' '));
}

TEST(MethodCodecTest, CallsAndRepliesRoundTrip)
{
    const QVariantMap argument{{"apiKey", QString("k")}, {"n", 2LL}};
    // The check mark takes several bytes in UTF-8, so a length counted in characters would cut the
    // name short.
    const MethodCall call = decodeMethodCall(encodeMethodCall({QString::fromUtf8("getResult✓"), argument}));
    EXPECT_EQ(call.method, QString::fromUtf8("getResult✓"));
    EXPECT_TRUE(same(call.argument, argument));

    const MethodReply success = decodeReply(encodeSuccessReply(QString("done")));
    EXPECT_FALSE(success.error);
    EXPECT_TRUE(same(success.value, QString("done")));

    const MethodReply failure = decodeReply(encodeErrorReply("bad", QString::fromUtf8("went wrong ✗"), argument));
    ASSERT_TRUE(failure.error);
    EXPECT_EQ(failure.error->code, "bad");
    EXPECT_EQ(failure.error->message, QString::fromUtf8("went wrong ✗"));
    EXPECT_TRUE(same(failure.error->details, argument));
}

// Support goes by type and not by whether the value would fit: qulonglong 1 and float 1.5 are
// refused although qlonglong and double are accepted. A bad value nested in a list or map, or a
// bad map key, fails the whole encoding.
TEST(MethodCodecTest, UnsupportedValuesFailToEncode)
{
    const struct
    {
        const char *name;
        QVariant value;
    } cases[] = {
        {"string list", QStringList{"a"}},
        {"byte array", QByteArray("a")},
        {"url", QUrl("https://example.org")},
        {"float", 1.5f},
        {"unsigned 64-bit", qulonglong(1)},
        {"inside a list", QVariantList{1LL, QUrl()}},
        {"inside a map", QVariantMap{{"a", QByteArray()}}},
        {"unpaired surrogate", QString(QChar(0xd800))},
        {"unpaired surrogate key", QVariantMap{{QString(QChar(0xdc00)), 1LL}}},
        {"too deep", nested(kCodecMaxDepth + 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(encodeValue(c.value), CodecError);
        // The wrappers must pass the failure on and not send a message with the value left out.
        EXPECT_THROW(encodeMethodCall({"m", c.value}), CodecError);
        EXPECT_THROW(encodeSuccessReply(c.value), CodecError);
    }
    try {
        // An empty list of this type is refused as well, and the message names the type so the
        // caller can find the value.
        encodeValue(QStringList{});
        FAIL() << "no error";
    } catch (const CodecError &e) {
        EXPECT_EQ(e.text(), "cannot encode a value of type QStringList");
    }
}

TEST(MethodCodecTest, EveryTruncatedPrefixFails)
{
    // The string of 130 characters needs a two-byte length, so some of the cuts below fall between
    // the bytes of a length. The ü likewise puts a cut in the middle of a character.
    const QVariantMap value{{"list", QVariantList{1LL, 2.5, QString::fromUtf8("ü"), QVariant(), true}},
                            {"map", QVariantMap{{"k", QString(130, QChar('x'))}}}};
    const struct
    {
        const char *name;
        QByteArray encoded;
        std::function<void(QByteArrayView)> decode;
    } messages[] = {
        {"value", encodeValue(value), [](QByteArrayView b) { decodeValue(b); }},
        {"call", encodeMethodCall({"getResult", value}), [](QByteArrayView b) { decodeMethodCall(b); }},
        {"success", encodeSuccessReply(value), [](QByteArrayView b) { decodeReply(b); }},
        {"error", encodeErrorReply("code", "message", value), [](QByteArrayView b) { decodeReply(b); }},
    };
    for (const auto &m : messages) {
        SCOPED_TRACE(m.name);
        // The whole message has to decode first, or the failures below would prove nothing about
        // the cuts.
        ASSERT_NO_THROW(m.decode(m.encoded));
        // Runs from the empty prefix up to the message with its last byte missing.
        for (qsizetype n = 0; n < m.encoded.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_THROW(m.decode(QByteArrayView(m.encoded).first(n)), CodecError);
        }
        // Trailing bytes are as wrong as missing ones.
        EXPECT_THROW(m.decode(m.encoded + '\0'), CodecError);
    }
}

TEST(MethodCodecTest, GarbageFailsToDecode)
{
    QByteArray deep;
    // The loop includes kCodecMaxDepth, so this opens kCodecMaxDepth + 1 one-item lists, one more
    // than allowed, around a final null.
    for (int i = 0; i <= kCodecMaxDepth; ++i)
        deep += bytes({0x06, 0x01});
    deep += bytes({0x00});

    // In the huge cases ff ff ff ff 07 spells 2^31 - 1, and ending in 08 instead gives 2^31 + 2^28
    // - 1. Such a length or count must be refused against the few bytes that remain. 81 00 spells
    // 1 in two bytes where one would do; accepting it would give one value two encodings. A
    // repeated key is refused too, not resolved in favour of either entry.
    const struct
    {
        const char *name;
        QByteArray input;
    } cases[] = {
        {"empty", {}},
        {"unknown tag", bytes({0x08})},
        {"high tag", bytes({0xff})},
        {"int cut short", bytes({0x03, 1, 2, 3})},
        {"string longer than input", bytes({0x05, 0x05, 'a', 'b'})},
        {"huge string length", bytes({0x05, 0xff, 0xff, 0xff, 0xff, 0x07})},
        {"length beyond 2^31", bytes({0x05, 0xff, 0xff, 0xff, 0xff, 0x08})},
        {"varint of six bytes", bytes({0x05, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00})},
        {"varint not shortest", bytes({0x05, 0x81, 0x00, 'a'})},
        {"huge list count", bytes({0x06, 0xff, 0xff, 0xff, 0xff, 0x07, 0x00})},
        {"list count beyond items", bytes({0x06, 0x03, 0x00, 0x00})},
        {"huge map count", bytes({0x07, 0xff, 0xff, 0xff, 0xff, 0x07, 0x00, 0x00})},
        {"map count beyond entries", bytes({0x07, 0x02, 0x01, 'a', 0x00, 0x00})},
        {"duplicate map key", bytes({0x07, 0x02, 0x01, 'a', 0x00, 0x01, 'a', 0x01})},
        {"map key cut short", bytes({0x07, 0x01, 0x03, 'a', 0x00})},
        {"invalid UTF-8", bytes({0x05, 0x02, 0xc3, 0x28})},
        {"lone continuation byte", bytes({0x05, 0x01, 0x80})},
        {"overlong UTF-8", bytes({0x05, 0x02, 0xc0, 0xaf})},
        {"UTF-8 surrogate", bytes({0x05, 0x03, 0xed, 0xa0, 0x80})},
        {"beyond U+10FFFF", bytes({0x05, 0x04, 0xf4, 0x90, 0x80, 0x80})},
        {"UTF-8 cut mid-sequence", bytes({0x05, 0x02, 0xe2, 0x82})},
        {"invalid UTF-8 key", bytes({0x07, 0x01, 0x01, 0xff, 0x00})},
        {"nesting too deep", deep},
        {"two values", bytes({0x00, 0x00})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(decodeValue(c.input), CodecError);
        // The same value as an argument and as a result.
        EXPECT_THROW(decodeMethodCall(bytes({0x01, 'm'}) + c.input), CodecError);
        EXPECT_THROW(decodeReply(bytes({0x00}) + c.input), CodecError);
    }

    // These are faults in the reply's own framing, which the value cases above cannot reach: an
    // unknown first byte, missing parts, and a code that is not valid text.
    const struct
    {
        const char *name;
        QByteArray input;
    } replies[] = {
        {"unknown envelope", bytes({0x02, 0x00})},
        {"error without message", bytes({0x01, 0x01, 'c'})},
        {"error without details", bytes({0x01, 0x01, 'c', 0x01, 'm'})},
        {"error code not UTF-8", bytes({0x01, 0x01, 0xff, 0x00, 0x00})},
    };
    for (const auto &c : replies) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(decodeReply(c.input), CodecError);
    }
    // The name claims five bytes and one is there, so the call fails before any argument is read.
    EXPECT_THROW(decodeMethodCall(bytes({0x05, 'a'})), CodecError);
}

TEST(MethodCodecTest, ErrorsSayWhereTheInputWentWrong)
{
    try {
        // A list of one item holds a string that claims 9 bytes, and just 'a' is left. Counting
        // from zero, the length sits at byte 3, and that is the position the message gives, not
        // the end of the input.
        decodeValue(bytes({0x06, 0x01, 0x05, 0x09, 'a'}));
        FAIL() << "no error";
    } catch (const CodecError &e) {
        EXPECT_EQ(e.text(), "string length 9 exceeds the 1 bytes left at byte 3");
    }
}

} // namespace
