pragma Singleton
import QtQuick
import Zuno.Platform

// The fifteen text styles as fonts, rebuilt from their holder (family, pixel size and weight are
// decided in C++: theme/qt_font.h). Views take a style and change only its colour or weight:
//   ZunoText { textStyle: TextTheme.headlineSmall; weight: 800; color: ColorTheme.zunoNavy }
QtObject {
    id: theme

    readonly property Holder holder: Holder {
        name: "viewTextThemeProvider"
    }
    // Empty only while the singleton is being created, before its holder reports.
    readonly property var fonts: theme.holder.hasValue ? theme.holder.value : ({})

    readonly property font displayLarge: theme.fonts.displayLarge ?? Qt.font({})
    readonly property font displayMedium: theme.fonts.displayMedium ?? Qt.font({})
    readonly property font displaySmall: theme.fonts.displaySmall ?? Qt.font({})
    readonly property font headlineLarge: theme.fonts.headlineLarge ?? Qt.font({})
    readonly property font headlineMedium: theme.fonts.headlineMedium ?? Qt.font({})
    readonly property font headlineSmall: theme.fonts.headlineSmall ?? Qt.font({})
    readonly property font titleLarge: theme.fonts.titleLarge ?? Qt.font({})
    readonly property font titleMedium: theme.fonts.titleMedium ?? Qt.font({})
    readonly property font titleSmall: theme.fonts.titleSmall ?? Qt.font({})
    readonly property font bodyLarge: theme.fonts.bodyLarge ?? Qt.font({})
    readonly property font bodyMedium: theme.fonts.bodyMedium ?? Qt.font({})
    readonly property font bodySmall: theme.fonts.bodySmall ?? Qt.font({})
    readonly property font labelLarge: theme.fonts.labelLarge ?? Qt.font({})
    readonly property font labelMedium: theme.fonts.labelMedium ?? Qt.font({})
    readonly property font labelSmall: theme.fonts.labelSmall ?? Qt.font({})
}
