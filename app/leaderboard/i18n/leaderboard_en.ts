<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BoardHeader</name>
    <message>
        <source>The leaderboard needs a connection to Keystrel</source>
        <translation>The leaderboard needs a connection to Keystrel</translation>
    </message>
    <message>
        <source>Your account will connect when the server can be reached.</source>
        <translation>Your account will connect when the server can be reached.</translation>
    </message>
    <message>
        <source>The leaderboard could not be loaded</source>
        <translation>The leaderboard could not be loaded</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Your Ranking</source>
        <translation>Your Ranking</translation>
    </message>
    <message>
        <source>You haven&apos;t done any session for the selected time period.</source>
        <translation>You haven&apos;t done any session for the selected time period.</translation>
    </message>
    <message>
        <source>All Rankings</source>
        <translation>All Rankings</translation>
    </message>
    <message>
        <source>No one has raced in this period yet.</source>
        <translation>No one has raced in this period yet.</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline</source>
        <translation>This copy of Keystrel works offline</translation>
    </message>
    <message>
        <source>The leaderboard needs an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>The leaderboard needs an account on a Keystrel service, which this copy is not set up to reach.</translation>
    </message>
</context>
<context>
    <name>LeaderboardFilterBar</name>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Hour</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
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
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>LeaderboardItemCard</name>
    <message>
        <source>Rank %1, %2, %3 WPM</source>
        <translation>Rank %1, %2, %3 WPM</translation>
    </message>
    <message>
        <source>Shows their profile</source>
        <translation>Shows their profile</translation>
    </message>
</context>
<context>
    <name>LeaderboardPodiumCard</name>
    <message>
        <source>Place %1, %2, %3 WPM</source>
        <translation>Place %1, %2, %3 WPM</translation>
    </message>
    <message>
        <source>Shows their profile</source>
        <translation>Shows their profile</translation>
    </message>
</context>
<context>
    <name>LeaderboardRow</name>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>LeaderboardSkeleton</name>
    <message>
        <source>Loading the leaderboard</source>
        <translation>Loading the leaderboard</translation>
    </message>
</context>
<context>
    <name>LeaderboardView</name>
    <message>
        <source>Leaderboard</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>Customize Card</source>
        <translation>Customize Card</translation>
    </message>
    <message>
        <source>Customize your leaderboard card</source>
        <translation>Customize your leaderboard card</translation>
    </message>
    <message>
        <source>View on %1</source>
        <translation>View on %1</translation>
    </message>
    <message>
        <source>View the leaderboard on %1</source>
        <translation>View the leaderboard on %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh the leaderboard</source>
        <translation>Refresh the leaderboard</translation>
    </message>
</context>
<context>
    <name>RacerRow</name>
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
</context>
<context>
    <name>SpeedLabel</name>
    <message>
        <source>WPM</source>
        <translation>WPM</translation>
    </message>
</context>
<context>
    <name>UserProfileCard</name>
    <message>
        <source>Joined</source>
        <translation>Joined</translation>
    </message>
    <message>
        <source>Ranked Sessions</source>
        <translation>Ranked Sessions</translation>
    </message>
    <message>
        <source>Practice Sessions</source>
        <translation>Practice Sessions</translation>
    </message>
    <message>
        <source>Total Sessions</source>
        <translation>Total Sessions</translation>
    </message>
    <message>
        <source>Best Ranked WPM</source>
        <translation>Best Ranked WPM</translation>
    </message>
    <message>
        <source>Best Practice WPM</source>
        <translation>Best Practice WPM</translation>
    </message>
    <message>
        <source>Words Typed</source>
        <translation>Words Typed</translation>
    </message>
    <message>
        <source>User disabled public view</source>
        <translation>User disabled public view</translation>
    </message>
</context>
<context>
    <name>keystrel::LeaderboardModel</name>
    <message>
        <source>Something went wrong while loading the racers. Please try again.</source>
        <translation>Something went wrong while loading the racers. Please try again.</translation>
    </message>
</context>
</TS>
