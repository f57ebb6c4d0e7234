<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DayRing</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 of %3</translation>
    </message>
</context>
<context>
    <name>DelayDonutCard</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Double characters</source>
        <translation>Double characters</translation>
    </message>
    <message>
        <source>Slowest characters</source>
        <translation>Slowest characters</translation>
    </message>
    <message>
        <source>Shows which letter pairs slow you down most. Each slice is the average time you take to move from the first letter to the second, so a bigger slice means a slower pair.</source>
        <translation>Shows which letter pairs slow you down most. Each slice is the average time you take to move from the first letter to the second, so a bigger slice means a slower pair.</translation>
    </message>
    <message>
        <source>Shows which characters slow you down most. Each slice is the average time you take to press that key, so a bigger slice means a slower character.</source>
        <translation>Shows which characters slow you down most. Each slice is the average time you take to press that key, so a bigger slice means a slower character.</translation>
    </message>
    <message>
        <source>%1 is dropping your speed the most at %2 ms per pair.</source>
        <translation>%1 is dropping your speed the most at %2 ms per pair.</translation>
    </message>
    <message>
        <source>%1 is dropping your speed the most at %2 ms per keystroke.</source>
        <translation>%1 is dropping your speed the most at %2 ms per keystroke.</translation>
    </message>
    <message>
        <source>Complete practice sessions to see your slowest character pairs</source>
        <translation>Complete practice sessions to see your slowest character pairs</translation>
    </message>
    <message>
        <source>Complete practice sessions to see your slowest characters</source>
        <translation>Complete practice sessions to see your slowest characters</translation>
    </message>
</context>
<context>
    <name>HandBalanceCard</name>
    <message>
        <source>Hand balance</source>
        <translation>Hand balance</translation>
    </message>
    <message>
        <source>Shows how your typing speed splits between hands. Each hand fills to its share of words per minute, so a fuller hand types faster.</source>
        <translation>Shows how your typing speed splits between hands. Each hand fills to its share of words per minute, so a fuller hand types faster.</translation>
    </message>
    <message>
        <source>Your hands are balanced.</source>
        <translation>Your hands are balanced.</translation>
    </message>
    <message>
        <source>Your %1 hand is %2 WPM faster than your %3 hand.</source>
        <translation>Your %1 hand is %2 WPM faster than your %3 hand.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WPM</translation>
    </message>
</context>
<context>
    <name>KeyboardRowsCard</name>
    <message>
        <source>Keyboard row speed</source>
        <translation>Keyboard row speed</translation>
    </message>
    <message>
        <source>How fast you type on each keyboard row. Row color ranks fastest (green) to slowest (red). Key shading shows which individual keys slow you down within that row.</source>
        <translation>How fast you type on each keyboard row. Row color ranks fastest (green) to slowest (red). Key shading shows which individual keys slow you down within that row.</translation>
    </message>
    <message>
        <source>%1 is your fastest row at %2 WPM</source>
        <translation>%1 is your fastest row at %2 WPM</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WPM</translation>
    </message>
