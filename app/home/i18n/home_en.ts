<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Home</name>
    <message>
        <source>Steady Start!</source>
        <translation>Steady Start!</translation>
    </message>
    <message>
        <source>Gaining Momentum!</source>
        <translation>Gaining Momentum!</translation>
    </message>
    <message>
        <source>Great Pace!</source>
        <translation>Great Pace!</translation>
    </message>
    <message>
        <source>Fantastic Speed!</source>
        <translation>Fantastic Speed!</translation>
    </message>
    <message>
        <source>Impressive Speed!</source>
        <translation>Impressive Speed!</translation>
    </message>
    <message>
        <source>Blazing Fast!</source>
        <translation>Blazing Fast!</translation>
    </message>
    <message>
        <source>Lightning Speed!</source>
        <translation>Lightning Speed!</translation>
    </message>
    <message>
        <source>Continue your last album run</source>
        <translation>Continue your last album run</translation>
    </message>
    <message>
        <source>See My Albums</source>
        <translation>See My Albums</translation>
    </message>
    <message>
        <source>New to Typing? Learn Step by Step</source>
        <translation>New to Typing? Learn Step by Step</translation>
    </message>
    <message>
        <source>See Albums Store</source>
        <translation>See Albums Store</translation>
    </message>
    <message numerus="yes">
        <source>%lld of %lld texts passed</source>
        <translation>
            <numerusform>%lld of %lld text passed</numerusform>
            <numerusform>%lld of %lld texts passed</numerusform>
        </translation>
    </message>
    <message>
        <source>Use all 10 fingers and never look at the keyboard, even at 1 WPM.</source>
        <translation>Use all 10 fingers and never look at the keyboard, even at 1 WPM.</translation>
    </message>
    <message>
        <source>Mastering 10-finger typing takes patience. Being slow at first is normal.</source>
        <translation>Mastering 10-finger typing takes patience. Being slow at first is normal.</translation>
    </message>
    <message>
        <source>Use training session settings to customize difficulty and focus on weak areas.</source>
        <translation>Use training session settings to customize difficulty and focus on weak areas.</translation>
    </message>
    <message>
        <source>&apos;Create Your Text&apos; is perfect for practicing study material or custom texts.</source>
        <translation>&apos;Create Your Text&apos; is perfect for practicing study material or custom texts.</translation>
    </message>
    <message>
        <source>Track your speed over time to see real progress and motivation.</source>
        <translation>Track your speed over time to see real progress and motivation.</translation>
    </message>
    <message>
        <source>Review your session stats carefully to identify weaknesses and improve faster.</source>
        <translation>Review your session stats carefully to identify weaknesses and improve faster.</translation>
    </message>
    <message>
        <source>Struggling with a word? Focus on it using &apos;Repeat Single Word&apos; mode.</source>
        <translation>Struggling with a word? Focus on it using &apos;Repeat Single Word&apos; mode.</translation>
    </message>
    <message>
        <source>At first, you can turn on &apos;Ignore Special Characters&apos; and &apos;Ignore Casing&apos; to focus solely on learning the letters.</source>
        <translation>At first, you can turn on &apos;Ignore Special Characters&apos; and &apos;Ignore Casing&apos; to focus solely on learning the letters.</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Good morning</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Good afternoon</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Good evening</translation>
    </message>
    <message>
        <source>Start with a practice run, or write a text of your own to type.</source>
        <translation>Start with a practice run, or write a text of your own to type.</translation>
    </message>
    <message>
        <source>You last practiced yesterday. Keep the momentum going!</source>
        <translation>You last practiced yesterday. Keep the momentum going!</translation>
    </message>
    <message numerus="yes">
        <source>You last practiced %lld days ago.</source>
        <translation>
            <numerusform>You last practiced %lld day ago.</numerusform>
            <numerusform>You last practiced %lld days ago.</numerusform>
        </translation>
    </message>
    <message>
        <source>You practiced today. Keep it going!</source>
        <translation>You practiced today. Keep it going!</translation>
    </message>
    <message>
        <source>Very short</source>
        <translation>Very short</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Very long</source>
        <translation>Very long</translation>
    </message>
    <message>
        <source>Random text, no guides · Climb the global leaderboard</source>
        <translation>Random text, no guides · Climb the global leaderboard</translation>
    </message>
    <message>
        <source>Start Race</source>
        <translation>Start Race</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Sign in again to compete in ranked races</source>
        <translation>Sign in again to compete in ranked races</translation>
    </message>
    <message>
        <source>Connect to the internet to join ranked races</source>
        <translation>Connect to the internet to join ranked races</translation>
    </message>
    <message>
        <source>Starting Lights</source>
        <translation>Starting Lights</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Sticky</translation>
    </message>
    <message>
        <source>Ignore Casing</source>
        <translation>Ignore Casing</translation>
    </message>
    <message>
        <source>No Symbols</source>
        <translation>No Symbols</translation>
    </message>
    <message>
        <source>Pick any text and practice at your own pace</source>
        <translation>Pick any text and practice at your own pace</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Challenging</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Casual</translation>
    </message>
    <message numerus="yes">
        <source>%lld texts</source>
        <translation>
            <numerusform>%lld text</numerusform>
            <numerusform>%lld texts</numerusform>
        </translation>
    </message>
    <message>
        <source>No practices in the last year</source>
        <translation>No practices in the last year</translation>
    </message>
    <message>
        <source>1 practice in the last year</source>
        <translation>1 practice in the last year</translation>
    </message>
    <message numerus="yes">
        <source>%@ practices in the last year</source>
        <translation>
            <numerusform>%@ practice in the last year</numerusform>
            <numerusform>%@ practices in the last year</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, on %lld day</source>
        <translation>
            <numerusform>%@, on %lld day</numerusform>
            <numerusform>%@, on %lld days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, on %lld days</source>
        <translation>
            <numerusform>%@, on %lld day</numerusform>
            <numerusform>%@, on %lld days</numerusform>
        </translation>
    </message>
    <message>
        <source>1 practice</source>
        <translation>1 practice</translation>
    </message>
    <message numerus="yes">
        <source>%@ practices</source>
        <translation>
            <numerusform>%@ practice</numerusform>
            <numerusform>%@ practices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld+ practices</source>
        <translation>
            <numerusform>%lld+ practice</numerusform>
            <numerusform>%lld+ practices</numerusform>
        </translation>
    </message>
    <message>
        <source>More than 10 practices</source>
        <translation>More than 10 practices</translation>
    </message>
    <message>
        <source>Week %lld</source>
        <translation>Week %lld</translation>
    </message>
    <message>
        <source>10 Runs</source>
        <translation>10 Runs</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 Week</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 Weeks</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 Year</translation>
    </message>
    <message>
        <source>Finish a practice run to see your speed here.</source>
        <translation>Finish a practice run to see your speed here.</translation>
    </message>
    <message>
        <source>No practice runs in the last 7 days.</source>
        <translation>No practice runs in the last 7 days.</translation>
    </message>
    <message>
        <source>No practice runs in the last 4 weeks.</source>
        <translation>No practice runs in the last 4 weeks.</translation>
    </message>
    <message>
        <source>No practice runs in the last year.</source>
        <translation>No practice runs in the last year.</translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM</source>
        <translation>
            <numerusform>%lld WPM</numerusform>
            <numerusform>%lld WPM</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 run</translation>
    </message>
    <message numerus="yes">
        <source>%lld runs, on average</source>
        <translation>
            <numerusform>%lld run, on average</numerusform>
            <numerusform>%lld runs, on average</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM to the next level</source>
        <translation>
            <numerusform>%lld WPM to the next level</numerusform>
            <numerusform>%lld WPM to the next level</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM to %@</source>
        <translation>
            <numerusform>%lld WPM to %@</numerusform>
            <numerusform>%lld WPM to %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Top speed tier reached</source>
        <translation>Top speed tier reached</translation>
    </message>
    <message>
        <source>Best %@ WPM</source>
        <translation>Best %@ WPM</translation>
    </message>
    <message>
        <source>Rank %lld, %@, %lld WPM</source>
        <translation>Rank %lld, %@, %lld WPM</translation>
    </message>
    <message>
        <source>Practice “%@”</source>
        <translation>Practice “%@”</translation>
    </message>
    <message>
        <source>Practice %@</source>
        <translation>Practice %@</translation>
    </message>
    <message>
        <source>1–2 practices</source>
        <translation>1–2 practices</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server — ranked races are back once it answers</source>
        <translation>Can&apos;t reach the server — ranked races are back once it answers</translation>
    </message>
    <message>
        <source>Ranked races need a Keystrel service, which this copy is not set up to reach</source>
        <translation>Ranked races need a Keystrel service, which this copy is not set up to reach</translation>
    </message>
