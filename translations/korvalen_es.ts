<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CatalogAccountDialog</name>
    <message>
        <source>Catalog Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching needs no account; publishing does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the account&apos;s name and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog sent no token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Signed in as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Signed in as %1. The sign-in is kept in the system keyring; the password is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Signed in as %1. No system keyring answered: the sign-in is kept in the settings file %2, which only you may read; the password is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogClient</name>
    <message>
        <source>No catalog address is set: Skip Segments &gt; Catalog Account…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog address is not a web address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog address must begin with https://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain HTTP is refused for a catalog on another computer: use its https:// address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog&apos;s answer is larger than any skip list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog did not answer within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog cannot be reached: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog refused the sign-in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog is busy or this account did much lately: try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog refused (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogSearchDialog</name>
    <message>
        <source>Find Skip Lists Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching the catalog for lists made on this file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching the catalog for “%1”…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No list in the catalog was made on this file. Search by title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No list in the catalog has that title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n list(s) found. Choose one to import.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching “%1”…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version of this list is in the catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: %1, version %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogShareDialog</name>
    <message>
        <source>Share This List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Director&apos;s Cut, TV version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the list covers, what to check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As a new version of my list %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list&apos;s segments and the video&apos;s size, checksum and file name are published; the video&apos;s folder is not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A title is needed: it is how other families find the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Published: list %1, version %2. Other families find it by the video&apos;s fingerprint or its title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Plays videos and skips or mutes the parts marked in their skip lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos to play, or a folder of videos; several become the playlist in the order given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fits the skip list LIST, made on another copy of the film, to the one video given, by their sound, without a window; exits 0 for a confident fit, 1 for a low-confidence one (OUT is then not written), 2 on an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --fit-list: the video the list was made on, for a list that carries no sound fingerprint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --fit-list: where the fitted list goes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: korvalen-player --fit-list LIST [--from ORIGINAL_VIDEO] VIDEO --output OUT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT FULLSCREEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FULLSCREEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MARK START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MARK END</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEGMENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export segments to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import segments from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick jump backward 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick jump forward 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-0.25s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine rewind 0.25 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+0.25s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine advance 0.25 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick jump backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick jump forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark segment start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark segment end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage skip segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MARK MUTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 key while paused)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the video is; the marked segments are drawn on it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark segment end as a mute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EdlReader</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large for an EDL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDL %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected START STOP [ACTION]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected START STOP ACTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scene marker (action 2), not a segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot; (Kodi knows 0 cut, 1 mute, 2 scene marker, 3 commercial break)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot; (MPlayer knows 0 skip and 1 mute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts at %1 s, not before its end at %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends at %1 s, after the video&apos;s end at %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EdlTime</name>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negative time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame number %1 needs the video&apos;s frame rate, which is not known</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EdlWriter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FamilyProtectionPanel</name>
    <message>
        <source>Family Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect this computer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With it, the admin password, the wait after wrong passwords, the auto-skip setting and the approved skip lists are kept by a part of the system the child&apos;s account cannot reach: deleting or editing the settings file or a skip list then changes nothing, and a copy of a video keeps its list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🛡️ Family protection is on. The admin password is checked by this computer&apos;s family guard; the auto-skip setting and the viewer profile are set by the family policy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family protection is off: the admin password and the settings live in this account&apos;s own files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family protection is off: the family guard (korvalen-guard) is not installed on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect This Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the admin password: the family guard keeps it from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the admin password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the admin password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter it again to confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer is protected now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed: the administrator&apos;s authentication was not given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The family guard could not be turned on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterEnforcer</name>
    <message>
        <source>⚡ Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔇 Audio &amp; Subtitles Muted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔇 Audio Muted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔊 Audio &amp; Subtitles Restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔊 Audio Restored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterStatus</name>
    <message>
        <source>Auto-skip is off: nothing is skipped or muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No skip list: this video plays unfiltered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip list not used: this video plays unfiltered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip list not used (%1): this video plays unfiltered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 segment disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The skip list beside this video was changed outside the player: the approved list is in force</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n segments disabled</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 segment cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n segments cannot be used</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FitListCommand</name>
    <message>
        <source>No video at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the EDL: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the skip list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  →  %2  confidence %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  →  not in this copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 segments fitted, %3 not in this copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; this copy runs %1 times as fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, pitch kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, pitch changed with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low confidence: this copy&apos;s sound does not surely match the list&apos;s. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confident fit, written to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FitToCopyDialog</name>
    <message>
        <source>Listening to the sound…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to This Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list could not be fitted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The sound of this copy matches the list&apos;s: %1 of %n segment(s) found.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n segment(s) lie in parts this copy does not have and are left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Low confidence: the sound of this copy does not surely match the copy the list was made on, so its segments could land in the wrong places. Nothing is applied unless you choose Apply Anyway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in this copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListFitter</name>
    <message>
        <source>Listening to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no sound to fit by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list carries no sound fingerprint; give the video it was made for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placing segment %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingSplash</name>
    <message>
        <source>KORVALEN PLAYER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protecting Childhood, One Video at a Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Your peace of mind while they enjoy their videos&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing application...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Korvalen Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🎬 KORVALEN PLAYER 🎬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔒 LOCKED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to UNLOCK (requires password)
LOCKED = Segments auto-skip when seeking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Korvalen Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Korvalen Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open video file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔇 Sound stays off until the mute segment ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔇 Sound stays off for a moment: a filtered part is near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Auto-Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚡ Skip Mode: ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Mode: OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video has no skip list, but an EDL file lies beside it:
%1

Import its segments?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again for this video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Segments exported successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Segments exported successfully! (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Segments NOT saved - could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Segments saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the player closes now, they are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If another video opens now, they are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The segments of %1 could not be saved to:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🎬 Playback Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-screen quick jumps (same as arrows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🎥 Video Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📁 File Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✂️ Skip Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❓ Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📖 Korvalen Player - Quick Start Guide

1. Opening Videos:
   • File → Open Video (%1)
   • Or drag &amp; drop video file onto window

2. Basic Playback:
   • %2 - Play/Pause
   • %3 - Stop
   • %4 / %5 - Previous / Next video (playlist)
   • %6 / %7 - Jump 10s (0.25s when paused)
   • On-screen ± buttons mirror the quick jumps
   • %8 - Mute / Unmute
   • %9 - Fullscreen

3. Marking Skip Segments:
   • Play your video
   • When bad content starts: Click &apos;Mark Start&apos; (%10)
   • When it ends: Click &apos;Mark End&apos; (%11)
   • Segment will auto-skip next time!

4. Managing Segments:
   • Click &apos;Segments&apos; button (%12)
   • View, edit, or delete segments
   • Export/import skip lists

For more help, visit our website!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;⌨️ Keyboard Shortcuts&lt;/h2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Tip: Most shortcuts work in fullscreen mode!&lt;/i&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvalen Player
Version 1.0

Premium software, completely free.
Quality software that stays free forever. No subscriptions, no future costs, no limitations - ever.

Developer: %1
Portfolio: %2
Support: %3

Built with Qt6 and LibVLC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Korvalen Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Portfolio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Premium software, completely free.

Quality software that stays free forever. No subscriptions, no future costs, no limitations - ever.

Korvalen Player is crafted by %1 to help families enjoy media safely. If it brings value to you, consider supporting ongoing development so everyone can continue using it free of charge.

Support site: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support the Mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Support Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need bank transfer or offline payment instructions?

The latest details are always available on the support site:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline Support Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize video player. Please check LibVLC installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create media player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Full path: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1...

Please wait, this may take a moment for large 4K files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mkv *.avi *.mov *.wmv *.flv *.webm *.m4v *.mpg *.mpeg);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔓 UNLOCKED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNLOCKED: Normal seeking through segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a video first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📍 Segment Start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please mark segment start first (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Segment Created: %1 to %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Segment selected - Use Ctrl+Arrows or drag edges to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment deselected (timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▶ End +1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀ End -1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▶ Start +1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀ Start -1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>&amp;Abrir vídeo...</translation>
    </message>
    <message>
        <source>Open video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder (load playlist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>Open the preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous video (playlist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next video (playlist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump 10s (0.25s when paused/stopped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump Forward 10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump Backward 10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide controls (in fullscreen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the window above the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal playback speed (1.0x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Subtitle File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a subtitle file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark segment start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark segment end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Segments...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage skip segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Auto-Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle auto-skip mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer Profile...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose whom the segments are applied for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select previous / next segment (unlocked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Previous Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Next Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected segment&apos;s start by 1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected segment&apos;s end by 1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About This Mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why Korvalen Player is free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portfolio (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the developer&apos;s portfolio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the support site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline Support Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to support without a card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📖 Quick Start Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⌨️ Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts (this dialog)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version and developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation>&amp;Reproducción</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Vídeo</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <translation>&amp;Subtítulos</translation>
    </message>
    <message>
        <source>Skip &amp;Segments</source>
        <translation>&amp;Segmentos filtrados</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Soporte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: %1x (Slow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: %1x (Fast)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Subtitle File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.ass *.ssa *.sub *.vtt);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load subtitle file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle file loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔇 Subtitles stay off until the muted part ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Video Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video files found in the selected folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already at first video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already at last video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Viewer Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the segments for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; applies until the player is closed, but it could not be saved in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>👤 Viewer profile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Korvalen Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome!

Click below to open your first video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last video file no longer exists.

Click below to open a new video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a video first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment Manager Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumped to segment at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Skip List Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the skip list made for another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Skip List Aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ The skip list could not be set aside: it stays as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unusable skip list is kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Skip Lists Online…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find skip lists for this video in the catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share This List…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish this video&apos;s skip list to the catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog Account…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog&apos;s address and the account that publishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Skip Lists Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list was made on another copy of the video (another file: a different encoding, edition or cut). Its times may not fit this copy: check them before a child watches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>✓ Replaced with %n segment(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✓ Added %n segment(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Share This List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video has no segments to share yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Published to the catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening to the video for its sound fingerprint…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to This Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list carries no sound fingerprint of the copy it was made on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose That Video…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To fit it, choose the video it was made on: its sound is compared with this copy&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Video the List Was Made On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to This Copy (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>✓ Fitted %n segment(s) to this copy</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✓ Fitted %n segment(s) to this copy; the list made for the other copy is kept as %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>an EDL cannot carry this copy&apos;s sound fingerprint; a skip list can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to This Copy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An EDL carries no sound fingerprint, so its times cannot be checked against this copy. &quot;Fit to This Copy…&quot; finds them by the sound of the video it was made on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Found %n segment(s) to import.

What would you like to do?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n skip segment(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>🔇 Mute Segment Created: %1 to %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark End as Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark segment end as a mute (the picture runs on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Loaded folder with %n video(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The family guard did not take the profile &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⛔ Not played: on this computer only videos with an approved skip list play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Without an Approved Skip List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Saved, but not approved by the family guard: it lets more through, so the approved list stays in force until the admin password approves it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approve the File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the skip list beside this video in force (admin password)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approve Skip List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ The family guard did not approve the skip list beside this video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The skip list beside this video is approved and in force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Unfiltered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Skip List to This Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⛔ Not played: its skip list could not be used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordPrompts</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be written (the disk may be full or read-only):
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in File Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in your file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Method 1: Using File Explorer Search (Easiest)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Press &lt;b&gt;Windows Key + E&lt;/b&gt; to open File Explorer&lt;/li&gt;&lt;li&gt;In the search box (top-right), type: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Wait for the search to complete&lt;/li&gt;&lt;li&gt;&lt;b&gt;Right-click&lt;/b&gt; on &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; and select &lt;b&gt;Delete&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Method 2: Manual Navigation&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Press &lt;b&gt;Windows Key + R&lt;/b&gt; to open Run dialog&lt;/li&gt;&lt;li&gt;Type: &lt;code&gt;%LOCALAPPDATA%&lt;/code&gt; and press Enter&lt;/li&gt;&lt;li&gt;Find and open the &lt;code&gt;KorvalenPlayer&lt;/code&gt; folder&lt;/li&gt;&lt;li&gt;Delete the file named &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Method 1: Using File Manager Search (Easiest)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Open your file manager&lt;/li&gt;&lt;li&gt;In the search box, type: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Wait for the search to complete&lt;/li&gt;&lt;li&gt;&lt;b&gt;Right-click&lt;/b&gt; on &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; and select &lt;b&gt;Delete&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Method 2: Manual Navigation&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Open the folder &lt;code&gt;%1&lt;/code&gt; in your file manager&lt;/li&gt;&lt;li&gt;Delete the file named &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;📖 Manual Password Reset Instructions&lt;/h2&gt;&lt;p&gt;&lt;b&gt;If you&apos;ve forgotten both your password and security answer, you&apos;ll need to manually reset by deleting the settings file.&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;⚠️ Important Notes:&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;This will NOT delete your videos or skip segments&lt;/li&gt;&lt;li&gt;Only app preferences and password will be reset&lt;/li&gt;&lt;li&gt;Make sure to close Korvalen Player before deleting the file&lt;/li&gt;&lt;li&gt;After restart, set a NEW password with a security question you&apos;ll remember&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;💡 Tip:&lt;/b&gt; Write down your new password and security answer in a safe place!&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was the name of your first pet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is your mother&apos;s maiden name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What city were you born in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was the name of your elementary school?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is your favorite movie?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was your childhood nickname?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin password required to access this feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter admin password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Security Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a security question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question: %1

Your Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The security question was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Time Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No admin password is set. Would you like to create one now?

This password will protect segment management features.
If you choose &apos;No&apos;, segments will remain unprotected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Admin Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Leave empty to skip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-enter password to confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match. Access denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set password. No password is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Security Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great! Now please set a security question.

This will help you reset your password if you forget it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin password and security question have been set successfully!

Remember your password and security answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security question was not set.

You can still use the password, but password reset won&apos;t be available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Reset Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No security question was set for this password.

To reset your password, you&apos;ll need to manually delete the settings file:

Location: %1

Or search for &apos;KorvalenPlayer.ini&apos; %2 and delete it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Password - Security Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer your security question to reset your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too Many Failed Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have exceeded the maximum number of security answer attempts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Reset Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For security reasons, you must manually reset your password by deleting the settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The security answer you provided is incorrect.

Attempts remaining: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to see instructions for manually resetting your password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Answer Verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your security answer is correct!

You can now set a new password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Choose something kids can&apos;t guess)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-enter the new password to confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords do not match. Password was not reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to reset password. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Reset Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your admin password has been reset successfully!

Please remember your new password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Password Reset Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file path has been copied to clipboard:

%1

You can paste this %2 to navigate directly to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings folder has been opened %1.

Look for the file named &apos;KorvalenPlayer.ini&apos; and delete it.
Then restart the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No security question was set for this password.

This computer&apos;s family guard keeps the password: an administrator sets a new one with

    sudo korvalen-protect reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureCover</name>
    <message>
        <source>Picture hidden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Playback Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically play video when opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show resume dialog on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask to continue from last position when opening the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember window size and position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-hide controls in fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control hide timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Skip Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable auto-skip mode by default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically skip marked segments during playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notifications when skipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display a message in the status bar when a segment is skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Skip Segments:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Skip segments allow you to automatically skip inappropriate or unwanted content in videos. Mark the start and end points, and Korvalen Player will jump over them during playback.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin Password Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Password Protection:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The admin password protects important features like segment management, import/export, and preferences. This ensures kids cannot modify or bypass content filtering.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the password, ask again when idle for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;⚠️ Important Security Notice&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• Do NOT share your password with children&lt;br&gt;• Choose a password that kids cannot guess&lt;br&gt;• If you forget your password, you&apos;ll need to manually delete the settings file&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default repeat mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-load playlist from folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically load all videos when opening a single file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;⚠️ Advanced Settings&lt;/b&gt;&lt;/p&gt;&lt;p&gt;These settings are for advanced users. Changing them may affect application behavior.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by the family policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your preferences could not be saved to:
%1

They apply until the player is closed. Check that the disk is not full and that the folder can be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your preferences have been saved successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to restore all settings to their default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults Restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All settings have been reset to default values.
Click &apos;Apply&apos; or &apos;OK&apos; to save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔒 Password is currently SET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
✅ Security Question is configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
⚠️  Security Question NOT set (Password reset unavailable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔓 No password is currently set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by the family guard: korvalen-protect disable turns protection off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Current Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your current admin password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current password you entered is incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Choose something kids can&apos;t guess)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-enter the new password to confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords do not match. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set password. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Security Question?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password changed successfully!

Would you like to update your security question as well?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin password has been changed successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password and security question updated successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your current admin password to remove it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Password Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove the admin password?

⚠️ WARNING: This will allow ANYONE (including kids) to:
• Access segment management
• Export/import segments
• Change preferences

This is NOT recommended!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be removed: the settings file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin password has been removed.

All protected features are now accessible without a password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Initializing Korvalen Player...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading video player engine...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvalen Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvalen Player is already running but did not answer, so nothing was opened.

Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Recent Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResumeDialog</name>
    <message>
        <source>Korvalen Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last video:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You were at: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open New Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentCategory</name>
    <message>
        <source>Violence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frightening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drugs and alcohol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 mild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 strong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentCommand</name>
    <message>
        <source>Add Segment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Add %n Segment(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Segment(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Clear All Segments (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Segment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Segment: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentEditorDialog</name>
    <message>
        <source>HH:MM:SS.mmm, MM:SS or seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Segment - Video Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Segment - Video Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Start marker (S) for adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrubber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Scrubber (P) for adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select End marker (E) for adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move selected point backward one frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play from selected point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move selected point forward one frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease start time (move backward)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase start time (move forward)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease end time (move backward)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase end time (move forward)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration: 0s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Fight scene (empty: named by its kind)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Audio &amp;&amp; Subtitles (don&apos;t skip video)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, the video will continue playing but audio and subtitles will be muted during this segment.
Useful for content with inappropriate language but acceptable visuals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Picture (sound and subtitles go on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid start time format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid end time format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time exceeds video duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration: --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentFiles</name>
    <message>
        <source>All supported (%1 *.edl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n disabled segment(s) left out</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not imported:
%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SegmentLock</name>
    <message>
        <source>🔓 Segment Lock DISABLED - Normal seeking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔒 Segment Lock ENABLED - Jumped to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔒 Segment Lock ENABLED - Seeking will skip segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏱️ Seeking too fast - please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ Skipped locked segment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ +10s: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ +%1s: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← -10s: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← -%1s: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← Paused at segment start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← Skipped locked segment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔒 Paused at segment start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔒 Skipped locked segment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔒 Resume position in locked segment. Skipped to: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentManagerDialog</name>
    <message>
        <source>Are you sure you want to delete this segment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n segments?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>
…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Skip Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Audio Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Picture Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select/Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last operation (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo last undone operation (Ctrl+Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Subtitles…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Segments: %1 | Skipped: %2 (%3%) | Muted: %4 (%5%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Segments: %1 | Skipped: %2 (%3%) | Muted: %4 (%5%) | Picture hidden: %6 (%7%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo: %1 (Ctrl+Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to Segment in Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No segment selected. Please check a segment checkbox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment with ID &apos;%1&apos; not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Segment(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Skip List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip list exported successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export skip list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Skip List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import skip list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Found %n segment(s).

Add to current video?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n segment(s)!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Skip List Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The skip list could not be saved to:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes still apply while this video stays open, but they may not be on disk. Check that the folder can be written to and that the disk is not full. Further save errors in this window are not reported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentStorage</name>
    <message>
        <source>Video path is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip list is larger than %1 MiB and was not read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read skip list from: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip list does not match the current video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip list is kept untouched: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid or unsafe video path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save skip list to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video path or export path is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export skip list to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file does not exist: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file is larger than %1 MiB and was not read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read import file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file does not contain valid video path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentTableModel</name>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>0.5x (Slow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.75x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.0x (Normal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.25x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.75x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.0x (Fast)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyledMessageBox</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubtitleScanDialog</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Scan Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Subtitle File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift subtitle times by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative values move the mute segments earlier, positive ones later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words to mute (one a line, * for any letters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n cue(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n malformed cue(s) skipped.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n proposal(s) checked.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedSegmentsBar</name>
    <message>
        <source>Save Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Segments NOT saved - could not write %1
They are lost when this video closes unless they are saved or exported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnusableSkipListPrompt</name>
    <message>
        <source>It could not be read from the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was made for a different video file. If this video was moved, renamed or converted, the list may still fit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is far larger than any skip list, so it was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is damaged: it is not a skip list the player can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made for another video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Unfiltered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set It Aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The skip list beside this video could not be used, so nothing in it will be skipped or muted.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file stays as it is unless you choose otherwise:
%1

Setting it aside keeps it under a new name beside the video, and a new list can start.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip List Not Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to This Copy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Using it anyway or fitting it to this copy by the sound asks for the admin password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLCManager</name>
    <message>
        <source>Failed to initialize video player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid VLC instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create media player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback error occurred</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerProfileEditor</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A segment is applied from the severity chosen for its category on; below it, it plays as allowed content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerProfileLabel</name>
    <message>
        <source>The viewer the filter is set for (Skip Segments ▸ Viewer Profile…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>👤 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