</context>
<context>
    <name>PageButtons</name>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <source>Number row</source>
        <translation>Number row</translation>
    </message>
    <message>
        <source>Top row</source>
        <translation>Top row</translation>
    </message>
    <message>
        <source>Home row</source>
        <translation>Home row</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <translation>Bottom row</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Ranked</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Keep practicing to see how much speed each hour of practice gives you.</source>
        <translation>Keep practicing to see how much speed each hour of practice gives you.</translation>
    </message>
    <message>
        <source>Your speed has been dropping about %@ WPM per hour of practice. Keep practicing to turn it around.</source>
        <translation>Your speed has been dropping about %@ WPM per hour of practice. Keep practicing to turn it around.</translation>
    </message>
    <message>
        <source>You gain about %@ WPM per hour of practice. %lld more hours could add about %lld WPM.</source>
        <translation>You gain about %@ WPM per hour of practice. %lld more hours could add about %lld WPM.</translation>
    </message>
    <message>
        <source>Complete %lld tests so we can analyze your progress. Done so far: %lld</source>
        <translation>Complete %lld tests so we can analyze your progress. Done so far: %lld</translation>
    </message>
    <message>
        <source>Complete %lld tests for the full picture. Done so far: %lld</source>
        <translation>Complete %lld tests for the full picture. Done so far: %lld</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0m</translation>
    </message>
    <message>
        <source>~1m</source>
        <translation>~1m</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lldm</translation>
    </message>
    <message>
        <source>%lldh %lldm</source>
        <translation>%lldh %lldm</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lldm %llds</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%llds</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>In-depth insights into your typing performance.</source>
        <translation>In-depth insights into your typing performance.</translation>
    </message>
    <message>
        <source>Some of your progress could not be loaded</source>
        <translation>Some of your progress could not be loaded</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>ProgressWords</name>
    <message>
        <source>No tests yet</source>
        <translation>No tests yet</translation>
    </message>
    <message>
        <source>1 test</source>
        <translation>1 test</translation>
    </message>
    <message numerus="yes">
        <source>%n tests</source>
        <translation>
            <numerusform>%n test</numerusform>
            <numerusform>%n tests</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RaceDetails</name>
    <message>
        <source>Speed CPM</source>
        <translation>Speed CPM</translation>
    </message>
    <message>
        <source>Speed in Characters Per Minute</source>
        <translation>Speed in Characters Per Minute</translation>
    </message>
    <message>
        <source>Speed WPM</source>
        <translation>Speed WPM</translation>
    </message>
    <message>
        <source>Speed in Words Per Minute</source>
        <translation>Speed in Words Per Minute</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>Top Speed</translation>
    </message>
    <message>
        <source>Top Speed in WPM</source>
        <translation>Top Speed in WPM</translation>
    </message>
    <message>
        <source>Min Speed</source>
        <translation>Min Speed</translation>
    </message>
    <message>
        <source>Min Speed in WPM</source>
        <translation>Min Speed in WPM</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Total Time</translation>
    </message>
    <message>
        <source>Total time of the race</source>
        <translation>Total time of the race</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Accuracy in Percentage</source>
        <translation>Accuracy in Percentage</translation>
    </message>
</context>
<context>
    <name>RaceHistoryCard</name>
    <message>
        <source>Race History</source>
        <translation>Race History</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Races</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Export your tests as CSV</source>
        <translation>Export your tests as CSV</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Show More</translation>
    </message>
    <message>
        <source>No races yet.</source>
        <translation>No races yet.</translation>
    </message>
</context>
<context>
    <name>RaceHistorySaveDialog</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Export Race History</source>
        <translation>Export Race History</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Replacing it overwrites what it holds.</source>
        <translation>Replacing it overwrites what it holds.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>RaceRow</name>
    <message>
        <source>Best run</source>
        <translation>Best run</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Ranked</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WPM</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>Kept only until you quit: Keystrel could not open its database.</source>
        <translation>Kept only until you quit: Keystrel could not open its database.</translation>
    </message>
</context>
<context>
    <name>RacesList</name>
    <message>
        <source>Races</source>
        <translation>Races</translation>
    </message>
    <message>
        <source>No previous attempts for this text</source>
        <translation>No previous attempts for this text</translation>
    </message>
