#include "util/logging.h"

#include <gtest/gtest.h>

using namespace zuno;

namespace {

TEST(BoundedQuote, KeepsAShortTextAndCutsALongOneOnOneLine)
{
    const QString atLimit(kMaxQuotedLength, QLatin1Char('a'));
    // A surrogate pair straddling the cut: the pair goes whole into the tail, never half of it.
    const QString pairAtCut =
        QString(kMaxQuotedLength - 1, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("bc");
    struct Case
    {
        const char *what;
        QString text;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"empty", QString(), QString()},
        {"short", QStringLiteral("oops"), QStringLiteral("oops")},
        {"line breaks", QStringLiteral("a\r\nb\nc"), QStringLiteral("a  b c")},
        {"at the limit", atLimit, atLimit},
        {"one over", atLimit + QLatin1Char('b'), atLimit + QStringLiteral("... (1 more characters)")},
        {"pair at the cut", pairAtCut,
         QString(kMaxQuotedLength - 1, QLatin1Char('a')) + QStringLiteral("... (4 more characters)")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(boundedQuote(c.text), c.expected) << c.what;
}

// A server's whole body never reaches the log, however large.
TEST(BoundedQuote, AMegabyteBodyBecomesAShortLine)
{
    const QString body = QString(1 << 20, QLatin1Char('x'));
    const QString quote = boundedQuote(body);
    EXPECT_LT(quote.size(), kMaxQuotedLength + 40);
    EXPECT_TRUE(quote.endsWith(QStringLiteral("(%1 more characters)").arg(body.size() - kMaxQuotedLength)));
}

} // namespace
