<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CatalogAccountPage</name>
    <message>
        <source>Catalog address:</source>
        <translation>Katalogadresse:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Angemeldet als %1.</translation>
    </message>
    <message>
        <source>Searching needs no account; publishing does.</source>
        <translation>Zum Suchen braucht es kein Konto, zum Veröffentlichen schon.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Give the account&apos;s name and password.</source>
        <translation>Geben Sie den Namen und das Passwort des Kontos ein.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Anmeldung läuft…</translation>
    </message>
    <message>
        <source>The catalog sent no token.</source>
        <translation>Der Katalog hat kein Token gesendet.</translation>
    </message>
    <message>
        <source>✓ Signed in as %1.</source>
        <translation>✓ Angemeldet als %1.</translation>
    </message>
    <message>
        <source>✓ Signed in as %1. The sign-in is kept in the system keyring; the password is not kept.</source>
        <translation>✓ Angemeldet als %1. Die Anmeldung wird im Schlüsselbund des Systems aufbewahrt, das Passwort nicht.</translation>
    </message>
    <message>
        <source>✓ Signed in as %1. No system keyring answered: the sign-in is kept in the settings file %2, which only you may read; the password is not kept.</source>
        <translation>✓ Angemeldet als %1. Kein Schlüsselbund des Systems hat geantwortet: Die Anmeldung wird in der Einstellungsdatei %2 aufbewahrt, die nur Sie lesen dürfen; das Passwort nicht.</translation>
    </message>
</context>
<context>
    <name>CatalogClient</name>
    <message>
        <source>No catalog address is set: Skip Segments &gt; Catalog Account…</source>
        <translation>Keine Katalogadresse festgelegt: Filterabschnitte &gt; Katalogkonto…</translation>
    </message>
    <message>
        <source>The catalog address is not a web address: %1</source>
        <translation>Die Katalogadresse ist keine Webadresse: %1</translation>
    </message>
    <message>
        <source>The catalog address must begin with https://</source>
        <translation>Die Katalogadresse muss mit https:// beginnen</translation>
    </message>
    <message>
        <source>Plain HTTP is refused for a catalog on another computer: use its https:// address.</source>
        <translation>Unverschlüsseltes HTTP wird für einen Katalog auf einem anderen Computer abgelehnt: Verwenden Sie seine https://-Adresse.</translation>
    </message>
    <message>
        <source>The catalog&apos;s answer is larger than any skip list.</source>
        <translation>Die Antwort des Katalogs ist größer als jede Filterliste.</translation>
    </message>
    <message>
        <source>The catalog cannot be reached: %1</source>
        <translation>Der Katalog ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The catalog refused the sign-in: %1</source>
        <translation>Der Katalog hat die Anmeldung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The catalog is busy or this account did much lately: try again later.</source>
        <translation>Der Katalog ist ausgelastet oder dieses Konto war zuletzt sehr aktiv: Versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>The catalog refused (%1): %2</source>
        <translation>Der Katalog hat abgelehnt (%1): %2</translation>
    </message>
    <message numerus="yes">
        <source>The catalog did not answer within %n second(s).</source>
        <translation>
            <numerusform>Der Katalog hat nicht innerhalb von %n Sekunde geantwortet.</numerusform>
            <numerusform>Der Katalog hat nicht innerhalb von %n Sekunden geantwortet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogSearchDialog</name>
    <message>
        <source>Find Skip Lists Online</source>
        <translation>Filterlisten online suchen</translation>
    </message>
    <message>
        <source>Search by Title</source>
        <translation>Nach Titel suchen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Fassung</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Stimmen</translation>
    </message>
    <message>
        <source>Made on</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Searching the catalog for lists made on this file…</source>
        <translation>Der Katalog wird nach Listen für diese Datei durchsucht…</translation>
    </message>
    <message>
        <source>Searching the catalog for “%1”…</source>
        <translation>Der Katalog wird nach „%1“ durchsucht…</translation>
    </message>
    <message>
        <source>No list in the catalog was made on this file. Search by title:</source>
        <translation>Im Katalog gibt es keine Liste für diese Datei. Nach Titel suchen:</translation>
    </message>
    <message>
        <source>No list in the catalog has that title.</source>
        <translation>Im Katalog gibt es keine Liste mit diesem Titel.</translation>
    </message>
    <message numerus="yes">
        <source>%n list(s) found. Choose one to import.</source>
        <translation>
            <numerusform>%n Liste gefunden. Wählen Sie eine zum Importieren.</numerusform>
            <numerusform>%n Listen gefunden. Wählen Sie eine zum Importieren.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>this file</source>
        <translation>diese Datei</translation>
    </message>
    <message>
        <source>another copy</source>
        <translation>eine andere Kopie</translation>
    </message>
    <message>
        <source>Fetching “%1”…</source>
        <translation>„%1“ wird abgerufen…</translation>
    </message>
    <message>
        <source>A newer version of this list is in the catalog</source>
        <translation>Im Katalog gibt es eine neuere Fassung dieser Liste</translation>
    </message>
    <message>
        <source>: %1, version %2</source>
        <translation>: %1, Version %2</translation>
    </message>
</context>
<context>
    <name>CatalogShareDialog</name>
    <message>
        <source>Share This List</source>
        <translation>Diese Liste teilen</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>e.g. Director&apos;s Cut, TV version</source>
        <translation>z. B. Director’s Cut, TV-Fassung</translation>
    </message>
    <message>
        <source>What the list covers, what to check</source>
        <translation>Was die Liste abdeckt, worauf zu achten ist</translation>
    </message>
    <message>
        <source>As a new version of my list %1</source>
        <translation>Als neue Version meiner Liste %1</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Fassung:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>The list&apos;s segments and the video&apos;s size, checksum and file name are published; the video&apos;s folder is not.</source>
        <translation>Veröffentlicht werden die Abschnitte der Liste sowie Größe, Prüfsumme und Dateiname des Videos, nicht aber sein Ordner.</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A title is needed: it is how other families find the list.</source>
        <translation>Ein Titel ist nötig: Daran finden andere Familien die Liste.</translation>
    </message>
    <message>
        <source>Publishing…</source>
        <translation>Wird veröffentlicht…</translation>
    </message>
    <message>
        <source>✓ Published: list %1, version %2. Other families find it by the video&apos;s fingerprint or its title.</source>
        <translation>✓ Veröffentlicht: Liste %1, Version %2. Andere Familien finden sie über den Fingerabdruck des Videos oder seinen Titel.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Plays videos and skips or mutes the parts marked in their skip lists.</source>
        <translation>Spielt Videos ab und überspringt die in ihren Filterlisten markierten Stellen oder schaltet sie stumm.</translation>
    </message>
    <message>
        <source>Videos to play, or a folder of videos; several become the playlist in the order given.</source>
        <translation>Abzuspielende Videos oder ein Ordner mit Videos; mehrere bilden die Wiedergabeliste in der angegebenen Reihenfolge.</translation>
    </message>
    <message>
        <source>Fits the skip list LIST, made on another copy of the film, to the one video given, by their sound, without a window; exits 0 for a confident fit, 1 for a low-confidence one (OUT is then not written), 2 on an error.</source>
        <translation>Passt die Filterliste LIST, erstellt für eine andere Kopie des Films, anhand des Tons ohne Fenster an das eine angegebene Video an; Rückgabewert 0 bei sicherer Anpassung, 1 bei unsicherer (OUT wird dann nicht geschrieben), 2 bei einem Fehler.</translation>
    </message>
    <message>
        <source>With --fit-list: the video the list was made on, for a list that carries no sound fingerprint.</source>
        <translation>Mit --fit-list: das Video, für das die Liste erstellt wurde, bei einer Liste ohne Ton-Fingerabdruck.</translation>
    </message>
    <message>
        <source>With --fit-list: where the fitted list goes.</source>
        <translation>Mit --fit-list: wohin die angepasste Liste geschrieben wird.</translation>
    </message>
    <message>
        <source>Usage: korvalen-player --fit-list LIST [--from ORIGINAL_VIDEO] VIDEO --output OUT</source>
        <translation>Aufruf: korvalen-player --fit-list LIST [--from ORIGINAL_VIDEO] VIDEO --output OUT</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>EXIT FULLSCREEN</source>
        <translation>VOLLBILD BEENDEN</translation>
    </message>
    <message>
        <source>FULLSCREEN</source>
        <translation>VOLLBILD</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Vollbild ein/aus</translation>
    </message>
    <message>
        <source>-10s</source>
        <translation>-10 s</translation>
    </message>
    <message>
        <source>+10s</source>
        <translation>+10 s</translation>
    </message>
    <message>
        <source>MARK START</source>
        <translation>START MARKIEREN</translation>
    </message>
    <message>
        <source>MARK END</source>
        <translation>ENDE MARKIEREN</translation>
    </message>
    <message>
        <source>SEGMENTS</source>
        <translation>ABSCHNITTE</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTIEREN</translation>
    </message>
    <message>
        <source>Export segments to share</source>
        <translation>Abschnitte zum Teilen exportieren</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTIEREN</translation>
    </message>
    <message>
        <source>Import segments from file</source>
        <translation>Abschnitte aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Quick jump backward 10 seconds</source>
        <translation>10 Sekunden zurückspringen</translation>
    </message>
    <message>
        <source>Quick jump forward 10 seconds</source>
        <translation>10 Sekunden vorspringen</translation>
    </message>
    <message>
        <source>-0.25s</source>
        <translation>-0,25 s</translation>
    </message>
    <message>
        <source>Fine rewind 0.25 seconds</source>
        <translation>Fein zurück um 0,25 Sekunden</translation>
    </message>
    <message>
        <source>+0.25s</source>
        <translation>+0,25 s</translation>
    </message>
    <message>
        <source>Fine advance 0.25 seconds</source>
        <translation>Fein vor um 0,25 Sekunden</translation>
    </message>
    <message>
        <source>Quick jump backward</source>
        <translation>Zurückspringen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>Quick jump forward</source>
        <translation>Vorspringen</translation>
    </message>
    <message>
        <source>Mark segment start</source>
        <translation>Abschnittsbeginn markieren</translation>
    </message>
    <message>
        <source>Mark segment end</source>
        <translation>Abschnittsende markieren</translation>
    </message>
    <message>
        <source>Manage skip segments</source>
        <translation>Abschnitte verwalten</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Ton aus/ein</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton ein</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm schalten</translation>
    </message>
    <message>
        <source>%1 (%2 key)</source>
        <translation>%1 (Taste %2)</translation>
    </message>
    <message>
        <source>MARK MUTE</source>
        <translation>STUMM MARKIEREN</translation>
    </message>
    <message>
        <source>%1 (%2 key while paused)</source>
        <translation>%1 (Taste %2 bei Pause)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where the video is; the marked segments are drawn on it</source>
        <translation>Wo das Video gerade ist; die markierten Abschnitte sind darauf eingezeichnet</translation>
    </message>
    <message>
        <source>Mark segment end as a mute</source>
        <translation>Abschnittsende als Stummschaltung markieren</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>EdlReader</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large for an EDL file</source>
        <translation>%1 ist zu groß für eine EDL-Datei</translation>
    </message>
    <message>
        <source>EDL %1</source>
        <translation>EDL %1</translation>
    </message>
    <message>
        <source>expected START STOP [ACTION]</source>
        <translation>erwartet: START STOP [AKTION]</translation>
    </message>
    <message>
        <source>expected START STOP ACTION</source>
        <translation>erwartet: START STOP AKTION</translation>
    </message>
    <message>
        <source>scene marker (action 2), not a segment</source>
        <translation>Szenenmarke (Aktion 2), kein Abschnitt</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot; (Kodi knows 0 cut, 1 mute, 2 scene marker, 3 commercial break)</source>
        <translation>unbekannte Aktion „%1“ (Kodi kennt 0 Schnitt, 1 stumm, 2 Szenenmarke, 3 Werbepause)</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot; (MPlayer knows 0 skip and 1 mute)</source>
        <translation>unbekannte Aktion „%1“ (MPlayer kennt 0 überspringen und 1 stumm)</translation>
    </message>
    <message>
        <source>starts at %1 s, not before its end at %2 s</source>
        <translation>beginnt bei %1 s, nicht vor seinem Ende bei %2 s</translation>
    </message>
    <message>
        <source>ends at %1 s, after the video&apos;s end at %2 s</source>
        <translation>endet bei %1 s, nach dem Ende des Videos bei %2 s</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>EdlTime</name>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <translation>„%1“ ist keine Zeit</translation>
    </message>
    <message>
        <source>negative time %1</source>
        <translation>negative Zeit %1</translation>
    </message>
    <message>
        <source>frame number %1 needs the video&apos;s frame rate, which is not known</source>
        <translation>Bildnummer %1 braucht die Bildrate des Videos, die nicht bekannt ist</translation>
    </message>
