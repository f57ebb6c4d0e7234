<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccuracyCard</name>
    <message>
        <source>Not Good</source>
        <translation>Not Good</translation>
    </message>
    <message>
        <source>Unfortunately, this wasn&apos;t your best effort. Let&apos;s try again and improve!</source>
        <translation>Unfortunately, this wasn&apos;t your best effort. Let&apos;s try again and improve!</translation>
    </message>
    <message>
        <source>Could be Better</source>
        <translation>Could be Better</translation>
    </message>
    <message>
        <source>Not bad, but there&apos;s room for improvement. Let&apos;s aim higher!</source>
        <translation>Not bad, but there&apos;s room for improvement. Let&apos;s aim higher!</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>Good Job!</translation>
    </message>
    <message>
        <source>Nice work! You&apos;re doing well, keep it up!</source>
        <translation>Nice work! You&apos;re doing well, keep it up!</translation>
    </message>
    <message>
        <source>You&apos;re on Fire!</source>
        <translation>You&apos;re on Fire!</translation>
    </message>
    <message>
        <source>You&apos;re on the right track and showing great accuracy!</source>
        <translation>You&apos;re on the right track and showing great accuracy!</translation>
    </message>
    <message>
        <source>EXCELLENT!</source>
        <translation>EXCELLENT!</translation>
    </message>
    <message>
        <source>Fantastic! You&apos;ve nailed it with excellent precision!</source>
        <translation>Fantastic! You&apos;ve nailed it with excellent precision!</translation>
    </message>
    <message>
        <source>BRILLIANT!!!</source>
        <translation>BRILLIANT!!!</translation>
    </message>
    <message>
        <source>Absolutely brilliant! You&apos;re setting new standards!</source>
        <translation>Absolutely brilliant! You&apos;re setting new standards!</translation>
    </message>
    <message>
        <source>Wrong Words</source>
        <translation>Wrong Words</translation>
    </message>
    <message>
        <source>Wrong Characters</source>
        <translation>Wrong Characters</translation>
    </message>
    <message>
        <source>Mistyped words:</source>
        <translation>Mistyped words:</translation>
    </message>
    <message>
        <source>Mistyped characters:</source>
        <translation>Mistyped characters:</translation>
    </message>
</context>
<context>
    <name>DrillForm</name>
    <message>
        <source>Select Length</source>
        <translation>Select Length</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>HeatmapAnalyzing</name>
    <message>
        <source>Analyzing your session...</source>
        <translation>Analyzing your session...</translation>
    </message>
</context>
<context>
    <name>HeatmapInsights</name>
    <message>
        <source>No mistakes</source>
        <translation>No mistakes</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 mistake</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 mistakes</translation>
    </message>
    <message>
        <source>Clean words</source>
        <translation>Clean words</translation>
    </message>
    <message>
        <source>%1 of %2 words</source>
        <translation>%1 of %2 words</translation>
    </message>
    <message>
        <source>Slowest words</source>
        <translation>Slowest words</translation>
    </message>
    <message>
        <source>Worth practicing</source>
        <translation>Worth practicing</translation>
    </message>
    <message>
        <source>Most missed</source>
        <translation>Most missed</translation>
    </message>
    <message>
        <source>space</source>
        <translation>space</translation>
    </message>
    <message>
        <source>No missed letters</source>
        <translation>No missed letters</translation>
    </message>
    <message>
        <source>Longest pause</source>
        <translation>Longest pause</translation>
    </message>
    <message>
        <source>before &quot;%1&quot;</source>
        <translation>before &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No long pauses</source>
        <translation>No long pauses</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
</context>
<context>
    <name>HeatmapLegend</name>
    <message>
        <source>Slower</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Mistyped</source>
        <translation>Mistyped</translation>
    </message>
    <message>
        <source>Long pause</source>
        <translation>Long pause</translation>
    </message>
</context>
<context>
    <name>MistakeChip</name>
    <message>
        <source>Practise “%1” on its own</source>
        <translation>Practise “%1” on its own</translation>
    </message>
    <message>
        <source>%1, %2 mistakes</source>
        <translation>%1, %2 mistakes</translation>
    </message>
