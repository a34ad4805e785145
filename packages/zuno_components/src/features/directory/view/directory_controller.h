#pragma once

#include "qml/page_context.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The directory page (QML type DirectoryController): its two picture tiles.
//
//   DirectoryController { id: controller }
//   PictureTile { onTap: controller.openAssessments() }
class DirectoryController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit DirectoryController(QObject *parent = nullptr);
    ~DirectoryController() override;

    // Push the assessments or the prescriptions page, while the directory is on top.
    Q_INVOKABLE void openAssessments();
    Q_INVOKABLE void openPrescriptions();

    // A test's way in: the container and, when the on-top rule is to apply, the route.
    void start(Container &container, Navigator *navigator = nullptr, int routeId = 0);

    void classBegin() override {}
    void componentComplete() override;

private:
    PageContext context_;
};

} // namespace zuno