</context>
<context>
    <name>HomeAlbumSpotlightCard</name>
    <message>
        <source>New to Typing? Learn Step by Step</source>
        <translation>New to Typing? Learn Step by Step</translation>
    </message>
    <message>
        <source>Continue your last album run</source>
        <translation>Continue your last album run</translation>
    </message>
    <message>
        <source>See My Albums</source>
        <translation>See My Albums</translation>
    </message>
    <message>
        <source>See Albums Store</source>
        <translation>See Albums Store</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Album progress</source>
        <translation>Album progress</translation>
    </message>
    <message>
        <source>Discover New Albums</source>
        <translation>Discover New Albums</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Start a structured album to build speed and accuracy lesson by lesson.</source>
        <translation>Start a structured album to build speed and accuracy lesson by lesson.</translation>
    </message>
    <message>
        <source>No ongoing albums</source>
        <translation>No ongoing albums</translation>
    </message>
    <message>
        <source>Pick an album from the store and learn step by step.</source>
        <translation>Pick an album from the store and learn step by step.</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Start from the beginning</translation>
    </message>
    <message>
        <source>Discover Albums</source>
        <translation>Discover Albums</translation>
    </message>
</context>
<context>
    <name>HomeCoachTipBar</name>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Next tip</source>
        <translation>Next tip</translation>
    </message>