</context>
<context>
    <name>RateSessionControl</name>
    <message>
        <source>Rate Your Session</source>
        <translation>Rate Your Session</translation>
    </message>
    <message>
        <source>Your rating could not be sent</source>
        <translation>Your rating could not be sent</translation>
    </message>
    <message>
        <source>Sending your rating…</source>
        <translation>Sending your rating…</translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>Thank you for your feedback!</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
</context>
<context>
    <name>SectorBar</name>
    <message>
        <source>Sector %1</source>
        <translation>Sector %1</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>No Time</translation>
    </message>
</context>
<context>
    <name>SectorTimingSection</name>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
</context>
<context>
    <name>SectorsTimingCard</name>
    <message>
        <source>No Time</source>
        <translation>No Time</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>%1&apos;s time %2</source>
        <translation>%1&apos;s time %2</translation>
    </message>
    <message>
        <source>Your best %1</source>
        <translation>Your best %1</translation>
    </message>
    <message>
        <source>Sector %1: %2, %3</source>
        <translation>Sector %1: %2, %3</translation>
    </message>
    <message>
        <source>Sector timing</source>
        <translation>Sector timing</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
</context>
<context>
    <name>SessionRatingForm</name>
    <message>
        <source>Rate Your Session</source>
        <translation>Rate Your Session</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Your Session Rating</source>
        <translation>Your Session Rating</translation>
    </message>
    <message>
        <source>Your feedback (10 characters minimum):</source>
        <translation>Your feedback (10 characters minimum):</translation>
    </message>
    <message>
        <source>How was your experience? How can Keystrel be better?</source>
        <translation>How was your experience? How can Keystrel be better?</translation>
    </message>
    <message>
        <source>Your feedback</source>
        <translation>Your feedback</translation>
    </message>
</context>
<context>
    <name>SessionSpeedCard</name>
    <message>
        <source>Total Words</source>
        <translation>Total Words</translation>
    </message>
    <message>
        <source>Total Characters</source>
        <translation>Total Characters</translation>
    </message>
    <message>
        <source>Steady Start!</source>
        <translation>Steady Start!</translation>
    </message>
    <message>
        <source>You&apos;re off to a steady start. Keep pushing forward! Every step counts!</source>
        <translation>You&apos;re off to a steady start. Keep pushing forward! Every step counts!</translation>
    </message>
    <message>
        <source>Gaining Momentum!</source>
        <translation>Gaining Momentum!</translation>
    </message>
    <message>
        <source>You&apos;re gaining momentum. Keep it up! You&apos;re doing better than you think!</source>
        <translation>You&apos;re gaining momentum. Keep it up! You&apos;re doing better than you think!</translation>
    </message>
    <message>
        <source>Great Pace!</source>
        <translation>Great Pace!</translation>
    </message>
    <message>
        <source>You&apos;re doing great! Keep maintaining this pace! Consistency is key!</source>
        <translation>You&apos;re doing great! Keep maintaining this pace! Consistency is key!</translation>
    </message>
    <message>
        <source>Fantastic Speed!</source>
        <translation>Fantastic Speed!</translation>
    </message>
    <message>
        <source>Fantastic! You&apos;re moving faster than most! Keep up the excellent work!</source>
        <translation>Fantastic! You&apos;re moving faster than most! Keep up the excellent work!</translation>
    </message>
    <message>
        <source>Impressive Speed!</source>
        <translation>Impressive Speed!</translation>
    </message>
    <message>
        <source>Impressive speed! Keep up the excellent work! You&apos;re on fire!</source>
        <translation>Impressive speed! Keep up the excellent work! You&apos;re on fire!</translation>
    </message>
    <message>
        <source>Blazing Fast!</source>
        <translation>Blazing Fast!</translation>
    </message>
    <message>
        <source>You&apos;re blazing through! Amazing job! You&apos;re unstoppable!</source>
        <translation>You&apos;re blazing through! Amazing job! You&apos;re unstoppable!</translation>
    </message>
    <message>
        <source>Lightning Speed!</source>
        <translation>Lightning Speed!</translation>
    </message>
    <message>
        <source>Incredible! You&apos;re at lightning speed! You&apos;re a true champion!</source>
        <translation>Incredible! You&apos;re at lightning speed! You&apos;re a true champion!</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WPM</translation>
    </message>