</context>
<context>
    <name>SpeedDropWordsCard</name>
    <message>
        <source>Words that slow you down</source>
        <translation>Words that slow you down</translation>
    </message>
    <message>
        <source>Shows the words where you lose the most speed. Each bar is how many WPM that word costs you on average, so a taller bar means a bigger speed drop.</source>
        <translation>Shows the words where you lose the most speed. Each bar is how many WPM that word costs you on average, so a taller bar means a bigger speed drop.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is dropping your speed the most at %2 WPM.</source>
        <translation>&quot;%1&quot; is dropping your speed the most at %2 WPM.</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Show more</translation>
    </message>
    <message numerus="yes">
        <source>Your top words from the last %n races, biggest speed drop first.</source>
        <translation>
            <numerusform>Your top words from the last race, biggest speed drop first.</numerusform>
            <numerusform>Your top words from the last %n races, biggest speed drop first.</numerusform>
        </translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>WPM drop</source>
        <translation>WPM drop</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Practice &quot;%1&quot; on its own</source>
        <translation>Practice &quot;%1&quot; on its own</translation>
    </message>
    <message>
        <source>%1 WPM slower</source>
        <translation>%1 WPM slower</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SpeedProgressCards</name>
    <message>
        <source>+%1 WPM</source>
        <translation>+%1 WPM</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WPM</translation>
    </message>
    <message>
        <source>no speed yet</source>
        <translation>no speed yet</translation>
    </message>
    <message>
        <source>From %1 to %2 WPM, lowest %3, highest %4</source>
        <translation>From %1 to %2 WPM, lowest %3, highest %4</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WPM</translation>
    </message>
    <message>
        <source>Now vs First Test</source>
        <translation>Now vs First Test</translation>
    </message>
    <message>
        <source>Your speed now, compared with the average of your first 10 tests.</source>
        <translation>Your speed now, compared with the average of your first 10 tests.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>First tests %1, now %2</source>
        <translation>First tests %1, now %2</translation>
    </message>
    <message>
        <source>Your speed across every test, oldest first</source>
        <translation>Your speed across every test, oldest first</translation>
    </message>
    <message>
        <source>Speed Over Time</source>
        <translation>Speed Over Time</translation>
    </message>
    <message>
        <source>Are you faster than usual right now? Your speed now, compared with your average over your last 25 tests.</source>
        <translation>Are you faster than usual right now? Your speed now, compared with your average over your last 25 tests.</translation>
    </message>
    <message numerus="yes">
        <source>Last %n tests</source>
        <translation>
            <numerusform>Last test</numerusform>
            <numerusform>Last %n tests</numerusform>
        </translation>
    </message>
    <message>
        <source>Your speed over your last tests</source>
        <translation>Your speed over your last tests</translation>
    </message>
    <message>
        <source>Total Time Practiced</source>
        <translation>Total Time Practiced</translation>
    </message>
    <message>
        <source>All the time you have spent typing, on every kind of text.</source>
        <translation>All the time you have spent typing, on every kind of text.</translation>
    </message>
    <message>
        <source>About %1 per test. %2 this week.</source>
        <translation>About %1 per test. %2 this week.</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Days practiced</source>
        <translation>Days practiced</translation>
    </message>
    <message>
        <source>Minutes practiced, the last 8 weeks</source>
        <translation>Minutes practiced, the last 8 weeks</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Week of %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingTimeCard</name>
    <message>
        <source>Your training time</source>
        <translation>Your training time</translation>
    </message>
    <message>
        <source>Shows your finished tests across the day, grouped into two-hour slots. Each bar is how many tests you finished in that window.</source>
        <translation>Shows your finished tests across the day, grouped into two-hour slots. Each bar is how many tests you finished in that window.</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Previous day</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Next day</translation>
    </message>
    <message>
        <source>Tests by time of day</source>
        <translation>Tests by time of day</translation>
    </message>
    <message>
        <source>No tests on this day</source>
        <translation>No tests on this day</translation>
    </message>
</context>
<context>
    <name>WeeklyPracticeCard</name>
    <message>
        <source>Weekly practice</source>
        <translation>Weekly practice</translation>
    </message>
    <message>
        <source>Tests a day against your target: your best day of the 30 before the week, raised whenever you beat it.</source>
        <translation>Tests a day against your target: your best day of the 30 before the week, raised whenever you beat it.</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Previous week</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Next week</translation>
    </message>
    <message>
        <source>Target hit!</source>
        <translation>Target hit!</translation>
    </message>
    <message>
        <source>Today&apos;s target</source>
        <translation>Today&apos;s target</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <translation>%1 this week</translation>
    </message>
</context>
<context>
    <name>keystrel::ProgressModel</name>
    <message>
        <source>Your races could not be exported</source>
        <translation>Your races could not be exported</translation>
    </message>
    <message>
        <source>Your races were exported</source>
        <translation>Your races were exported</translation>
    </message>
    <message>
        <source>Saved as %1 in %2</source>
        <translation>Saved as %1 in %2</translation>
    </message>
</context>
<context>
    <name>keystrel::SavePanelRaceHistorySaver</name>
    <message>
        <source>Export Race History</source>
        <translation>Export Race History</translation>
    </message>
</context>
</TS>