</context>
<context>
    <name>EdlWriter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FamilyPolicyPanel</name>
    <message>
        <source>Family Policy</source>
        <translation>Familienrichtlinie</translation>
    </message>
    <message>
        <source>Set by the family policy for every account of this computer. A change that lets more through asks for the admin password.</source>
        <translation>Von der Familienrichtlinie für jedes Konto dieses Computers festgelegt. Eine Änderung, die mehr durchlässt, verlangt das Admin-Passwort.</translation>
    </message>
    <message>
        <source>Play it, with a notice</source>
        <translation>Abspielen, mit Hinweis</translation>
    </message>
    <message>
        <source>Ask for the admin password</source>
        <translation>Nach dem Admin-Passwort fragen</translation>
    </message>
    <message>
        <source>Do not play it</source>
        <translation>Nicht abspielen</translation>
    </message>
    <message>
        <source>A video without an approved skip list:</source>
        <translation>Ein Video ohne freigegebene Filterliste:</translation>
    </message>
    <message>
        <source>Auto-skip segments</source>
        <translation>Segmente automatisch überspringen</translation>
    </message>
    <message>
        <source>Segment lock on when the player starts</source>
        <translation>Segmentsperre beim Start des Players an</translation>
    </message>
    <message>
        <source>Viewer profile:</source>
        <translation>Zuschauerprofil:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>After the password, ask again when idle for:</source>
        <translation>Nach dem Passwort bei Untätigkeit erneut fragen nach:</translation>
    </message>
    <message>
        <source>Change the Family Policy</source>
        <translation>Familienrichtlinie ändern</translation>
    </message>
    <message>
        <source>Family Policy Not Changed</source>
        <translation>Familienrichtlinie nicht geändert</translation>
    </message>
    <message>
        <source>The family guard did not take the change: the family policy stays as it was.</source>
        <translation>Der Familienwächter hat die Änderung nicht angenommen: Die Familienrichtlinie bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>FamilyProtectionPanel</name>
    <message>
        <source>If the admin password is forgotten, an administrator sets a new one with

    sudo korvalen-protect reset</source>
        <translation>Wird das Admin-Passwort vergessen, setzt ein Administrator ein neues mit

    sudo korvalen-protect reset</translation>
    </message>
    <message>
        <source>Security Question</source>
        <translation>Sicherheitsfrage</translation>
    </message>
    <message>
        <source>The family guard cannot take over the security question: only a digest of its answer was kept. Choose it again for the guard now?</source>
        <translation>Der Familienwächter kann die Sicherheitsfrage nicht übernehmen: Von ihrer Antwort wurde nur ein Hashwert aufbewahrt. Jetzt für den Wächter neu wählen?</translation>
    </message>
    <message>
        <source>Family Protection</source>
        <translation>Familienschutz</translation>
    </message>
    <message>
        <source>Protect this computer…</source>
        <translation>Diesen Computer schützen…</translation>
    </message>
    <message>
        <source>With it, the admin password, the wait after wrong passwords, the auto-skip setting and the approved skip lists are kept by a part of the system the child&apos;s account cannot reach: deleting or editing the settings file or a skip list then changes nothing, and a copy of a video keeps its list.</source>
        <translation>Damit werden das Admin-Passwort, die Wartezeit nach falschen Passwörtern, die Einstellung zum automatischen Überspringen und die freigegebenen Filterlisten von einem Teil des Systems verwahrt, den das Konto des Kindes nicht erreicht: Löschen oder Ändern der Einstellungsdatei oder einer Filterliste bewirkt dann nichts, und eine Kopie eines Videos behält ihre Liste.</translation>
    </message>
    <message>
        <source>Family protection is off: the admin password and the settings live in this account&apos;s own files.</source>
        <translation>Der Familienschutz ist aus: Das Admin-Passwort und die Einstellungen liegen in den eigenen Dateien dieses Kontos.</translation>
    </message>
    <message>
        <source>Family protection is off: the family guard (korvalen-guard) is not installed on this computer.</source>
        <translation>Der Familienschutz ist aus: Der Familienwächter (korvalen-guard) ist auf diesem Computer nicht installiert.</translation>
    </message>
    <message>
        <source>Protect This Computer</source>
        <translation>Diesen Computer schützen</translation>
    </message>
    <message>
        <source>Enter the admin password: the family guard keeps it from now on.</source>
        <translation>Geben Sie das Admin-Passwort ein: Ab jetzt verwahrt es der Familienwächter.</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>That is not the admin password.</source>
        <translation>Das ist nicht das Admin-Passwort.</translation>
    </message>
    <message>
        <source>Choose the admin password:</source>
        <translation>Wählen Sie das Admin-Passwort:</translation>
    </message>
    <message>
        <source>Enter it again to confirm:</source>
        <translation>Geben Sie es zur Bestätigung noch einmal ein:</translation>
    </message>
    <message>
        <source>Password Mismatch</source>
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>This computer is protected now.</source>
        <translation>Dieser Computer ist jetzt geschützt.</translation>
    </message>
    <message>
        <source>Nothing was changed: the administrator&apos;s authentication was not given.</source>
        <translation>Nichts wurde geändert: Die Anmeldung als Administrator wurde nicht gegeben.</translation>
    </message>
    <message>
        <source>The family guard could not be turned on.</source>
        <translation>Der Familienwächter konnte nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>🛡️ Family protection is on. The admin password is checked by this computer&apos;s family guard, and the family policy below sets auto-skip, the lock at start, the viewer profile and what a video without an approved skip list does.</source>
        <translation>🛡️ Der Familienschutz ist an. Das Admin-Passwort prüft der Familienwächter dieses Computers, und die Familienrichtlinie unten legt das automatische Überspringen, die Sperre beim Start, das Zuschauerprofil und den Umgang mit Videos ohne freigegebene Filterliste fest.</translation>
    </message>
</context>
<context>
    <name>FilterEnforcer</name>
    <message>
        <source>⚡ Skipped: %1</source>
        <translation>⚡ Übersprungen: %1</translation>
    </message>
    <message>
        <source>🔇 Audio &amp; Subtitles Muted: %1</source>
        <translation>🔇 Ton und Untertitel stumm geschaltet: %1</translation>
    </message>
    <message>
        <source>🔇 Audio Muted: %1</source>
        <translation>🔇 Ton stumm geschaltet: %1</translation>
    </message>
    <message>
        <source>🔊 Audio &amp; Subtitles Restored</source>
        <translation>🔊 Ton und Untertitel wieder an</translation>
    </message>
    <message>
        <source>🔊 Audio Restored</source>
        <translation>🔊 Ton wieder an</translation>
    </message>
</context>
<context>
    <name>FilterStatus</name>
    <message>
        <source>Auto-skip is off: nothing is skipped or muted</source>
        <translation>Automatisches Überspringen ist aus: Nichts wird übersprungen oder stumm geschaltet</translation>
    </message>
    <message>
        <source>No skip list: this video plays unfiltered</source>
        <translation>Keine Filterliste: Dieses Video läuft ungefiltert</translation>
    </message>
    <message>
        <source>Skip list not used: this video plays unfiltered</source>
        <translation>Filterliste nicht verwendet: Dieses Video läuft ungefiltert</translation>
    </message>
    <message>
        <source>Skip list not used (%1): this video plays unfiltered</source>
        <translation>Filterliste nicht verwendet (%1): Dieses Video läuft ungefiltert</translation>
    </message>
    <message>
        <source>1 segment disabled</source>
        <translation>1 Abschnitt deaktiviert</translation>
    </message>
    <message>
        <source>The skip list beside this video was changed outside the player: the approved list is in force</source>
        <translation>Die Filterliste neben diesem Video wurde außerhalb des Players geändert: Die freigegebene Liste gilt</translation>
    </message>
    <message numerus="yes">
        <source>%n segments disabled</source>
        <translation>
            <numerusform>%n Abschnitt deaktiviert</numerusform>
            <numerusform>%n Abschnitte deaktiviert</numerusform>
        </translation>
    </message>
    <message>
        <source>1 segment cannot be used</source>
        <translation>1 Abschnitt kann nicht verwendet werden</translation>
    </message>
    <message numerus="yes">
        <source>%n segments cannot be used</source>
        <translation>
            <numerusform>%n Abschnitt kann nicht verwendet werden</numerusform>
            <numerusform>%n Abschnitte können nicht verwendet werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip list from your library: the video&apos;s folder has none</source>
        <translation>Filterliste aus Ihrer Bibliothek: Der Ordner des Videos hat keine</translation>
    </message>
    <message>
        <source>Skip list from your library: newer than the one beside the video</source>
        <translation>Filterliste aus Ihrer Bibliothek: neuer als die neben dem Video</translation>
    </message>
    <message>
        <source>Skip list from your library: the one beside the video could not be used</source>
        <translation>Filterliste aus Ihrer Bibliothek: Die neben dem Video konnte nicht verwendet werden</translation>
    </message>
    <message>
        <source>Saved in your library; the video&apos;s folder is read-only</source>
        <translation>In Ihrer Bibliothek gespeichert; der Ordner des Videos ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Saved in your library; the skip list beside the video is kept as it is</source>
        <translation>In Ihrer Bibliothek gespeichert; die Filterliste neben dem Video bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>Saved in your library; the skip list beside the video could not be written</source>
        <translation>In Ihrer Bibliothek gespeichert; die Filterliste neben dem Video konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Saved beside the video; your library could not be written</source>
        <translation>Neben dem Video gespeichert; Ihre Bibliothek konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The skip list in force is no longer on disk: save it again or export it</source>
        <translation>Die geltende Filterliste ist nicht mehr auf dem Datenträger: Speichern Sie sie erneut oder exportieren Sie sie</translation>
    </message>
</context>
<context>
    <name>FitListCommand</name>
    <message>
        <source>No video at %1</source>
        <translation>Kein Video unter %1</translation>
    </message>
    <message>
        <source>Cannot read the EDL: %1</source>
        <translation>Die EDL kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the skip list: %1</source>
        <translation>Die Filterliste kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1  →  %2  confidence %3</source>
        <translation>%1  →  %2  Sicherheit %3</translation>
    </message>
    <message>
        <source>%1  →  not in this copy</source>
        <translation>%1  →  nicht in dieser Kopie</translation>
    </message>
    <message>
        <source>%1 of %2 segments fitted, %3 not in this copy</source>
        <translation>%1 von %2 Abschnitten angepasst, %3 nicht in dieser Kopie</translation>
    </message>
    <message>
        <source>; this copy runs %1 times as fast</source>
        <translation>; diese Kopie läuft %1-mal so schnell</translation>
    </message>
    <message>
        <source>, pitch kept</source>
        <translation>, Tonhöhe beibehalten</translation>
    </message>
    <message>
        <source>, pitch changed with it</source>
        <translation>, Tonhöhe mit verändert</translation>
    </message>
    <message>
        <source>Low confidence: this copy&apos;s sound does not surely match the list&apos;s. Nothing was written.</source>
        <translation>Geringe Sicherheit: Der Ton dieser Kopie passt nicht sicher zu dem der Liste. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Confident fit, written to %1</source>
        <translation>Sichere Anpassung, geschrieben nach %1</translation>
    </message>
</context>
<context>
    <name>FitToCopy</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Fit to This Copy</source>
        <translation>An diese Kopie anpassen</translation>
    </message>
    <message>
        <source>This list carries no sound fingerprint of the copy it was made on.</source>
        <translation>Diese Liste trägt keinen Ton-Fingerabdruck der Kopie, für die sie erstellt wurde.</translation>
    </message>
    <message>
        <source>Choose That Video…</source>
        <translation>Dieses Video wählen…</translation>
    </message>
    <message>
        <source>To fit it, choose the video it was made on: its sound is compared with this copy&apos;s.</source>
        <translation>Zum Anpassen wählen Sie das Video, für das sie erstellt wurde: Sein Ton wird mit dem dieser Kopie verglichen.</translation>
    </message>
    <message>
        <source>The Video the List Was Made On</source>
        <translation>Das Video, für das die Liste erstellt wurde</translation>
    </message>
    <message>
        <source>Fit to This Copy (%1)</source>
        <translation>An diese Kopie anpassen (%1)</translation>
    </message>
</context>
<context>
    <name>FitToCopyDialog</name>
    <message>
        <source>Listening to the sound…</source>
        <translation>Der Ton wird angehört…</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Fit to This Copy</source>
        <translation>An diese Kopie anpassen</translation>
    </message>
    <message>
        <source>Old time</source>
        <translation>Alte Zeit</translation>
    </message>
    <message>
        <source>New time</source>
        <translation>Neue Zeit</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>The list could not be fitted: %1</source>
        <translation>Die Liste konnte nicht angepasst werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>The sound of this copy matches the list&apos;s: %1 of %n segment(s) found.</source>
        <translation>
            <numerusform>Der Ton dieser Kopie passt zu dem der Liste: %1 von %n Abschnitt gefunden.</numerusform>
            <numerusform>Der Ton dieser Kopie passt zu dem der Liste: %1 von %n Abschnitten gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n segment(s) lie in parts this copy does not have and are left out.</source>
        <translation>
            <numerusform>%n Abschnitt liegt in Teilen, die diese Kopie nicht hat, und wird weggelassen.</numerusform>
            <numerusform>%n Abschnitte liegen in Teilen, die diese Kopie nicht hat, und werden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Low confidence: the sound of this copy does not surely match the copy the list was made on, so its segments could land in the wrong places. Nothing is applied unless you choose Apply Anyway.</source>
        <translation>Geringe Sicherheit: Der Ton dieser Kopie passt nicht sicher zu der Kopie, für die die Liste erstellt wurde; ihre Abschnitte könnten an falschen Stellen landen. Nichts wird übernommen, außer Sie wählen „Trotzdem übernehmen“.</translation>
    </message>
    <message>
        <source>Apply Anyway</source>
        <translation>Trotzdem übernehmen</translation>
    </message>
    <message>
        <source>not in this copy</source>
        <translation>nicht in dieser Kopie</translation>
    </message>
</context>
<context>
    <name>FullscreenController</name>
    <message>
        <source>EXIT APP</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>Close Korvalen Player</source>
        <translation>Korvalen Player schließen</translation>
    </message>
</context>
<context>
    <name>ListFitJob</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>ListFitter</name>
    <message>
        <source>%1 has no sound to fit by</source>
        <translation>%1 hat keinen Ton zum Anpassen</translation>
    </message>
    <message>
        <source>The list carries no sound fingerprint; give the video it was made for</source>
        <translation>Die Liste trägt keinen Ton-Fingerabdruck; geben Sie das Video an, für das sie erstellt wurde</translation>
    </message>
    <message>
        <source>Placing segment %1 of %2</source>
        <translation>Abschnitt %1 von %2 wird platziert</translation>
    </message>
    <message>
        <source>Listening to %1…</source>
        <translation>%1 wird angehört…</translation>
    </message>
</context>
<context>
    <name>ListLibraryPanel</name>
    <message>
        <source>Skip List Library</source>
        <translation>Filterlisten-Bibliothek</translation>
    </message>
    <message>
        <source>Remove lists of videos not seen for a year…</source>
        <translation>Listen von Videos entfernen, die seit einem Jahr nicht gesehen wurden…</translation>
    </message>
    <message numerus="yes">
        <source>Every skip list is also kept here, found by the video&apos;s content: %n list(s), %1.
%2</source>
        <translation>
            <numerusform>Jede Filterliste wird auch hier aufbewahrt, gefunden über den Inhalt des Videos: %n Liste, %1.
%2</numerusform>
            <numerusform>Jede Filterliste wird auch hier aufbewahrt, gefunden über den Inhalt des Videos: %n Listen, %1.
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Every list in your library belongs to a video seen within the last year.</source>
        <translation>Jede Liste in Ihrer Bibliothek gehört zu einem Video, das im letzten Jahr gesehen wurde.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n list(s) of videos not seen for a year from your library?

Skip lists beside the videos stay as they are.</source>
        <translation>
            <numerusform>%n Liste eines Videos, das seit einem Jahr nicht gesehen wurde, aus Ihrer Bibliothek entfernen?

