<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ContentTextArea</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>CustomTextEditor</name>
    <message>
        <source>Duplicate Custom Text</source>
        <translation>Eigenen Text duplizieren</translation>
    </message>
    <message>
        <source>Create Custom Text</source>
        <translation>Eigenen Text erstellen</translation>
    </message>
    <message>
        <source>Write and save your own typing text with a title and content. This will appear in your custom library.</source>
        <translation>Schreibe und speichere deinen eigenen Übungstext mit Titel und Inhalt. Er erscheint in deiner eigenen Bibliothek.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Enter title here...</source>
        <translation>Titel hier eingeben …</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Enter your content...</source>
        <translation>Inhalt eingeben …</translation>
    </message>
    <message>
        <source>Words: %1</source>
        <translation>Wörter: %1</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Some characters will be left out</source>
        <translation>Einige Zeichen werden weggelassen</translation>
    </message>
    <message>
        <source>The %1 keyboard can&apos;t type %2, so it is removed when the text is saved.</source>
        <translation>Die %1-Tastatur kann %2 nicht tippen, daher wird es beim Speichern entfernt.</translation>
    </message>
    <message>
        <source>The %1 keyboard can&apos;t type %2, so they are removed when the text is saved.</source>
        <translation>Die %1-Tastatur kann %2 nicht tippen, daher werden sie beim Speichern entfernt.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Practice the text directly after the creation</source>
        <translation>Den Text direkt nach dem Erstellen üben</translation>
    </message>
    <message>
        <source>Saving the text failed</source>
        <translation>Der Text konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Your text is still here. Please try again.</source>
        <translation>Dein Text ist noch da. Bitte versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>CustomTextIssue</name>
    <message>
        <source>Title is required.</source>
        <translation>Ein Titel ist erforderlich.</translation>
    </message>
    <message>
        <source>Title must be at least 3 characters.</source>
        <translation>Der Titel muss mindestens 3 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Title must be at most 100 characters.</source>
        <translation>Der Titel darf höchstens 100 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Text content is required.</source>
        <translation>Ein Textinhalt ist erforderlich.</translation>
    </message>
    <message>
        <source>Text must be at least 10 characters.</source>
        <translation>Der Text muss mindestens 10 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Text must be at most 5000 characters.</source>
        <translation>Der Text darf höchstens 5.000 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Text cannot have more than 10 consecutive identical characters.</source>
        <translation>Der Text darf nicht mehr als 10 gleiche Zeichen hintereinander enthalten.</translation>
    </message>
    <message>
        <source>Text must contain spaces for proper typing practice.</source>
        <translation>Der Text muss Leerzeichen enthalten, damit du richtig mit ihm üben kannst.</translation>
    </message>
    <message>
        <source>Text must have a reasonable word-to-character ratio.</source>
        <translation>Der Text muss ein sinnvolles Verhältnis von Wörtern zu Zeichen haben.</translation>
    </message>
    <message>
        <source>Text must have at least 5 words.</source>
        <translation>Der Text muss mindestens 5 Wörter enthalten.</translation>
    </message>
    <message>
        <source>A text with this title already exists. Please choose a different title.</source>
        <translation>Es gibt bereits einen Text mit diesem Titel. Bitte wähle einen anderen Titel.</translation>
    </message>
    <message>
        <source>Failed to add the text, please make sure to insert a valid content</source>
        <translation>Der Text konnte nicht hinzugefügt werden. Bitte gib einen gültigen Inhalt ein.</translation>
    </message>
</context>
<context>
    <name>CustomTextRow</name>
    <message>
        <source>Remove Highlight</source>
        <translation>Hervorhebung entfernen</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Text hervorheben</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
</context>
<context>
    <name>CustomTextStats</name>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Beste WpM</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
    <message>
        <source>Total Practices</source>
        <translation>Übungen gesamt</translation>
    </message>
</context>
<context>
    <name>CustomTextsContent</name>
    <message>
        <source>Failed to load custom texts</source>
        <translation>Eigene Texte konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>You haven&apos;t added any custom texts</source>
        <translation>Du hast noch keine eigenen Texte hinzugefügt</translation>
    </message>
    <message>
        <source>Write or paste anything you want to practise: notes, code, a chapter, song lyrics. It is cleaned up so every character can be typed in %1.</source>
        <translation>Schreibe oder füge ein, was du üben willst: Notizen, Code, ein Kapitel, Liedtexte. Er wird bereinigt, sodass sich jedes Zeichen auf %1 tippen lässt.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Neu erstellen</translation>
    </message>
</context>
<context>
    <name>CustomTextsList</name>
    <message>
        <source>My Texts</source>
        <translation>Meine Texte</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Remove Highlight</source>
        <translation>Hervorhebung entfernen</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Text hervorheben</translation>
    </message>
    <message>
        <source>Duplicate Text</source>
        <translation>Text duplizieren</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen …</translation>
    </message>
</context>
<context>
    <name>CustomTextsView</name>
    <message>
        <source>My Texts</source>
        <translation>Meine Texte</translation>
    </message>
    <message>
        <source>Search custom texts</source>
        <translation>Eigene Texte durchsuchen</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>Write a new custom text (%1)</source>
        <translation>Neuen eigenen Text schreiben (%1)</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Your runs of it stay in your stats.</source>
        <translation>Deine Runden damit bleiben in deiner Statistik.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>keystrel::CustomTextsModel</name>
    <message>
        <source>%1 (Copy)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>The text could not be highlighted</source>
        <translation>Der Text konnte nicht hervorgehoben werden</translation>
    </message>
    <message>
        <source>The highlight could not be removed</source>
        <translation>Die Hervorhebung konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Nothing was changed. Please try again.</source>
        <translation>Es wurde nichts geändert. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>The text could not be deleted</source>
        <translation>Der Text konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>It is still in your texts. Please try again.</source>
        <translation>Er ist noch in deinen Texten. Bitte versuche es erneut.</translation>
    </message>
</context>
</TS>
