#pragma once

#include <QString>
#include <QUrl>

namespace zuno {

// One item of an audio playlist: a file on a server, or a sound among the module's own assets.
struct AudioSource
{
    enum class Kind { network, asset };

    Kind kind = Kind::network;
    QUrl url;

    // The URL text as given; an empty or malformed text still makes an item (it fails to load and
    // is skipped when played).
    static AudioSource network(const QString &url) { return {Kind::network, QUrl(url)}; }
    // An asset already resolved to a URL the player can open (qrc:, file:).
    static AudioSource asset(const QUrl &url) { return {Kind::asset, url}; }

    bool operator==(const AudioSource &) const = default;
};

} // namespace zuno
