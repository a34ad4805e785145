import QtQuick
import Zuno.Assessment
import Zuno.Controls

// A question made of runs: the side words in the assessments colour, the rest in zunoBlack.
ZunoText {
    id: question

    property var runs: []

    textFormat: Text.StyledText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textStyle: TextTheme.headlineMedium
    color: ColorTheme.zunoBlack
    // Read as one sentence: the blank around a side word is said once.
    Accessible.name: QuestionRuns.spoken(question.runs)
    text: QuestionRuns.styled(question.runs, ColorTheme.assessments)
}