</context>
<context>
    <name>HomeIdentityHeader</name>
    <message>
        <source>Change Avatar</source>
        <translation>Change Avatar</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Your progress will be saved locally. Create a new account to keep your data in sync and access more features.</source>
        <translation>Your progress will be saved locally. Create a new account to keep your data in sync and access more features.</translation>
    </message>
    <message>
        <source>You&apos;re a guest. Create an account to keep your data forever.</source>
        <translation>You&apos;re a guest. Create an account to keep your data forever.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Achievements</translation>
    </message>
    <message>
        <source>My Achievements</source>
        <translation>My Achievements</translation>
    </message>
    <message>
        <source>Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.</source>
        <translation>Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.</translation>
    </message>
</context>
<context>
    <name>HomeLaunchpadCard</name>
    <message>
        <source>Local practice</source>
        <translation>Local practice</translation>
    </message>
    <message>
        <source>Training Session</source>
        <translation>Training Session</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Start Practice</translation>
    </message>
    <message>
        <source>Training session settings</source>
        <translation>Training session settings</translation>
    </message>
    <message>
        <source>Competitive</source>
        <translation>Competitive</translation>
    </message>
    <message>
        <source>Ranked Session</source>
        <translation>Ranked Session</translation>
    </message>
</context>
<context>
    <name>HomeSpeedCockpitCard</name>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WPM</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WPM</translation>
    </message>
    <message>
        <source>Your pace · %1</source>
        <translation>Your pace · %1</translation>
    </message>
    <message>
        <source>Pure Speed</source>
        <translation>Pure Speed</translation>
    </message>
    <message>
        <source>Practice typing without any assistant and climb the leaderboard</source>
        <translation>Practice typing without any assistant and climb the leaderboard</translation>
    </message>
    <message>
        <source>Training Speed</source>
        <translation>Training Speed</translation>
    </message>
    <message>
        <source>Your average over the last 10 practice runs in %1</source>
        <translation>Your average over the last 10 practice runs in %1</translation>
    </message>
    <message>
        <source>Speed tier progress</source>
        <translation>Speed tier progress</translation>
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
        <source>Words</source>
        <translation>Words</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Beta Version</source>
        <translation>Beta Version</translation>
    </message>
    <message>
        <source>You&apos;re using a beta version of Keystrel. Bugs, rough edges, and unexpected issues may be present.</source>
        <translation>You&apos;re using a beta version of Keystrel. Bugs, rough edges, and unexpected issues may be present.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Some of your stats could not be loaded</source>
        <translation>Some of your stats could not be loaded</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Your figures count runs that are not saved</source>
        <translation>Your figures count runs that are not saved</translation>
    </message>
    <message>
        <source>Keystrel could not open its database, so the runs of this session are kept only until you quit.</source>
        <translation>Keystrel could not open its database, so the runs of this session are kept only until you quit.</translation>
    </message>
