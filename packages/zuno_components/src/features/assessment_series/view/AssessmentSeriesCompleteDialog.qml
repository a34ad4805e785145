import QtQuick
import Zuno.Assessment
import Zuno.AssessmentSeries
import Zuno.Controls

// Shown once a series' answers are accepted: its name, "Complete", its picture and the way back
// to the page that opened the series.
CompletionLayout {
    id: dialog

    // The series' picture; `name` is its name.
    property string thumbnailUrl

    AssessmentSeriesCompleteController {
        id: series
    }

    CachedImage {
        anchors.centerIn: parent
        width: 55
        height: 55
        imageUrl: dialog.thumbnailUrl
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
