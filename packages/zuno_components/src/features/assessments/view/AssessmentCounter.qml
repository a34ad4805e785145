import QtQuick
import Zuno.Controls

// "completed/total complete" (the page's AssessmentsController.counterText).
ZunoText {
    horizontalAlignment: Text.AlignHCenter
    textStyle: TextTheme.bodyLarge
    color: ColorTheme.zunoGrey
}