Filterlisten neben den Videos bleiben, wie sie sind.</numerusform>
            <numerusform>%n Listen von Videos, die seit einem Jahr nicht gesehen wurden, aus Ihrer Bibliothek entfernen?

Filterlisten neben den Videos bleiben, wie sie sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list(s) could not be removed.</source>
        <translation>
            <numerusform>%n Liste konnte nicht entfernt werden.</numerusform>
            <numerusform>%n Listen konnten nicht entfernt werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoadingSplash</name>
    <message>
        <source>KORVALEN PLAYER</source>
        <translation>KORVALEN PLAYER</translation>
    </message>
    <message>
        <source>Protecting Childhood, One Video at a Time</source>
        <translation>Damit Kindheit Kindheit bleibt, Video für Video</translation>
    </message>
    <message>
        <source>&quot;Your peace of mind while they enjoy their videos&quot;</source>
        <translation>„Ihre Ruhe, während sie ihre Videos genießen“</translation>
    </message>
    <message>
        <source>Initializing application...</source>
        <translation>Anwendung wird gestartet...</translation>
    </message>
    <message>
        <source>LOADING...</source>
        <translation>WIRD GELADEN...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Korvalen Player</source>
        <translation>Korvalen Player</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>🎬 KORVALEN PLAYER 🎬</source>
        <translation>🎬 KORVALEN PLAYER 🎬</translation>
    </message>
    <message>
        <source>🔒 LOCKED</source>
        <translation>🔒 GESPERRT</translation>
    </message>
    <message>
        <source>Click to UNLOCK (requires password)
LOCKED = Segments auto-skip when seeking</source>
        <translation>Klicken zum ENTSPERREN (Passwort nötig)
GESPERRT = Abschnitte werden beim Spulen automatisch übersprungen</translation>
    </message>
    <message>
        <source>%1 - Korvalen Player</source>
        <translation>%1 – Korvalen Player</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation>Geöffnet: %1</translation>
    </message>
    <message>
        <source>Failed to open video file.</source>
        <translation>Die Videodatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>🔇 Sound stays off until the mute segment ends</source>
        <translation>🔇 Der Ton bleibt aus, bis der Stumm-Abschnitt endet</translation>
    </message>
    <message>
        <source>🔇 Sound stays off for a moment: a filtered part is near</source>
        <translation>🔇 Der Ton bleibt kurz aus: Eine gefilterte Stelle ist nah</translation>
    </message>
    <message>
        <source>Disable Auto-Skip</source>
        <translation>Automatisches Überspringen ausschalten</translation>
    </message>
    <message>
        <source>⚡ Skip Mode: ON</source>
        <translation>⚡ Überspringen: AN</translation>
    </message>
    <message>
        <source>Skip Mode: OFF</source>
        <translation>Überspringen: AUS</translation>
    </message>
    <message>
        <source>Failed to import segments</source>
        <translation>Die Abschnitte konnten nicht importiert werden</translation>
    </message>
    <message>
        <source>🎬 Playback Controls</source>
        <translation>🎬 Wiedergabe</translation>
    </message>
    <message>
        <source>± Buttons</source>
        <translation>±-Schaltflächen</translation>
    </message>
    <message>
        <source>On-screen quick jumps (same as arrows)</source>
        <translation>Sprünge auf dem Bildschirm (wie die Pfeiltasten)</translation>
    </message>
    <message>
        <source>🎥 Video Controls</source>
        <translation>🎥 Video</translation>
    </message>
    <message>
        <source>📁 File Operations</source>
        <translation>📁 Dateien</translation>
    </message>
    <message>
        <source>✂️ Skip Segments</source>
        <translation>✂️ Abschnitte</translation>
    </message>
    <message>
        <source>❓ Help</source>
        <translation>❓ Hilfe</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Schnellstart</translation>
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
        <translation>📖 Korvalen Player – Schnellstart

1. Videos öffnen:
   • Datei → Video öffnen (%1)
   • Oder eine Videodatei ins Fenster ziehen

2. Wiedergabe:
   • %2 – Wiedergabe/Pause
   • %3 – Stopp
   • %4 / %5 – Vorheriges / nächstes Video (Wiedergabeliste)
   • %6 / %7 – 10 s springen (0,25 s bei Pause)
   • Die ±-Schaltflächen auf dem Bildschirm springen ebenso
   • %8 – Ton aus / ein
   • %9 – Vollbild

3. Abschnitte zum Überspringen markieren:
   • Video abspielen
   • Wenn ungeeigneter Inhalt beginnt: „Start markieren“ klicken (%10)
   • Wenn er endet: „Ende markieren“ klicken (%11)
   • Beim nächsten Mal wird der Abschnitt automatisch übersprungen!

4. Abschnitte verwalten:
   • Schaltfläche „Abschnitte“ klicken (%12)
   • Abschnitte ansehen, bearbeiten oder löschen
   • Filterlisten exportieren/importieren

Weitere Hilfe finden Sie auf unserer Website!</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>&lt;h2&gt;⌨️ Keyboard Shortcuts&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;⌨️ Tastenkürzel&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Tip: Most shortcuts work in fullscreen mode!&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Tipp: Die meisten Tastenkürzel funktionieren auch im Vollbild!&lt;/i&gt;&lt;/p&gt;</translation>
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
        <translation>Korvalen Player
Version 1.0

Erstklassige Software, völlig kostenlos.
Qualitätssoftware, die für immer kostenlos bleibt. Keine Abos, keine künftigen Kosten, keine Einschränkungen – niemals.

Entwickler: %1
Portfolio: %2
Unterstützung: %3

Erstellt mit Qt6 und LibVLC.</translation>
    </message>
    <message>
        <source>About Korvalen Player</source>
        <translation>Über Korvalen Player</translation>
    </message>
    <message>
        <source>Open Portfolio</source>
        <translation>Portfolio öffnen</translation>
    </message>
    <message>
        <source>Support Site</source>
        <translation>Unterstützungsseite</translation>
    </message>
    <message>
        <source>Premium software, completely free.

Quality software that stays free forever. No subscriptions, no future costs, no limitations - ever.

Korvalen Player is crafted by %1 to help families enjoy media safely. If it brings value to you, consider supporting ongoing development so everyone can continue using it free of charge.

Support site: %2</source>
        <translation>Erstklassige Software, völlig kostenlos.

Qualitätssoftware, die für immer kostenlos bleibt. Keine Abos, keine künftigen Kosten, keine Einschränkungen – niemals.

Korvalen Player wurde von %1 entwickelt, damit Familien Medien unbesorgt genießen können. Wenn er Ihnen nützt, unterstützen Sie bitte die Weiterentwicklung, damit alle ihn weiterhin kostenlos nutzen können.

Unterstützungsseite: %2</translation>
    </message>
    <message>
        <source>Support the Mission</source>
        <translation>Die Mission unterstützen</translation>
    </message>
    <message>
        <source>Open Support Site</source>
        <translation>Unterstützungsseite öffnen</translation>
    </message>
    <message>
        <source>Need bank transfer or offline payment instructions?

The latest details are always available on the support site:
%1</source>
        <translation>Sie brauchen Angaben zur Überweisung oder zur Zahlung ohne Internet?

