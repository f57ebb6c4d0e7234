<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AlbumAttemptBanner</name>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>You&apos;ve completed the album! Check your album stats in Albums.</source>
        <translation>You&apos;ve completed the album! Check your album stats in Albums.</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>More attempts needed</source>
        <translation>More attempts needed</translation>
    </message>
</context>
<context>
    <name>Announcement</name>
    <message>
        <source>Time&apos;s up. %1 words per minute, %2 accuracy</source>
        <translation>Time&apos;s up. %1 words per minute, %2 accuracy</translation>
    </message>
    <message>
        <source>Finished. %1 words per minute, %2 accuracy</source>
        <translation>Finished. %1 words per minute, %2 accuracy</translation>
    </message>
</context>
<context>
    <name>CaretPicker</name>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
</context>
<context>
    <name>CompetitorCard</name>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WPM</translation>
    </message>
    <message>
        <source>Ranked opponent</source>
        <translation>Ranked opponent</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Text to type</source>
        <translation>Text to type</translation>
    </message>
    <message>
        <source>Read the Next Words</source>
        <translation>Read the Next Words</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Type here</translation>
    </message>
    <message>
        <source>Type the practice text. The Read the Next Words action says what comes next.</source>
        <translation>Type the practice text. The Read the Next Words action says what comes next.</translation>
    </message>
    <message>
        <source>Nothing left to type</source>
        <translation>Nothing left to type</translation>
    </message>
</context>
<context>
    <name>PracticeActions</name>
    <message>
        <source>Ranked races need your account on Keystrel: sign in, or wait until the server can be reached</source>
        <translation>Ranked races need your account on Keystrel: sign in, or wait until the server can be reached</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>New Session</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Switch to Practice</source>
        <translation>Switch to Practice</translation>
    </message>
    <message>
        <source>Switch to Ranked</source>
        <translation>Switch to Ranked</translation>
    </message>
    <message>
        <source>Practice Settings</source>
        <translation>Practice Settings</translation>
    </message>
    <message>
        <source>Practice settings</source>
        <translation>Practice settings</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Text Style</translation>
    </message>
    <message>
        <source>Font, size, cursor and sound</source>
        <translation>Font, size, cursor and sound</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline: ranked races need an account on a Keystrel service, which this copy is not set up to reach</source>
        <translation>This copy of Keystrel works offline: ranked races need an account on a Keystrel service, which this copy is not set up to reach</translation>
    </message>
</context>
<context>
    <name>PracticeAlbumBar</name>
    <message>
        <source>Previous Step</source>
        <translation>Previous Step</translation>
    </message>
    <message>
        <source>Previous Step (%1)</source>
        <translation>Previous Step (%1)</translation>
    </message>
    <message>
        <source>Repeat This Step</source>
        <translation>Repeat This Step</translation>
    </message>
    <message>
        <source>Repeat This Step (%1)</source>
        <translation>Repeat This Step (%1)</translation>
    </message>
    <message>
        <source>Next Step (%1)</source>
        <translation>Next Step (%1)</translation>
    </message>
    <message>
        <source>Pass this step to unlock the next</source>
        <translation>Pass this step to unlock the next</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Close Album</source>
        <translation>Close Album</translation>
    </message>
    <message>
        <source>Leave the album and practise random texts</source>
        <translation>Leave the album and practise random texts</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Go Now</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Disable auto-start</source>
        <translation>Disable auto-start</translation>
    </message>
</context>
<context>
    <name>PracticeResults</name>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>BRILLIANT!!</source>
        <translation>BRILLIANT!!</translation>
    </message>
    <message>
        <source>You have made no mistakes at all!!</source>
        <translation>You have made no mistakes at all!!</translation>
    </message>
