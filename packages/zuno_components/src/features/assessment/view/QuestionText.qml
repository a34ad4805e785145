import QtQuick
import Zuno

// A question made of runs: the side words in the assessments colour, the rest in zunoBlack.
ZunoText {
    id: question

    property var runs: []

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }
    readonly property string plain: {
        let out = "";
        for (const run of question.runs)
            out += run.text;
        return out;
    }

    textFormat: Text.StyledText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textStyle: TextTheme.headlineMedium
    color: ColorTheme.zunoBlack
    // Read as one sentence: the blank around a side word is said once.
    Accessible.name: question.plain.replace(/\s+/g, " ").trim()
    text: {
        let out = "";
        for (const run of question.runs)
            out += run.isSide ? "<font color=\"" + ColorTheme.assessments + "\">" + question.escaped(run.text) + "</font>"
                              : question.escaped(run.text);
        return out;
    }
}
