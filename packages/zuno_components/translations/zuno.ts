<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en_US">
<context>
    <name>AlertDialogView</name>
    <message>
        <source>Leave without finishing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay and Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssessmentsPage</name>
    <message>
        <source>Assessments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CachedImage</name>
    <message>
        <source>Image not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CachedVideoPlayer</name>
    <message>
        <source>Oops, something unexpected happened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CachedVideoPlayerWidget</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseSdkButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomCloseButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyImage</name>
    <message>
        <source>No image found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyVideo</name>
    <message>
        <source>No video found for this exercise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorEmptyKeysPage</name>
    <message>
        <source>apiKey &amp; userId params are required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorScreen</name>
    <message>
        <source>Something went wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HealthDashboardPage</name>
    <message>
        <source>Movement Health Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HealthScorePage</name>
    <message>
        <source>Health Score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IconStatus</name>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PoweredByBottom</name>
    <message>
        <source>Powered by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zuno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionContent</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrescriptionsPage</name>
    <message>
        <source>Prescriptions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionBuilderPage</name>
    <message>
        <source>Session Builder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionsPage</name>
    <message>
        <source>Your Sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPlayerControls</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSessionShowExerciseScreen</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZunoDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZunoExpansionPanelList</name>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