</context>
<context>
    <name>LatestTopSessionsCard</name>
    <message>
        <source>WPM</source>
        <translation>WPM</translation>
    </message>
    <message>
        <source>Latest Top Sessions</source>
        <translation>Latest Top Sessions</translation>
    </message>
    <message>
        <source>Ranked races in %1</source>
        <translation>Ranked races in %1</translation>
    </message>
    <message>
        <source>Full Board</source>
        <translation>Full Board</translation>
    </message>
    <message>
        <source>Network required</source>
        <translation>Network required</translation>
    </message>
    <message>
        <source>Connect to the internet to see the latest top sessions.</source>
        <translation>Connect to the internet to see the latest top sessions.</translation>
    </message>
    <message>
        <source>The top sessions could not be loaded</source>
        <translation>The top sessions could not be loaded</translation>
    </message>
    <message>
        <source>They load again the next time this page opens.</source>
        <translation>They load again the next time this page opens.</translation>
    </message>
    <message>
        <source>No top sessions yet</source>
        <translation>No top sessions yet</translation>
    </message>
    <message>
        <source>Complete a ranked session in %1 to appear here.</source>
        <translation>Complete a ranked session in %1 to appear here.</translation>
    </message>
    <message>
        <source>Loading latest top sessions</source>
        <translation>Loading latest top sessions</translation>
    </message>
    <message>
        <source>Works offline</source>
        <translation>Works offline</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>Can&apos;t reach the server</translation>
    </message>
    <message>
        <source>The top sessions need a Keystrel service, which this copy is not set up to reach.</source>
        <translation>The top sessions need a Keystrel service, which this copy is not set up to reach.</translation>
    </message>
    <message>
        <source>The latest top sessions show once the server answers again.</source>
        <translation>The latest top sessions show once the server answers again.</translation>
    </message>
</context>
<context>
    <name>NewestAlbumsSection</name>
    <message>
        <source>Newest Albums</source>
        <translation>Newest Albums</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>See all</translation>
    </message>
    <message>
        <source>Loading newest albums</source>
        <translation>Loading newest albums</translation>
    </message>
</context>
<context>
    <name>PracticeCalendarCard</name>
    <message>
        <source>Less</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>1–2 practices</source>
        <translation>1–2 practices</translation>
    </message>
    <message>
        <source>%1+ practices</source>
        <translation>%1+ practices</translation>
    </message>
    <message>
        <source>More than 10 practices</source>
        <translation>More than 10 practices</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Loading practice calendar</source>
        <translation>Loading practice calendar</translation>
    </message>
    <message>
        <source>Practice calendar</source>
        <translation>Practice calendar</translation>
    </message>
</context>
<context>
    <name>SpeedChartCard</name>
    <message>
        <source>Speed over time</source>
        <translation>Speed over time</translation>
    </message>
    <message>
        <source>Practice runs in %1</source>
        <translation>Practice runs in %1</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>No speed to show yet</source>
        <translation>No speed to show yet</translation>
    </message>
</context>
<context>
    <name>SpeedPlot</name>
    <message>
        <source>Speed over time</source>
        <translation>Speed over time</translation>
    </message>
</context>
</TS>
