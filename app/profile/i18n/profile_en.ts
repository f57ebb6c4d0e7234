<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AchievementTile</name>
    <message>
        <source>Earned, worn</source>
        <translation>Earned, worn</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Earned</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 percent</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>AchievementToast</name>
    <message>
        <source>Avatar unlocked</source>
        <translation>Avatar unlocked</translation>
    </message>
    <message>
        <source>Achievement unlocked</source>
        <translation>Achievement unlocked</translation>
    </message>
    <message>
        <source>View Achievement</source>
        <translation>View Achievement</translation>
    </message>
    <message>
        <source>View Achievements</source>
        <translation>View Achievements</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>You have unlocked %n avatars</source>
        <translation>
            <numerusform>You have unlocked %n avatar</numerusform>
            <numerusform>You have unlocked %n avatars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Achievements</name>
    <message>
        <source>Special award</source>
        <translation>Special award</translation>
    </message>
    <message>
        <source>Complete %1 races</source>
        <translation>Complete %1 races</translation>
    </message>
    <message>
        <source>Win %1 ranked races</source>
        <translation>Win %1 ranked races</translation>
    </message>
    <message>
        <source>Reach %1 WPM</source>
        <translation>Reach %1 WPM</translation>
    </message>
    <message>
        <source>Average %1 WPM recently</source>
        <translation>Average %1 WPM recently</translation>
    </message>
    <message>
        <source>Keep a %1-day streak</source>
        <translation>Keep a %1-day streak</translation>
    </message>
    <message>
        <source>Type %1 words</source>
        <translation>Type %1 words</translation>
    </message>
    <message>
        <source>Type %1 characters</source>
        <translation>Type %1 characters</translation>
    </message>
    <message>
        <source>Reach %1</source>
        <translation>Reach %1</translation>
    </message>
    <message>
        <source>Consistency</source>
        <translation>Consistency</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>Milestones</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Mastery</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Earned</translation>
    </message>
    <message>
        <source>Earned on %1</source>
        <translation>Earned on %1</translation>
    </message>
    <message>
        <source>Avatar unlocked</source>
        <translation>Avatar unlocked</translation>
    </message>
    <message>
        <source>Achievement unlocked</source>
        <translation>Achievement unlocked</translation>
    </message>
    <message>
        <source>Unlocked: %1</source>
        <translation>Unlocked: %1</translation>
    </message>
    <message>
        <source>View Achievements</source>
        <translation>View Achievements</translation>
    </message>
</context>
<context>
    <name>AchievementsView</name>
    <message>
        <source>%1 of %2 earned</source>
        <translation>%1 of %2 earned</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Achievements</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Earned</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In Progress</translation>
    </message>
    <message>
        <source>Achievements are locked for now</source>
        <translation>Achievements are locked for now</translation>
    </message>
    <message>
        <source>Finish %1 sessions to start unlocking achievements. Ranked and practice both count, and every session you do now counts too.</source>
        <translation>Finish %1 sessions to start unlocking achievements. Ranked and practice both count, and every session you do now counts too.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions</source>
        <translation>%1 of %2 sessions</translation>
    </message>
    <message>
        <source>Your achievements could not be loaded</source>
        <translation>Your achievements could not be loaded</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Nothing earned yet</source>
        <translation>Nothing earned yet</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Nothing here yet</translation>
    </message>
    <message>
        <source>Race and practice to start earning avatars. Everything you unlock shows up here.</source>
        <translation>Race and practice to start earning avatars. Everything you unlock shows up here.</translation>
    </message>
