#pragma once

#include "qml/page_controller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The directory page (QML type DirectoryController): its two picture tiles.
//
//   DirectoryController { id: controller }
//   PictureTile { onTap: controller.openAssessments() }
class DirectoryController : public zuno::PageController
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DirectoryController(QObject *parent = nullptr);
    ~DirectoryController() override;

    // Push the assessments or the prescriptions page, while the directory is on top.
    Q_INVOKABLE void openAssessments();
    Q_INVOKABLE void openPrescriptions();
};

} // namespace zuno