</context>
<context>
    <name>PracticeSettingsForm</name>
    <message>
        <source>Configurations</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <source>Ignore casing</source>
        <translation>Ignore casing</translation>
    </message>
    <message>
        <source>If you are not too confident with capital and small letters, start by turning this on, so you can focus on the letters and the keys rather than their casing.</source>
        <translation>If you are not too confident with capital and small letters, start by turning this on, so you can focus on the letters and the keys rather than their casing.</translation>
    </message>
    <message>
        <source>Ignore Special Characters</source>
        <translation>Ignore Special Characters</translation>
    </message>
    <message>
        <source>If you are not too confident with special characters, start by turning this on, so you can focus on the letters and the keys first.</source>
        <translation>If you are not too confident with special characters, start by turning this on, so you can focus on the letters and the keys first.</translation>
    </message>
    <message>
        <source>Starting Lights</source>
        <translation>Starting Lights</translation>
    </message>
    <message>
        <source>Starting lights prepares you for quick reactions to start the text the moment the light goes off. Disabling this option will give you the control to start whenever you are ready.</source>
        <translation>Starting lights prepares you for quick reactions to start the text the moment the light goes off. Disabling this option will give you the control to start whenever you are ready.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Sets a time limit for the text, based on its length, to push you to move faster.</source>
        <translation>Sets a time limit for the text, based on its length, to push you to move faster.</translation>
    </message>
    <message>
        <source>Sticky Correct</source>
        <translation>Sticky Correct</translation>
    </message>
    <message>
        <source>Once the right character is typed it cannot be removed with Delete. It helps you correct your mistakes quicker without causing new ones.</source>
        <translation>Once the right character is typed it cannot be removed with Delete. It helps you correct your mistakes quicker without causing new ones.</translation>
    </message>
    <message>
        <source>Prevent Spaces</source>
        <translation>Prevent Spaces</translation>
    </message>
    <message>
        <source>Prevent adding spaces that are not needed.</source>
        <translation>Prevent adding spaces that are not needed.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>PracticeStatusTiles</name>
    <message>
        <source>Waiting Players</source>
        <translation>Waiting Players</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>Ready?</translation>
    </message>
    <message>
        <source>MOOVE</source>
        <translation>MOOVE</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Timed out</translation>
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
        <source>%1 WPM</source>
        <translation>%1 WPM</translation>
    </message>
    <message>
        <source>%1 CPM</source>
        <translation>%1 CPM</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
</context>
<context>
    <name>PracticeTelemetryRow</name>
    <message>
        <source>Your competitor</source>
        <translation>Your competitor</translation>
    </message>
</context>
<context>
    <name>PracticeTextView</name>
    <message>
        <source>Text to type</source>
        <translation>Text to type</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>No texts for this length</source>
        <translation>No texts for this length</translation>
    </message>
    <message>
        <source>Pick another length in the practice settings, or another language.</source>
        <translation>Pick another length in the practice settings, or another language.</translation>
    </message>
    <message>
        <source>The ranked race could not start</source>
        <translation>The ranked race could not start</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Practice Instead</source>
        <translation>Practice Instead</translation>
    </message>
    <message>
        <source>Time is Over!!</source>
        <translation>Time is Over!!</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the session in time! But don&apos;t worry keep trying and you will crash next time!!!</source>
        <translation>You haven&apos;t completed the session in time! But don&apos;t worry keep trying and you will crash next time!!!</translation>
    </message>
    <message>
        <source>Your Races</source>
        <translation>Your Races</translation>
    </message>
    <message>
        <source>This run is not saved</source>
        <translation>This run is not saved</translation>
    </message>
