import QtQuick
import Zuno.Controls

// The session's leave confirmation, in the session's colours.
AlertDialogView {
    content: qsTr("If you leave now, this session won't be saved.")
    colorActions: ColorTheme.orElse(ColorTheme.ctaButtonActivated, ColorTheme.session)
    colorTexts: ColorTheme.zunoNavy
}
