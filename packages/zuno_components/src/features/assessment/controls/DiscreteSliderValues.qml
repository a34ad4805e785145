import QtQuick
import Zuno

// A picture and the description of the value at the slider's position, from 1 to the number of
// values; a finished drag reports the value there. It starts on the stored answer when the page
// gives one (`selectedValue`), else on the first value, which shows but is not reported.
Column {
    id: discrete

    property var assessment
    property string selectedValue
    property bool compact: false
    property int position: 1

    signal picked(string value)

    readonly property var values: discrete.assessment ? discrete.assessment.availableAssessmentValues : []
    readonly property var shown: discrete.values.length >= discrete.position ? discrete.values[discrete.position - 1] : null

    Component.onCompleted: discrete.position = StoredAnswer.discretePosition(discrete.values.map(v => v.value),
                                                                             discrete.selectedValue)

    CachedImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(discrete.compact ? 375 : 430, discrete.width)
        height: discrete.compact ? 235 : 280
        imageUrl: discrete.shown ? discrete.shown.assessmentValueImage : ""
        fit: Image.PreserveAspectFit
    }

    Item {
        width: 1
        height: discrete.compact ? 24 : 60
    }

    ZunoText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textStyle: TextTheme.bodyLarge
        color: ColorTheme.zunoBlack
        text: discrete.shown ? discrete.shown.description : ""
    }

    Item {
        width: 1
        height: discrete.compact ? 24 : 60
    }

    CustomSlider {
        width: parent.width
        min: 1
        max: AssessmentSliders.discreteMaximum(discrete.values.length)
        requested: discrete.position
        // Named by its question; the value's description is what it says it is set to.
        Accessible.name: (discrete.assessment && (discrete.assessment.assessmentQuestion || discrete.assessment.label))
                         || qsTr("Slider")
        Accessible.description: discrete.shown ? discrete.shown.description : ""
        onDragCompleted: position => {
            discrete.position = AssessmentSliders.discretePosition(position, discrete.values.length);
            if (discrete.shown)
                discrete.picked(discrete.shown.value);
        }
    }
}
