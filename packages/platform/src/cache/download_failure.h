#pragma once

#include "errors/failure.h"

namespace zuno {

// A download that did not leave a complete local copy. The message never holds the URL.
class DownloadFailure : public GeneralFailure
{
public:
    using GeneralFailure::GeneralFailure;
    QString typeName() const override { return QStringLiteral("DownloadFailure"); }
};

} // namespace zuno
