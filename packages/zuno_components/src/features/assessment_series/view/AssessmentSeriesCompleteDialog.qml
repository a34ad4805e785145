import QtQuick
import Zuno

// Shown once a series' answers are accepted: its name, "Complete", its picture and the way back
// to the page that opened the series.
CompletionLayout {
    id: dialog

    property var assessmentInfo

    name: dialog.assessmentInfo ? dialog.assessmentInfo.name : ""

    AssessmentSeriesCompleteController {
        id: series
    }

    CachedImage {
        anchors.centerIn: parent
        width: 55
        height: 55
        imageUrl: dialog.assessmentInfo ? dialog.assessmentInfo.thumbnailUrl : ""
        fit: Image.PreserveAspectFit
    }

    buttons: [
        TextButton {
            textColor: ColorTheme.zunoNavy
            text: qsTr("See All Assessments")
            onClicked: series.seeAll()
        }
    ]
}