</context>
<context>
    <name>SpeedFigures</name>
    <message>
        <source>Speed CPM:</source>
        <translation>Speed CPM:</translation>
    </message>
    <message>
        <source>%1 CPM</source>
        <translation>%1 CPM</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Top Speed:</source>
        <translation>Top Speed:</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WPM</translation>
    </message>
    <message>
        <source>Minimum Speed:</source>
        <translation>Minimum Speed:</translation>
    </message>
</context>
<context>
    <name>SpeedWords</name>
    <message>
        <source>Speed words</source>
        <translation>Speed words</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sort by:</translation>
    </message>
    <message>
        <source>Sort words</source>
        <translation>Sort words</translation>
    </message>
    <message>
        <source>Text Order</source>
        <translation>Text Order</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Slowest</translation>
    </message>
    <message>
        <source>Your speed on each word. The lighter a word, the faster you typed it; the darker, the slower.</source>
        <translation>Your speed on each word. The lighter a word, the faster you typed it; the darker, the slower.</translation>
    </message>
</context>
<context>
    <name>TimedTypistHeader</name>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
</context>
<context>
    <name>TimingLegendButton</name>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Your fastest time on this text.</source>
        <translation>Your fastest time on this text.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Faster than your previous attempt.</source>
        <translation>Faster than your previous attempt.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Slower than both your previous and the best time.</source>
        <translation>Slower than both your previous and the best time.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>Each result is split into sectors showing your speed in different parts of the text, against your best time and your last one.</source>
        <translation>Each result is split into sectors showing your speed in different parts of the text, against your best time and your last one.</translation>
    </message>
</context>
<context>
    <name>WordHeatmapCard</name>
    <message>
        <source>On pace</source>
        <translation>On pace</translation>
    </message>
    <message>
        <source>Faster than avg</source>
        <translation>Faster than avg</translation>
    </message>
    <message>
        <source>Slower than avg</source>
        <translation>Slower than avg</translation>
    </message>
    <message>
        <source>%1% vs your average</source>
        <translation>%1% vs your average</translation>
    </message>
    <message>
        <source>No mistakes</source>
        <translation>No mistakes</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 mistake</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 mistakes</translation>
    </message>
    <message>
        <source>1 correction</source>
        <translation>1 correction</translation>
    </message>
    <message>
        <source>%1 corrections</source>
        <translation>%1 corrections</translation>
    </message>
    <message>
        <source>to type</source>
        <translation>to type</translation>
    </message>
    <message>
        <source>%1s pause before</source>
        <translation>%1s pause before</translation>
    </message>
    <message>
        <source>Practice this word</source>
        <translation>Practice this word</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; on its own, %2 times</source>
        <translation>Type &quot;%1&quot; on its own, %2 times</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WPM</translation>
    </message>
    <message>
        <source>CPM</source>
        <translation>CPM</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
</context>
<context>
    <name>WordSpeedChart</name>
    <message>
        <source>Speed of each word</source>
        <translation>Speed of each word</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WPM</translation>
    </message>
</context>
<context>
    <name>WordSpeedChip</name>
    <message>
        <source>%1, %2 WPM</source>
        <translation>%1, %2 WPM</translation>
    </message>
    <message>
        <source>Practise “%1” on its own</source>
        <translation>Practise “%1” on its own</translation>
    </message>
</context>
<context>
    <name>keystrel::DrillLengths</name>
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
        <source>Extra Long</source>
        <translation>Extra Long</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 times)</translation>
    </message>
</context>
<context>
    <name>keystrel::ResultTexts</name>
    <message>
        <source>no time</source>
        <translation>no time</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>slower</translation>
    </message>
    <message>
        <source>faster than last time</source>
        <translation>faster than last time</translation>
    </message>
    <message>
        <source>your fastest</source>
        <translation>your fastest</translation>
    </message>
</context>
</TS>
