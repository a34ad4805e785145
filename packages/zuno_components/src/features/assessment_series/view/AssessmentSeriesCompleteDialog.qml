import QtQuick
import Zuno
import Zuno.Platform

// Shown once a series' answers are accepted: its name, "Complete", its picture and the way back
// to the page that opened the series.
CompletionLayout {
    id: dialog

    property var assessmentInfo

    name: dialog.assessmentInfo ? dialog.assessmentInfo.name : ""

    Holder {
        id: series
        name: "assessmentSeriesViewProvider"
        argument: dialog.assessmentInfo ? dialog.assessmentInfo.serieId : -1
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
            onClicked: series.invoke("seeAll")
        }
    ]
}