</context>
<context>
    <name>RaceTrackRow</name>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>, finished %1</source>
        <translation>, finished %1</translation>
    </message>
    <message>
        <source>, %1 percent</source>
        <translation>, %1 percent</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WPM</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Typing Boost</source>
        <translation>Typing Boost</translation>
    </message>
    <message>
        <source>Boost your accuracy today with a quick warmup.</source>
        <translation>Boost your accuracy today with a quick warmup.</translation>
    </message>
    <message>
        <source>Skill Growth</source>
        <translation>Skill Growth</translation>
    </message>
    <message>
        <source>Each day adds up. Continue building your typing mastery.</source>
        <translation>Each day adds up. Continue building your typing mastery.</translation>
    </message>
    <message>
        <source>Target Locked</source>
        <translation>Target Locked</translation>
    </message>
    <message>
        <source>Your target is higher WPM. Try a quick sprint!</source>
        <translation>Your target is higher WPM. Try a quick sprint!</translation>
    </message>
    <message>
        <source>Consistency Wins</source>
        <translation>Consistency Wins</translation>
    </message>
    <message>
        <source>Daily consistency beats long gaps. Practice now.</source>
        <translation>Daily consistency beats long gaps. Practice now.</translation>
    </message>
    <message>
        <source>Level Up</source>
        <translation>Level Up</translation>
    </message>
    <message>
        <source>Level up your typing badge with one focused session.</source>
        <translation>Level up your typing badge with one focused session.</translation>
    </message>
    <message>
        <source>Fast Fingers</source>
        <translation>Fast Fingers</translation>
    </message>
    <message>
        <source>Your fingers want action. Give them a quick challenge.</source>
        <translation>Your fingers want action. Give them a quick challenge.</translation>
    </message>
    <message>
        <source>Come Back Strong</source>
        <translation>Come Back Strong</translation>
    </message>
    <message>
        <source>Take a minute to refresh your typing precision.</source>
        <translation>Take a minute to refresh your typing precision.</translation>
    </message>
    <message>
        <source>Next Milestone</source>
        <translation>Next Milestone</translation>
    </message>
    <message>
        <source>Your next speed milestone is right around the corner.</source>
        <translation>Your next speed milestone is right around the corner.</translation>
    </message>
    <message>
        <source>Train Smart</source>
        <translation>Train Smart</translation>
    </message>
    <message>
        <source>Even one minute of typing sharpens your skill today.</source>
        <translation>Even one minute of typing sharpens your skill today.</translation>
    </message>
    <message>
        <source>WPM Hunt</source>
        <translation>WPM Hunt</translation>
    </message>
    <message>
        <source>Can you squeeze out 1 extra WPM today? Try it.</source>
        <translation>Can you squeeze out 1 extra WPM today? Try it.</translation>
    </message>
    <message>
        <source>Keep Practicing!</source>
        <translation>Keep Practicing!</translation>
    </message>
    <message>
        <source>Your training WPM is now %lld. A short session can raise it today.</source>
        <translation>Your training WPM is now %lld. A short session can raise it today.</translation>
    </message>
    <message>
        <source>Accuracy Run</source>
        <translation>Accuracy Run</translation>
    </message>
    <message>
        <source>Your practice WPM is %lld. Can you reach %lld today?</source>
        <translation>Your practice WPM is %lld. Can you reach %lld today?</translation>
    </message>
    <message>
        <source>Warm Up</source>
        <translation>Warm Up</translation>
    </message>
    <message>
        <source>Your fingers hit %lld WPM in training. Warm up to stay sharp.</source>
        <translation>Your fingers hit %lld WPM in training. Warm up to stay sharp.</translation>
    </message>
    <message>
        <source>Training Momentum</source>
        <translation>Training Momentum</translation>
    </message>
    <message>
        <source>You&apos;re sitting at %lld WPM in practice. A quick drill can bump that.</source>
        <translation>You&apos;re sitting at %lld WPM in practice. A quick drill can bump that.</translation>
    </message>
    <message>
        <source>Quick Goal</source>
        <translation>Quick Goal</translation>
    </message>
    <message>
        <source>Practice WPM: %lld. Today&apos;s soft target: %lld.</source>
        <translation>Practice WPM: %lld. Today&apos;s soft target: %lld.</translation>
    </message>
    <message>
        <source>Training Reminder</source>
        <translation>Training Reminder</translation>
    </message>
    <message>
        <source>Your training WPM is %lld. Don&apos;t lose the rhythm.</source>
        <translation>Your training WPM is %lld. Don&apos;t lose the rhythm.</translation>
    </message>
    <message>
        <source>Back in the Zone</source>
        <translation>Back in the Zone</translation>
    </message>
    <message>
        <source>You recently typed %lld WPM. Return for a short warmup.</source>
        <translation>You recently typed %lld WPM. Return for a short warmup.</translation>
    </message>
    <message>
        <source>Small Step</source>
        <translation>Small Step</translation>
    </message>
    <message>
        <source>You&apos;re on %lld days. Even 2 minutes keeps your streak alive.</source>
        <translation>You&apos;re on %lld days. Even 2 minutes keeps your streak alive.</translation>
    </message>
    <message>
        <source>Milestone Push</source>
        <translation>Milestone Push</translation>
    </message>
    <message>
        <source>Your next streak milestone is %lld days. You&apos;re close.</source>
        <translation>Your next streak milestone is %lld days. You&apos;re close.</translation>
    </message>
    <message>
        <source>Don&apos;t break your streak!</source>
        <translation>Don&apos;t break your streak!</translation>
    </message>
    <message>
        <source>You&apos;re on a %lld-day streak! Keep it alive with one quick race.</source>
        <translation>You&apos;re on a %lld-day streak! Keep it alive with one quick race.</translation>
    </message>
    <message>
        <source>Streak Alert</source>
        <translation>Streak Alert</translation>
    </message>
    <message>
        <source>Your %lld-day streak is impressive. Protect it with a quick session.</source>
        <translation>Your %lld-day streak is impressive. Protect it with a quick session.</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>Momentum</translation>
    </message>
    <message>
        <source>You&apos;re building a %lld-day streak. Keep your momentum strong today.</source>
        <translation>You&apos;re building a %lld-day streak. Keep your momentum strong today.</translation>
    </message>
