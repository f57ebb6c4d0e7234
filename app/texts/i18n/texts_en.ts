<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ContentTextArea</name>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>CustomTextEditor</name>
    <message>
        <source>Duplicate Custom Text</source>
        <translation>Duplicate Custom Text</translation>
    </message>
    <message>
        <source>Create Custom Text</source>
        <translation>Create Custom Text</translation>
    </message>
    <message>
        <source>Write and save your own typing text with a title and content. This will appear in your custom library.</source>
        <translation>Write and save your own typing text with a title and content. This will appear in your custom library.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Enter title here...</source>
        <translation>Enter title here...</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Enter your content...</source>
        <translation>Enter your content...</translation>
    </message>
    <message>
        <source>Words: %1</source>
        <translation>Words: %1</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Some characters will be left out</source>
        <translation>Some characters will be left out</translation>
    </message>
    <message>
        <source>The %1 keyboard can&apos;t type %2, so it is removed when the text is saved.</source>
        <translation>The %1 keyboard can&apos;t type %2, so it is removed when the text is saved.</translation>
    </message>
    <message>
        <source>The %1 keyboard can&apos;t type %2, so they are removed when the text is saved.</source>
        <translation>The %1 keyboard can&apos;t type %2, so they are removed when the text is saved.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Practice the text directly after the creation</source>
        <translation>Practice the text directly after the creation</translation>
    </message>
    <message>
        <source>Saving the text failed</source>
        <translation>Saving the text failed</translation>
    </message>
    <message>
        <source>Your text is still here. Please try again.</source>
        <translation>Your text is still here. Please try again.</translation>
    </message>
</context>
<context>
    <name>CustomTextIssue</name>
    <message>
        <source>Title is required.</source>
        <translation>Title is required.</translation>
    </message>
    <message>
        <source>Title must be at least 3 characters.</source>
        <translation>Title must be at least 3 characters.</translation>
    </message>
    <message>
        <source>Title must be at most 100 characters.</source>
        <translation>Title must be at most 100 characters.</translation>
    </message>
    <message>
        <source>Text content is required.</source>
        <translation>Text content is required.</translation>
    </message>
    <message>
        <source>Text must be at least 10 characters.</source>
        <translation>Text must be at least 10 characters.</translation>
    </message>
    <message>
        <source>Text must be at most 5000 characters.</source>
        <translation>Text must be at most 5000 characters.</translation>
    </message>
    <message>
        <source>Text cannot have more than 10 consecutive identical characters.</source>
        <translation>Text cannot have more than 10 consecutive identical characters.</translation>
    </message>
    <message>
        <source>Text must contain spaces for proper typing practice.</source>
        <translation>Text must contain spaces for proper typing practice.</translation>
    </message>
    <message>
        <source>Text must have a reasonable word-to-character ratio.</source>
        <translation>Text must have a reasonable word-to-character ratio.</translation>
    </message>
    <message>
        <source>Text must have at least 5 words.</source>
        <translation>Text must have at least 5 words.</translation>
    </message>
    <message>
        <source>A text with this title already exists. Please choose a different title.</source>
        <translation>A text with this title already exists. Please choose a different title.</translation>
    </message>
    <message>
        <source>Failed to add the text, please make sure to insert a valid content</source>
        <translation>Failed to add the text, please make sure to insert a valid content</translation>
    </message>
</context>
<context>
    <name>CustomTextRow</name>
    <message>
        <source>Remove Highlight</source>
        <translation>Remove Highlight</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Highlight Text</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
</context>
<context>
    <name>CustomTextStats</name>
    <message>
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Best WPM</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WPM</translation>
    </message>
    <message>
        <source>Total Practices</source>
        <translation>Total Practices</translation>
    </message>
</context>
<context>
    <name>CustomTextsContent</name>
    <message>
        <source>Failed to load custom texts</source>
        <translation>Failed to load custom texts</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>You haven&apos;t added any custom texts</source>
        <translation>You haven&apos;t added any custom texts</translation>
    </message>
    <message>
        <source>Write or paste anything you want to practise: notes, code, a chapter, song lyrics. It is cleaned up so every character can be typed in %1.</source>
        <translation>Write or paste anything you want to practise: notes, code, a chapter, song lyrics. It is cleaned up so every character can be typed in %1.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Create New</translation>
    </message>
</context>
<context>
    <name>CustomTextsList</name>
    <message>
        <source>My Texts</source>
        <translation>My Texts</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Remove Highlight</source>
        <translation>Remove Highlight</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Highlight Text</translation>
    </message>
    <message>
        <source>Duplicate Text</source>
        <translation>Duplicate Text</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Delete…</translation>
    </message>
</context>
<context>
    <name>CustomTextsView</name>
    <message>
        <source>My Texts</source>
        <translation>My Texts</translation>
    </message>
    <message>
        <source>Search custom texts</source>
        <translation>Search custom texts</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>New Text</translation>
    </message>
    <message>
        <source>Write a new custom text (%1)</source>
        <translation>Write a new custom text (%1)</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Delete “%1”?</translation>
    </message>
    <message>
        <source>Your runs of it stay in your stats.</source>
        <translation>Your runs of it stay in your stats.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>keystrel::CustomTextsModel</name>
    <message>
        <source>%1 (Copy)</source>
        <translation>%1 (Copy)</translation>
    </message>
    <message>
        <source>The text could not be highlighted</source>
        <translation>The text could not be highlighted</translation>
    </message>
    <message>
        <source>The highlight could not be removed</source>
        <translation>The highlight could not be removed</translation>
    </message>
    <message>
        <source>Nothing was changed. Please try again.</source>
        <translation>Nothing was changed. Please try again.</translation>
    </message>
    <message>
        <source>The text could not be deleted</source>
        <translation>The text could not be deleted</translation>
    </message>
    <message>
        <source>It is still in your texts. Please try again.</source>
        <translation>It is still in your texts. Please try again.</translation>
    </message>
</context>
</TS>
