<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Plays videos and skips or mutes the parts marked in their skip lists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Videos to play, or a folder of videos; several become the playlist in the order given.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Pause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>EXIT FULLSCREEN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FULLSCREEN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> key</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>-10s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>+10s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MARK START</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MARK END</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SEGMENTS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>EXPORT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export segments to share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IMPORT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import segments from file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quick jump backward 10 seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quick jump forward 10 seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>-0.25s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fine rewind 0.25 seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> key while paused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>+0.25s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fine advance 0.25 seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quick jump backward</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quick jump forward</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mark segment start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mark segment end</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manage skip segments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EdlReader</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is too large for an EDL file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>EDL %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>expected START STOP [ACTION]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>expected START STOP ACTION</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>scene marker (action 2), not a segment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>unknown action "%1" (Kodi knows 0 cut, 1 mute, 2 scene marker, 3 commercial break)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>unknown action "%1" (MPlayer knows 0 skip and 1 mute)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>starts at %1 s, not before its end at %2 s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ends at %1 s, after the video's end at %2 s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EdlTime</name>
    <message>
        <source>"%1" is not a time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>negative time %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>frame number %1 needs the video's frame rate, which is not known</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EdlWriter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FilterEnforcer</name>
    <message>
        <source>⚡ Skipped: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔇 Audio &amp; Subtitles Muted: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔇 Audio Muted: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔊 Audio &amp; Subtitles Restored</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔊 Audio Restored</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FilterStatus</name>
    <message>
        <source>Auto-skip is off: nothing is skipped or muted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No skip list: this video plays unfiltered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skip list not used: this video plays unfiltered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skip list not used (%1): this video plays unfiltered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 segment disabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 segments disabled</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Korvalen Player</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🎬 KORVALEN PLAYER 🎬</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔒 LOCKED</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Click to UNLOCK (requires password)
LOCKED = Segments auto-skip when seeking</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>EXIT APP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close Korvalen Player</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 - Korvalen Player</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Opened: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open video file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔇 Sound stays off until the mute segment ends</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔇 Sound stays off for a moment: a filtered part is near</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable Auto-Skip</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>⚡ Skip Mode: ON</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skip Mode: OFF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import Segments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This video has no skip list, but an EDL file lies beside it:
%1

Import its segments?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Don't ask again for this video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Segments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to export segments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>✓ Segments exported successfully!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to import segments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>✓ Replaced with %1 segment(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>✓ Added %1 segment(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>✓ Segments exported successfully! (%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Found %1 segment(s) to import.

What would you like to do?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>⚠️ Segments NOT saved - could not write %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>✓ Segments saved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>If the player closes now, they are lost.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Anyway</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>If another video opens now, they are lost.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Segments Not Saved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The segments of %1 could not be saved to:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save Again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🎬 Playback Controls</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>± Buttons</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>On-screen quick jumps (same as arrows)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🎥 Video Controls</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>📁 File Operations</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>✂️ Skip Segments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>❓ Help</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation type="unfinished" />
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
   • When bad content starts: Click 'Mark Start' (%10)
   • When it ends: Click 'Mark End' (%11)
   • Segment will auto-skip next time!

4. Managing Segments:
   • Click 'Segments' button (%12)
   • View, edit, or delete segments
   • Export/import skip lists

For more help, visit our website!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;h2&gt;⌨️ Keyboard Shortcuts&lt;/h2&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Tip: Most shortcuts work in fullscreen mode!&lt;/i&gt;&lt;/p&gt;</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>About Korvalen Player</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Portfolio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Support Site</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Premium software, completely free.

Quality software that stays free forever. No subscriptions, no future costs, no limitations - ever.

Korvalen Player is crafted by %1 to help families enjoy media safely. If it brings value to you, consider supporting ongoing development so everyone can continue using it free of charge.

Support site: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Support the Mission</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Support Site</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Need bank transfer or offline payment instructions?