</context>
<context>
    <name>SaveFailureBanner</name>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
</context>
<context>
    <name>ScrollToResultHint</name>
    <message>
        <source>Scroll Down to View Your Result</source>
        <translation>Scroll Down to View Your Result</translation>
    </message>
</context>
<context>
    <name>ServiceFailure</name>
    <message>
        <source>The request timed out. Please try again.</source>
        <translation>The request timed out. Please try again.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Please check your internet connection and try again.</source>
        <translation>Unable to connect to the server. Please check your internet connection and try again.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while preparing the race. Please try again.</source>
        <translation>An unexpected error occurred while preparing the race. Please try again.</translation>
    </message>
    <message>
        <source>Your keyring is locked. Unlock it from your desktop (its passwords and keys), then try again.</source>
        <translation>Your keyring is locked. Unlock it from your desktop (its passwords and keys), then try again.</translation>
    </message>
</context>
<context>
    <name>ShareSpeedButton</name>
    <message>
        <source>My typing speed: %1 WPM</source>
        <translation>My typing speed: %1 WPM</translation>
    </message>
    <message>
        <source>Share Speed</source>
        <translation>Share Speed</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>My typing speed %1 WPM</source>
        <translation>My typing speed %1 WPM</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>The picture was not saved</source>
        <translation>The picture was not saved</translation>
    </message>
</context>
<context>
    <name>StartingLightsView</name>
    <message>
        <source>Starting lights</source>
        <translation>Starting lights</translation>
    </message>
    <message>
        <source>%1 of %2 on</source>
        <translation>%1 of %2 on</translation>
    </message>
</context>
<context>
    <name>TextLengthPicker</name>
    <message>
        <source>Text length</source>
        <translation>Text length</translation>
    </message>
    <message>
        <source>Picks how long your practice texts are. Short texts are good for quick drills and warm-ups; longer ones build the stamina and rhythm you need for real typing. Random gives you a mix.</source>
        <translation>Picks how long your practice texts are. Short texts are good for quick drills and warm-ups; longer ones build the stamina and rhythm you need for real typing. Random gives you a mix.</translation>
    </message>
    <message>
        <source>Applies to practice texts only, not to albums or your own texts.</source>
        <translation>Applies to practice texts only, not to albums or your own texts.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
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
</context>
<context>
    <name>TextStyleForm</name>
    <message>
        <source>Font Styles</source>
        <translation>Font Styles</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Extra Large</translation>
    </message>
    <message>
        <source>Finger Guidance</source>
        <translation>Finger Guidance</translation>
    </message>
    <message>
        <source>Fingers on keyboard</source>
        <translation>Fingers on keyboard</translation>
    </message>
    <message>
        <source>Floating hands only</source>
        <translation>Floating hands only</translation>
    </message>
    <message>
        <source>Keyboard and floating hands</source>
        <translation>Keyboard and floating hands</translation>
    </message>
    <message>
        <source>Keyboard only</source>
        <translation>Keyboard only</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Keyboard Size</source>
        <translation>Keyboard Size</translation>
    </message>
    <message>
        <source>Floating Hands</source>
        <translation>Floating Hands</translation>
    </message>
    <message>
        <source>Drag a hand to move it; scroll or pinch over it to resize it.</source>
        <translation>Drag a hand to move it; scroll or pinch over it to resize it.</translation>
    </message>
    <message>
        <source>Reset Hand Positions</source>
        <translation>Reset Hand Positions</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Keystroke Sounds</source>
        <translation>Keystroke Sounds</translation>
    </message>
    <message>
        <source>Sound Theme</source>
        <translation>Sound Theme</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Satisfying</source>
        <translation>Satisfying</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>Creamy</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>Mechanical</translation>
    </message>
    <message>
        <source>Oreo</source>
        <translation>Oreo</translation>
    </message>
    <message>
        <source>Topre</source>
        <translation>Topre</translation>
    </message>
    <message>
        <source>Cherry Black</source>
        <translation>Cherry Black</translation>
    </message>
    <message>
        <source>Cherry Blue</source>
        <translation>Cherry Blue</translation>
    </message>
    <message>
        <source>Cherry Blue PBT</source>
        <translation>Cherry Blue PBT</translation>
    </message>
    <message>
        <source>Sound Volume</source>
        <translation>Sound Volume</translation>
    </message>