Die aktuellen Angaben stehen immer auf der Unterstützungsseite:
%1</translation>
    </message>
    <message>
        <source>Offline Support Options</source>
        <translation>Unterstützung ohne Internet</translation>
    </message>
    <message>
        <source>Failed to initialize video player. Please check LibVLC installation.</source>
        <translation>Der Videoplayer konnte nicht gestartet werden. Bitte prüfen Sie die LibVLC-Installation.</translation>
    </message>
    <message>
        <source>Failed to create media player.</source>
        <translation>Der Mediaplayer konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unlock Segments</source>
        <translation>Abschnitte entsperren</translation>
    </message>
    <message>
        <source>🔓 UNLOCKED</source>
        <translation>🔓 ENTSPERRT</translation>
    </message>
    <message>
        <source>UNLOCKED: Normal seeking through segments</source>
        <translation>ENTSPERRT: Normales Spulen durch Abschnitte</translation>
    </message>
    <message>
        <source>Please open a video first</source>
        <translation>Bitte öffnen Sie zuerst ein Video</translation>
    </message>
    <message>
        <source>📍 Segment Start: %1</source>
        <translation>📍 Abschnittsbeginn: %1</translation>
    </message>
    <message>
        <source>Please mark segment start first (%1)</source>
        <translation>Bitte markieren Sie zuerst den Abschnittsbeginn (%1)</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>Die Endzeit muss nach der Startzeit liegen</translation>
    </message>
    <message>
        <source>✓ Segment Created: %1 to %2 (%3)</source>
        <translation>✓ Abschnitt erstellt: %1 bis %2 (%3)</translation>
    </message>
    <message>
        <source>✓ Segment selected - Use Ctrl+Arrows or drag edges to edit</source>
        <translation>✓ Abschnitt ausgewählt – mit Strg+Pfeiltasten oder durch Ziehen der Ränder bearbeiten</translation>
    </message>
    <message>
        <source>Segment deselected (timeout)</source>
        <translation>Abschnitt abgewählt (Zeitüberschreitung)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>▶ End +1s</source>
        <translation>▶ Ende +1 s</translation>
    </message>
    <message>
        <source>◀ End -1s</source>
        <translation>◀ Ende -1 s</translation>
    </message>
    <message>
        <source>▶ Start +1s</source>
        <translation>▶ Start +1 s</translation>
    </message>
    <message>
        <source>◀ Start -1s</source>
        <translation>◀ Start -1 s</translation>
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>Video ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open video file</source>
        <translation>Videodatei öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>&amp;Ordner öffnen...</translation>
    </message>
    <message>
        <source>Open folder (load playlist)</source>
        <translation>Ordner öffnen (Wiedergabeliste laden)</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Open the preferences</source>
        <translation>Die Einstellungen öffnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>Previous video (playlist)</source>
        <translation>Vorheriges Video (Wiedergabeliste)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>Next video (playlist)</source>
        <translation>Nächstes Video (Wiedergabeliste)</translation>
    </message>
    <message>
        <source>Jump 10s (0.25s when paused/stopped)</source>
        <translation>10 s springen (0,25 s bei Pause/Stopp)</translation>
    </message>
    <message>
        <source>Jump Forward 10s</source>
        <translation>10 s vorspringen</translation>
    </message>
    <message>
        <source>Jump Backward 10s</source>
        <translation>10 s zurückspringen</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Ton aus/ein</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Ton aus / ein</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Vollbild ein/aus</translation>
    </message>
    <message>
        <source>Show/Hide Controls</source>
        <translation>Bedienelemente ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show/Hide controls (in fullscreen)</source>
        <translation>Bedienelemente ein-/ausblenden (im Vollbild)</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Keep the window above the others</source>
        <translation>Das Fenster über den anderen halten</translation>
    </message>
    <message>
        <source>Normal playback speed (1.0x)</source>
        <translation>Normale Wiedergabegeschwindigkeit (1,0x)</translation>
    </message>
    <message>
        <source>Playback speed %1</source>
        <translation>Wiedergabegeschwindigkeit %1</translation>
    </message>
    <message>
        <source>Open Subtitle File...</source>
        <translation>Untertiteldatei öffnen...</translation>
    </message>
    <message>
        <source>Open a subtitle file</source>
        <translation>Eine Untertiteldatei öffnen</translation>
    </message>
    <message>
        <source>Show Subtitles</source>
        <translation>Untertitel anzeigen</translation>
    </message>
    <message>
        <source>Toggle subtitles</source>
        <translation>Untertitel ein/aus</translation>
    </message>
    <message>
        <source>Mark Start</source>
        <translation>Start markieren</translation>
    </message>
    <message>
        <source>Mark segment start</source>
        <translation>Abschnittsbeginn markieren</translation>
    </message>
    <message>
        <source>Mark End</source>
        <translation>Ende markieren</translation>
    </message>
    <message>
        <source>Mark segment end</source>
        <translation>Abschnittsende markieren</translation>
    </message>
    <message>
        <source>Manage Segments...</source>
        <translation>Abschnitte verwalten...</translation>
    </message>
    <message>
        <source>Manage skip segments</source>
        <translation>Abschnitte verwalten</translation>
    </message>
    <message>
        <source>Enable Auto-Skip</source>
        <translation>Automatisch überspringen</translation>
    </message>
    <message>
        <source>Toggle auto-skip mode</source>
        <translation>Automatisches Überspringen ein/aus</translation>
    </message>
    <message>
        <source>Viewer Profile...</source>
        <translation>Zuschauerprofil...</translation>
    </message>
    <message>
        <source>Choose whom the segments are applied for</source>
        <translation>Wählen, für wen die Abschnitte gelten</translation>
    </message>
    <message>
        <source>Select previous / next segment (unlocked)</source>
        <translation>Vorherigen / nächsten Abschnitt auswählen (entsperrt)</translation>
    </message>
    <message>
        <source>Select Previous Segment</source>
        <translation>Vorherigen Abschnitt auswählen</translation>
    </message>
    <message>
        <source>Select Next Segment</source>
        <translation>Nächsten Abschnitt auswählen</translation>
    </message>
    <message>
        <source>Move the selected segment&apos;s start by 1s</source>
        <translation>Den Beginn des ausgewählten Abschnitts um 1 s verschieben</translation>
    </message>
    <message>
        <source>Start Earlier</source>
        <translation>Früher beginnen</translation>
    </message>
    <message>
        <source>Start Later</source>
        <translation>Später beginnen</translation>
    </message>
    <message>
        <source>Move the selected segment&apos;s end by 1s</source>
        <translation>Das Ende des ausgewählten Abschnitts um 1 s verschieben</translation>
    </message>
    <message>
        <source>End Earlier</source>
        <translation>Früher enden</translation>
    </message>
    <message>
        <source>End Later</source>
        <translation>Später enden</translation>
    </message>
    <message>
        <source>About This Mission</source>
        <translation>Über diese Mission</translation>
    </message>
    <message>
        <source>Why Korvalen Player is free</source>
        <translation>Warum Korvalen Player kostenlos ist</translation>
    </message>
    <message>
        <source>Portfolio (%1)</source>
        <translation>Portfolio (%1)</translation>
    </message>
    <message>
        <source>Open the developer&apos;s portfolio</source>
        <translation>Das Portfolio des Entwicklers öffnen</translation>
    </message>
    <message>
        <source>Support Development</source>
        <translation>Entwicklung unterstützen</translation>
    </message>
    <message>
        <source>Open the support site</source>
        <translation>Die Unterstützungsseite öffnen</translation>
    </message>
    <message>
        <source>Offline Support Info</source>
        <translation>Unterstützung ohne Internet</translation>
    </message>
    <message>
        <source>How to support without a card</source>
        <translation>Unterstützen ohne Karte</translation>
    </message>
    <message>
        <source>📖 Quick Start Guide</source>
        <translation>📖 Schnellstart</translation>
    </message>
    <message>
        <source>⌨️ Keyboard Shortcuts</source>
        <translation>⌨️ Tastenkürzel</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts (this dialog)</source>
        <translation>Tastenkürzel (dieses Fenster)</translation>
    </message>
    <message>
        <source>Version and developer</source>
        <translation>Version und Entwickler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <translation>&amp;Untertitel</translation>
    </message>
    <message>
        <source>Skip &amp;Segments</source>
        <translation>Filter&amp;abschnitte</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Unterstützung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normale Geschwindigkeit</translation>
    </message>
    <message>
        <source>Speed: %1x (Slow)</source>
        <translation>Geschwindigkeit: %1x (langsam)</translation>
    </message>
    <message>
        <source>Speed: %1x (Fast)</source>
        <translation>Geschwindigkeit: %1x (schnell)</translation>
    </message>
    <message>
        <source>Open Subtitle File</source>
        <translation>Untertiteldatei öffnen</translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.ass *.ssa *.sub *.vtt);;All Files (*.*)</source>
        <translation>Untertiteldateien (*.srt *.ass *.ssa *.sub *.vtt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Failed to load subtitle file</source>
        <translation>Die Untertiteldatei konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Subtitle file loaded</source>
        <translation>Untertiteldatei geladen</translation>
    </message>
    <message>
        <source>Subtitles disabled</source>
        <translation>Untertitel ausgeschaltet</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Keine Untertitelspuren vorhanden</translation>
    </message>
    <message>
        <source>Subtitles enabled</source>
        <translation>Untertitel eingeschaltet</translation>
    </message>
    <message>
        <source>🔇 Subtitles stay off until the muted part ends</source>
        <translation>🔇 Untertitel bleiben aus, bis die stumm geschaltete Stelle endet</translation>
    </message>
    <message>
        <source>Preferences Access</source>
        <translation>Zugang zu den Einstellungen</translation>
    </message>
    <message>
        <source>Video %1 of %2</source>
        <translation>Video %1 von %2</translation>
    </message>
    <message>
        <source>Open Video Folder</source>
        <translation>Videoordner öffnen</translation>
    </message>
    <message>
        <source>No Videos</source>
        <translation>Keine Videos</translation>
    </message>
    <message>
        <source>No video files found in the selected folder.</source>
        <translation>Im ausgewählten Ordner wurden keine Videodateien gefunden.</translation>
    </message>
    <message>
        <source>Already at first video</source>
        <translation>Schon beim ersten Video</translation>
    </message>
    <message>
        <source>Already at last video</source>
        <translation>Schon beim letzten Video</translation>
    </message>
    <message>
        <source>Playback finished</source>
        <translation>Wiedergabe beendet</translation>
    </message>
    <message>
        <source>Choose Viewer Profile</source>
        <translation>Zuschauerprofil wählen</translation>
    </message>
    <message>
        <source>Viewer Profile</source>
        <translation>Zuschauerprofil</translation>
    </message>
    <message>
        <source>Apply the segments for:</source>
        <translation>Die Abschnitte anwenden für:</translation>
    </message>
    <message>
        <source>Profile Not Saved</source>
        <translation>Profil nicht gespeichert</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; applies until the player is closed, but it could not be saved in the settings.</source>
        <translation>Das Profil „%1“ gilt, bis der Player geschlossen wird, konnte aber nicht in den Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>👤 Viewer profile: %1</source>
        <translation>👤 Zuschauerprofil: %1</translation>
    </message>
    <message>
        <source>Welcome to Korvalen Player</source>
        <translation>Willkommen bei Korvalen Player</translation>
    </message>
    <message>
        <source>Welcome!

Click below to open your first video.</source>
        <translation>Willkommen!

Klicken Sie unten, um Ihr erstes Video zu öffnen.</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Video Not Found</source>
        <translation>Video nicht gefunden</translation>
    </message>
    <message>
        <source>The last video file no longer exists.

Click below to open a new video.</source>
        <translation>Die zuletzt verwendete Videodatei gibt es nicht mehr.

Klicken Sie unten, um ein neues Video zu öffnen.</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Kein Video</translation>
    </message>
    <message>
        <source>Please open a video first.</source>
        <translation>Bitte öffnen Sie zuerst ein Video.</translation>
    </message>
    <message>
        <source>Segment Manager Access</source>
        <translation>Zugang zur Abschnittsverwaltung</translation>
    </message>
    <message>
        <source>Jumped to segment at %1</source>
        <translation>Zum Abschnitt bei %1 gesprungen</translation>
    </message>
    <message>
        <source>Find Skip Lists Online…</source>
        <translation>Filterlisten online suchen…</translation>
    </message>
    <message>
        <source>Find skip lists for this video in the catalog</source>
        <translation>Im Katalog nach Filterlisten für dieses Video suchen</translation>
    </message>
    <message>
        <source>Share This List…</source>
        <translation>Diese Liste teilen…</translation>
    </message>
    <message>
        <source>Publish this video&apos;s skip list to the catalog</source>
        <translation>Die Filterliste dieses Videos im Katalog veröffentlichen</translation>
    </message>
    <message>
        <source>Catalog Account…</source>
        <translation>Katalogkonto…</translation>
    </message>
    <message>
        <source>The catalog&apos;s address and the account that publishes</source>
        <translation>Die Adresse des Katalogs und das Konto, das veröffentlicht</translation>
    </message>
    <message>
        <source>Catalog Account</source>
        <translation>Katalogkonto</translation>
    </message>
    <message>
        <source>Find Skip Lists Online</source>
        <translation>Filterlisten online suchen</translation>
    </message>
    <message>
        <source>This list was made on another copy of the video (another file: a different encoding, edition or cut). Its times may not fit this copy: check them before a child watches.</source>
        <translation>Diese Liste wurde für eine andere Kopie des Videos erstellt (eine andere Datei: andere Kodierung, Fassung oder Schnitt). Ihre Zeiten passen vielleicht nicht zu dieser Kopie: Prüfen Sie sie, bevor ein Kind zusieht.</translation>
    </message>
    <message>
        <source>Share This List</source>
        <translation>Diese Liste teilen</translation>
    </message>
    <message>
        <source>This video has no segments to share yet.</source>
        <translation>Dieses Video hat noch keine Abschnitte zum Teilen.</translation>
    </message>
    <message>
        <source>✓ Published to the catalog</source>
        <translation>✓ Im Katalog veröffentlicht</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n skip segment(s)</source>
        <translation>
            <numerusform>%n Abschnitt zum Überspringen geladen</numerusform>
            <numerusform>%n Abschnitte zum Überspringen geladen</numerusform>
        </translation>
    </message>
    <message>
        <source>🔇 Mute Segment Created: %1 to %2 (%3)</source>
        <translation>🔇 Stumm-Abschnitt erstellt: %1 bis %2 (%3)</translation>
    </message>
    <message>
        <source>Mark End as Mute</source>
        <translation>Ende als stumm markieren</translation>
    </message>
    <message>
        <source>Mark segment end as a mute (the picture runs on)</source>
        <translation>Abschnittsende als Stummschaltung markieren (das Bild läuft weiter)</translation>
    </message>
    <message numerus="yes">
        <source>Loaded folder with %n video(s)</source>
        <translation>
            <numerusform>Ordner mit %n Video geladen</numerusform>
            <numerusform>Ordner mit %n Videos geladen</numerusform>
        </translation>
    </message>
    <message>
        <source>The family guard did not take the profile &quot;%1&quot;.</source>
        <translation>Der Familienwächter hat das Profil „%1“ nicht übernommen.</translation>
    </message>
    <message>
        <source>Show Library Folder</source>
        <translation>Bibliotheksordner zeigen</translation>
    </message>
    <message>
        <source>⚠️ The library folder could not be shown: %1</source>
        <translation>⚠️ Der Bibliotheksordner konnte nicht gezeigt werden: %1</translation>
    </message>
    <message>
        <source>Show the folder where every skip list is also kept</source>
        <translation>Den Ordner zeigen, in dem jede Filterliste auch aufbewahrt wird</translation>
    </message>
</context>
<context>
    <name>PasswordPrompts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The settings file could not be written (the disk may be full or read-only):
%1</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden (der Datenträger ist vielleicht voll oder schreibgeschützt):
%1</translation>
    </message>
    <message>
        <source>in File Explorer</source>
        <translation>im Datei-Explorer</translation>
    </message>
    <message>
        <source>in your file manager</source>
        <translation>in Ihrem Dateimanager</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Method 1: Using File Explorer Search (Easiest)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Press &lt;b&gt;Windows Key + E&lt;/b&gt; to open File Explorer&lt;/li&gt;&lt;li&gt;In the search box (top-right), type: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Wait for the search to complete&lt;/li&gt;&lt;li&gt;&lt;b&gt;Right-click&lt;/b&gt; on &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; and select &lt;b&gt;Delete&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Method 2: Manual Navigation&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Press &lt;b&gt;Windows Key + R&lt;/b&gt; to open Run dialog&lt;/li&gt;&lt;li&gt;Type: &lt;code&gt;%LOCALAPPDATA%&lt;/code&gt; and press Enter&lt;/li&gt;&lt;li&gt;Find and open the &lt;code&gt;KorvalenPlayer&lt;/code&gt; folder&lt;/li&gt;&lt;li&gt;Delete the file named &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h3&gt;Methode 1: Über die Suche im Datei-Explorer (am einfachsten)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Drücken Sie &lt;b&gt;Windows-Taste + E&lt;/b&gt;, um den Datei-Explorer zu öffnen&lt;/li&gt;&lt;li&gt;Geben Sie in das Suchfeld (oben rechts) ein: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Warten Sie, bis die Suche fertig ist&lt;/li&gt;&lt;li&gt;Klicken Sie mit der &lt;b&gt;rechten Maustaste&lt;/b&gt; auf &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; und wählen Sie &lt;b&gt;Löschen&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Schließen Sie Korvalen Player ganz und starten Sie ihn neu&lt;/li&gt;&lt;li&gt;Das Passwort ist dann zurückgesetzt – Sie können ein neues festlegen!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Methode 2: Von Hand hinnavigieren&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Drücken Sie &lt;b&gt;Windows-Taste + R&lt;/b&gt;, um „Ausführen“ zu öffnen&lt;/li&gt;&lt;li&gt;Geben Sie &lt;code&gt;%LOCALAPPDATA%&lt;/code&gt; ein und drücken Sie die Eingabetaste&lt;/li&gt;&lt;li&gt;Suchen und öffnen Sie den Ordner &lt;code&gt;KorvalenPlayer&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Löschen Sie die Datei &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Schließen Sie Korvalen Player ganz und starten Sie ihn neu&lt;/li&gt;&lt;li&gt;Das Passwort ist dann zurückgesetzt – Sie können ein neues festlegen!&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Method 1: Using File Manager Search (Easiest)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Open your file manager&lt;/li&gt;&lt;li&gt;In the search box, type: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Wait for the search to complete&lt;/li&gt;&lt;li&gt;&lt;b&gt;Right-click&lt;/b&gt; on &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; and select &lt;b&gt;Delete&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Method 2: Manual Navigation&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Open the folder &lt;code&gt;%1&lt;/code&gt; in your file manager&lt;/li&gt;&lt;li&gt;Delete the file named &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h3&gt;Methode 1: Über die Suche im Dateimanager (am einfachsten)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Öffnen Sie Ihren Dateimanager&lt;/li&gt;&lt;li&gt;Geben Sie in das Suchfeld ein: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Warten Sie, bis die Suche fertig ist&lt;/li&gt;&lt;li&gt;Klicken Sie mit der &lt;b&gt;rechten Maustaste&lt;/b&gt; auf &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; und wählen Sie &lt;b&gt;Löschen&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Schließen Sie Korvalen Player ganz und starten Sie ihn neu&lt;/li&gt;&lt;li&gt;Das Passwort ist dann zurückgesetzt – Sie können ein neues festlegen!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Methode 2: Von Hand hinnavigieren&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Öffnen Sie den Ordner &lt;code&gt;%1&lt;/code&gt; in Ihrem Dateimanager&lt;/li&gt;&lt;li&gt;Löschen Sie die Datei &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Schließen Sie Korvalen Player ganz und starten Sie ihn neu&lt;/li&gt;&lt;li&gt;Das Passwort ist dann zurückgesetzt – Sie können ein neues festlegen!&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;📖 Manual Password Reset Instructions&lt;/h2&gt;&lt;p&gt;&lt;b&gt;If you&apos;ve forgotten both your password and security answer, you&apos;ll need to manually reset by deleting the settings file.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;📖 Passwort von Hand zurücksetzen&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Wenn Sie sowohl Ihr Passwort als auch die Antwort auf die Sicherheitsfrage vergessen haben, müssen Sie es von Hand zurücksetzen, indem Sie die Einstellungsdatei löschen.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;⚠️ Important Notes:&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;This will NOT delete your videos or skip segments&lt;/li&gt;&lt;li&gt;Only app preferences and password will be reset&lt;/li&gt;&lt;li&gt;Make sure to close Korvalen Player before deleting the file&lt;/li&gt;&lt;li&gt;After restart, set a NEW password with a security question you&apos;ll remember&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;💡 Tip:&lt;/b&gt; Write down your new password and security answer in a safe place!&lt;/p&gt;</source>
        <translation>&lt;h3&gt;⚠️ Wichtige Hinweise:&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Ihre Videos und Abschnitte werden dabei NICHT gelöscht&lt;/li&gt;&lt;li&gt;Nur die Einstellungen und das Passwort werden zurückgesetzt&lt;/li&gt;&lt;li&gt;Schließen Sie Korvalen Player, bevor Sie die Datei löschen&lt;/li&gt;&lt;li&gt;Legen Sie nach dem Neustart ein NEUES Passwort mit einer Sicherheitsfrage fest, die Sie sich merken&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;💡 Tipp:&lt;/b&gt; Schreiben Sie Ihr neues Passwort und die Sicherheitsantwort an einem sicheren Ort auf!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>What was the name of your first pet?</source>
        <translation>Wie hieß Ihr erstes Haustier?</translation>
    </message>
    <message>
        <source>What is your mother&apos;s maiden name?</source>
        <translation>Wie lautet der Geburtsname Ihrer Mutter?</translation>
    </message>
    <message>
        <source>What city were you born in?</source>
        <translation>In welcher Stadt sind Sie geboren?</translation>
    </message>
    <message>
        <source>What was the name of your elementary school?</source>
        <translation>Wie hieß Ihre Grundschule?</translation>
    </message>
    <message>
        <source>What is your favorite movie?</source>
        <translation>Was ist Ihr Lieblingsfilm?</translation>
    </message>
    <message>
        <source>What was your childhood nickname?</source>
        <translation>Wie war Ihr Spitzname als Kind?</translation>
    </message>
    <message>
        <source>Admin password required to access this feature.</source>
        <translation>Für diese Funktion ist das Admin-Passwort nötig.</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Enter admin password:</source>
        <translation>Admin-Passwort eingeben:</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Incorrect password!</source>
        <translation>Falsches Passwort!</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Password Mismatch</source>
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Choose Security Question</source>
        <translation>Sicherheitsfrage wählen</translation>
    </message>
    <message>
        <source>Select a security question:</source>
        <translation>Wählen Sie eine Sicherheitsfrage:</translation>
    </message>
    <message>
        <source>Security Answer</source>
        <translation>Sicherheitsantwort</translation>
    </message>
    <message>
        <source>Question: %1

Your Answer:</source>
        <translation>Frage: %1

Ihre Antwort:</translation>
    </message>
    <message>
        <source>The security question was not saved.</source>
        <translation>Die Sicherheitsfrage wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>First Time Setup</source>
        <translation>Ersteinrichtung</translation>
    </message>
    <message>
        <source>No admin password is set. Would you like to create one now?

This password will protect segment management features.
If you choose &apos;No&apos;, segments will remain unprotected.</source>
        <translation>Es ist kein Admin-Passwort festgelegt. Möchten Sie jetzt eines anlegen?

Dieses Passwort schützt die Verwaltung der Abschnitte.
Wenn Sie „Nein“ wählen, bleiben die Abschnitte ungeschützt.</translation>
    </message>
    <message>
        <source>Create Admin Password</source>
        <translation>Admin-Passwort anlegen</translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Leave empty to skip)</source>
        <translation>Geben Sie ein neues Admin-Passwort ein:
(Leer lassen zum Überspringen)</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Re-enter password to confirm:</source>
        <translation>Geben Sie das Passwort zur Bestätigung erneut ein:</translation>
    </message>
    <message>
        <source>Passwords do not match. Access denied.</source>
        <translation>Die Passwörter stimmen nicht überein. Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Failed to set password. No password is set.</source>
        <translation>Das Passwort konnte nicht festgelegt werden. Es ist kein Passwort gesetzt.</translation>
    </message>
    <message>
        <source>Set Security Question</source>
        <translation>Sicherheitsfrage festlegen</translation>
    </message>
    <message>
        <source>Great! Now please set a security question.

This will help you reset your password if you forget it.</source>
        <translation>Prima! Legen Sie jetzt bitte eine Sicherheitsfrage fest.

Mit ihr können Sie Ihr Passwort zurücksetzen, falls Sie es vergessen.</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Einrichtung abgeschlossen</translation>
    </message>
    <message>
        <source>Admin password and security question have been set successfully!

Remember your password and security answer.</source>
        <translation>Admin-Passwort und Sicherheitsfrage wurden erfolgreich festgelegt!

Merken Sie sich Ihr Passwort und Ihre Sicherheitsantwort.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Security question was not set.

You can still use the password, but password reset won&apos;t be available.</source>
        <translation>Die Sicherheitsfrage wurde nicht festgelegt.

Sie können das Passwort trotzdem verwenden, aber es lässt sich nicht zurücksetzen.</translation>
    </message>
    <message>
        <source>Cannot Reset Password</source>
        <translation>Passwort kann nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <source>No security question was set for this password.

To reset your password, you&apos;ll need to manually delete the settings file:

Location: %1

Or search for &apos;KorvalenPlayer.ini&apos; %2 and delete it.</source>
        <translation>Für dieses Passwort wurde keine Sicherheitsfrage festgelegt.

Um Ihr Passwort zurückzusetzen, müssen Sie die Einstellungsdatei von Hand löschen:

Ort: %1

Oder suchen Sie %2 nach „KorvalenPlayer.ini“ und löschen Sie die Datei.</translation>
    </message>
    <message>
        <source>Reset Password - Security Question</source>
        <translation>Passwort zurücksetzen – Sicherheitsfrage</translation>
    </message>
    <message>
        <source>Answer your security question to reset your password:</source>
        <translation>Beantworten Sie Ihre Sicherheitsfrage, um Ihr Passwort zurückzusetzen:</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Ihre Antwort:</translation>
    </message>
    <message>
        <source>Too Many Failed Attempts</source>
        <translation>Zu viele Fehlversuche</translation>
    </message>
    <message>
        <source>You have exceeded the maximum number of security answer attempts.</source>
        <translation>Sie haben die größte Zahl an Versuchen für die Sicherheitsantwort überschritten.</translation>
    </message>
    <message>
        <source>Show Reset Instructions</source>
        <translation>Anleitung zum Zurücksetzen zeigen</translation>
    </message>
    <message>
        <source>For security reasons, you must manually reset your password by deleting the settings file.</source>
        <translation>Aus Sicherheitsgründen müssen Sie Ihr Passwort von Hand zurücksetzen, indem Sie die Einstellungsdatei löschen.</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>The security answer you provided is incorrect.

Attempts remaining: %1</source>
        <translation>Die angegebene Sicherheitsantwort ist falsch.

Verbleibende Versuche: %1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Would you like to see instructions for manually resetting your password?</source>
        <translation>Möchten Sie die Anleitung sehen, wie Sie Ihr Passwort von Hand zurücksetzen?</translation>
    </message>
    <message>
        <source>Security Answer Verified</source>
        <translation>Sicherheitsantwort bestätigt</translation>
    </message>
    <message>
        <source>Your security answer is correct!

You can now set a new password.</source>
        <translation>Ihre Sicherheitsantwort ist richtig!

Sie können jetzt ein neues Passwort festlegen.</translation>
    </message>
    <message>
        <source>Set New Password</source>
        <translation>Neues Passwort festlegen</translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Choose something kids can&apos;t guess)</source>
        <translation>Geben Sie ein neues Admin-Passwort ein:
(Wählen Sie etwas, das Kinder nicht erraten)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Re-enter the new password to confirm:</source>
        <translation>Geben Sie das neue Passwort zur Bestätigung erneut ein:</translation>
    </message>
    <message>
        <source>The passwords do not match. Password was not reset.</source>
        <translation>Die Passwörter stimmen nicht überein. Das Passwort wurde nicht zurückgesetzt.</translation>
    </message>
    <message>
        <source>Failed to reset password. Please try again.</source>
        <translation>Das Passwort konnte nicht zurückgesetzt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Password Reset Successful</source>
        <translation>Passwort erfolgreich zurückgesetzt</translation>
    </message>
    <message>
        <source>Your admin password has been reset successfully!

Please remember your new password.</source>
        <translation>Ihr Admin-Passwort wurde erfolgreich zurückgesetzt!

Bitte merken Sie sich Ihr neues Passwort.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1, then try again.</source>
        <translation>Zu viele falsche Versuche. Bitte warten Sie %1 und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Manual Password Reset Guide</source>
        <translation>Anleitung: Passwort von Hand zurücksetzen</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Dateipfad kopieren</translation>
    </message>
    <message>
        <source>Open Settings Folder</source>
        <translation>Einstellungsordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Path Copied</source>
        <translation>Pfad kopiert</translation>
    </message>
    <message>
        <source>The settings file path has been copied to clipboard:

%1

You can paste this %2 to navigate directly to it.</source>
        <translation>Der Pfad der Einstellungsdatei wurde in die Zwischenablage kopiert:

%1

Sie können ihn %2 einfügen, um direkt dorthin zu gelangen.</translation>
    </message>
    <message>
        <source>Folder Opened</source>
        <translation>Ordner geöffnet</translation>
    </message>
    <message>
        <source>The settings folder has been opened %1.

Look for the file named &apos;KorvalenPlayer.ini&apos; and delete it.
Then restart the application.</source>
        <translation>Der Einstellungsordner wurde %1 geöffnet.

Suchen Sie die Datei „KorvalenPlayer.ini“ und löschen Sie sie.
Starten Sie danach die Anwendung neu.</translation>
    </message>
    <message>
        <source>No security question was set for this password.

This computer&apos;s family guard keeps the password: an administrator sets a new one with

    sudo korvalen-protect reset</source>
        <translation>Für dieses Passwort wurde keine Sicherheitsfrage festgelegt.

Das Passwort verwahrt der Familienwächter dieses Computers: Ein Administrator legt ein neues fest mit

    sudo korvalen-protect reset</translation>
    </message>
    <message>
        <source>You have exceeded the maximum number of security answer attempts.

An administrator sets a new password with

    sudo korvalen-protect reset</source>
        <translation>Sie haben die größte Zahl an Versuchen für die Sicherheitsantwort überschritten.

Ein Administrator legt ein neues Passwort fest mit

    sudo korvalen-protect reset</translation>
    </message>
    <message>
        <source>If the password is forgotten, an administrator (root) sets a new one with

    sudo korvalen-protect reset</source>
        <translation>Wurde das Passwort vergessen, setzt ein Administrator (root) ein neues mit

    sudo korvalen-protect reset</translation>
    </message>
</context>
<context>
    <name>PictureCover</name>
    <message>
        <source>Picture hidden</source>
        <translation>Bild ausgeblendet</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Skip Segments</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Viewer Profiles</source>
        <translation>Zuschauerprofile</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Default Volume</source>
        <translation>Standardlautstärke</translation>
    </message>
    <message>
        <source>Default Playback Speed</source>
        <translation>Standard-Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Automatically play video when opened</source>
        <translation>Video beim Öffnen automatisch abspielen</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Wiedergabe fortsetzen</translation>
    </message>
    <message>
        <source>Show resume dialog on startup</source>
        <translation>Beim Start fragen, ob fortgesetzt werden soll</translation>
    </message>
    <message>
        <source>Ask to continue from last position when opening the application</source>
        <translation>Beim Start der Anwendung anbieten, an der letzten Stelle weiterzumachen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Remember window size and position</source>
        <translation>Fenstergröße und -position merken</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Auto-hide controls in fullscreen</source>
        <translation>Bedienelemente im Vollbild automatisch ausblenden</translation>
    </message>
    <message>
        <source>Control hide timeout:</source>
        <translation>Ausblenden der Bedienelemente nach:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Auto-Skip Segments</source>
        <translation>Abschnitte automatisch überspringen</translation>
    </message>
    <message>
        <source>Enable auto-skip mode by default</source>
        <translation>Automatisches Überspringen standardmäßig einschalten</translation>
    </message>
    <message>
        <source>Automatically skip marked segments during playback</source>
        <translation>Markierte Abschnitte bei der Wiedergabe automatisch überspringen</translation>
    </message>
    <message>
        <source>Show notifications when skipping</source>
        <translation>Beim Überspringen Hinweise zeigen</translation>
    </message>
    <message>
        <source>Display a message in the status bar when a segment is skipped</source>
        <translation>In der Statusleiste melden, wenn ein Abschnitt übersprungen wird</translation>
    </message>
    <message>
        <source>New Segments</source>
        <translation>Neue Abschnitte</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Severity:</source>
        <translation>Schweregrad:</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Skip Segments:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Skip segments allow you to automatically skip inappropriate or unwanted content in videos. Mark the start and end points, and Korvalen Player will jump over them during playback.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Über Abschnitte:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Mit Abschnitten überspringen Sie ungeeignete oder unerwünschte Inhalte in Videos automatisch. Markieren Sie Anfang und Ende, und Korvalen Player springt bei der Wiedergabe darüber hinweg.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Admin Password Protection</source>
        <translation>Schutz durch Admin-Passwort</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Password Protection:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The admin password protects important features like segment management, import/export, and preferences. This ensures kids cannot modify or bypass content filtering.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Über den Passwortschutz:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Das Admin-Passwort schützt wichtige Funktionen wie die Verwaltung der Abschnitte, Import/Export und die Einstellungen. So können Kinder die Filterung weder ändern noch umgehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Passwort entfernen</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>After the password, ask again when idle for:</source>
        <translation>Nach dem Passwort bei Untätigkeit erneut fragen nach:</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;⚠️ Important Security Notice&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• Do NOT share your password with children&lt;br&gt;• Choose a password that kids cannot guess&lt;br&gt;• If you forget your password, you&apos;ll need to manually delete the settings file&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;⚠️ Wichtiger Sicherheitshinweis&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• Verraten Sie Ihr Passwort NICHT den Kindern&lt;br&gt;• Wählen Sie ein Passwort, das Kinder nicht erraten&lt;br&gt;• Wenn Sie Ihr Passwort vergessen, müssen Sie die Einstellungsdatei von Hand löschen&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Default repeat mode:</source>
        <translation>Standard-Wiederholmodus:</translation>
    </message>
    <message>
        <source>Auto-load playlist from folder</source>
        <translation>Wiedergabeliste automatisch aus dem Ordner laden</translation>
    </message>
    <message>
        <source>Automatically load all videos when opening a single file</source>
        <translation>Beim Öffnen einer einzelnen Datei alle Videos automatisch laden</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;⚠️ Advanced Settings&lt;/b&gt;&lt;/p&gt;&lt;p&gt;These settings are for advanced users. Changing them may affect application behavior.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;⚠️ Erweiterte Einstellungen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Diese Einstellungen sind für erfahrene Benutzer. Änderungen können das Verhalten der Anwendung beeinflussen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Your preferences could not be saved to:
%1

They apply until the player is closed. Check that the disk is not full and that the folder can be written to.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden unter:
%1