The latest details are always available on the support site:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Offline Support Options</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to initialize video player. Please check LibVLC installation.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to create media player.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Loaded %1 skip segment(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1

Full path: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Loading %1...

Please wait, this may take a moment for large 4K files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Video File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Files (*.mp4 *.mkv *.avi *.mov *.wmv *.flv *.webm *.m4v *.mpg *.mpeg);;All Files (*.*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unlock Segments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔓 UNLOCKED</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>UNLOCKED: Normal seeking through segments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please open a video first</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>📍 Segment Start: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please mark segment start first (%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>✓ Segment Created: %1 to %2 (%3)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>✓ Segment selected - Use Ctrl+Arrows or drag edges to edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Segment deselected (timeout)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selected: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>▶ End +1s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>◀ End -1s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>▶ Start +1s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>◀ Start -1s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>&amp;Abrir vídeo...</translation>
    </message>
    <message>
        <source>Open video file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open folder (load playlist)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>Open the preferences</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous video (playlist)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next video (playlist)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jump 10s (0.25s when paused/stopped)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jump Forward 10s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jump Backward 10s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show/Hide Controls</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show/Hide controls (in fullscreen)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Always on Top</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keep the window above the others</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Normal playback speed (1.0x)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Playback speed %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Subtitle File...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open a subtitle file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Subtitles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Toggle subtitles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mark Start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mark segment start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mark End</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mark segment end</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manage Segments...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manage skip segments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Auto-Skip</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Toggle auto-skip mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Viewer Profile...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose whom the segments are applied for</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select previous / next segment (unlocked)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Previous Segment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Next Segment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move the selected segment's start by 1s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Earlier</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Later</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move the selected segment's end by 1s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Earlier</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Later</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About This Mission</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Why Korvalen Player is free</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Portfolio (%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open the developer's portfolio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Support Development</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open the support site</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Offline Support Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to support without a card</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>📖 Quick Start Guide</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>⌨️ Keyboard Shortcuts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keyboard Shortcuts (this dialog)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Version and developer</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speed: %1x (Slow)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speed: %1x (Fast)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Subtitle File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subtitle Files (*.srt *.ass *.ssa *.sub *.vtt);;All Files (*.*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to load subtitle file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subtitle file loaded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subtitles disabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subtitles enabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔇 Subtitles stay off until the muted part ends</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preferences Access</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video %1 of %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Video Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Videos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No video files found in the selected folder.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Loaded folder with %1 video(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Already at first video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Already at last video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Playback finished</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose Viewer Profile</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Viewer Profile</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply the segments for:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Profile Not Saved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The profile "%1" applies until the player is closed, but it could not be saved in the settings.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>👤 Viewer profile: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Welcome to Korvalen Player</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Welcome!

Click below to open your first video.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit App</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Not Found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The last video file no longer exists.

Click below to open a new video.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please open a video first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Segment Manager Access</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jumped to segment at %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use Skip List Anyway</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Using the skip list made for another file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set Skip List Aside</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>⚠️ The skip list could not be set aside: it stays as it is</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The unusable skip list is kept as %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PasswordPrompts</name>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The settings file could not be written (the disk may be full or read-only):
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>in File Explorer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>in your file manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;h3&gt;Method 1: Using File Explorer Search (Easiest)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Press &lt;b&gt;Windows Key + E&lt;/b&gt; to open File Explorer&lt;/li&gt;&lt;li&gt;In the search box (top-right), type: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Wait for the search to complete&lt;/li&gt;&lt;li&gt;&lt;b&gt;Right-click&lt;/b&gt; on &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; and select &lt;b&gt;Delete&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Method 2: Manual Navigation&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Press &lt;b&gt;Windows Key + R&lt;/b&gt; to open Run dialog&lt;/li&gt;&lt;li&gt;Type: &lt;code&gt;%LOCALAPPDATA%&lt;/code&gt; and press Enter&lt;/li&gt;&lt;li&gt;Find and open the &lt;code&gt;KorvalenPlayer&lt;/code&gt; folder&lt;/li&gt;&lt;li&gt;Delete the file named &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;h3&gt;Method 1: Using File Manager Search (Easiest)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Open your file manager&lt;/li&gt;&lt;li&gt;In the search box, type: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Wait for the search to complete&lt;/li&gt;&lt;li&gt;&lt;b&gt;Right-click&lt;/b&gt; on &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; and select &lt;b&gt;Delete&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Method 2: Manual Navigation&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Open the folder &lt;code&gt;%1&lt;/code&gt; in your file manager&lt;/li&gt;&lt;li&gt;Delete the file named &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;h2&gt;📖 Manual Password Reset Instructions&lt;/h2&gt;&lt;p&gt;&lt;b&gt;If you've forgotten both your password and security answer, you'll need to manually reset by deleting the settings file.&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;h3&gt;⚠️ Important Notes:&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;This will NOT delete your videos or skip segments&lt;/li&gt;&lt;li&gt;Only app preferences and password will be reset&lt;/li&gt;&lt;li&gt;Make sure to close Korvalen Player before deleting the file&lt;/li&gt;&lt;li&gt;After restart, set a NEW password with a security question you'll remember&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;💡 Tip:&lt;/b&gt; Write down your new password and security answer in a safe place!&lt;/p&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>What was the name of your first pet?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>What is your mother's maiden name?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>What city were you born in?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>What was the name of your elementary school?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>What is your favorite movie?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>What was your childhood nickname?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Admin password required to access this feature.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter admin password:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Access Denied</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Incorrect password!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password Mismatch</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose Security Question</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select a security question:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Security Answer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Question: %1

Your Answer:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The security question was not saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>First Time Setup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No admin password is set. Would you like to create one now?

This password will protect segment management features.
If you choose 'No', segments will remain unprotected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create Admin Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter a new admin password:
(Leave empty to skip)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Re-enter password to confirm:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Passwords do not match. Access denied.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to set password. No password is set.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set Security Question</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Great! Now please set a security question.

This will help you reset your password if you forget it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Setup Complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Admin password and security question have been set successfully!

Remember your password and security answer.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Security question was not set.

You can still use the password, but password reset won't be available.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot Reset Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No security question was set for this password.

To reset your password, you'll need to manually delete the settings file:

Location: %1

Or search for 'KorvalenPlayer.ini' %2 and delete it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Password - Security Question</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Answer your security question to reset your password:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your Answer:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Too Many Failed Attempts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You have exceeded the maximum number of security answer attempts.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Reset Instructions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>For security reasons, you must manually reset your password by deleting the settings file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The security answer you provided is incorrect.

Attempts remaining: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to see instructions for manually resetting your password?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Security Answer Verified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your security answer is correct!

You can now set a new password.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set New Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter a new admin password:
(Choose something kids can't guess)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Re-enter the new password to confirm:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The passwords do not match. Password was not reset.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to reset password. Please try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password Reset Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your admin password has been reset successfully!

Please remember your new password.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please Wait</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1, then try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manual Password Reset Guide</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy File Path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Settings Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Path Copied</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The settings file path has been copied to clipboard:

%1

You can paste this %2 to navigate directly to it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Folder Opened</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The settings folder has been opened %1.

Look for the file named 'KorvalenPlayer.ini' and delete it.
Then restart the application.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PictureCover</name>
    <message>
        <source>Picture hidden</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Initializing Korvalen Player...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Loading video player engine...</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Recent Videos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear Recent</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a video</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SegmentFiles</name>
    <message>
        <source>All supported (%1 *.edl)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 disabled segment(s) left out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 line(s) not imported:
%2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SegmentLock</name>
    <message>
        <source>🔓 Segment Lock DISABLED - Normal seeking</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔒 Segment Lock ENABLED - Jumped to: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔒 Segment Lock ENABLED - Seeking will skip segments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>⏱️ Seeking too fast - please wait</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>→ Skipped locked segment: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>→ +10s: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>→ +%1s: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>← -10s: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>← -%1s: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>← Paused at segment start: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>← Skipped locked segment: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔒 Paused at segment start: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔒 Skipped locked segment: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔒 Resume position in locked segment. Skipped to: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UnsavedSegmentsBar</name>
    <message>
        <source>Save Again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>⚠️ Segments NOT saved - could not write %1
They are lost when this video closes unless they are saved or exported.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UnusableSkipListPrompt</name>
    <message>
        <source>It could not be read from the disk.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>It was made for a different video file. If this video was moved, renamed or converted, the list may still fit it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>It is far larger than any skip list, so it was not read.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>It is damaged: it is not a skip list the player can read.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>made for another video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>too large</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>damaged</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play Unfiltered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set It Aside</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The skip list beside this video could not be used, so nothing in it will be skipped or muted.

%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file stays as it is unless you choose otherwise:
%1

Setting it aside keeps it under a new name beside the video, and a new list can start.%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Using it anyway asks for the admin password.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skip List Not Used</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ViewerProfileEditor</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A segment is applied from the severity chosen for its category on; below it, it plays as allowed content.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New profile</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ViewerProfileLabel</name>
    <message>
        <source>The viewer the filter is set for (Skip Segments ▸ Viewer Profile…)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>👤 %1</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>