</context>
<context>
    <name>AvatarChoice</name>
    <message>
        <source>Worn</source>
        <translation>Worn</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>Locked. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>AvatarName</name>
    <message>
        <source>Speed Tyre</source>
        <translation>Speed Tyre</translation>
    </message>
    <message>
        <source>Cool Racer</source>
        <translation>Cool Racer</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rocket</translation>
    </message>
    <message>
        <source>Race Car</source>
        <translation>Race Car</translation>
    </message>
    <message>
        <source>Bullet Train</source>
        <translation>Bullet Train</translation>
    </message>
    <message>
        <source>Galloping Horse</source>
        <translation>Galloping Horse</translation>
    </message>
    <message>
        <source>Ocean Wave</source>
        <translation>Ocean Wave</translation>
    </message>
    <message>
        <source>Lucky Die</source>
        <translation>Lucky Die</translation>
    </message>
    <message>
        <source>Drum Roll</source>
        <translation>Drum Roll</translation>
    </message>
    <message>
        <source>Sparkles</source>
        <translation>Sparkles</translation>
    </message>
    <message>
        <source>First Ten</source>
        <translation>First Ten</translation>
    </message>
    <message>
        <source>Century</source>
        <translation>Century</translation>
    </message>
    <message>
        <source>Word Hoard</source>
        <translation>Word Hoard</translation>
    </message>
    <message>
        <source>Key Crusher</source>
        <translation>Key Crusher</translation>
    </message>
    <message>
        <source>Week on Fire</source>
        <translation>Week on Fire</translation>
    </message>
    <message>
        <source>Month of Stars</source>
        <translation>Month of Stars</translation>
    </message>
    <message>
        <source>Ranked Rookie</source>
        <translation>Ranked Rookie</translation>
    </message>
    <message>
        <source>Ranked Champion</source>
        <translation>Ranked Champion</translation>
    </message>
    <message>
        <source>Quick Fingers</source>
        <translation>Quick Fingers</translation>
    </message>
    <message>
        <source>English Flyer</source>
        <translation>English Flyer</translation>
    </message>
    <message>
        <source>Special Guest</source>
        <translation>Special Guest</translation>
    </message>
</context>
<context>
    <name>AvatarPickerSheet</name>
    <message>
        <source>Special award</source>
        <translation>Special award</translation>
    </message>
    <message>
        <source>Choose your avatar</source>
        <translation>Choose your avatar</translation>
    </message>
    <message>
        <source>It goes around your picture on the leaderboard, where everyone sees it.</source>
        <translation>It goes around your picture on the leaderboard, where everyone sees it.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Earned</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Search by name or tag</source>
        <translation>Search by name or tag</translation>
    </message>
    <message>
        <source>Profile Picture…</source>
        <translation>Profile Picture…</translation>
    </message>
    <message>
        <source>Customize Card…</source>
        <translation>Customize Card…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>%1 (shown in the system font here)</source>
        <translation>%1 (shown in the system font here)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Slash</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Midnight</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbon</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Plum</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Forest</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Crimson</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Slate</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>Royal</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galaxy</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Electric</translation>
    </message>
    <message>
        <source>Cosmic</source>
        <translation>Cosmic</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <translation>Lagoon</translation>
    </message>
    <message>
        <source>Tropical</source>
        <translation>Tropical</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Peacock</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Citrus</translation>
    </message>
    <message>
        <source>Golden</source>
        <translation>Golden</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>Ember</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>Volcano</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Berry</source>
        <translation>Berry</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Candy</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavender</translation>
    </message>
    <message>
        <source>Arctic</source>
        <translation>Arctic</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>Light Grey</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Dark Grey</source>
        <translation>Dark Grey</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Metallic Gold</source>
        <translation>Metallic Gold</translation>
    </message>
    <message>
        <source>Deep Gold</source>
        <translation>Deep Gold</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Light Pink</source>
        <translation>Light Pink</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Emerald</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Flamingo</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ocean</translation>
    </message>
    <message>
        <source>Lava</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Grape</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>Rose Gold</source>
        <translation>Rose Gold</translation>
    </message>
</context>
<context>
    <name>CardStyleEditor</name>
    <message>
        <source>Leaderboard Card Customization</source>
        <translation>Leaderboard Card Customization</translation>
    </message>
    <message>
        <source>Design how your name and speed appear to everyone on the leaderboard.</source>
        <translation>Design how your name and speed appear to everyone on the leaderboard.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save My Style</source>
        <translation>Save My Style</translation>
    </message>
    <message>
        <source>Your style could not be saved</source>
        <translation>Your style could not be saved</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live Preview</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Name Style</source>
        <translation>Name Style</translation>
    </message>
    <message>
        <source>Speed Style</source>
        <translation>Speed Style</translation>
    </message>
    <message>
        <source>Card Theme</source>
        <translation>Card Theme</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Reset to Default</translation>
    </message>
    <message>
        <source>Your custom style is visible to everyone on the leaderboard.</source>
        <translation>Your custom style is visible to everyone on the leaderboard.</translation>
    </message>
    <message>
        <source>Accent (Underline / Stroke)</source>
        <translation>Accent (Underline / Stroke)</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Accent Color</translation>
    </message>
    <message>
        <source>Use the Name’s Color</source>
        <translation>Use the Name’s Color</translation>
    </message>
    <message>
        <source>Accent Thickness</source>
        <translation>Accent Thickness</translation>
    </message>
    <message>
        <source>Accent Length</source>
        <translation>Accent Length</translation>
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
</context>
<context>
    <name>Customization</name>
    <message>
        <source>Your avatar could not be changed</source>
        <translation>Your avatar could not be changed</translation>
    </message>
    <message>
        <source>Keystrel could not store the change: %1</source>
        <translation>Keystrel could not store the change: %1</translation>
    </message>
