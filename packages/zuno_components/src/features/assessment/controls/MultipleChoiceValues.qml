pragma ComponentBehavior: Bound

import QtQuick
import Zuno.Assessment
import Zuno.Controls
import Zuno.Video

// The demonstration video (when there is one) over a grid of buttons, one per value: two
// columns with a video, one without. A press picks the value; a stored answer given as
// `selectedValue` shows as picked without being reported again.
Column {
    id: choice

    property assessmentRecord assessment
    property string selectedValue
    property bool compact: false
    property string current: choice.selectedValue

    signal picked(string value)

    readonly property string videoUrl: choice.assessment.assessmentVideo
    readonly property bool themed: ColorTheme.assessmentInputButtonActivated !== null
    readonly property int columns: choice.videoUrl !== "" ? 2 : 1

    spacing: 0

    // Muted and looping (the widget's shared controller): the information sheet above it
    // plays the same clip with sound.
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: choice.videoUrl !== ""
        width: 250
        height: choice.videoUrl !== "" ? 235 : 0

        BoundLoader {
            active: choice.videoUrl !== ""
            CachedVideoPlayerWidget {
                objectName: "multipleChoiceVideo"
                anchors.fill: parent
                url: choice.videoUrl
            }
        }
    }

    Item {
        width: 1
        height: choice.videoUrl !== "" ? 36 : 0
    }

    Grid {
        id: grid
        x: 8
        width: choice.width - 16
        columns: choice.columns
        rowSpacing: 16
        columnSpacing: 8
        topPadding: 8
        bottomPadding: 8

        Repeater {
            model: AssessmentValues {
                assessment: choice.assessment
            }

            delegate: Rectangle {
                id: cell

                required property string description
                required property string value
                readonly property bool isPick: choice.current !== "" && choice.current === cell.value

                width: (grid.width - (choice.columns - 1) * grid.columnSpacing) / choice.columns
                height: 80
                radius: ColorTheme.kSmallBorderRadiusCircular
                color: !choice.themed ? "white"
                     : cell.isPick ? ColorTheme.assessmentInputButtonActivated
                                   : ColorTheme.orElse(ColorTheme.assessmentInputButtonDeactivated, "white")
                border.width: !choice.themed && cell.isPick ? 2 : 0
                border.color: ColorTheme.assessments

                Accessible.role: Accessible.Button
                Accessible.name: cell.description
                Accessible.checkable: true
                Accessible.checked: cell.isPick
                // Refused while disabled (a sheet covers its page), as a tap is.
                Accessible.onPressAction: if (choice.enabled)
                    choice.pick(cell.value)
                activeFocusOnTab: choice.enabled
                Keys.onSpacePressed: choice.pick(cell.value)
                Keys.onReturnPressed: choice.pick(cell.value)
                Keys.onEnterPressed: choice.pick(cell.value)

                FocusRing {
                    control: cell
                    targetRadius: cell.radius
                }

                ZunoShadow {
                    target: cell
                    targetRadius: cell.radius
                    kind: ({ "elevation": ColorTheme.hideDropShadow ? 0 : 1 })
                    z: -1
                }

                ZunoText {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    textStyle: TextTheme.bodyLarge
                    color: cell.isPick ? ColorTheme.assessments : ColorTheme.zunoBlack
                    text: cell.description
                    Accessible.ignored: true
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: choice.pick(cell.value)
                }
            }
        }
    }

    function pick(value: string): void {
        choice.current = value;
        choice.picked(value);
    }
}
