import QtQuick
import Zuno.Assessment
import Zuno.Controls

// A picture and the description of the value at the slider's position, from 1 to the number of
// values; a finished drag reports the value there. It starts on the stored answer when the page
// gives one (`selectedValue`), else on the first value, which shows but is not reported.
Column {
    id: discrete

    property assessmentRecord assessment
    property string selectedValue
    property bool compact: false
    property int position: 1

    signal picked(string value)

    // The row shown, from 0; -1 when the slider stands past the values (there are none).
    readonly property int shown: discrete.position <= values.count ? discrete.position - 1 : -1

    AssessmentValues {
        id: values
        assessment: discrete.assessment
    }

    Component.onCompleted: discrete.position = StoredAnswer.discretePosition(values.values, discrete.selectedValue)

    CachedImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(discrete.compact ? 375 : 430, discrete.width)
        height: discrete.compact ? 235 : 280
        imageUrl: values.imageAt(discrete.shown)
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
        text: values.descriptionAt(discrete.shown)
    }

    Item {
        width: 1
        height: discrete.compact ? 24 : 60
    }

    CustomSlider {
        width: parent.width
        min: 1
        max: AssessmentSliders.discreteMaximum(values.count)
        requested: discrete.position
        // Named by its question; the value's description is what it says it is set to.
        Accessible.name: discrete.assessment.sliderName !== "" ? discrete.assessment.sliderName : qsTr("Slider")
        Accessible.description: values.descriptionAt(discrete.shown)
        onDragCompleted: position => {
            discrete.position = AssessmentSliders.discretePosition(position, values.count);
            if (discrete.shown >= 0)
                discrete.picked(values.valueAt(discrete.shown));
        }
    }
}