</context>
<context>
    <name>ProfilePictureEditor</name>
    <message>
        <source>Choose a profile picture</source>
        <translation>Choose a profile picture</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Photos (*.png *.jpg *.jpeg *.webp *.heic *.heif)</source>
        <translation>Photos (*.png *.jpg *.jpeg *.webp *.heic *.heif)</translation>
    </message>
    <message>
        <source>Add a Profile Picture</source>
        <translation>Add a Profile Picture</translation>
    </message>
    <message>
        <source>Profile Picture</source>
        <translation>Profile Picture</translation>
    </message>
    <message>
        <source>Drag and zoom to frame your photo inside the circle.</source>
        <translation>Drag and zoom to frame your photo inside the circle.</translation>
    </message>
    <message>
        <source>Choose or drop a photo to personalize your profile on the leaderboard.</source>
        <translation>Choose or drop a photo to personalize your profile on the leaderboard.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Oops!</translation>
    </message>
    <message>
        <source>Connection required</source>
        <translation>Connection required</translation>
    </message>
    <message>
        <source>Sign in again to update your profile picture.</source>
        <translation>Sign in again to update your profile picture.</translation>
    </message>
    <message>
        <source>Connect to the internet to upload a profile picture.</source>
        <translation>Connect to the internet to upload a profile picture.</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Choose Photo</translation>
    </message>
    <message>
        <source>Choose Photo…</source>
        <translation>Choose Photo…</translation>
    </message>
    <message>
        <source>JPEG, PNG, WebP, or HEIC · Drag and drop supported</source>
        <translation>JPEG, PNG, WebP, or HEIC · Drag and drop supported</translation>
    </message>
    <message>
        <source>Selected profile picture preview</source>
        <translation>Selected profile picture preview</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Choose Another…</source>
        <translation>Choose Another…</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Reset Crop</translation>
    </message>
    <message>
        <source>Uploading photo…</source>
        <translation>Uploading photo…</translation>
    </message>
    <message>
        <source>Opening photo…</source>
        <translation>Opening photo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TextStyleFields</name>
    <message>
        <source>Font Family</source>
        <translation>Font Family</translation>
    </message>
    <message>
        <source>Font Weight</source>
        <translation>Font Weight</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>SemiBold</source>
        <translation>SemiBold</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Font Style</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Small Caps</source>
        <translation>Small Caps</translation>
    </message>
    <message>
        <source>Text Transform</source>
        <translation>Text Transform</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
</context>
<context>
    <name>keystrel::ProfilePictureFrame</name>
    <message>
        <source>The profile picture could not be uploaded. Try again.</source>
        <translation>The profile picture could not be uploaded. Try again.</translation>
    </message>
    <message>
        <source>Something went wrong while uploading your photo. Please try again.</source>
        <translation>Something went wrong while uploading your photo. Please try again.</translation>
    </message>
    <message>
        <source>That file could not be opened as an image. Choose a JPEG, PNG, WebP, or HEIC photo.</source>
        <translation>That file could not be opened as an image. Choose a JPEG, PNG, WebP, or HEIC photo.</translation>
    </message>
    <message>
        <source>That photo is too large. Choose a smaller one.</source>
        <translation>That photo is too large. Choose a smaller one.</translation>
    </message>
    <message>
        <source>Could not prepare that photo for upload. Please try another image.</source>
        <translation>Could not prepare that photo for upload. Please try another image.</translation>
    </message>
    <message>
        <source>HEIC photos cannot be read here: Keystrel&apos;s HEIC decoder is in a folder that other users can change, so it is not loaded. Choose a JPEG, PNG, or WebP photo.</source>
        <translation>HEIC photos cannot be read here: Keystrel&apos;s HEIC decoder is in a folder that other users can change, so it is not loaded. Choose a JPEG, PNG, or WebP photo.</translation>
    </message>
</context>
</TS>