Sie gelten, bis der Player geschlossen wird. Prüfen Sie, ob der Datenträger voll ist und ob in den Ordner geschrieben werden darf.</translation>
    </message>
    <message>
        <source>Settings Saved</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>Your preferences have been saved successfully!</source>
        <translation>Ihre Einstellungen wurden erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Are you sure you want to restore all settings to their default values?</source>
        <translation>Möchten Sie wirklich alle Einstellungen auf ihre Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Defaults Restored</source>
        <translation>Standardwerte wiederhergestellt</translation>
    </message>
    <message>
        <source>All settings have been reset to default values.
Click &apos;Apply&apos; or &apos;OK&apos; to save changes.</source>
        <translation>Alle Einstellungen wurden auf die Standardwerte zurückgesetzt.
Klicken Sie auf „Übernehmen“ oder „OK“, um die Änderungen zu speichern.</translation>
    </message>
    <message>
        <source>🔒 Password is currently SET</source>
        <translation>🔒 Ein Passwort ist GESETZT</translation>
    </message>
    <message>
        <source>
✅ Security Question is configured</source>
        <translation>
✅ Die Sicherheitsfrage ist eingerichtet</translation>
    </message>
    <message>
        <source>
⚠️  Security Question NOT set (Password reset unavailable)</source>
        <translation>
⚠️  Sicherheitsfrage NICHT gesetzt (Zurücksetzen des Passworts nicht möglich)</translation>
    </message>
    <message>
        <source>🔓 No password is currently set</source>
        <translation>🔓 Es ist kein Passwort gesetzt</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Set by the family guard: korvalen-protect disable turns protection off</source>
        <translation>Vom Familienwächter festgelegt: korvalen-protect disable schaltet den Schutz aus</translation>
    </message>
    <message>
        <source>Verify Current Password</source>
        <translation>Aktuelles Passwort bestätigen</translation>
    </message>
    <message>
        <source>Enter your current admin password:</source>
        <translation>Geben Sie Ihr aktuelles Admin-Passwort ein:</translation>
    </message>
    <message>
        <source>The current password you entered is incorrect!</source>
        <translation>Das eingegebene aktuelle Passwort ist falsch!</translation>
    </message>
    <message>
        <source>Set New Password</source>
        <translation>Neues Passwort festlegen</translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Choose something kids can&apos;t guess)</source>
        <translation>Geben Sie ein neues Admin-Passwort ein:
(Wählen Sie etwas, das Kinder nicht erraten)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Re-enter the new password to confirm:</source>
        <translation>Geben Sie das neue Passwort zur Bestätigung erneut ein:</translation>
    </message>
    <message>
        <source>The passwords do not match. Please try again.</source>
        <translation>Die Passwörter stimmen nicht überein. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to set password. Please try again.</source>
        <translation>Das Passwort konnte nicht festgelegt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Update Security Question?</source>
        <translation>Sicherheitsfrage ändern?</translation>
    </message>
    <message>
        <source>Password changed successfully!

Would you like to update your security question as well?</source>
        <translation>Passwort erfolgreich geändert!

Möchten Sie auch Ihre Sicherheitsfrage ändern?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Admin password has been changed successfully!</source>
        <translation>Das Admin-Passwort wurde erfolgreich geändert!</translation>
    </message>
    <message>
        <source>Password and security question updated successfully!</source>
        <translation>Passwort und Sicherheitsfrage wurden erfolgreich geändert!</translation>
    </message>
    <message>
        <source>Verify Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Enter your current admin password to remove it:</source>
        <translation>Geben Sie Ihr aktuelles Admin-Passwort ein, um es zu entfernen:</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Das eingegebene Passwort ist falsch!</translation>
    </message>
    <message>
        <source>Remove Password Protection</source>
        <translation>Passwortschutz entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the admin password?

⚠️ WARNING: This will allow ANYONE (including kids) to:
• Access segment management
• Export/import segments
• Change preferences

This is NOT recommended!</source>
        <translation>Möchten Sie das Admin-Passwort wirklich entfernen?

⚠️ WARNUNG: Dann kann JEDER (auch Kinder):
• die Abschnitte verwalten
• Abschnitte exportieren/importieren
• die Einstellungen ändern

Das wird NICHT empfohlen!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The password could not be removed: the settings file could not be written.</source>
        <translation>Das Passwort konnte nicht entfernt werden: Die Einstellungsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Password Removed</source>
        <translation>Passwort entfernt</translation>
    </message>
    <message>
        <source>Admin password has been removed.

All protected features are now accessible without a password.</source>
        <translation>Das Admin-Passwort wurde entfernt.

Alle geschützten Funktionen sind jetzt ohne Passwort zugänglich.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Sprache der Oberfläche:</translation>
    </message>
    <message>
        <source>A new language takes effect the next time the player starts.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start des Players.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;⚠️ Important Security Notice&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• Do NOT share your password with children&lt;br&gt;• Choose a password that kids cannot guess&lt;br&gt;• If you forget your password, an administrator (root) sets a new one with &lt;code&gt;sudo korvalen-protect reset&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;⚠️ Wichtiger Sicherheitshinweis&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• Verraten Sie Ihr Passwort NICHT den Kindern&lt;br&gt;• Wählen Sie ein Passwort, das Kinder nicht erraten&lt;br&gt;• Wenn Sie Ihr Passwort vergessen, setzt ein Administrator (root) ein neues mit &lt;code&gt;sudo korvalen-protect reset&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Set by the family policy (Security &gt; Family Policy)</source>
        <translation>Von der Familienrichtlinie festgelegt (Sicherheit &gt; Familienrichtlinie)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Initializing Korvalen Player...</source>
        <translation>Korvalen Player wird gestartet...</translation>
    </message>
    <message>
        <source>Loading video player engine...</source>
        <translation>Videowiedergabe wird geladen...</translation>
    </message>
    <message>
        <source>Korvalen Player</source>
        <translation>Korvalen Player</translation>
    </message>
    <message>
        <source>Korvalen Player is already running but did not answer, so nothing was opened.

Try again in a moment.</source>
        <translation>Korvalen Player läuft bereits, hat aber nicht geantwortet; daher wurde nichts geöffnet.

Versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>No Recent Videos</source>
        <translation>Keine zuletzt geöffneten Videos</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Liste leeren</translation>
    </message>
</context>
<context>
    <name>ResumeDialog</name>
    <message>
        <source>Korvalen Player</source>
        <translation>Korvalen Player</translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>Willkommen zurück!</translation>
    </message>
    <message>
        <source>Last video:
%1</source>
        <translation>Letztes Video:
%1</translation>
    </message>
    <message>
        <source>You were at: %1</source>
        <translation>Sie waren bei: %1</translation>
    </message>
    <message>
        <source>Continue Video</source>
        <translation>Video fortsetzen</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Von vorn beginnen</translation>
    </message>
    <message>
        <source>Open New Video</source>
        <translation>Neues Video öffnen</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a video</source>
        <translation>Ein Video läuft</translation>
    </message>
</context>
<context>
    <name>SegmentCategory</name>
    <message>
        <source>Violence</source>
        <translation>Gewalt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>Sexuelle Inhalte</translation>
    </message>
    <message>
        <source>Nudity</source>
        <translation>Nacktheit</translation>
    </message>
    <message>
        <source>Frightening</source>
        <translation>Beängstigend</translation>
    </message>
    <message>
        <source>Drugs and alcohol</source>
        <translation>Drogen und Alkohol</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>1 mild</source>
        <translation>1 leicht</translation>
    </message>
    <message>
        <source>2 moderate</source>
        <translation>2 mittel</translation>
    </message>
    <message>
        <source>3 strong</source>
        <translation>3 stark</translation>
    </message>
</context>
<context>
    <name>SegmentCommand</name>
    <message>
        <source>Add Segment: %1</source>
        <translation>Abschnitt hinzufügen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Segment(s)</source>
        <translation>
            <numerusform>%n Abschnitt hinzufügen</numerusform>
            <numerusform>%n Abschnitte hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Segment(s)</source>
        <translation>
            <numerusform>%n Abschnitt löschen</numerusform>
            <numerusform>%n Abschnitte löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear All Segments (%1)</source>
        <translation>Alle Abschnitte löschen (%1)</translation>
    </message>
    <message>
        <source>Delete Segment: %1</source>
        <translation>Abschnitt löschen: %1</translation>
    </message>
    <message>
        <source>Edit Segment: %1</source>
        <translation>Abschnitt bearbeiten: %1</translation>
    </message>
</context>
<context>
    <name>SegmentEditorDialog</name>
    <message>
        <source>HH:MM:SS.mmm, MM:SS or seconds</source>
        <translation>HH:MM:SS,mmm, MM:SS oder Sekunden</translation>
    </message>
    <message>
        <source>Edit Segment - Video Preview</source>
        <translation>Abschnitt bearbeiten – Videovorschau</translation>
    </message>
    <message>
        <source>Add Segment - Video Preview</source>
        <translation>Abschnitt hinzufügen – Videovorschau</translation>
    </message>
    <message>
        <source>Decrease start time (move backward)</source>
        <translation>Startzeit verringern (nach vorn)</translation>
    </message>
    <message>
        <source>Increase start time (move forward)</source>
        <translation>Startzeit erhöhen (nach hinten)</translation>
    </message>
    <message>
        <source>Decrease end time (move backward)</source>
        <translation>Endzeit verringern (nach vorn)</translation>
    </message>
    <message>
        <source>Increase end time (move forward)</source>
        <translation>Endzeit erhöhen (nach hinten)</translation>
    </message>
    <message>
        <source>Duration: 0s</source>
        <translation>Dauer: 0 s</translation>
    </message>
    <message>
        <source>e.g. Fight scene (empty: named by its kind)</source>
        <translation>z. B. Kampfszene (leer: nach seiner Art benannt)</translation>
    </message>
    <message>
        <source>Time Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>Mute Audio &amp;&amp; Subtitles (don&apos;t skip video)</source>
        <translation>Ton &amp;&amp; Untertitel stumm schalten (Video nicht überspringen)</translation>
    </message>
    <message>
        <source>When enabled, the video will continue playing but audio and subtitles will be muted during this segment.
Useful for content with inappropriate language but acceptable visuals.</source>
        <translation>Wenn eingeschaltet, läuft das Video weiter, aber Ton und Untertitel sind während dieses Abschnitts stumm geschaltet.
Nützlich bei Inhalten mit ungeeigneter Sprache, aber unbedenklichen Bildern.</translation>
    </message>
    <message>
        <source>Hide Picture (sound and subtitles go on)</source>
        <translation>Bild ausblenden (Ton und Untertitel laufen weiter)</translation>
    </message>
    <message>
        <source>Segment Options</source>
        <translation>Abschnittsoptionen</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Severity:</source>
        <translation>Schweregrad:</translation>
    </message>
    <message>
        <source>Start time is required</source>
        <translation>Die Startzeit fehlt</translation>
    </message>
    <message>
        <source>Invalid start time format</source>
        <translation>Ungültiges Format der Startzeit</translation>
    </message>
    <message>
        <source>End time is required</source>
        <translation>Die Endzeit fehlt</translation>
    </message>
    <message>
        <source>Invalid end time format</source>
        <translation>Ungültiges Format der Endzeit</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>Die Endzeit muss nach der Startzeit liegen</translation>
    </message>
    <message>
        <source>End time exceeds video duration</source>
        <translation>Die Endzeit liegt nach dem Ende des Videos</translation>
    </message>
    <message>
        <source>Duration: --</source>
        <translation>Dauer: --</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SegmentFiles</name>
    <message>
        <source>An EDL carries no sound fingerprint, so its times cannot be checked against this copy. &quot;Fit to This Copy…&quot; finds them by the sound of the video it was made on.</source>
        <translation>Eine EDL trägt keinen Ton-Fingerabdruck, daher lassen sich ihre Zeiten nicht an dieser Kopie prüfen. „An diese Kopie anpassen…“ findet sie über den Ton des Videos, für das sie erstellt wurde.</translation>
    </message>
    <message>
        <source>All supported (%1 *.edl)</source>
        <translation>Alle unterstützten (%1 *.edl)</translation>
    </message>
    <message numerus="yes">
        <source>%n disabled segment(s) left out</source>
        <translation>
            <numerusform>%n deaktivierter Abschnitt weggelassen</numerusform>
            <numerusform>%n deaktivierte Abschnitte weggelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not imported:
%1</source>
        <translation>
            <numerusform>%n Zeile nicht importiert:
%1</numerusform>
            <numerusform>%n Zeilen nicht importiert:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>
…</source>
        <translation>
…</translation>
    </message>
</context>
<context>
    <name>SegmentLock</name>
    <message>
        <source>🔓 Segment Lock DISABLED - Normal seeking</source>
        <translation>🔓 Abschnittssperre AUS – normales Spulen</translation>
    </message>
    <message>
        <source>🔒 Segment Lock ENABLED - Jumped to: %1</source>
        <translation>🔒 Abschnittssperre AN – gesprungen zu: %1</translation>
    </message>
    <message>
        <source>🔒 Segment Lock ENABLED - Seeking will skip segments</source>
        <translation>🔒 Abschnittssperre AN – beim Spulen werden Abschnitte übersprungen</translation>
    </message>
    <message>
        <source>⏱️ Seeking too fast - please wait</source>
        <translation>⏱️ Zu schnelles Spulen – bitte warten</translation>
    </message>
    <message>
        <source>→ Skipped locked segment: %1</source>
        <translation>→ Gesperrten Abschnitt übersprungen: %1</translation>
    </message>
    <message>
        <source>→ +10s: %1</source>
        <translation>→ +10 s: %1</translation>
    </message>
    <message>
        <source>→ +%1s: %2</source>
        <translation>→ +%1 s: %2</translation>
    </message>
    <message>
        <source>← -10s: %1</source>
        <translation>← -10 s: %1</translation>
    </message>
    <message>
        <source>← -%1s: %2</source>
        <translation>← -%1 s: %2</translation>
    </message>
    <message>
        <source>← Paused at segment start: %1</source>
        <translation>← Am Abschnittsbeginn angehalten: %1</translation>
    </message>
    <message>
        <source>← Skipped locked segment: %1</source>
        <translation>← Gesperrten Abschnitt übersprungen: %1</translation>
    </message>
    <message>
        <source>🔒 Paused at segment start: %1</source>
        <translation>🔒 Am Abschnittsbeginn angehalten: %1</translation>
    </message>
    <message>
        <source>🔒 Skipped locked segment: %1</source>
        <translation>🔒 Gesperrten Abschnitt übersprungen: %1</translation>
    </message>
    <message>
        <source>🔒 Resume position in locked segment. Skipped to: %1</source>
        <translation>🔒 Fortsetzungsposition in gesperrtem Abschnitt. Gesprungen zu: %1</translation>
    </message>