</context>
<context>
    <name>TypingBox</name>
    <message>
        <source>Type here to start</source>
        <translation>Type here to start</translation>
    </message>
    <message>
        <source>Get Ready....</source>
        <translation>Get Ready....</translation>
    </message>
</context>
<context>
    <name>TypingPanel</name>
    <message>
        <source>Preparing your race</source>
        <translation>Preparing your race</translation>
    </message>
</context>
<context>
    <name>UnsavedRunQuitDialog</name>
    <message>
        <source>Your last run is not saved</source>
        <translation>Your last run is not saved</translation>
    </message>
    <message>
        <source>Keystrel could neither store the run you just finished nor keep it on this computer to store it later. If you quit now, it is lost. To keep it, free some space and choose Try Again.</source>
        <translation>Keystrel could neither store the run you just finished nor keep it on this computer to store it later. If you quit now, it is lost. To keep it, free some space and choose Try Again.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Quit Without Saving</translation>
    </message>
</context>
<context>
    <name>keystrel::PracticeModel</name>
    <message>
        <source>Your run could not be saved.</source>
        <translation>Your run could not be saved.</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>The run is kept here until it is saved or you start another.</source>
        <translation>The run is kept here until it is saved or you start another.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, then try again.</source>
        <translation>The disk is full. Free some space, then try again.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file is read-only. Allow writing to it, then try again.</source>
        <translation>Keystrel&apos;s database file is read-only. Allow writing to it, then try again.</translation>
    </message>
    <message>
        <source>The disk could not be written. Check it, then try again.</source>
        <translation>The disk could not be written. Check it, then try again.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file is damaged.</source>
        <translation>Keystrel&apos;s database file is damaged.</translation>
    </message>
    <message>
        <source>Another program is using Keystrel&apos;s database. Close it, then try again.</source>
        <translation>Another program is using Keystrel&apos;s database. Close it, then try again.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file cannot be opened. Check its folder, then try again.</source>
        <translation>Keystrel&apos;s database file cannot be opened. Check its folder, then try again.</translation>
    </message>
    <message>
        <source>Meanwhile it is kept on this computer and stored the next time Keystrel starts.</source>
        <translation>Meanwhile it is kept on this computer and stored the next time Keystrel starts.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to its database (%1), so your runs are kept only until you quit.</source>
        <translation>Keystrel cannot save to its database (%1), so your runs are kept only until you quit.</translation>
    </message>
</context>
<context>
    <name>keystrel::PracticePage</name>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Word drill</source>
        <translation>Word drill</translation>
    </message>
    <message>
        <source>My text</source>
        <translation>My text</translation>
    </message>
    <message>
        <source>1 Attempt</source>
        <translation>1 Attempt</translation>
    </message>
    <message>
        <source>%1 Attempts</source>
        <translation>%1 Attempts</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Next text starts in %1</source>
        <translation>Next text starts in %1</translation>
    </message>
    <message>
        <source>Starts again in %1</source>
        <translation>Starts again in %1</translation>
    </message>
    <message>
        <source>Great start! You&apos;ve passed a tenth of “%1”.</source>
        <translation>Great start! You&apos;ve passed a tenth of “%1”.</translation>
    </message>
    <message>
        <source>Text #%1 is unlocked.</source>
        <translation>Text #%1 is unlocked.</translation>
    </message>
    <message>
        <source>Min. %1 Attempts</source>
        <translation>Min. %1 Attempts</translation>
    </message>
    <message>
        <source>+%1 WPM</source>
        <translation>+%1 WPM</translation>
    </message>
    <message>
        <source>+%1% Accuracy</source>
        <translation>+%1% Accuracy</translation>
    </message>
    <message>
        <source>Requirements: </source>
        <translation>Requirements: </translation>
    </message>
</context>
<context>
    <name>keystrel::ReminderNotification</name>
    <message>
        <source>Practise Now</source>
        <translation>Practise Now</translation>
    </message>
</context>
<context>
    <name>keystrel::SpeedPictureSaver</name>
    <message>
        <source>Save Picture</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>the chosen place is not a file</source>
        <translation>the chosen place is not a file</translation>
    </message>
    <message>
        <source>Saving the picture failed: %1</source>
        <translation>Saving the picture failed: %1</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>the picture could not be written</translation>
    </message>
    <message>
        <source>the file chooser closed without a place</source>
        <translation>the file chooser closed without a place</translation>
    </message>
</context>
<context>
    <name>keystrel::TypingFonts</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
</TS>
