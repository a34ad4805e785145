#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringView>

// The module runs in the host's process and writes through Qt's message handler only, each
// message in a category of its own area, so a host can filter them
// (QT_LOGGING_RULES="zuno.*=false", or QLoggingCategory::setFilterRules).
namespace zuno {

Q_DECLARE_LOGGING_CATEGORY(logState)   // zuno.state: the state container and its holders
Q_DECLARE_LOGGING_CATEGORY(logNet)     // zuno.net: both HTTP clients
Q_DECLARE_LOGGING_CATEGORY(logCache)   // zuno.cache: the download cache and its pictures
Q_DECLARE_LOGGING_CATEGORY(logMedia)   // zuno.media: video and audio players
Q_DECLARE_LOGGING_CATEGORY(logChannel) // zuno.channel: the host channel
// zuno.views: the QML engine's warnings about the module's own views. Off unless a host asks for
// them (zuno.views.warning=true): they help a developer of the views, not a host.
Q_DECLARE_LOGGING_CATEGORY(logViews)

// At most this many characters of a text from outside (a server's body, a host's message, an
// error text that quotes them) go into a message.
inline constexpr qsizetype kMaxQuotedLength = 200;

// The text's first kMaxQuotedLength characters; a longer text ends in "... (N more characters)".
// Line breaks become blanks, so a quote stays one line of the log.
QString boundedQuote(QStringView text);

} // namespace zuno