</context>
<context>
    <name>SegmentManagerDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Fit to This Copy…</source>
        <translation>An diese Kopie anpassen…</translation>
    </message>
    <message numerus="yes">
        <source>Fitted %n segment(s) to this copy.

Add to current video?</source>
        <translation>
            <numerusform>%n Abschnitt an diese Kopie angepasst.

Zum aktuellen Video hinzufügen?</numerusform>
            <numerusform>%n Abschnitte an diese Kopie angepasst.

Zum aktuellen Video hinzufügen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this segment?</source>
        <translation>Möchten Sie diesen Abschnitt wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n segments?</source>
        <translation>
            <numerusform>Möchten Sie diesen %n Abschnitt wirklich löschen?</numerusform>
            <numerusform>Möchten Sie diese %n Abschnitte wirklich löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>
…</source>
        <translation>
…</translation>
    </message>
    <message>
        <source>Manage Skip Segments</source>
        <translation>Filterabschnitte verwalten</translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation>Legende:</translation>
    </message>
    <message>
        <source>Skip Video</source>
        <translation>Video überspringen</translation>
    </message>
    <message>
        <source>Mute Audio Only</source>
        <translation>Nur Ton stumm schalten</translation>
    </message>
    <message>
        <source>Hide Picture Only</source>
        <translation>Nur Bild ausblenden</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select/Deselect All</source>
        <translation>Alle aus-/abwählen</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <source>Add Segment</source>
        <translation>Abschnitt hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo last operation (Ctrl+Z)</source>
        <translation>Letzten Schritt rückgängig machen (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo last undone operation (Ctrl+Y)</source>
        <translation>Zuletzt rückgängig gemachten Schritt wiederholen (Strg+Y)</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Scan Subtitles…</source>
        <translation>Untertitel durchsuchen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Total Segments: %1 | Skipped: %2 (%3%) | Muted: %4 (%5%)</source>
        <translation>Abschnitte gesamt: %1 | Übersprungen: %2 (%3 %) | Stumm: %4 (%5 %)</translation>
    </message>
    <message>
        <source>Total Segments: %1 | Skipped: %2 (%3%) | Muted: %4 (%5%) | Picture hidden: %6 (%7%)</source>
        <translation>Abschnitte gesamt: %1 | Übersprungen: %2 (%3 %) | Stumm: %4 (%5 %) | Bild ausgeblendet: %6 (%7 %)</translation>
    </message>
    <message>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation>Rückgängig: %1 (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo: %1 (Ctrl+Y)</source>
        <translation>Wiederholen: %1 (Strg+Y)</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Jump to Segment in Player</source>
        <translation>Im Player zum Abschnitt springen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>Delete Segment</source>
        <translation>Abschnitt löschen</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>No segment selected. Please check a segment checkbox.</source>
        <translation>Kein Abschnitt ausgewählt. Bitte setzen Sie ein Häkchen bei einem Abschnitt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Segment with ID &apos;%1&apos; not found!</source>
        <translation>Abschnitt mit der ID „%1“ nicht gefunden!</translation>
    </message>
    <message>
        <source>Delete Segment(s)</source>
        <translation>Abschnitte löschen</translation>
    </message>
    <message>
        <source>Export Skip List</source>
        <translation>Filterliste exportieren</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Skip list exported successfully!</source>
        <translation>Filterliste erfolgreich exportiert!</translation>
    </message>
    <message>
        <source>Failed to export skip list.</source>
        <translation>Die Filterliste konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Import Skip List</source>
        <translation>Filterliste importieren</translation>
    </message>
    <message>
        <source>Failed to import skip list.</source>
        <translation>Die Filterliste konnte nicht importiert werden.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n segment(s).

Add to current video?</source>
        <translation>
            <numerusform>%n Abschnitt gefunden.

Zum aktuellen Video hinzufügen?</numerusform>
            <numerusform>%n Abschnitte gefunden.

Zum aktuellen Video hinzufügen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n segment(s)!</source>
        <translation>
            <numerusform>%n Abschnitt importiert!</numerusform>
            <numerusform>%n Abschnitte importiert!</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip List Not Saved</source>
        <translation>Filterliste nicht gespeichert</translation>
    </message>
    <message>
        <source>The skip list could not be saved to:
%1</source>
        <translation>Die Filterliste konnte nicht gespeichert werden unter:
%1</translation>
    </message>
    <message>
        <source>Your changes still apply while this video stays open, but they may not be on disk. Check that the folder can be written to and that the disk is not full. Further save errors in this window are not reported.</source>
        <translation>Ihre Änderungen gelten weiter, solange dieses Video geöffnet bleibt, sind aber vielleicht nicht auf dem Datenträger. Prüfen Sie, ob in den Ordner geschrieben werden darf und ob der Datenträger voll ist. Weitere Speicherfehler werden in diesem Fenster nicht gemeldet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>stumm schalten</translation>
    </message>
    <message>
        <source>hide picture</source>
        <translation>Bild ausblenden</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>überspringen</translation>
    </message>
    <message>
        <source>“%1” (%2 – %3, %4)</source>
        <translation>„%1“ (%2 – %3, %4)</translation>
    </message>
</context>
<context>
    <name>SegmentPreview</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select Start marker (S) for adjustment</source>
        <translation>Startmarke (S) zum Anpassen auswählen</translation>
    </message>
    <message>
        <source>Scrubber</source>
        <translation>Abspielposition</translation>
    </message>
    <message>
        <source>Select Scrubber (P) for adjustment</source>
        <translation>Abspielposition (P) zum Anpassen auswählen</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Select End marker (E) for adjustment</source>
        <translation>Endmarke (E) zum Anpassen auswählen</translation>
    </message>
    <message>
        <source>Move selected point backward one frame</source>
        <translation>Ausgewählten Punkt ein Bild zurück</translation>
    </message>
    <message>
        <source>Play from selected point</source>
        <translation>Ab dem ausgewählten Punkt abspielen</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Vorschau anhalten</translation>
    </message>
    <message>
        <source>Move selected point forward one frame</source>
        <translation>Ausgewählten Punkt ein Bild vor</translation>
    </message>
    <message>
        <source>Video Preview</source>
        <translation>Videovorschau</translation>
    </message>
    <message>
        <source>Pause Preview</source>
        <translation>Vorschau pausieren</translation>
    </message>
    <message>
        <source>Play Preview</source>
        <translation>Vorschau abspielen</translation>
    </message>
    <message>
        <source>Segment range</source>
        <translation>Abschnittsbereich</translation>
    </message>
    <message>
        <source>The segment&apos;s start and end markers and the scrubber on the video&apos;s length</source>
        <translation>Start- und Endmarke des Abschnitts und die Abspielposition auf der Länge des Videos</translation>
    </message>
</context>
<context>
    <name>SegmentStorage</name>
    <message>
        <source>Video path is empty</source>
        <translation>Der Videopfad ist leer</translation>
    </message>
    <message>
        <source>Skip list is larger than %1 MiB and was not read: %2</source>
        <translation>Die Filterliste ist größer als %1 MiB und wurde nicht gelesen: %2</translation>
    </message>
    <message>
        <source>Failed to read skip list from: %1</source>
        <translation>Die Filterliste konnte nicht gelesen werden aus: %1</translation>
    </message>
    <message>
        <source>Skip list does not match the current video file</source>
        <translation>Die Filterliste passt nicht zur aktuellen Videodatei</translation>
    </message>
    <message>
        <source>Skip list is kept untouched: %1</source>
        <translation>Die Filterliste bleibt unverändert: %1</translation>
    </message>
    <message>
        <source>Failed to save skip list to: %1</source>
        <translation>Die Filterliste konnte nicht gespeichert werden unter: %1</translation>
    </message>
    <message>
        <source>Video path or export path is empty</source>
        <translation>Video- oder Exportpfad ist leer</translation>
    </message>
    <message>
        <source>Failed to export skip list to: %1</source>
        <translation>Die Filterliste konnte nicht exportiert werden nach: %1</translation>
    </message>
    <message>
        <source>Import file does not exist: %1</source>
        <translation>Die Importdatei existiert nicht: %1</translation>
    </message>
    <message>
        <source>Import file is larger than %1 MiB and was not read: %2</source>
        <translation>Die Importdatei ist größer als %1 MiB und wurde nicht gelesen: %2</translation>
    </message>
    <message>
        <source>Failed to read import file: %1</source>
        <translation>Die Importdatei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Import file does not contain valid video path</source>
        <translation>Die Importdatei enthält keinen gültigen Videopfad</translation>
    </message>
</context>
<context>
    <name>SegmentTableModel</name>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Bild aus</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Aktivieren/Deaktivieren</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>0.5x (Slow)</source>
        <translation>0,5x (langsam)</translation>
    </message>
    <message>
        <source>0.75x</source>
        <translation>0,75x</translation>
    </message>
    <message>
        <source>1.0x (Normal)</source>
        <translation>1,0x (normal)</translation>
    </message>
    <message>
        <source>1.25x</source>
        <translation>1,25x</translation>
    </message>
    <message>
        <source>1.5x</source>
        <translation>1,5x</translation>
    </message>
    <message>
        <source>1.75x</source>
        <translation>1,75x</translation>
    </message>
    <message>
        <source>2.0x (Fast)</source>
        <translation>2,0x (schnell)</translation>
    </message>
    <message>
        <source>No Repeat</source>
        <translation>Keine Wiederholung</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Eines wiederholen</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Alle wiederholen</translation>
    </message>
</context>
<context>
    <name>SkipListDocument</name>
    <message>
        <source>the document is not valid UTF-8</source>
        <translation>das Dokument ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>the document is not JSON: %1 at byte %2</source>
        <translation>das Dokument ist kein JSON: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>the document is not a JSON object</source>
        <translation>das Dokument ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>das Dokument ist leer</translation>
    </message>
</context>
<context>
    <name>SkipListFilesController</name>
    <message>
        <source>Import Segments</source>
        <translation>Abschnitte importieren</translation>
    </message>
    <message>
        <source>This video has no skip list, but an EDL file lies beside it:
%1

Import its segments?</source>
        <translation>Dieses Video hat keine Filterliste, aber daneben liegt eine EDL-Datei:
%1

Ihre Abschnitte importieren?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for this video</source>
        <translation>Bei diesem Video nicht mehr fragen</translation>
    </message>
    <message>
        <source>✓ Segments saved</source>
        <translation>✓ Abschnitte gespeichert</translation>
    </message>
    <message>
        <source>Export Segments</source>
        <translation>Abschnitte exportieren</translation>
    </message>
    <message>
        <source>Failed to export segments</source>
        <translation>Die Abschnitte konnten nicht exportiert werden</translation>
    </message>
    <message>
        <source>✓ Segments exported successfully!</source>
        <translation>✓ Abschnitte erfolgreich exportiert!</translation>
    </message>
    <message>
        <source>Failed to import segments</source>
        <translation>Die Abschnitte konnten nicht importiert werden</translation>
    </message>
    <message numerus="yes">
        <source>✓ Replaced with %n segment(s)</source>
        <translation>
            <numerusform>✓ Ersetzt durch %n Abschnitt</numerusform>
            <numerusform>✓ Ersetzt durch %n Abschnitte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✓ Added %n segment(s)</source>
        <translation>
            <numerusform>✓ %n Abschnitt hinzugefügt</numerusform>
            <numerusform>✓ %n Abschnitte hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>an EDL cannot carry this copy&apos;s sound fingerprint; a skip list can</source>
        <translation>eine EDL kann den Ton-Fingerabdruck dieser Kopie nicht tragen, eine Filterliste schon</translation>
    </message>
    <message>
        <source>✓ Segments exported successfully! (%1)</source>
        <translation>✓ Abschnitte erfolgreich exportiert! (%1)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Fit to This Copy…</source>
        <translation>An diese Kopie anpassen…</translation>
    </message>
    <message numerus="yes">
        <source>Found %n segment(s) to import.

What would you like to do?</source>
        <translation>
            <numerusform>%n Abschnitt zum Importieren gefunden.

Was möchten Sie tun?</numerusform>
            <numerusform>%n Abschnitte zum Importieren gefunden.

Was möchten Sie tun?</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ Segments NOT saved - could not write %1</source>
        <translation>⚠️ Abschnitte NICHT gespeichert – %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>If the player closes now, they are lost.</source>
        <translation>Wenn der Player jetzt schließt, gehen sie verloren.</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>If another video opens now, they are lost.</source>
        <translation>Wenn jetzt ein anderes Video geöffnet wird, gehen sie verloren.</translation>
    </message>
    <message>
        <source>Segments Not Saved</source>
        <translation>Abschnitte nicht gespeichert</translation>
    </message>
    <message>
        <source>The segments of %1 could not be saved to:
%2</source>
        <translation>Die Abschnitte von %1 konnten nicht gespeichert werden unter:
%2</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Erneut speichern</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Listening to the video for its sound fingerprint…</source>
        <translation>Das Video wird für seinen Ton-Fingerabdruck angehört…</translation>
    </message>
    <message numerus="yes">
        <source>✓ Fitted %n segment(s) to this copy</source>
        <translation>
            <numerusform>✓ %n Abschnitt an diese Kopie angepasst</numerusform>
            <numerusform>✓ %n Abschnitte an diese Kopie angepasst</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ The skip list could not be set aside: it stays as it is</source>
        <translation>⚠️ Die Filterliste konnte nicht beiseitegelegt werden: Sie bleibt, wie sie ist</translation>
    </message>
    <message numerus="yes">
        <source>✓ Fitted %n segment(s) to this copy; the list made for the other copy is kept as %1</source>
        <translation>
            <numerusform>✓ %n Abschnitt an diese Kopie angepasst; die Liste für die andere Kopie wird als %1 aufbewahrt</numerusform>
            <numerusform>✓ %n Abschnitte an diese Kopie angepasst; die Liste für die andere Kopie wird als %1 aufbewahrt</numerusform>
        </translation>
    </message>
    <message>
        <source>Play Unfiltered</source>
        <translation>Ungefiltert abspielen</translation>
    </message>
    <message>
        <source>Use Skip List Anyway</source>
        <translation>Filterliste trotzdem verwenden</translation>
    </message>
    <message>
        <source>Using the skip list made for another file</source>
        <translation>Die Filterliste einer anderen Datei wird verwendet</translation>
    </message>
    <message>
        <source>Fit Skip List to This Copy</source>
        <translation>Filterliste an diese Kopie anpassen</translation>
    </message>
    <message>
        <source>Set Skip List Aside</source>
        <translation>Filterliste beiseitelegen</translation>
    </message>
    <message>
        <source>The unusable skip list is kept as %1</source>
        <translation>Die unbrauchbare Filterliste wird als %1 aufbewahrt</translation>
    </message>
</context>
<context>
    <name>StoredListController</name>
    <message>
        <source>Approve…</source>
        <translation>Freigeben…</translation>
    </message>
    <message>
        <source>Put the skip list beside this video in force (admin password)</source>
        <translation>Die Filterliste neben diesem Video in Kraft setzen (Admin-Passwort)</translation>
    </message>
    <message>
        <source>⛔ Not played: its skip list could not be used</source>
        <translation>⛔ Nicht abgespielt: Seine Filterliste konnte nicht verwendet werden</translation>
    </message>
    <message>
        <source>⛔ Not played: on this computer only videos with an approved skip list play</source>
        <translation>⛔ Nicht abgespielt: Auf diesem Computer laufen nur Videos mit freigegebener Filterliste</translation>
    </message>
    <message>
        <source>Play Without an Approved Skip List</source>
        <translation>Ohne freigegebene Filterliste abspielen</translation>
    </message>
    <message>
        <source>⚠️ Saved, but not approved by the family guard: it lets more through, so the approved list stays in force until the admin password approves it</source>
        <translation>⚠️ Gespeichert, aber vom Familienwächter nicht freigegeben: Sie lässt mehr durch, daher gilt die freigegebene Liste, bis das Admin-Passwort sie freigibt</translation>
    </message>
    <message>
        <source>The skip list beside this video could not be used: it is kept as %1, and the new one is saved in its place.</source>
        <translation>Die Filterliste neben diesem Video war nicht verwendbar: Sie wird als %1 aufbewahrt, und die neue ist an ihrer Stelle gespeichert.</translation>
    </message>
    <message>
        <source>Approve Skip List</source>
        <translation>Filterliste freigeben</translation>
    </message>
    <message>
        <source>⚠️ The family guard did not approve the skip list beside this video</source>
        <translation>⚠️ Der Familienwächter hat die Filterliste neben diesem Video nicht freigegeben</translation>
    </message>
    <message>
        <source>The skip list beside this video is approved and in force</source>
        <translation>Die Filterliste neben diesem Video ist freigegeben und in Kraft</translation>
    </message>
    <message>
        <source>The skip list in your library is newer than the one beside the video and is in force; the other is kept as it is</source>
        <translation>Die Filterliste in Ihrer Bibliothek ist neuer als die neben dem Video und gilt; die andere bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>The skip list beside the video is newer than the one in your library and is in force; the other is kept as it is</source>
        <translation>Die Filterliste neben dem Video ist neuer als die in Ihrer Bibliothek und gilt; die andere bleibt, wie sie ist</translation>
    </message>
</context>
<context>
    <name>StyledMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SubtitleFile</name>
    <message>
        <source>the Format line lacks Start, End or a last Text</source>
        <translation>der Format-Zeile fehlen Start, End oder ein letztes Text-Feld</translation>
    </message>
    <message>
        <source>too few fields</source>
        <translation>zu wenige Felder</translation>
    </message>
    <message>
        <source>not a subtitle format that can be read</source>
        <translation>kein lesbares Untertitelformat</translation>
    </message>
    <message>
        <source>unreadable start time</source>
        <translation>unlesbare Startzeit</translation>
    </message>
    <message>
        <source>unreadable end time</source>
        <translation>unlesbare Endzeit</translation>
    </message>
    <message>
        <source>ends before it starts</source>
        <translation>endet, bevor er beginnt</translation>
    </message>
    <message>
        <source>the video&apos;s subtitle track cannot be opened</source>
        <translation>die Untertitelspur des Videos kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the track holds pictures, not text</source>
        <translation>die Spur enthält Bilder, keinen Text</translation>
    </message>
    <message>
        <source>a time before the start</source>
        <translation>eine Zeit vor dem Beginn</translation>
    </message>
    <message>
        <source>a line is too long for a subtitle file</source>
        <translation>eine Zeile ist zu lang für eine Untertiteldatei</translation>
    </message>
</context>
<context>
    <name>SubtitleScanDialog</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… und %n weiterer</numerusform>
            <numerusform>… und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Scan Subtitles</source>
        <translation>Untertitel durchsuchen</translation>
    </message>
    <message>
        <source>Choose Subtitle File</source>
        <translation>Untertiteldatei wählen</translation>
    </message>
    <message>
        <source>Shift subtitle times by:</source>
        <translation>Untertitelzeiten verschieben um:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Negative values move the mute segments earlier, positive ones later.</source>
        <translation>Negative Werte verschieben die Stumm-Abschnitte nach vorn, positive nach hinten.</translation>
    </message>
    <message>
        <source>Words to mute (one a line, * for any letters)</source>
        <translation>Stumm zu schaltende Wörter (eines pro Zeile, * für beliebige Buchstaben)</translation>
    </message>
    <message>
        <source>Built-in List</source>
        <translation>Eingebaute Liste</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Erneut durchsuchen</translation>
    </message>
    <message>
        <source>Add Checked</source>
        <translation>Ausgewählte hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n cue(s)</source>
        <translation>
            <numerusform>%1 (%2): %n Untertitel</numerusform>
            <numerusform>%1 (%2): %n Untertitel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n malformed cue(s) skipped.</source>
        <translation>
            <numerusform>%n fehlerhafter Untertitel übersprungen.</numerusform>
            <numerusform>%n fehlerhafte Untertitel übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n proposal(s) checked.</source>
        <translation>
            <numerusform>%1 von %n Vorschlag ausgewählt.</numerusform>
            <numerusform>%1 von %n Vorschlägen ausgewählt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.ass *.ssa *.vtt);;All Files (*.*)</source>
        <translation>Untertiteldateien (*.srt *.ass *.ssa *.vtt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>unknown language</source>
        <translation>unbekannte Sprache</translation>
    </message>
    <message>
        <source>Track %1: %2 (%3)</source>
        <translation>Spur %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Track %1: %2, %3 (%4)</source>
        <translation>Spur %1: %2, %3 (%4)</translation>
    </message>
    <message>
        <source>Choose Subtitles</source>
        <translation>Untertitel wählen</translation>
    </message>
    <message>
        <source>This video has no subtitle track, and no subtitle file is beside it. Choose a subtitle file:</source>
        <translation>Dieses Video hat keine Untertitelspur, und neben ihm liegt keine Untertiteldatei. Wählen Sie eine Untertiteldatei:</translation>
    </message>
    <message>
        <source>Which subtitles should be scanned?</source>
        <translation>Welche Untertitel sollen durchsucht werden?</translation>
    </message>
    <message>
        <source>%1: pictures, cannot be read as text</source>
        <translation>%1: Bilder, nicht als Text lesbar</translation>
    </message>
    <message>
        <source>Another subtitle file…</source>
        <translation>Andere Untertiteldatei…</translation>
    </message>
    <message>
        <source>Stop Reading</source>
        <translation>Lesen abbrechen</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Reading %1 was stopped: nothing was checked.</source>
        <translation>Das Lesen von %1 wurde abgebrochen: Nichts wurde geprüft.</translation>
    </message>
    <message>
        <source>No subtitle in %1 could be read, so nothing was checked.</source>
        <translation>Kein Untertitel in %1 konnte gelesen werden, daher wurde nichts geprüft.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cue(s)</source>
        <translation>
            <numerusform>%1: %n Untertitel</numerusform>
            <numerusform>%1: %n Untertitel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue(s) could not be checked against the word list; they are proposed so that you can listen to them.</source>
        <translation>
            <numerusform>%n Untertitel konnte nicht mit der Wortliste abgeglichen werden; er wird vorgeschlagen, damit Sie ihn anhören können.</numerusform>
            <numerusform>%n Untertitel konnten nicht mit der Wortliste abgeglichen werden; sie werden vorgeschlagen, damit Sie sie anhören können.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedSegmentsBar</name>
    <message>
        <source>Save Again</source>
        <translation>Erneut speichern</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>⚠️ Segments NOT saved - could not write %1
They are lost when this video closes unless they are saved or exported.</source>
        <translation>⚠️ Abschnitte NICHT gespeichert – %1 konnte nicht geschrieben werden
Sie gehen verloren, wenn dieses Video geschlossen wird, außer sie werden gespeichert oder exportiert.</translation>
    </message>
</context>
<context>
    <name>UnusableSkipListPrompt</name>
    <message>
        <source>It could not be read from the disk.</source>
        <translation>Sie konnte nicht vom Datenträger gelesen werden.</translation>
    </message>
    <message>
        <source>It was made for a different video file. If this video was moved, renamed or converted, the list may still fit it.</source>
        <translation>Sie wurde für eine andere Videodatei erstellt. Wurde dieses Video verschoben, umbenannt oder umgewandelt, passt die Liste vielleicht trotzdem.</translation>
    </message>
    <message>
        <source>It is far larger than any skip list, so it was not read.</source>
        <translation>Sie ist weit größer als jede Filterliste und wurde daher nicht gelesen.</translation>
    </message>
    <message>
        <source>It is damaged: it is not a skip list the player can read.</source>
        <translation>Sie ist beschädigt: Es ist keine Filterliste, die der Player lesen kann.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>made for another video</source>
        <translation>für ein anderes Video erstellt</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>Play Unfiltered</source>
        <translation>Ungefiltert abspielen</translation>
    </message>
    <message>
        <source>Set It Aside</source>
        <translation>Beiseitelegen</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>Trotzdem verwenden</translation>
    </message>
    <message>
        <source>The skip list beside this video could not be used, so nothing in it will be skipped or muted.

%1</source>
        <translation>Die Filterliste neben diesem Video konnte nicht verwendet werden; daher wird nichts darin übersprungen oder stumm geschaltet.

%1</translation>
    </message>
    <message>
        <source>The file stays as it is unless you choose otherwise:
%1

Setting it aside keeps it under a new name beside the video, and a new list can start.%2</source>
        <translation>Die Datei bleibt, wie sie ist, sofern Sie nichts anderes wählen:
%1

Beiseitelegen bewahrt sie unter einem neuen Namen neben dem Video auf, und eine neue Liste kann beginnen.%2</translation>
    </message>
    <message>
        <source>Skip List Not Used</source>
        <translation>Filterliste nicht verwendet</translation>
    </message>
    <message>
        <source>Fit to This Copy…</source>
        <translation>An diese Kopie anpassen…</translation>
    </message>
    <message>
        <source> Using it anyway or fitting it to this copy by the sound asks for the admin password.</source>
        <translation> Zum Trotzdem-Verwenden oder Anpassen an diese Kopie über den Ton ist das Admin-Passwort nötig.</translation>
    </message>
    <message>
        <source>The skip list kept for this video in your library could not be used, so nothing in it will be skipped or muted.

%1</source>
        <translation>Die Filterliste, die für dieses Video in Ihrer Bibliothek aufbewahrt wird, konnte nicht verwendet werden; daher wird nichts darin übersprungen oder stumm geschaltet.

%1</translation>
    </message>
    <message>
        <source>The file stays as it is unless you choose otherwise:
%1

Setting it aside keeps it under a new name in your library, and a new list can start.%2</source>
        <translation>Die Datei bleibt, wie sie ist, sofern Sie nichts anderes wählen:
%1

Beiseitelegen bewahrt sie unter einem neuen Namen in Ihrer Bibliothek auf, und eine neue Liste kann beginnen.%2</translation>
    </message>
</context>
<context>
    <name>VLCManager</name>
    <message>
        <source>Failed to initialize video player</source>
        <translation>Der Videoplayer konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Invalid VLC instance</source>
        <translation>Ungültige VLC-Instanz</translation>
    </message>
    <message>
        <source>Failed to create media player</source>
        <translation>Der Mediaplayer konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to open video file</source>
        <translation>Die Videodatei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Playback error occurred</source>
        <translation>Bei der Wiedergabe ist ein Fehler aufgetreten</translation>
    </message>
</context>
<context>
    <name>VideoLoadingController</name>
    <message>
        <source>Failed to open video file.</source>
        <translation>Die Videodatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1

Full path: %2</source>
        <translation>%1

Vollständiger Pfad: %2</translation>
    </message>
    <message>
        <source>Loading %1...

Please wait, this may take a moment for large 4K files</source>
        <translation>%1 wird geladen...

Bitte warten, bei großen 4K-Dateien kann das einen Moment dauern</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Videodatei öffnen</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mkv *.avi *.mov *.wmv *.flv *.webm *.m4v *.mpg *.mpeg);;All Files (*.*)</source>
        <translation>Videodateien (*.mp4 *.mkv *.avi *.mov *.wmv *.flv *.webm *.m4v *.mpg *.mpeg);;Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>The picture cannot be shown on this desktop.

Korvalen Player shows video through X11, and this Wayland desktop has no XWayland. Sound, muting and skipping work as set up. Install XWayland (the package &quot;xwayland&quot;) and start the player again to see the picture.</source>
        <translation>Das Bild kann auf dieser Arbeitsumgebung nicht gezeigt werden.

Korvalen Player zeigt Video über X11, und diese Wayland-Arbeitsumgebung hat kein XWayland. Ton, Stummschalten und Überspringen wirken wie eingerichtet. Installieren Sie XWayland (das Paket „xwayland“) und starten Sie den Player erneut, um das Bild zu sehen.</translation>
    </message>
</context>
<context>
    <name>ViewerProfile</name>
    <message>
        <source>Everyone</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>ViewerProfileEditor</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>A segment is applied from the severity chosen for its category on; below it, it plays as allowed content.</source>
        <translation>Ein Abschnitt gilt ab dem für seine Kategorie gewählten Schweregrad; darunter läuft er als erlaubter Inhalt.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>ViewerProfileLabel</name>
    <message>
        <source>The viewer the filter is set for (Skip Segments ▸ Viewer Profile…)</source>
        <translation>Der Zuschauer, für den der Filter eingestellt ist (Filterabschnitte ▸ Zuschauerprofil…)</translation>
    </message>
    <message>
        <source>👤 %1</source>
        <translation>👤 %1</translation>
    </message>
</context>
</TS>
