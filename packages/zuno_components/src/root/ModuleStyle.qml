import QtQuick
import QtQuick.Controls.Material
import Zuno.Controls

// The Material style of the module's screen, set on `target` (its root) for every page, dialog
// and sheet to inherit: the light theme in the colours of the application theme.
Item {
    id: style

    required property Item target

    visible: false

    Binding {
        target: style.target.Material
        property: "theme"
        value: Material.Light
    }

    Binding {
        target: style.target.Material
        property: "primary"
        value: AppTheme.primary
    }

    Binding {
        target: style.target.Material
        property: "accent"
        value: AppTheme.primary
    }

    Binding {
        target: style.target.Material
        property: "foreground"
        value: ColorTheme.zunoBlack
    }

    Binding {
        target: style.target.Material
        property: "background"
        value: AppTheme.scaffoldBackground
    }
}
