<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CatalogAccountPage</name>
    <message>
        <source>Catalog address:</source>
        <translation>Adresse du catalogue :</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Connecté en tant que %1.</translation>
    </message>
    <message>
        <source>Searching needs no account; publishing does.</source>
        <translation>La recherche ne demande pas de compte ; la publication, si.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Give the account&apos;s name and password.</source>
        <translation>Indiquez le nom et le mot de passe du compte.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>The catalog sent no token.</source>
        <translation>Le catalogue n’a envoyé aucun jeton.</translation>
    </message>
    <message>
        <source>✓ Signed in as %1.</source>
        <translation>✓ Connecté en tant que %1.</translation>
    </message>
    <message>
        <source>✓ Signed in as %1. The sign-in is kept in the system keyring; the password is not kept.</source>
        <translation>✓ Connecté en tant que %1. La connexion est conservée dans le trousseau du système ; le mot de passe ne l’est pas.</translation>
    </message>
    <message>
        <source>✓ Signed in as %1. No system keyring answered: the sign-in is kept in the settings file %2, which only you may read; the password is not kept.</source>
        <translation>✓ Connecté en tant que %1. Aucun trousseau du système n’a répondu : la connexion est conservée dans le fichier de réglages %2, que vous seul pouvez lire ; le mot de passe ne l’est pas.</translation>
    </message>
</context>
<context>
    <name>CatalogClient</name>
    <message>
        <source>No catalog address is set: Skip Segments &gt; Catalog Account…</source>
        <translation>Aucune adresse de catalogue n’est définie : Passages &gt; Compte du catalogue…</translation>
    </message>
    <message>
        <source>The catalog address is not a web address: %1</source>
        <translation>L’adresse du catalogue n’est pas une adresse web : %1</translation>
    </message>
    <message>
        <source>The catalog address must begin with https://</source>
        <translation>L’adresse du catalogue doit commencer par https://</translation>
    </message>
    <message>
        <source>Plain HTTP is refused for a catalog on another computer: use its https:// address.</source>
        <translation>Le HTTP non chiffré est refusé pour un catalogue situé sur un autre ordinateur : utilisez son adresse https://.</translation>
    </message>
    <message>
        <source>The catalog&apos;s answer is larger than any skip list.</source>
        <translation>La réponse du catalogue dépasse la taille de toute liste de filtrage.</translation>
    </message>
    <message>
        <source>The catalog cannot be reached: %1</source>
        <translation>Le catalogue est injoignable : %1</translation>
    </message>
    <message>
        <source>The catalog refused the sign-in: %1</source>
        <translation>Le catalogue a refusé la connexion : %1</translation>
    </message>
    <message>
        <source>The catalog is busy or this account did much lately: try again later.</source>
        <translation>Le catalogue est occupé ou ce compte a beaucoup servi récemment : réessayez plus tard.</translation>
    </message>
    <message>
        <source>The catalog refused (%1): %2</source>
        <translation>Le catalogue a refusé (%1) : %2</translation>
    </message>
    <message numerus="yes">
        <source>The catalog did not answer within %n second(s).</source>
        <translation>
            <numerusform>Le catalogue n’a pas répondu dans la %n seconde.</numerusform>
            <numerusform>Le catalogue n’a pas répondu dans les %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogSearchDialog</name>
    <message>
        <source>Find Skip Lists Online</source>
        <translation>Chercher des listes de filtrage en ligne</translation>
    </message>
    <message>
        <source>Search by Title</source>
        <translation>Chercher par titre</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Passages</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Votes</translation>
    </message>
    <message>
        <source>Made on</source>
        <translation>Faite sur</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Searching the catalog for lists made on this file…</source>
        <translation>Recherche dans le catalogue des listes faites sur ce fichier…</translation>
    </message>
    <message>
        <source>Searching the catalog for “%1”…</source>
        <translation>Recherche de « %1 » dans le catalogue…</translation>
    </message>
    <message>
        <source>No list in the catalog was made on this file. Search by title:</source>
        <translation>Aucune liste du catalogue n’a été faite sur ce fichier. Chercher par titre :</translation>
    </message>
    <message>
        <source>No list in the catalog has that title.</source>
        <translation>Aucune liste du catalogue ne porte ce titre.</translation>
    </message>
    <message numerus="yes">
        <source>%n list(s) found. Choose one to import.</source>
        <translation>
            <numerusform>%n liste trouvée. Choisissez-en une à importer.</numerusform>
            <numerusform>%n listes trouvées. Choisissez-en une à importer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>this file</source>
        <translation>ce fichier</translation>
    </message>
    <message>
        <source>another copy</source>
        <translation>une autre copie</translation>
    </message>
    <message>
        <source>Fetching “%1”…</source>
        <translation>Récupération de « %1 »…</translation>
    </message>
    <message>
        <source>A newer version of this list is in the catalog</source>
        <translation>Une version plus récente de cette liste se trouve dans le catalogue</translation>
    </message>
    <message>
        <source>: %1, version %2</source>
        <translation> : %1, version %2</translation>
    </message>
</context>
<context>
    <name>CatalogShareDialog</name>
    <message>
        <source>Share This List</source>
        <translation>Partager cette liste</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>e.g. Director&apos;s Cut, TV version</source>
        <translation>p. ex. version longue, version télé</translation>
    </message>
    <message>
        <source>What the list covers, what to check</source>
        <translation>Ce que couvre la liste, ce qu’il faut vérifier</translation>
    </message>
    <message>
        <source>As a new version of my list %1</source>
        <translation>Comme nouvelle version de ma liste %1</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Édition :</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>The list&apos;s segments and the video&apos;s size, checksum and file name are published; the video&apos;s folder is not.</source>
        <translation>Sont publiés les passages de la liste ainsi que la taille, la somme de contrôle et le nom de fichier de la vidéo ; son dossier ne l’est pas.</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A title is needed: it is how other families find the list.</source>
        <translation>Un titre est nécessaire : c’est ainsi que les autres familles trouvent la liste.</translation>
    </message>
    <message>
        <source>Publishing…</source>
        <translation>Publication…</translation>
    </message>
    <message>
        <source>✓ Published: list %1, version %2. Other families find it by the video&apos;s fingerprint or its title.</source>
        <translation>✓ Publiée : liste %1, version %2. Les autres familles la trouvent par l’empreinte de la vidéo ou par son titre.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Plays videos and skips or mutes the parts marked in their skip lists.</source>
        <translation>Lit des vidéos et saute ou coupe le son des parties marquées dans leurs listes de filtrage.</translation>
    </message>
    <message>
        <source>Videos to play, or a folder of videos; several become the playlist in the order given.</source>
        <translation>Vidéos à lire, ou un dossier de vidéos ; plusieurs forment la liste de lecture dans l’ordre donné.</translation>
    </message>
    <message>
        <source>Fits the skip list LIST, made on another copy of the film, to the one video given, by their sound, without a window; exits 0 for a confident fit, 1 for a low-confidence one (OUT is then not written), 2 on an error.</source>
        <translation>Ajuste la liste de filtrage LIST, faite sur une autre copie du film, à la vidéo indiquée, d’après leur son, sans fenêtre ; sort avec 0 pour un ajustement sûr, 1 pour un ajustement peu fiable (OUT n’est alors pas écrit), 2 en cas d’erreur.</translation>
    </message>
    <message>
        <source>With --fit-list: the video the list was made on, for a list that carries no sound fingerprint.</source>
        <translation>Avec --fit-list : la vidéo sur laquelle la liste a été faite, pour une liste sans empreinte sonore.</translation>
    </message>
    <message>
        <source>With --fit-list: where the fitted list goes.</source>
        <translation>Avec --fit-list : où écrire la liste ajustée.</translation>
    </message>
    <message>
        <source>Usage: korvalen-player --fit-list LIST [--from ORIGINAL_VIDEO] VIDEO --output OUT</source>
        <translation>Usage : korvalen-player --fit-list LIST [--from ORIGINAL_VIDEO] VIDEO --output OUT</translation>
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
        <translation>Lecture</translation>
    </message>
    <message>
        <source>EXIT FULLSCREEN</source>
        <translation>QUITTER LE PLEIN ÉCRAN</translation>
    </message>
    <message>
        <source>FULLSCREEN</source>
        <translation>PLEIN ÉCRAN</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Plein écran</translation>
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
        <translation>MARQUER LE DÉBUT</translation>
    </message>
    <message>
        <source>MARK END</source>
        <translation>MARQUER LA FIN</translation>
    </message>
    <message>
        <source>SEGMENTS</source>
        <translation>PASSAGES</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>Export segments to share</source>
        <translation>Exporter les passages pour les partager</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTER</translation>
    </message>
    <message>
        <source>Import segments from file</source>
        <translation>Importer des passages depuis un fichier</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Quick jump backward 10 seconds</source>
        <translation>Reculer de 10 secondes</translation>
    </message>
    <message>
        <source>Quick jump forward 10 seconds</source>
        <translation>Avancer de 10 secondes</translation>
    </message>
    <message>
        <source>-0.25s</source>
        <translation>-0,25 s</translation>
    </message>
    <message>
        <source>Fine rewind 0.25 seconds</source>
        <translation>Reculer finement de 0,25 seconde</translation>
    </message>
    <message>
        <source>+0.25s</source>
        <translation>+0,25 s</translation>
    </message>
    <message>
        <source>Fine advance 0.25 seconds</source>
        <translation>Avancer finement de 0,25 seconde</translation>
    </message>
    <message>
        <source>Quick jump backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Quick jump forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Mark segment start</source>
        <translation>Marquer le début du passage</translation>
    </message>
    <message>
        <source>Mark segment end</source>
        <translation>Marquer la fin du passage</translation>
    </message>
    <message>
        <source>Manage skip segments</source>
        <translation>Gérer les passages</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Couper/rétablir le son</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Rétablir le son</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>%1 (%2 key)</source>
        <translation>%1 (touche %2)</translation>
    </message>
    <message>
        <source>MARK MUTE</source>
        <translation>MARQUER MUET</translation>
    </message>
    <message>
        <source>%1 (%2 key while paused)</source>
        <translation>%1 (touche %2 en pause)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where the video is; the marked segments are drawn on it</source>
        <translation>Où en est la vidéo ; les passages marqués y sont dessinés</translation>
    </message>
    <message>
        <source>Mark segment end as a mute</source>
        <translation>Marquer la fin du passage comme son coupé</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>EdlReader</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is too large for an EDL file</source>
        <translation>%1 est trop grand pour un fichier EDL</translation>
    </message>
    <message>
        <source>EDL %1</source>
        <translation>EDL %1</translation>
    </message>
    <message>
        <source>expected START STOP [ACTION]</source>
        <translation>attendu : DÉBUT FIN [ACTION]</translation>
    </message>
    <message>
        <source>expected START STOP ACTION</source>
        <translation>attendu : DÉBUT FIN ACTION</translation>
    </message>
    <message>
        <source>scene marker (action 2), not a segment</source>
        <translation>marqueur de scène (action 2), pas un passage</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot; (Kodi knows 0 cut, 1 mute, 2 scene marker, 3 commercial break)</source>
        <translation>action inconnue « %1 » (Kodi connaît 0 coupe, 1 muet, 2 marqueur de scène, 3 pause publicitaire)</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot; (MPlayer knows 0 skip and 1 mute)</source>
        <translation>action inconnue « %1 » (MPlayer connaît 0 sauter et 1 muet)</translation>
    </message>
    <message>
        <source>starts at %1 s, not before its end at %2 s</source>
        <translation>commence à %1 s, pas avant sa fin à %2 s</translation>
    </message>
    <message>
        <source>ends at %1 s, after the video&apos;s end at %2 s</source>
        <translation>finit à %1 s, après la fin de la vidéo à %2 s</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>EdlTime</name>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <translation>« %1 » n’est pas une durée</translation>
    </message>
    <message>
        <source>negative time %1</source>
        <translation>temps négatif %1</translation>
    </message>
    <message>
        <source>frame number %1 needs the video&apos;s frame rate, which is not known</source>
        <translation>le numéro d’image %1 demande la fréquence d’images de la vidéo, qui n’est pas connue</translation>
    </message>
</context>
<context>
    <name>EdlWriter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>FamilyPolicyPanel</name>
    <message>
        <source>Family Policy</source>
        <translation>Règle familiale</translation>
    </message>
    <message>
        <source>Set by the family policy for every account of this computer. A change that lets more through asks for the admin password.</source>
        <translation>Fixé par la règle familiale pour chaque compte de cet ordinateur. Un changement qui laisse passer davantage demande le mot de passe administrateur.</translation>
    </message>
    <message>
        <source>Play it, with a notice</source>
        <translation>La lire, avec un avis</translation>
    </message>
    <message>
        <source>Ask for the admin password</source>
        <translation>Demander le mot de passe administrateur</translation>
    </message>
    <message>
        <source>Do not play it</source>
        <translation>Ne pas la lire</translation>
    </message>
    <message>
        <source>A video without an approved skip list:</source>
        <translation>Une vidéo sans liste de filtrage approuvée :</translation>
    </message>
    <message>
        <source>Auto-skip segments</source>
        <translation>Sauter les segments automatiquement</translation>
    </message>
    <message>
        <source>Segment lock on when the player starts</source>
        <translation>Verrou des segments activé au démarrage du lecteur</translation>
    </message>
    <message>
        <source>Viewer profile:</source>
        <translation>Profil de spectateur :</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>After the password, ask again when idle for:</source>
        <translation>Après le mot de passe, le redemander après une inactivité de :</translation>
    </message>
    <message>
        <source>Change the Family Policy</source>
        <translation>Modifier la règle familiale</translation>
    </message>
    <message>
        <source>Family Policy Not Changed</source>
        <translation>Règle familiale non modifiée</translation>
    </message>
    <message>
        <source>The family guard did not take the change: the family policy stays as it was.</source>
        <translation>Le gardien familial n’a pas accepté le changement : la règle familiale reste telle qu’elle était.</translation>
    </message>
</context>
<context>
    <name>FamilyProtectionPanel</name>
    <message>
        <source>If the admin password is forgotten, an administrator sets a new one with

    sudo korvalen-protect reset</source>
        <translation>Si le mot de passe administrateur est oublié, un administrateur en définit un nouveau avec

    sudo korvalen-protect reset</translation>
    </message>
    <message>
        <source>Security Question</source>
        <translation>Question de sécurité</translation>
    </message>
    <message>
        <source>The family guard cannot take over the security question: only a digest of its answer was kept. Choose it again for the guard now?</source>
        <translation>Le gardien familial ne peut pas reprendre la question de sécurité : seule une empreinte de sa réponse a été conservée. La choisir de nouveau pour le gardien maintenant ?</translation>
    </message>
    <message>
        <source>Family Protection</source>
        <translation>Protection familiale</translation>
    </message>
    <message>
        <source>Protect this computer…</source>
        <translation>Protéger cet ordinateur…</translation>
    </message>
    <message>
        <source>With it, the admin password, the wait after wrong passwords, the auto-skip setting and the approved skip lists are kept by a part of the system the child&apos;s account cannot reach: deleting or editing the settings file or a skip list then changes nothing, and a copy of a video keeps its list.</source>
        <translation>Ainsi, le mot de passe administrateur, l’attente après des mots de passe erronés, le réglage du saut automatique et les listes de filtrage approuvées sont gardés par une partie du système que le compte de l’enfant ne peut pas atteindre : supprimer ou modifier le fichier de réglages ou une liste de filtrage ne change alors rien, et une copie d’une vidéo garde sa liste.</translation>
    </message>
    <message>
        <source>Family protection is off: the admin password and the settings live in this account&apos;s own files.</source>
        <translation>La protection familiale est inactive : le mot de passe administrateur et les réglages se trouvent dans les fichiers propres à ce compte.</translation>
    </message>
    <message>
        <source>Family protection is off: the family guard (korvalen-guard) is not installed on this computer.</source>
        <translation>La protection familiale est inactive : le gardien familial (korvalen-guard) n’est pas installé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Protect This Computer</source>
        <translation>Protéger cet ordinateur</translation>
    </message>
    <message>
        <source>Enter the admin password: the family guard keeps it from now on.</source>
        <translation>Saisissez le mot de passe administrateur : le gardien familial le conserve désormais.</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>That is not the admin password.</source>
        <translation>Ce n’est pas le mot de passe administrateur.</translation>
    </message>
    <message>
        <source>Choose the admin password:</source>
        <translation>Choisissez le mot de passe administrateur :</translation>
    </message>
    <message>
        <source>Enter it again to confirm:</source>
        <translation>Saisissez-le à nouveau pour confirmer :</translation>
    </message>
    <message>
        <source>Password Mismatch</source>
        <translation>Mots de passe différents</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>This computer is protected now.</source>
        <translation>Cet ordinateur est maintenant protégé.</translation>
    </message>
    <message>
        <source>Nothing was changed: the administrator&apos;s authentication was not given.</source>
        <translation>Rien n’a été modifié : l’authentification de l’administrateur n’a pas été fournie.</translation>
    </message>
    <message>
        <source>The family guard could not be turned on.</source>
        <translation>Le gardien familial n’a pas pu être activé.</translation>
    </message>
    <message>
        <source>🛡️ Family protection is on. The admin password is checked by this computer&apos;s family guard, and the family policy below sets auto-skip, the lock at start, the viewer profile and what a video without an approved skip list does.</source>
        <translation>🛡️ La protection familiale est active. Le mot de passe administrateur est vérifié par le gardien familial de cet ordinateur, et la règle familiale ci-dessous fixe le saut automatique, le verrou au démarrage, le profil de spectateur et ce que devient une vidéo sans liste de filtrage approuvée.</translation>
    </message>
</context>
<context>
    <name>FilterEnforcer</name>
    <message>
        <source>⚡ Skipped: %1</source>
        <translation>⚡ Sauté : %1</translation>
    </message>
    <message>
        <source>🔇 Audio &amp; Subtitles Muted: %1</source>
        <translation>🔇 Son et sous-titres coupés : %1</translation>
    </message>
    <message>
        <source>🔇 Audio Muted: %1</source>
        <translation>🔇 Son coupé : %1</translation>
    </message>
    <message>
        <source>🔊 Audio &amp; Subtitles Restored</source>
        <translation>🔊 Son et sous-titres rétablis</translation>
    </message>
    <message>
        <source>🔊 Audio Restored</source>
        <translation>🔊 Son rétabli</translation>
    </message>
</context>
<context>
    <name>FilterStatus</name>
    <message>
        <source>Auto-skip is off: nothing is skipped or muted</source>
        <translation>Le saut automatique est désactivé : rien n’est sauté ni coupé</translation>
    </message>
    <message>
        <source>No skip list: this video plays unfiltered</source>
        <translation>Pas de liste de filtrage : cette vidéo est lue sans filtre</translation>
    </message>
    <message>
        <source>Skip list not used: this video plays unfiltered</source>
        <translation>Liste de filtrage non utilisée : cette vidéo est lue sans filtre</translation>
    </message>
    <message>
        <source>Skip list not used (%1): this video plays unfiltered</source>
        <translation>Liste de filtrage non utilisée (%1) : cette vidéo est lue sans filtre</translation>
    </message>
    <message>
        <source>1 segment disabled</source>
        <translation>1 passage désactivé</translation>
    </message>
    <message>
        <source>The skip list beside this video was changed outside the player: the approved list is in force</source>
        <translation>La liste de filtrage à côté de cette vidéo a été modifiée hors du lecteur : la liste approuvée s’applique</translation>
    </message>
    <message numerus="yes">
        <source>%n segments disabled</source>
        <translation>
            <numerusform>%n passage désactivé</numerusform>
            <numerusform>%n passages désactivés</numerusform>
        </translation>
    </message>
    <message>
        <source>1 segment cannot be used</source>
        <translation>1 passage est inutilisable</translation>
    </message>
    <message numerus="yes">
        <source>%n segments cannot be used</source>
        <translation>
            <numerusform>%n passage est inutilisable</numerusform>
            <numerusform>%n passages sont inutilisables</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip list from your library: the video&apos;s folder has none</source>
        <translation>Liste de filtrage de votre bibliothèque : le dossier de la vidéo n’en a pas</translation>
    </message>
    <message>
        <source>Skip list from your library: newer than the one beside the video</source>
        <translation>Liste de filtrage de votre bibliothèque : plus récente que celle à côté de la vidéo</translation>
    </message>
    <message>
        <source>Skip list from your library: the one beside the video could not be used</source>
        <translation>Liste de filtrage de votre bibliothèque : celle à côté de la vidéo n’a pas pu être utilisée</translation>
    </message>
    <message>
        <source>Saved in your library; the video&apos;s folder is read-only</source>
        <translation>Enregistrée dans votre bibliothèque ; le dossier de la vidéo est en lecture seule</translation>
    </message>
    <message>
        <source>Saved in your library; the skip list beside the video is kept as it is</source>
        <translation>Enregistrée dans votre bibliothèque ; la liste de filtrage à côté de la vidéo reste telle quelle</translation>
    </message>
    <message>
        <source>Saved in your library; the skip list beside the video could not be written</source>
        <translation>Enregistrée dans votre bibliothèque ; la liste de filtrage à côté de la vidéo n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>Saved beside the video; your library could not be written</source>
        <translation>Enregistrée à côté de la vidéo ; votre bibliothèque n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>The skip list in force is no longer on disk: save it again or export it</source>
        <translation>La liste de filtrage en vigueur n’est plus sur le disque : enregistrez-la à nouveau ou exportez-la</translation>
    </message>
</context>
<context>
    <name>FitListCommand</name>
    <message>
        <source>No video at %1</source>
        <translation>Aucune vidéo à %1</translation>
    </message>
    <message>
        <source>Cannot read the EDL: %1</source>
        <translation>Impossible de lire l’EDL : %1</translation>
    </message>
    <message>
        <source>Cannot read the skip list: %1</source>
        <translation>Impossible de lire la liste de filtrage : %1</translation>
    </message>
    <message>
        <source>%1  →  %2  confidence %3</source>
        <translation>%1  →  %2  confiance %3</translation>
    </message>
    <message>
        <source>%1  →  not in this copy</source>
        <translation>%1  →  absent de cette copie</translation>
    </message>
    <message>
        <source>%1 of %2 segments fitted, %3 not in this copy</source>
        <translation>%1 passages sur %2 ajustés, %3 absents de cette copie</translation>
    </message>
    <message>
        <source>; this copy runs %1 times as fast</source>
        <translation> ; cette copie va %1 fois plus vite</translation>
    </message>
    <message>
        <source>, pitch kept</source>
        <translation>, hauteur conservée</translation>
    </message>
    <message>
        <source>, pitch changed with it</source>
        <translation>, hauteur modifiée avec</translation>
    </message>
    <message>
        <source>Low confidence: this copy&apos;s sound does not surely match the list&apos;s. Nothing was written.</source>
        <translation>Confiance faible : le son de cette copie ne correspond pas sûrement à celui de la liste. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Confident fit, written to %1</source>
        <translation>Ajustement sûr, écrit dans %1</translation>
    </message>
</context>
<context>
    <name>FitToCopy</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Fit to This Copy</source>
        <translation>Ajuster à cette copie</translation>
    </message>
    <message>
        <source>This list carries no sound fingerprint of the copy it was made on.</source>
        <translation>Cette liste ne porte aucune empreinte sonore de la copie sur laquelle elle a été faite.</translation>
    </message>
    <message>
        <source>Choose That Video…</source>
        <translation>Choisir cette vidéo…</translation>
    </message>
    <message>
        <source>To fit it, choose the video it was made on: its sound is compared with this copy&apos;s.</source>
        <translation>Pour l’ajuster, choisissez la vidéo sur laquelle elle a été faite : son son est comparé à celui de cette copie.</translation>
    </message>
    <message>
        <source>The Video the List Was Made On</source>
        <translation>La vidéo sur laquelle la liste a été faite</translation>
    </message>
    <message>
        <source>Fit to This Copy (%1)</source>
        <translation>Ajuster à cette copie (%1)</translation>
    </message>
</context>
<context>
    <name>FitToCopyDialog</name>
    <message>
        <source>Listening to the sound…</source>
        <translation>Écoute du son…</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Fit to This Copy</source>
        <translation>Ajuster à cette copie</translation>
    </message>
    <message>
        <source>Old time</source>
        <translation>Ancien temps</translation>
    </message>
    <message>
        <source>New time</source>
        <translation>Nouveau temps</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>The list could not be fitted: %1</source>
        <translation>La liste n’a pas pu être ajustée : %1</translation>
    </message>
    <message numerus="yes">
        <source>The sound of this copy matches the list&apos;s: %1 of %n segment(s) found.</source>
        <translation>
            <numerusform>Le son de cette copie correspond à celui de la liste : %1 passage sur %n trouvé.</numerusform>
            <numerusform>Le son de cette copie correspond à celui de la liste : %1 passages sur %n trouvés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n segment(s) lie in parts this copy does not have and are left out.</source>
        <translation>
            <numerusform>%n passage se trouve dans des parties absentes de cette copie et est laissé de côté.</numerusform>
            <numerusform>%n passages se trouvent dans des parties absentes de cette copie et sont laissés de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Low confidence: the sound of this copy does not surely match the copy the list was made on, so its segments could land in the wrong places. Nothing is applied unless you choose Apply Anyway.</source>
        <translation>Confiance faible : le son de cette copie ne correspond pas sûrement à la copie sur laquelle la liste a été faite, ses passages pourraient donc tomber au mauvais endroit. Rien n’est appliqué à moins de choisir « Appliquer quand même ».</translation>
    </message>
    <message>
        <source>Apply Anyway</source>
        <translation>Appliquer quand même</translation>
    </message>
    <message>
        <source>not in this copy</source>
        <translation>absent de cette copie</translation>
    </message>
</context>
<context>
    <name>FullscreenController</name>
    <message>
        <source>EXIT APP</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Close Korvalen Player</source>
        <translation>Fermer Korvalen Player</translation>
    </message>
</context>
<context>
    <name>ListFitJob</name>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>ListFitter</name>
    <message>
        <source>%1 has no sound to fit by</source>
        <translation>%1 n’a pas de son pour l’ajustement</translation>
    </message>
    <message>
        <source>The list carries no sound fingerprint; give the video it was made for</source>
        <translation>La liste ne porte aucune empreinte sonore ; indiquez la vidéo pour laquelle elle a été faite</translation>
    </message>
    <message>
        <source>Placing segment %1 of %2</source>
        <translation>Placement du passage %1 sur %2</translation>
    </message>
    <message>
        <source>Listening to %1…</source>
        <translation>Écoute de %1…</translation>
    </message>
</context>
<context>
    <name>ListLibraryPanel</name>
    <message>
        <source>Skip List Library</source>
        <translation>Bibliothèque des listes de filtrage</translation>
    </message>
    <message>
        <source>Remove lists of videos not seen for a year…</source>
        <translation>Supprimer les listes des vidéos non vues depuis un an…</translation>
    </message>
    <message numerus="yes">
        <source>Every skip list is also kept here, found by the video&apos;s content: %n list(s), %1.
%2</source>
        <translation>
            <numerusform>Chaque liste de filtrage est aussi conservée ici, retrouvée par le contenu de la vidéo : %n liste, %1.
%2</numerusform>
            <numerusform>Chaque liste de filtrage est aussi conservée ici, retrouvée par le contenu de la vidéo : %n listes, %1.
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Every list in your library belongs to a video seen within the last year.</source>
        <translation>Chaque liste de votre bibliothèque appartient à une vidéo vue au cours de l’année écoulée.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n list(s) of videos not seen for a year from your library?

Skip lists beside the videos stay as they are.</source>
        <translation>
            <numerusform>Supprimer de votre bibliothèque %n liste d’une vidéo non vue depuis un an ?

Les listes de filtrage à côté des vidéos restent telles quelles.</numerusform>
            <numerusform>Supprimer de votre bibliothèque %n listes de vidéos non vues depuis un an ?

Les listes de filtrage à côté des vidéos restent telles quelles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list(s) could not be removed.</source>
        <translation>
            <numerusform>%n liste n’a pas pu être supprimée.</numerusform>
            <numerusform>%n listes n’ont pas pu être supprimées.</numerusform>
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
        <translation>Protéger l’enfance, une vidéo à la fois</translation>
    </message>
    <message>
        <source>&quot;Your peace of mind while they enjoy their videos&quot;</source>
        <translation>« Votre tranquillité d’esprit pendant qu’ils profitent de leurs vidéos »</translation>
    </message>
    <message>
        <source>Initializing application...</source>
        <translation>Initialisation de l’application...</translation>
    </message>
    <message>
        <source>LOADING...</source>
        <translation>CHARGEMENT...</translation>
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
        <translation>Prêt</translation>
    </message>
    <message>
        <source>🎬 KORVALEN PLAYER 🎬</source>
        <translation>🎬 KORVALEN PLAYER 🎬</translation>
    </message>
    <message>
        <source>🔒 LOCKED</source>
        <translation>🔒 VERROUILLÉ</translation>
    </message>
    <message>
        <source>Click to UNLOCK (requires password)
LOCKED = Segments auto-skip when seeking</source>
        <translation>Cliquer pour DÉVERROUILLER (mot de passe requis)
VERROUILLÉ = les passages sont sautés automatiquement lors des déplacements</translation>
    </message>
    <message>
        <source>%1 - Korvalen Player</source>
        <translation>%1 - Korvalen Player</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation>Ouvert : %1</translation>
    </message>
    <message>
        <source>Failed to open video file.</source>
        <translation>Impossible d’ouvrir le fichier vidéo.</translation>
    </message>
    <message>
        <source>🔇 Sound stays off until the mute segment ends</source>
        <translation>🔇 Le son reste coupé jusqu’à la fin du passage muet</translation>
    </message>
    <message>
        <source>🔇 Sound stays off for a moment: a filtered part is near</source>
        <translation>🔇 Le son reste coupé un instant : un passage filtré est proche</translation>
    </message>
    <message>
        <source>Disable Auto-Skip</source>
        <translation>Désactiver le saut automatique</translation>
    </message>
    <message>
        <source>⚡ Skip Mode: ON</source>
        <translation>⚡ Saut : ACTIVÉ</translation>
    </message>
    <message>
        <source>Skip Mode: OFF</source>
        <translation>Saut : DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Failed to import segments</source>
        <translation>Impossible d’importer les passages</translation>
    </message>
    <message>
        <source>🎬 Playback Controls</source>
        <translation>🎬 Commandes de lecture</translation>
    </message>
    <message>
        <source>± Buttons</source>
        <translation>Boutons ±</translation>
    </message>
    <message>
        <source>On-screen quick jumps (same as arrows)</source>
        <translation>Sauts à l’écran (comme les flèches)</translation>
    </message>
    <message>
        <source>🎥 Video Controls</source>
        <translation>🎥 Commandes vidéo</translation>
    </message>
    <message>
        <source>📁 File Operations</source>
        <translation>📁 Opérations sur les fichiers</translation>
    </message>
    <message>
        <source>✂️ Skip Segments</source>
        <translation>✂️ Passages</translation>
    </message>
    <message>
        <source>❓ Help</source>
        <translation>❓ Aide</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guide de démarrage rapide</translation>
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
        <translation>📖 Korvalen Player - Guide de démarrage rapide

1. Ouvrir des vidéos :
   • Fichier → Ouvrir une vidéo (%1)
   • Ou glisser-déposer un fichier vidéo sur la fenêtre

2. Lecture :
   • %2 - Lecture/Pause
   • %3 - Arrêt
   • %4 / %5 - Vidéo précédente / suivante (liste de lecture)
   • %6 / %7 - Sauter de 10 s (0,25 s en pause)
   • Les boutons ± à l’écran font les mêmes sauts
   • %8 - Couper / rétablir le son
   • %9 - Plein écran

3. Marquer des passages à sauter :
   • Lancez la vidéo
   • Quand un contenu gênant commence : cliquez sur « Marquer le début » (%10)
   • Quand il se termine : cliquez sur « Marquer la fin » (%11)
   • Le passage sera sauté automatiquement la prochaine fois !

4. Gérer les passages :
   • Cliquez sur le bouton « Passages » (%12)
   • Consultez, modifiez ou supprimez des passages
   • Exportez/importez des listes de filtrage

Pour plus d’aide, consultez notre site web !</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>&lt;h2&gt;⌨️ Keyboard Shortcuts&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;⌨️ Raccourcis clavier&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Tip: Most shortcuts work in fullscreen mode!&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Astuce : la plupart des raccourcis fonctionnent en plein écran !&lt;/i&gt;&lt;/p&gt;</translation>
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

Un logiciel haut de gamme, entièrement gratuit.
Un logiciel de qualité qui reste gratuit pour toujours. Pas d’abonnement, pas de frais futurs, aucune limite - jamais.

Développeur : %1
Portfolio : %2
Soutien : %3

Conçu avec Qt6 et LibVLC.</translation>
    </message>
    <message>
        <source>About Korvalen Player</source>
        <translation>À propos de Korvalen Player</translation>
    </message>
    <message>
        <source>Open Portfolio</source>
        <translation>Ouvrir le portfolio</translation>
    </message>
    <message>
        <source>Support Site</source>
        <translation>Site de soutien</translation>
    </message>
    <message>
        <source>Premium software, completely free.

Quality software that stays free forever. No subscriptions, no future costs, no limitations - ever.

Korvalen Player is crafted by %1 to help families enjoy media safely. If it brings value to you, consider supporting ongoing development so everyone can continue using it free of charge.

Support site: %2</source>
        <translation>Un logiciel haut de gamme, entièrement gratuit.

Un logiciel de qualité qui reste gratuit pour toujours. Pas d’abonnement, pas de frais futurs, aucune limite - jamais.

Korvalen Player est conçu par %1 pour aider les familles à profiter des médias en toute sérénité. S’il vous est utile, pensez à soutenir son développement pour que chacun puisse continuer à l’utiliser gratuitement.

Site de soutien : %2</translation>
    </message>
    <message>
        <source>Support the Mission</source>
        <translation>Soutenir la mission</translation>
    </message>
    <message>
        <source>Open Support Site</source>
        <translation>Ouvrir le site de soutien</translation>
    </message>
    <message>
        <source>Need bank transfer or offline payment instructions?

The latest details are always available on the support site:
%1</source>
        <translation>Besoin d’instructions pour un virement ou un paiement hors ligne ?

Les informations à jour se trouvent toujours sur le site de soutien :
%1</translation>
    </message>
    <message>
        <source>Offline Support Options</source>
        <translation>Soutien hors ligne</translation>
    </message>
    <message>
        <source>Failed to initialize video player. Please check LibVLC installation.</source>
        <translation>Impossible d’initialiser le lecteur vidéo. Vérifiez l’installation de LibVLC.</translation>
    </message>
    <message>
        <source>Failed to create media player.</source>
        <translation>Impossible de créer le lecteur multimédia.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unlock Segments</source>
        <translation>Déverrouiller les passages</translation>
    </message>
    <message>
        <source>🔓 UNLOCKED</source>
        <translation>🔓 DÉVERROUILLÉ</translation>
    </message>
    <message>
        <source>UNLOCKED: Normal seeking through segments</source>
        <translation>DÉVERROUILLÉ : déplacement normal à travers les passages</translation>
    </message>
    <message>
        <source>Please open a video first</source>
        <translation>Ouvrez d’abord une vidéo</translation>
    </message>
    <message>
        <source>📍 Segment Start: %1</source>
        <translation>📍 Début du passage : %1</translation>
    </message>
    <message>
        <source>Please mark segment start first (%1)</source>
        <translation>Marquez d’abord le début du passage (%1)</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>L’heure de fin doit être après l’heure de début</translation>
    </message>
    <message>
        <source>✓ Segment Created: %1 to %2 (%3)</source>
        <translation>✓ Passage créé : %1 à %2 (%3)</translation>
    </message>
    <message>
        <source>✓ Segment selected - Use Ctrl+Arrows or drag edges to edit</source>
        <translation>✓ Passage sélectionné - modifiez-le avec Ctrl+flèches ou en faisant glisser ses bords</translation>
    </message>
    <message>
        <source>Segment deselected (timeout)</source>
        <translation>Passage désélectionné (délai écoulé)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Sélectionné : %1</translation>
    </message>
    <message>
        <source>▶ End +1s</source>
        <translation>▶ Fin +1 s</translation>
    </message>
    <message>
        <source>◀ End -1s</source>
        <translation>◀ Fin -1 s</translation>
    </message>
    <message>
        <source>▶ Start +1s</source>
        <translation>▶ Début +1 s</translation>
    </message>
    <message>
        <source>◀ Start -1s</source>
        <translation>◀ Début -1 s</translation>
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>&amp;Ouvrir une vidéo...</translation>
    </message>
    <message>
        <source>Open video file</source>
        <translation>Ouvrir un fichier vidéo</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Ouvrir un &amp;dossier...</translation>
    </message>
    <message>
        <source>Open folder (load playlist)</source>
        <translation>Ouvrir un dossier (charger la liste de lecture)</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>Open the preferences</source>
        <translation>Ouvrir les préférences</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Quitter l’application</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous video (playlist)</source>
        <translation>Vidéo précédente (liste de lecture)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next video (playlist)</source>
        <translation>Vidéo suivante (liste de lecture)</translation>
    </message>
    <message>
        <source>Jump 10s (0.25s when paused/stopped)</source>
        <translation>Sauter de 10 s (0,25 s en pause ou à l’arrêt)</translation>
    </message>
    <message>
        <source>Jump Forward 10s</source>
        <translation>Avancer de 10 s</translation>
    </message>
    <message>
        <source>Jump Backward 10s</source>
        <translation>Reculer de 10 s</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Couper/rétablir le son</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Couper / rétablir le son</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Basculer en plein écran</translation>
    </message>
    <message>
        <source>Show/Hide Controls</source>
        <translation>Afficher/masquer les commandes</translation>
    </message>
    <message>
        <source>Show/Hide controls (in fullscreen)</source>
        <translation>Afficher/masquer les commandes (en plein écran)</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Keep the window above the others</source>
        <translation>Garder la fenêtre au-dessus des autres</translation>
    </message>
    <message>
        <source>Normal playback speed (1.0x)</source>
        <translation>Vitesse de lecture normale (1,0x)</translation>
    </message>
    <message>
        <source>Playback speed %1</source>
        <translation>Vitesse de lecture %1</translation>
    </message>
    <message>
        <source>Open Subtitle File...</source>
        <translation>Ouvrir un fichier de sous-titres...</translation>
    </message>
    <message>
        <source>Open a subtitle file</source>
        <translation>Ouvrir un fichier de sous-titres</translation>
    </message>
    <message>
        <source>Show Subtitles</source>
        <translation>Afficher les sous-titres</translation>
    </message>
    <message>
        <source>Toggle subtitles</source>
        <translation>Activer/désactiver les sous-titres</translation>
    </message>
    <message>
        <source>Mark Start</source>
        <translation>Marquer le début</translation>
    </message>
    <message>
        <source>Mark segment start</source>
        <translation>Marquer le début du passage</translation>
    </message>
    <message>
        <source>Mark End</source>
        <translation>Marquer la fin</translation>
    </message>
    <message>
        <source>Mark segment end</source>
        <translation>Marquer la fin du passage</translation>
    </message>
    <message>
        <source>Manage Segments...</source>
        <translation>Gérer les passages...</translation>
    </message>
    <message>
        <source>Manage skip segments</source>
        <translation>Gérer les passages</translation>
    </message>
    <message>
        <source>Enable Auto-Skip</source>
        <translation>Activer le saut automatique</translation>
    </message>
    <message>
        <source>Toggle auto-skip mode</source>
        <translation>Activer/désactiver le saut automatique</translation>
    </message>
    <message>
        <source>Viewer Profile...</source>
        <translation>Profil de spectateur...</translation>
    </message>
    <message>
        <source>Choose whom the segments are applied for</source>
        <translation>Choisir pour qui les passages s’appliquent</translation>
    </message>
    <message>
        <source>Select previous / next segment (unlocked)</source>
        <translation>Sélectionner le passage précédent / suivant (déverrouillé)</translation>
    </message>
    <message>
        <source>Select Previous Segment</source>
        <translation>Sélectionner le passage précédent</translation>
    </message>
    <message>
        <source>Select Next Segment</source>
        <translation>Sélectionner le passage suivant</translation>
    </message>
    <message>
        <source>Move the selected segment&apos;s start by 1s</source>
        <translation>Déplacer le début du passage sélectionné de 1 s</translation>
    </message>
    <message>
        <source>Start Earlier</source>
        <translation>Commencer plus tôt</translation>
    </message>
    <message>
        <source>Start Later</source>
        <translation>Commencer plus tard</translation>
    </message>
    <message>
        <source>Move the selected segment&apos;s end by 1s</source>
        <translation>Déplacer la fin du passage sélectionné de 1 s</translation>
    </message>
    <message>
        <source>End Earlier</source>
        <translation>Finir plus tôt</translation>
    </message>
    <message>
        <source>End Later</source>
        <translation>Finir plus tard</translation>
    </message>
    <message>
        <source>About This Mission</source>
        <translation>À propos de cette mission</translation>
    </message>
    <message>
        <source>Why Korvalen Player is free</source>
        <translation>Pourquoi Korvalen Player est gratuit</translation>
    </message>
    <message>
        <source>Portfolio (%1)</source>
        <translation>Portfolio (%1)</translation>
    </message>
    <message>
        <source>Open the developer&apos;s portfolio</source>
        <translation>Ouvrir le portfolio du développeur</translation>
    </message>
    <message>
        <source>Support Development</source>
        <translation>Soutenir le développement</translation>
    </message>
    <message>
        <source>Open the support site</source>
        <translation>Ouvrir le site de soutien</translation>
    </message>
    <message>
        <source>Offline Support Info</source>
        <translation>Soutien hors ligne</translation>
    </message>
    <message>
        <source>How to support without a card</source>
        <translation>Soutenir sans carte bancaire</translation>
    </message>
    <message>
        <source>📖 Quick Start Guide</source>
        <translation>📖 Guide de démarrage rapide</translation>
    </message>
    <message>
        <source>⌨️ Keyboard Shortcuts</source>
        <translation>⌨️ Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts (this dialog)</source>
        <translation>Raccourcis clavier (cette fenêtre)</translation>
    </message>
    <message>
        <source>Version and developer</source>
        <translation>Version et développeur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Vidéo</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <translation>&amp;Sous-titres</translation>
    </message>
    <message>
        <source>Skip &amp;Segments</source>
        <translation>&amp;Passages</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Assistance</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Speed: %1x (Slow)</source>
        <translation>Vitesse : %1x (lente)</translation>
    </message>
    <message>
        <source>Speed: %1x (Fast)</source>
        <translation>Vitesse : %1x (rapide)</translation>
    </message>
    <message>
        <source>Open Subtitle File</source>
        <translation>Ouvrir un fichier de sous-titres</translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.ass *.ssa *.sub *.vtt);;All Files (*.*)</source>
        <translation>Fichiers de sous-titres (*.srt *.ass *.ssa *.sub *.vtt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Failed to load subtitle file</source>
        <translation>Impossible de charger le fichier de sous-titres</translation>
    </message>
    <message>
        <source>Subtitle file loaded</source>
        <translation>Fichier de sous-titres chargé</translation>
    </message>
    <message>
        <source>Subtitles disabled</source>
        <translation>Sous-titres désactivés</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Aucune piste de sous-titres disponible</translation>
    </message>
    <message>
        <source>Subtitles enabled</source>
        <translation>Sous-titres activés</translation>
    </message>
    <message>
        <source>🔇 Subtitles stay off until the muted part ends</source>
        <translation>🔇 Les sous-titres restent masqués jusqu’à la fin du passage muet</translation>
    </message>
    <message>
        <source>Preferences Access</source>
        <translation>Accès aux préférences</translation>
    </message>
    <message>
        <source>Video %1 of %2</source>
        <translation>Vidéo %1 sur %2</translation>
    </message>
    <message>
        <source>Open Video Folder</source>
        <translation>Ouvrir un dossier de vidéos</translation>
    </message>
    <message>
        <source>No Videos</source>
        <translation>Aucune vidéo</translation>
    </message>
    <message>
        <source>No video files found in the selected folder.</source>
        <translation>Aucun fichier vidéo trouvé dans le dossier choisi.</translation>
    </message>
    <message>
        <source>Already at first video</source>
        <translation>Déjà à la première vidéo</translation>
    </message>
    <message>
        <source>Already at last video</source>
        <translation>Déjà à la dernière vidéo</translation>
    </message>
    <message>
        <source>Playback finished</source>
        <translation>Lecture terminée</translation>
    </message>
    <message>
        <source>Choose Viewer Profile</source>
        <translation>Choisir le profil de spectateur</translation>
    </message>
    <message>
        <source>Viewer Profile</source>
        <translation>Profil de spectateur</translation>
    </message>
    <message>
        <source>Apply the segments for:</source>
        <translation>Appliquer les passages pour :</translation>
    </message>
    <message>
        <source>Profile Not Saved</source>
        <translation>Profil non enregistré</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; applies until the player is closed, but it could not be saved in the settings.</source>
        <translation>Le profil « %1 » s’applique jusqu’à la fermeture du lecteur, mais il n’a pas pu être enregistré dans les réglages.</translation>
    </message>
    <message>
        <source>👤 Viewer profile: %1</source>
        <translation>👤 Profil de spectateur : %1</translation>
    </message>
    <message>
        <source>Welcome to Korvalen Player</source>
        <translation>Bienvenue dans Korvalen Player</translation>
    </message>
    <message>
        <source>Welcome!

Click below to open your first video.</source>
        <translation>Bienvenue !

Cliquez ci-dessous pour ouvrir votre première vidéo.</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Ouvrir une vidéo</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Video Not Found</source>
        <translation>Vidéo introuvable</translation>
    </message>
    <message>
        <source>The last video file no longer exists.

Click below to open a new video.</source>
        <translation>Le dernier fichier vidéo n’existe plus.

Cliquez ci-dessous pour ouvrir une nouvelle vidéo.</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Aucune vidéo</translation>
    </message>
    <message>
        <source>Please open a video first.</source>
        <translation>Ouvrez d’abord une vidéo.</translation>
    </message>
    <message>
        <source>Segment Manager Access</source>
        <translation>Accès à la gestion des passages</translation>
    </message>
    <message>
        <source>Jumped to segment at %1</source>
        <translation>Saut vers le passage à %1</translation>
    </message>
    <message>
        <source>Find Skip Lists Online…</source>
        <translation>Chercher des listes de filtrage en ligne…</translation>
    </message>
    <message>
        <source>Find skip lists for this video in the catalog</source>
        <translation>Chercher dans le catalogue des listes de filtrage pour cette vidéo</translation>
    </message>
    <message>
        <source>Share This List…</source>
        <translation>Partager cette liste…</translation>
    </message>
    <message>
        <source>Publish this video&apos;s skip list to the catalog</source>
        <translation>Publier la liste de filtrage de cette vidéo dans le catalogue</translation>
    </message>
    <message>
        <source>Catalog Account…</source>
        <translation>Compte du catalogue…</translation>
    </message>
    <message>
        <source>The catalog&apos;s address and the account that publishes</source>
        <translation>L’adresse du catalogue et le compte qui publie</translation>
    </message>
    <message>
        <source>Catalog Account</source>
        <translation>Compte du catalogue</translation>
    </message>
    <message>
        <source>Find Skip Lists Online</source>
        <translation>Chercher des listes de filtrage en ligne</translation>
    </message>
    <message>
        <source>This list was made on another copy of the video (another file: a different encoding, edition or cut). Its times may not fit this copy: check them before a child watches.</source>
        <translation>Cette liste a été faite sur une autre copie de la vidéo (un autre fichier : autre encodage, édition ou montage). Ses temps peuvent ne pas convenir à cette copie : vérifiez-les avant qu’un enfant regarde.</translation>
    </message>
    <message>
        <source>Share This List</source>
        <translation>Partager cette liste</translation>
    </message>
    <message>
        <source>This video has no segments to share yet.</source>
        <translation>Cette vidéo n’a pas encore de passages à partager.</translation>
    </message>
    <message>
        <source>✓ Published to the catalog</source>
        <translation>✓ Publiée dans le catalogue</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n skip segment(s)</source>
        <translation>
            <numerusform>%n passage à sauter chargé</numerusform>
            <numerusform>%n passages à sauter chargés</numerusform>
        </translation>
    </message>
    <message>
        <source>🔇 Mute Segment Created: %1 to %2 (%3)</source>
        <translation>🔇 Passage muet créé : %1 à %2 (%3)</translation>
    </message>
    <message>
        <source>Mark End as Mute</source>
        <translation>Marquer la fin comme muet</translation>
    </message>
    <message>
        <source>Mark segment end as a mute (the picture runs on)</source>
        <translation>Marquer la fin du passage comme son coupé (l’image continue)</translation>
    </message>
    <message numerus="yes">
        <source>Loaded folder with %n video(s)</source>
        <translation>
            <numerusform>Dossier de %n vidéo chargé</numerusform>
            <numerusform>Dossier de %n vidéos chargé</numerusform>
        </translation>
    </message>
    <message>
        <source>The family guard did not take the profile &quot;%1&quot;.</source>
        <translation>Le gardien familial n’a pas accepté le profil « %1 ».</translation>
    </message>
    <message>
        <source>Show Library Folder</source>
        <translation>Afficher le dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>⚠️ The library folder could not be shown: %1</source>
        <translation>⚠️ Le dossier de la bibliothèque n’a pas pu être affiché : %1</translation>
    </message>
    <message>
        <source>Show the folder where every skip list is also kept</source>
        <translation>Afficher le dossier où chaque liste de filtrage est aussi conservée</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The settings file could not be written (the disk may be full or read-only):
%1</source>
        <translation>Le fichier de réglages n’a pas pu être écrit (le disque est peut-être plein ou en lecture seule) :
%1</translation>
    </message>
    <message>
        <source>in File Explorer</source>
        <translation>dans l’Explorateur de fichiers</translation>
    </message>
    <message>
        <source>in your file manager</source>
        <translation>dans votre gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Method 1: Using File Explorer Search (Easiest)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Press &lt;b&gt;Windows Key + E&lt;/b&gt; to open File Explorer&lt;/li&gt;&lt;li&gt;In the search box (top-right), type: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Wait for the search to complete&lt;/li&gt;&lt;li&gt;&lt;b&gt;Right-click&lt;/b&gt; on &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; and select &lt;b&gt;Delete&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Method 2: Manual Navigation&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Press &lt;b&gt;Windows Key + R&lt;/b&gt; to open Run dialog&lt;/li&gt;&lt;li&gt;Type: &lt;code&gt;%LOCALAPPDATA%&lt;/code&gt; and press Enter&lt;/li&gt;&lt;li&gt;Find and open the &lt;code&gt;KorvalenPlayer&lt;/code&gt; folder&lt;/li&gt;&lt;li&gt;Delete the file named &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h3&gt;Méthode 1 : avec la recherche de l’Explorateur de fichiers (la plus simple)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Appuyez sur &lt;b&gt;Windows + E&lt;/b&gt; pour ouvrir l’Explorateur de fichiers&lt;/li&gt;&lt;li&gt;Dans le champ de recherche (en haut à droite), tapez : &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Attendez la fin de la recherche&lt;/li&gt;&lt;li&gt;Faites un &lt;b&gt;clic droit&lt;/b&gt; sur &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; et choisissez &lt;b&gt;Supprimer&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Fermez complètement Korvalen Player et relancez-le&lt;/li&gt;&lt;li&gt;Le mot de passe sera réinitialisé : vous pourrez en choisir un nouveau !&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Méthode 2 : à la main&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Appuyez sur &lt;b&gt;Windows + R&lt;/b&gt; pour ouvrir la boîte Exécuter&lt;/li&gt;&lt;li&gt;Tapez : &lt;code&gt;%LOCALAPPDATA%&lt;/code&gt; et appuyez sur Entrée&lt;/li&gt;&lt;li&gt;Trouvez et ouvrez le dossier &lt;code&gt;KorvalenPlayer&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Supprimez le fichier nommé &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Fermez complètement Korvalen Player et relancez-le&lt;/li&gt;&lt;li&gt;Le mot de passe sera réinitialisé : vous pourrez en choisir un nouveau !&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Method 1: Using File Manager Search (Easiest)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Open your file manager&lt;/li&gt;&lt;li&gt;In the search box, type: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Wait for the search to complete&lt;/li&gt;&lt;li&gt;&lt;b&gt;Right-click&lt;/b&gt; on &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; and select &lt;b&gt;Delete&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Method 2: Manual Navigation&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Open the folder &lt;code&gt;%1&lt;/code&gt; in your file manager&lt;/li&gt;&lt;li&gt;Delete the file named &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h3&gt;Méthode 1 : avec la recherche du gestionnaire de fichiers (la plus simple)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Ouvrez votre gestionnaire de fichiers&lt;/li&gt;&lt;li&gt;Dans le champ de recherche, tapez : &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Attendez la fin de la recherche&lt;/li&gt;&lt;li&gt;Faites un &lt;b&gt;clic droit&lt;/b&gt; sur &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; et choisissez &lt;b&gt;Supprimer&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Fermez complètement Korvalen Player et relancez-le&lt;/li&gt;&lt;li&gt;Le mot de passe sera réinitialisé : vous pourrez en choisir un nouveau !&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Méthode 2 : à la main&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Ouvrez le dossier &lt;code&gt;%1&lt;/code&gt; dans votre gestionnaire de fichiers&lt;/li&gt;&lt;li&gt;Supprimez le fichier nommé &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Fermez complètement Korvalen Player et relancez-le&lt;/li&gt;&lt;li&gt;Le mot de passe sera réinitialisé : vous pourrez en choisir un nouveau !&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;📖 Manual Password Reset Instructions&lt;/h2&gt;&lt;p&gt;&lt;b&gt;If you&apos;ve forgotten both your password and security answer, you&apos;ll need to manually reset by deleting the settings file.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;📖 Réinitialiser le mot de passe à la main&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Si vous avez oublié à la fois votre mot de passe et la réponse de sécurité, vous devez le réinitialiser à la main en supprimant le fichier de réglages.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;⚠️ Important Notes:&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;This will NOT delete your videos or skip segments&lt;/li&gt;&lt;li&gt;Only app preferences and password will be reset&lt;/li&gt;&lt;li&gt;Make sure to close Korvalen Player before deleting the file&lt;/li&gt;&lt;li&gt;After restart, set a NEW password with a security question you&apos;ll remember&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;💡 Tip:&lt;/b&gt; Write down your new password and security answer in a safe place!&lt;/p&gt;</source>
        <translation>&lt;h3&gt;⚠️ Remarques importantes :&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Cela ne supprime PAS vos vidéos ni vos passages&lt;/li&gt;&lt;li&gt;Seuls les réglages de l’application et le mot de passe sont réinitialisés&lt;/li&gt;&lt;li&gt;Fermez bien Korvalen Player avant de supprimer le fichier&lt;/li&gt;&lt;li&gt;Après le redémarrage, choisissez un NOUVEAU mot de passe avec une question de sécurité dont vous vous souviendrez&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;💡 Astuce :&lt;/b&gt; notez votre nouveau mot de passe et la réponse de sécurité en lieu sûr !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>What was the name of your first pet?</source>
        <translation>Comment s’appelait votre premier animal de compagnie ?</translation>
    </message>
    <message>
        <source>What is your mother&apos;s maiden name?</source>
        <translation>Quel est le nom de jeune fille de votre mère ?</translation>
    </message>
    <message>
        <source>What city were you born in?</source>
        <translation>Dans quelle ville êtes-vous né(e) ?</translation>
    </message>
    <message>
        <source>What was the name of your elementary school?</source>
        <translation>Comment s’appelait votre école primaire ?</translation>
    </message>
    <message>
        <source>What is your favorite movie?</source>
        <translation>Quel est votre film préféré ?</translation>
    </message>
    <message>
        <source>What was your childhood nickname?</source>
        <translation>Quel était votre surnom d’enfance ?</translation>
    </message>
    <message>
        <source>Admin password required to access this feature.</source>
        <translation>Le mot de passe administrateur est requis pour cette fonction.</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Enter admin password:</source>
        <translation>Saisissez le mot de passe administrateur :</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Incorrect password!</source>
        <translation>Mot de passe incorrect !</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Password Mismatch</source>
        <translation>Mots de passe différents</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Choose Security Question</source>
        <translation>Choisir une question de sécurité</translation>
    </message>
    <message>
        <source>Select a security question:</source>
        <translation>Choisissez une question de sécurité :</translation>
    </message>
    <message>
        <source>Security Answer</source>
        <translation>Réponse de sécurité</translation>
    </message>
    <message>
        <source>Question: %1

Your Answer:</source>
        <translation>Question : %1

Votre réponse :</translation>
    </message>
    <message>
        <source>The security question was not saved.</source>
        <translation>La question de sécurité n’a pas été enregistrée.</translation>
    </message>
    <message>
        <source>First Time Setup</source>
        <translation>Première configuration</translation>
    </message>
    <message>
        <source>No admin password is set. Would you like to create one now?

This password will protect segment management features.
If you choose &apos;No&apos;, segments will remain unprotected.</source>
        <translation>Aucun mot de passe administrateur n’est défini. Voulez-vous en créer un maintenant ?

Ce mot de passe protège la gestion des passages.
Si vous choisissez « Non », les passages resteront sans protection.</translation>
    </message>
    <message>
        <source>Create Admin Password</source>
        <translation>Créer le mot de passe administrateur</translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Leave empty to skip)</source>
        <translation>Saisissez un nouveau mot de passe administrateur :
(laisser vide pour passer)</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Re-enter password to confirm:</source>
        <translation>Saisissez à nouveau le mot de passe pour confirmer :</translation>
    </message>
    <message>
        <source>Passwords do not match. Access denied.</source>
        <translation>Les mots de passe ne correspondent pas. Accès refusé.</translation>
    </message>
    <message>
        <source>Failed to set password. No password is set.</source>
        <translation>Impossible de définir le mot de passe. Aucun mot de passe n’est défini.</translation>
    </message>
    <message>
        <source>Set Security Question</source>
        <translation>Définir la question de sécurité</translation>
    </message>
    <message>
        <source>Great! Now please set a security question.

This will help you reset your password if you forget it.</source>
        <translation>Parfait ! Définissez maintenant une question de sécurité.

Elle vous aidera à réinitialiser votre mot de passe si vous l’oubliez.</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Configuration terminée</translation>
    </message>
    <message>
        <source>Admin password and security question have been set successfully!

Remember your password and security answer.</source>
        <translation>Le mot de passe administrateur et la question de sécurité ont été définis !

Retenez votre mot de passe et votre réponse de sécurité.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Security question was not set.

You can still use the password, but password reset won&apos;t be available.</source>
        <translation>La question de sécurité n’a pas été définie.

Vous pouvez utiliser le mot de passe, mais sa réinitialisation ne sera pas possible.</translation>
    </message>
    <message>
        <source>Cannot Reset Password</source>
        <translation>Impossible de réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>No security question was set for this password.

To reset your password, you&apos;ll need to manually delete the settings file:

Location: %1

Or search for &apos;KorvalenPlayer.ini&apos; %2 and delete it.</source>
        <translation>Aucune question de sécurité n’a été définie pour ce mot de passe.

Pour réinitialiser votre mot de passe, vous devez supprimer à la main le fichier de réglages :

Emplacement : %1

Ou cherchez « KorvalenPlayer.ini » %2 et supprimez-le.</translation>
    </message>
    <message>
        <source>Reset Password - Security Question</source>
        <translation>Réinitialiser le mot de passe - question de sécurité</translation>
    </message>
    <message>
        <source>Answer your security question to reset your password:</source>
        <translation>Répondez à votre question de sécurité pour réinitialiser votre mot de passe :</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Votre réponse :</translation>
    </message>
    <message>
        <source>Too Many Failed Attempts</source>
        <translation>Trop de tentatives échouées</translation>
    </message>
    <message>
        <source>You have exceeded the maximum number of security answer attempts.</source>
        <translation>Vous avez dépassé le nombre maximal de tentatives pour la réponse de sécurité.</translation>
    </message>
    <message>
        <source>Show Reset Instructions</source>
        <translation>Afficher les instructions de réinitialisation</translation>
    </message>
    <message>
        <source>For security reasons, you must manually reset your password by deleting the settings file.</source>
        <translation>Pour des raisons de sécurité, vous devez réinitialiser votre mot de passe à la main en supprimant le fichier de réglages.</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Réponse incorrecte</translation>
    </message>
    <message>
        <source>The security answer you provided is incorrect.

Attempts remaining: %1</source>
        <translation>La réponse de sécurité donnée est incorrecte.

Tentatives restantes : %1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Would you like to see instructions for manually resetting your password?</source>
        <translation>Voulez-vous voir les instructions pour réinitialiser votre mot de passe à la main ?</translation>
    </message>
    <message>
        <source>Security Answer Verified</source>
        <translation>Réponse de sécurité vérifiée</translation>
    </message>
    <message>
        <source>Your security answer is correct!

You can now set a new password.</source>
        <translation>Votre réponse de sécurité est correcte !

Vous pouvez maintenant définir un nouveau mot de passe.</translation>
    </message>
    <message>
        <source>Set New Password</source>
        <translation>Définir un nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Choose something kids can&apos;t guess)</source>
        <translation>Saisissez un nouveau mot de passe administrateur :
(choisissez-en un que les enfants ne devineront pas)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Re-enter the new password to confirm:</source>
        <translation>Saisissez à nouveau le nouveau mot de passe pour confirmer :</translation>
    </message>
    <message>
        <source>The passwords do not match. Password was not reset.</source>
        <translation>Les mots de passe ne correspondent pas. Le mot de passe n’a pas été réinitialisé.</translation>
    </message>
    <message>
        <source>Failed to reset password. Please try again.</source>
        <translation>Impossible de réinitialiser le mot de passe. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Password Reset Successful</source>
        <translation>Mot de passe réinitialisé</translation>
    </message>
    <message>
        <source>Your admin password has been reset successfully!

Please remember your new password.</source>
        <translation>Votre mot de passe administrateur a été réinitialisé !

Retenez bien votre nouveau mot de passe.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1, then try again.</source>
        <translation>Trop d’essais erronés. Attendez %1, puis réessayez.</translation>
    </message>
    <message>
        <source>Manual Password Reset Guide</source>
        <translation>Guide de réinitialisation manuelle du mot de passe</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copier le chemin du fichier</translation>
    </message>
    <message>
        <source>Open Settings Folder</source>
        <translation>Ouvrir le dossier des réglages</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Path Copied</source>
        <translation>Chemin copié</translation>
    </message>
    <message>
        <source>The settings file path has been copied to clipboard:

%1

You can paste this %2 to navigate directly to it.</source>
        <translation>Le chemin du fichier de réglages a été copié dans le presse-papiers :

%1

Vous pouvez le coller %2 pour y aller directement.</translation>
    </message>
    <message>
        <source>Folder Opened</source>
        <translation>Dossier ouvert</translation>
    </message>
    <message>
        <source>The settings folder has been opened %1.

Look for the file named &apos;KorvalenPlayer.ini&apos; and delete it.
Then restart the application.</source>
        <translation>Le dossier des réglages a été ouvert %1.

Cherchez le fichier nommé « KorvalenPlayer.ini » et supprimez-le.
Relancez ensuite l’application.</translation>
    </message>
    <message>
        <source>No security question was set for this password.

This computer&apos;s family guard keeps the password: an administrator sets a new one with

    sudo korvalen-protect reset</source>
        <translation>Aucune question de sécurité n’a été définie pour ce mot de passe.

Le gardien familial de cet ordinateur conserve le mot de passe : un administrateur en définit un nouveau avec

    sudo korvalen-protect reset</translation>
    </message>
    <message>
        <source>You have exceeded the maximum number of security answer attempts.

An administrator sets a new password with

    sudo korvalen-protect reset</source>
        <translation>Vous avez dépassé le nombre maximal de tentatives pour la réponse de sécurité.

Un administrateur définit un nouveau mot de passe avec

    sudo korvalen-protect reset</translation>
    </message>
    <message>
        <source>If the password is forgotten, an administrator (root) sets a new one with

    sudo korvalen-protect reset</source>
        <translation>Si le mot de passe est oublié, un administrateur (root) en définit un nouveau avec

    sudo korvalen-protect reset</translation>
    </message>
</context>
<context>
    <name>PictureCover</name>
    <message>
        <source>Picture hidden</source>
        <translation>Image masquée</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Catalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Skip Segments</source>
        <translation>Passages</translation>
    </message>
    <message>
        <source>Viewer Profiles</source>
        <translation>Profils de spectateur</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Default Volume</source>
        <translation>Volume par défaut</translation>
    </message>
    <message>
        <source>Default Playback Speed</source>
        <translation>Vitesse de lecture par défaut</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Automatically play video when opened</source>
        <translation>Lire automatiquement la vidéo à l’ouverture</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Reprise de la lecture</translation>
    </message>
    <message>
        <source>Show resume dialog on startup</source>
        <translation>Afficher la fenêtre de reprise au démarrage</translation>
    </message>
    <message>
        <source>Ask to continue from last position when opening the application</source>
        <translation>Proposer de reprendre à la dernière position à l’ouverture de l’application</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Remember window size and position</source>
        <translation>Mémoriser la taille et la position de la fenêtre</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Auto-hide controls in fullscreen</source>
        <translation>Masquer automatiquement les commandes en plein écran</translation>
    </message>
    <message>
        <source>Control hide timeout:</source>
        <translation>Délai de masquage des commandes :</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Auto-Skip Segments</source>
        <translation>Saut automatique des passages</translation>
    </message>
    <message>
        <source>Enable auto-skip mode by default</source>
        <translation>Activer le saut automatique par défaut</translation>
    </message>
    <message>
        <source>Automatically skip marked segments during playback</source>
        <translation>Sauter automatiquement les passages marqués pendant la lecture</translation>
    </message>
    <message>
        <source>Show notifications when skipping</source>
        <translation>Afficher une notification lors d’un saut</translation>
    </message>
    <message>
        <source>Display a message in the status bar when a segment is skipped</source>
        <translation>Afficher un message dans la barre d’état quand un passage est sauté</translation>
    </message>
    <message>
        <source>New Segments</source>
        <translation>Nouveaux passages</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Severity:</source>
        <translation>Gravité :</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Skip Segments:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Skip segments allow you to automatically skip inappropriate or unwanted content in videos. Mark the start and end points, and Korvalen Player will jump over them during playback.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;À propos des passages :&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Les passages permettent de sauter automatiquement les contenus inadaptés ou indésirables des vidéos. Marquez le début et la fin, et Korvalen Player les sautera pendant la lecture.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Admin Password Protection</source>
        <translation>Protection par mot de passe administrateur</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Password Protection:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The admin password protects important features like segment management, import/export, and preferences. This ensures kids cannot modify or bypass content filtering.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;À propos de la protection par mot de passe :&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Le mot de passe administrateur protège les fonctions importantes comme la gestion des passages, l’import/export et les préférences. Les enfants ne peuvent ainsi ni modifier ni contourner le filtrage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Supprimer le mot de passe</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>After the password, ask again when idle for:</source>
        <translation>Après le mot de passe, le redemander après une inactivité de :</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;⚠️ Important Security Notice&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• Do NOT share your password with children&lt;br&gt;• Choose a password that kids cannot guess&lt;br&gt;• If you forget your password, you&apos;ll need to manually delete the settings file&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;⚠️ Avis de sécurité important&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• Ne communiquez PAS votre mot de passe aux enfants&lt;br&gt;• Choisissez un mot de passe que les enfants ne peuvent pas deviner&lt;br&gt;• Si vous oubliez votre mot de passe, vous devrez supprimer à la main le fichier de réglages&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Default repeat mode:</source>
        <translation>Mode de répétition par défaut :</translation>
    </message>
    <message>
        <source>Auto-load playlist from folder</source>
        <translation>Charger automatiquement la liste de lecture du dossier</translation>
    </message>
    <message>
        <source>Automatically load all videos when opening a single file</source>
        <translation>Charger automatiquement toutes les vidéos à l’ouverture d’un seul fichier</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;⚠️ Advanced Settings&lt;/b&gt;&lt;/p&gt;&lt;p&gt;These settings are for advanced users. Changing them may affect application behavior.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;⚠️ Réglages avancés&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ces réglages sont destinés aux utilisateurs avertis. Les modifier peut changer le comportement de l’application.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Préférences non enregistrées</translation>
    </message>
    <message>
        <source>Your preferences could not be saved to:
%1

They apply until the player is closed. Check that the disk is not full and that the folder can be written to.</source>
        <translation>Vos préférences n’ont pas pu être enregistrées dans :
%1

Elles s’appliquent jusqu’à la fermeture du lecteur. Vérifiez que le disque n’est pas plein et que le dossier est accessible en écriture.</translation>
    </message>
    <message>
        <source>Settings Saved</source>
        <translation>Préférences enregistrées</translation>
    </message>
    <message>
        <source>Your preferences have been saved successfully!</source>
        <translation>Vos préférences ont bien été enregistrées !</translation>
    </message>
    <message>
        <source>Are you sure you want to restore all settings to their default values?</source>
        <translation>Voulez-vous vraiment rétablir tous les réglages à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Defaults Restored</source>
        <translation>Valeurs par défaut rétablies</translation>
    </message>
    <message>
        <source>All settings have been reset to default values.
Click &apos;Apply&apos; or &apos;OK&apos; to save changes.</source>
        <translation>Tous les réglages ont été remis à leurs valeurs par défaut.
Cliquez sur « Appliquer » ou « OK » pour enregistrer les modifications.</translation>
    </message>
    <message>
        <source>🔒 Password is currently SET</source>
        <translation>🔒 Un mot de passe est DÉFINI</translation>
    </message>
    <message>
        <source>
✅ Security Question is configured</source>
        <translation>
✅ La question de sécurité est configurée</translation>
    </message>
    <message>
        <source>
⚠️  Security Question NOT set (Password reset unavailable)</source>
        <translation>
⚠️  Question de sécurité NON définie (réinitialisation du mot de passe impossible)</translation>
    </message>
    <message>
        <source>🔓 No password is currently set</source>
        <translation>🔓 Aucun mot de passe n’est défini</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>Set by the family guard: korvalen-protect disable turns protection off</source>
        <translation>Fixé par le gardien familial : korvalen-protect disable désactive la protection</translation>
    </message>
    <message>
        <source>Verify Current Password</source>
        <translation>Vérifier le mot de passe actuel</translation>
    </message>
    <message>
        <source>Enter your current admin password:</source>
        <translation>Saisissez votre mot de passe administrateur actuel :</translation>
    </message>
    <message>
        <source>The current password you entered is incorrect!</source>
        <translation>Le mot de passe actuel saisi est incorrect !</translation>
    </message>
    <message>
        <source>Set New Password</source>
        <translation>Définir un nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Choose something kids can&apos;t guess)</source>
        <translation>Saisissez un nouveau mot de passe administrateur :
(choisissez-en un que les enfants ne devineront pas)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Re-enter the new password to confirm:</source>
        <translation>Saisissez à nouveau le nouveau mot de passe pour confirmer :</translation>
    </message>
    <message>
        <source>The passwords do not match. Please try again.</source>
        <translation>Les mots de passe ne correspondent pas. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Failed to set password. Please try again.</source>
        <translation>Impossible de définir le mot de passe. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Update Security Question?</source>
        <translation>Modifier la question de sécurité ?</translation>
    </message>
    <message>
        <source>Password changed successfully!

Would you like to update your security question as well?</source>
        <translation>Mot de passe modifié !

Voulez-vous aussi modifier votre question de sécurité ?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Admin password has been changed successfully!</source>
        <translation>Le mot de passe administrateur a bien été modifié !</translation>
    </message>
    <message>
        <source>Password and security question updated successfully!</source>
        <translation>Le mot de passe et la question de sécurité ont bien été modifiés !</translation>
    </message>
    <message>
        <source>Verify Password</source>
        <translation>Vérifier le mot de passe</translation>
    </message>
    <message>
        <source>Enter your current admin password to remove it:</source>
        <translation>Saisissez votre mot de passe administrateur actuel pour le supprimer :</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>Le mot de passe saisi est incorrect !</translation>
    </message>
    <message>
        <source>Remove Password Protection</source>
        <translation>Supprimer la protection par mot de passe</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the admin password?

⚠️ WARNING: This will allow ANYONE (including kids) to:
• Access segment management
• Export/import segments
• Change preferences

This is NOT recommended!</source>
        <translation>Voulez-vous vraiment supprimer le mot de passe administrateur ?

⚠️ ATTENTION : N’IMPORTE QUI (y compris les enfants) pourra alors :
• gérer les passages
• exporter/importer des passages
• modifier les préférences

Ce n’est PAS recommandé !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The password could not be removed: the settings file could not be written.</source>
        <translation>Le mot de passe n’a pas pu être supprimé : le fichier de réglages n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Password Removed</source>
        <translation>Mot de passe supprimé</translation>
    </message>
    <message>
        <source>Admin password has been removed.

All protected features are now accessible without a password.</source>
        <translation>Le mot de passe administrateur a été supprimé.

Toutes les fonctions protégées sont désormais accessibles sans mot de passe.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Langue de l’interface :</translation>
    </message>
    <message>
        <source>A new language takes effect the next time the player starts.</source>
        <translation>Une nouvelle langue s’applique au prochain démarrage du lecteur.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;⚠️ Important Security Notice&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• Do NOT share your password with children&lt;br&gt;• Choose a password that kids cannot guess&lt;br&gt;• If you forget your password, an administrator (root) sets a new one with &lt;code&gt;sudo korvalen-protect reset&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;⚠️ Avis de sécurité important&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• Ne communiquez PAS votre mot de passe aux enfants&lt;br&gt;• Choisissez un mot de passe que les enfants ne peuvent pas deviner&lt;br&gt;• Si vous oubliez votre mot de passe, un administrateur (root) en définit un nouveau avec &lt;code&gt;sudo korvalen-protect reset&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Set by the family policy (Security &gt; Family Policy)</source>
        <translation>Fixé par la règle familiale (Sécurité &gt; Règle familiale)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Initializing Korvalen Player...</source>
        <translation>Initialisation de Korvalen Player...</translation>
    </message>
    <message>
        <source>Loading video player engine...</source>
        <translation>Chargement du moteur de lecture vidéo...</translation>
    </message>
    <message>
        <source>Korvalen Player</source>
        <translation>Korvalen Player</translation>
    </message>
    <message>
        <source>Korvalen Player is already running but did not answer, so nothing was opened.

Try again in a moment.</source>
        <translation>Korvalen Player est déjà lancé mais n’a pas répondu : rien n’a été ouvert.

Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>No Recent Videos</source>
        <translation>Aucune vidéo récente</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Effacer la liste</translation>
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
        <translation>Bon retour !</translation>
    </message>
    <message>
        <source>Last video:
%1</source>
        <translation>Dernière vidéo :
%1</translation>
    </message>
    <message>
        <source>You were at: %1</source>
        <translation>Vous en étiez à : %1</translation>
    </message>
    <message>
        <source>Continue Video</source>
        <translation>Reprendre la vidéo</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Open New Video</source>
        <translation>Ouvrir une autre vidéo</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Ne plus me demander</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a video</source>
        <translation>Lecture d’une vidéo</translation>
    </message>
</context>
<context>
    <name>SegmentCategory</name>
    <message>
        <source>Violence</source>
        <translation>Violence</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langage</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>Contenu sexuel</translation>
    </message>
    <message>
        <source>Nudity</source>
        <translation>Nudité</translation>
    </message>
    <message>
        <source>Frightening</source>
        <translation>Effrayant</translation>
    </message>
    <message>
        <source>Drugs and alcohol</source>
        <translation>Drogues et alcool</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>1 mild</source>
        <translation>1 léger</translation>
    </message>
    <message>
        <source>2 moderate</source>
        <translation>2 modéré</translation>
    </message>
    <message>
        <source>3 strong</source>
        <translation>3 fort</translation>
    </message>
</context>
<context>
    <name>SegmentCommand</name>
    <message>
        <source>Add Segment: %1</source>
        <translation>Ajouter le passage : %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Segment(s)</source>
        <translation>
            <numerusform>Ajouter %n passage</numerusform>
            <numerusform>Ajouter %n passages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Segment(s)</source>
        <translation>
            <numerusform>Supprimer %n passage</numerusform>
            <numerusform>Supprimer %n passages</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear All Segments (%1)</source>
        <translation>Supprimer tous les passages (%1)</translation>
    </message>
    <message>
        <source>Delete Segment: %1</source>
        <translation>Supprimer le passage : %1</translation>
    </message>
    <message>
        <source>Edit Segment: %1</source>
        <translation>Modifier le passage : %1</translation>
    </message>
</context>
<context>
    <name>SegmentEditorDialog</name>
    <message>
        <source>HH:MM:SS.mmm, MM:SS or seconds</source>
        <translation>HH:MM:SS,mmm, MM:SS ou secondes</translation>
    </message>
    <message>
        <source>Edit Segment - Video Preview</source>
        <translation>Modifier le passage - aperçu vidéo</translation>
    </message>
    <message>
        <source>Add Segment - Video Preview</source>
        <translation>Ajouter un passage - aperçu vidéo</translation>
    </message>
    <message>
        <source>Decrease start time (move backward)</source>
        <translation>Avancer l’heure de début (plus tôt)</translation>
    </message>
    <message>
        <source>Increase start time (move forward)</source>
        <translation>Retarder l’heure de début (plus tard)</translation>
    </message>
    <message>
        <source>Decrease end time (move backward)</source>
        <translation>Avancer l’heure de fin (plus tôt)</translation>
    </message>
    <message>
        <source>Increase end time (move forward)</source>
        <translation>Retarder l’heure de fin (plus tard)</translation>
    </message>
    <message>
        <source>Duration: 0s</source>
        <translation>Durée : 0 s</translation>
    </message>
    <message>
        <source>e.g. Fight scene (empty: named by its kind)</source>
        <translation>p. ex. scène de bagarre (vide : nommé d’après son type)</translation>
    </message>
    <message>
        <source>Time Range</source>
        <translation>Plage horaire</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Mute Audio &amp;&amp; Subtitles (don&apos;t skip video)</source>
        <translation>Couper le son &amp;&amp; les sous-titres (ne pas sauter la vidéo)</translation>
    </message>
    <message>
        <source>When enabled, the video will continue playing but audio and subtitles will be muted during this segment.
Useful for content with inappropriate language but acceptable visuals.</source>
        <translation>Si cette option est activée, la vidéo continue mais le son et les sous-titres sont coupés pendant ce passage.
Utile pour un contenu au langage inadapté mais aux images acceptables.</translation>
    </message>
    <message>
        <source>Hide Picture (sound and subtitles go on)</source>
        <translation>Masquer l’image (le son et les sous-titres continuent)</translation>
    </message>
    <message>
        <source>Segment Options</source>
        <translation>Options du passage</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Severity:</source>
        <translation>Gravité :</translation>
    </message>
    <message>
        <source>Start time is required</source>
        <translation>L’heure de début est requise</translation>
    </message>
    <message>
        <source>Invalid start time format</source>
        <translation>Format de l’heure de début invalide</translation>
    </message>
    <message>
        <source>End time is required</source>
        <translation>L’heure de fin est requise</translation>
    </message>
    <message>
        <source>Invalid end time format</source>
        <translation>Format de l’heure de fin invalide</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>L’heure de fin doit être après l’heure de début</translation>
    </message>
    <message>
        <source>End time exceeds video duration</source>
        <translation>L’heure de fin dépasse la durée de la vidéo</translation>
    </message>
    <message>
        <source>Duration: --</source>
        <translation>Durée : --</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Durée : %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SegmentFiles</name>
    <message>
        <source>An EDL carries no sound fingerprint, so its times cannot be checked against this copy. &quot;Fit to This Copy…&quot; finds them by the sound of the video it was made on.</source>
        <translation>Un EDL ne porte aucune empreinte sonore : ses temps ne peuvent donc pas être vérifiés sur cette copie. « Ajuster à cette copie… » les retrouve grâce au son de la vidéo sur laquelle il a été fait.</translation>
    </message>
    <message>
        <source>All supported (%1 *.edl)</source>
        <translation>Tous les formats pris en charge (%1 *.edl)</translation>
    </message>
    <message numerus="yes">
        <source>%n disabled segment(s) left out</source>
        <translation>
            <numerusform>%n passage désactivé laissé de côté</numerusform>
            <numerusform>%n passages désactivés laissés de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not imported:
%1</source>
        <translation>
            <numerusform>%n ligne non importée :
%1</numerusform>
            <numerusform>%n lignes non importées :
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
        <translation>🔓 Verrou des passages DÉSACTIVÉ - déplacement normal</translation>
    </message>
    <message>
        <source>🔒 Segment Lock ENABLED - Jumped to: %1</source>
        <translation>🔒 Verrou des passages ACTIVÉ - saut vers : %1</translation>
    </message>
    <message>
        <source>🔒 Segment Lock ENABLED - Seeking will skip segments</source>
        <translation>🔒 Verrou des passages ACTIVÉ - les déplacements sautent les passages</translation>
    </message>
    <message>
        <source>⏱️ Seeking too fast - please wait</source>
        <translation>⏱️ Déplacement trop rapide - veuillez patienter</translation>
    </message>
    <message>
        <source>→ Skipped locked segment: %1</source>
        <translation>→ Passage verrouillé sauté : %1</translation>
    </message>
    <message>
        <source>→ +10s: %1</source>
        <translation>→ +10 s : %1</translation>
    </message>
    <message>
        <source>→ +%1s: %2</source>
        <translation>→ +%1 s : %2</translation>
    </message>
    <message>
        <source>← -10s: %1</source>
        <translation>← -10 s : %1</translation>
    </message>
    <message>
        <source>← -%1s: %2</source>
        <translation>← -%1 s : %2</translation>
    </message>
    <message>
        <source>← Paused at segment start: %1</source>
        <translation>← Pause au début du passage : %1</translation>
    </message>
    <message>
        <source>← Skipped locked segment: %1</source>
        <translation>← Passage verrouillé sauté : %1</translation>
    </message>
    <message>
        <source>🔒 Paused at segment start: %1</source>
        <translation>🔒 Pause au début du passage : %1</translation>
    </message>
    <message>
        <source>🔒 Skipped locked segment: %1</source>
        <translation>🔒 Passage verrouillé sauté : %1</translation>
    </message>
    <message>
        <source>🔒 Resume position in locked segment. Skipped to: %1</source>
        <translation>🔒 Position de reprise dans un passage verrouillé. Saut vers : %1</translation>
    </message>
</context>
<context>
    <name>SegmentManagerDialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Fit to This Copy…</source>
        <translation>Ajuster à cette copie…</translation>
    </message>
    <message numerus="yes">
        <source>Fitted %n segment(s) to this copy.

Add to current video?</source>
        <translation>
            <numerusform>%n passage ajusté à cette copie.

L’ajouter à la vidéo actuelle ?</numerusform>
            <numerusform>%n passages ajustés à cette copie.

Les ajouter à la vidéo actuelle ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this segment?</source>
        <translation>Voulez-vous vraiment supprimer ce passage ?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n segments?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %n passage ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer ces %n passages ?</numerusform>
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
        <translation>Gérer les passages à filtrer</translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation>Légende :</translation>
    </message>
    <message>
        <source>Skip Video</source>
        <translation>Sauter la vidéo</translation>
    </message>
    <message>
        <source>Mute Audio Only</source>
        <translation>Couper seulement le son</translation>
    </message>
    <message>
        <source>Hide Picture Only</source>
        <translation>Masquer seulement l’image</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select/Deselect All</source>
        <translation>Tout sélectionner/désélectionner</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Toutes les catégories</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>Add Segment</source>
        <translation>Ajouter un passage</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo last operation (Ctrl+Z)</source>
        <translation>Annuler la dernière opération (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo last undone operation (Ctrl+Y)</source>
        <translation>Rétablir la dernière opération annulée (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Scan Subtitles…</source>
        <translation>Analyser les sous-titres…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Total Segments: %1 | Skipped: %2 (%3%) | Muted: %4 (%5%)</source>
        <translation>Passages au total : %1 | Sautés : %2 (%3 %) | Son coupé : %4 (%5 %)</translation>
    </message>
    <message>
        <source>Total Segments: %1 | Skipped: %2 (%3%) | Muted: %4 (%5%) | Picture hidden: %6 (%7%)</source>
        <translation>Passages au total : %1 | Sautés : %2 (%3 %) | Son coupé : %4 (%5 %) | Image masquée : %6 (%7 %)</translation>
    </message>
    <message>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation>Annuler : %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo: %1 (Ctrl+Y)</source>
        <translation>Rétablir : %1 (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Jump to Segment in Player</source>
        <translation>Aller au passage dans le lecteur</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Delete Segment</source>
        <translation>Supprimer le passage</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>No segment selected. Please check a segment checkbox.</source>
        <translation>Aucun passage sélectionné. Cochez la case d’un passage.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Segment with ID &apos;%1&apos; not found!</source>
        <translation>Passage d’identifiant « %1 » introuvable !</translation>
    </message>
    <message>
        <source>Delete Segment(s)</source>
        <translation>Supprimer des passages</translation>
    </message>
    <message>
        <source>Export Skip List</source>
        <translation>Exporter la liste de filtrage</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Skip list exported successfully!</source>
        <translation>Liste de filtrage exportée avec succès !</translation>
    </message>
    <message>
        <source>Failed to export skip list.</source>
        <translation>Impossible d’exporter la liste de filtrage.</translation>
    </message>
    <message>
        <source>Import Skip List</source>
        <translation>Importer une liste de filtrage</translation>
    </message>
    <message>
        <source>Failed to import skip list.</source>
        <translation>Impossible d’importer la liste de filtrage.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n segment(s).

Add to current video?</source>
        <translation>
            <numerusform>%n passage trouvé.

L’ajouter à la vidéo actuelle ?</numerusform>
            <numerusform>%n passages trouvés.

Les ajouter à la vidéo actuelle ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n segment(s)!</source>
        <translation>
            <numerusform>%n passage importé !</numerusform>
            <numerusform>%n passages importés !</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip List Not Saved</source>
        <translation>Liste de filtrage non enregistrée</translation>
    </message>
    <message>
        <source>The skip list could not be saved to:
%1</source>
        <translation>La liste de filtrage n’a pas pu être enregistrée dans :
%1</translation>
    </message>
    <message>
        <source>Your changes still apply while this video stays open, but they may not be on disk. Check that the folder can be written to and that the disk is not full. Further save errors in this window are not reported.</source>
        <translation>Vos modifications s’appliquent tant que cette vidéo reste ouverte, mais elles ne sont peut-être pas sur le disque. Vérifiez que le dossier est accessible en écriture et que le disque n’est pas plein. Les erreurs d’enregistrement suivantes ne seront pas signalées dans cette fenêtre.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>couper le son</translation>
    </message>
    <message>
        <source>hide picture</source>
        <translation>masquer l’image</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>sauter</translation>
    </message>
    <message>
        <source>“%1” (%2 – %3, %4)</source>
        <translation>« %1 » (%2 – %3, %4)</translation>
    </message>
</context>
<context>
    <name>SegmentPreview</name>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Select Start marker (S) for adjustment</source>
        <translation>Sélectionner le repère de début (S) pour l’ajuster</translation>
    </message>
    <message>
        <source>Scrubber</source>
        <translation>Tête de lecture</translation>
    </message>
    <message>
        <source>Select Scrubber (P) for adjustment</source>
        <translation>Sélectionner la tête de lecture (P) pour l’ajuster</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Select End marker (E) for adjustment</source>
        <translation>Sélectionner le repère de fin (E) pour l’ajuster</translation>
    </message>
    <message>
        <source>Move selected point backward one frame</source>
        <translation>Reculer le point sélectionné d’une image</translation>
    </message>
    <message>
        <source>Play from selected point</source>
        <translation>Lire à partir du point sélectionné</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter l’aperçu</translation>
    </message>
    <message>
        <source>Move selected point forward one frame</source>
        <translation>Avancer le point sélectionné d’une image</translation>
    </message>
    <message>
        <source>Video Preview</source>
        <translation>Aperçu vidéo</translation>
    </message>
    <message>
        <source>Pause Preview</source>
        <translation>Mettre l’aperçu en pause</translation>
    </message>
    <message>
        <source>Play Preview</source>
        <translation>Lire l’aperçu</translation>
    </message>
    <message>
        <source>Segment range</source>
        <translation>Plage du passage</translation>
    </message>
    <message>
        <source>The segment&apos;s start and end markers and the scrubber on the video&apos;s length</source>
        <translation>Les repères de début et de fin du passage et la tête de lecture sur la durée de la vidéo</translation>
    </message>
</context>
<context>
    <name>SegmentStorage</name>
    <message>
        <source>Video path is empty</source>
        <translation>Le chemin de la vidéo est vide</translation>
    </message>
    <message>
        <source>Skip list is larger than %1 MiB and was not read: %2</source>
        <translation>La liste de filtrage dépasse %1 Mio et n’a pas été lue : %2</translation>
    </message>
    <message>
        <source>Failed to read skip list from: %1</source>
        <translation>Impossible de lire la liste de filtrage depuis : %1</translation>
    </message>
    <message>
        <source>Skip list does not match the current video file</source>
        <translation>La liste de filtrage ne correspond pas au fichier vidéo actuel</translation>
    </message>
    <message>
        <source>Skip list is kept untouched: %1</source>
        <translation>La liste de filtrage reste intacte : %1</translation>
    </message>
    <message>
        <source>Failed to save skip list to: %1</source>
        <translation>Impossible d’enregistrer la liste de filtrage dans : %1</translation>
    </message>
    <message>
        <source>Video path or export path is empty</source>
        <translation>Le chemin de la vidéo ou de l’export est vide</translation>
    </message>
    <message>
        <source>Failed to export skip list to: %1</source>
        <translation>Impossible d’exporter la liste de filtrage vers : %1</translation>
    </message>
    <message>
        <source>Import file does not exist: %1</source>
        <translation>Le fichier à importer n’existe pas : %1</translation>
    </message>
    <message>
        <source>Import file is larger than %1 MiB and was not read: %2</source>
        <translation>Le fichier à importer dépasse %1 Mio et n’a pas été lu : %2</translation>
    </message>
    <message>
        <source>Failed to read import file: %1</source>
        <translation>Impossible de lire le fichier à importer : %1</translation>
    </message>
    <message>
        <source>Import file does not contain valid video path</source>
        <translation>Le fichier à importer ne contient pas de chemin de vidéo valide</translation>
    </message>
</context>
<context>
    <name>SegmentTableModel</name>
    <message>
        <source>Mute</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Image masquée</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sauter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activer/désactiver</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>0.5x (Slow)</source>
        <translation>0,5x (lent)</translation>
    </message>
    <message>
        <source>0.75x</source>
        <translation>0,75x</translation>
    </message>
    <message>
        <source>1.0x (Normal)</source>
        <translation>1,0x (normale)</translation>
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
        <translation>2,0x (rapide)</translation>
    </message>
    <message>
        <source>No Repeat</source>
        <translation>Pas de répétition</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Répéter une vidéo</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Tout répéter</translation>
    </message>
</context>
<context>
    <name>SkipListDocument</name>
    <message>
        <source>the document is not valid UTF-8</source>
        <translation>le document n’est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>the document is not JSON: %1 at byte %2</source>
        <translation>le document n’est pas du JSON : %1 à l’octet %2</translation>
    </message>
    <message>
        <source>the document is not a JSON object</source>
        <translation>le document n’est pas un objet JSON</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>le document est vide</translation>
    </message>
</context>
<context>
    <name>SkipListFilesController</name>
    <message>
        <source>Import Segments</source>
        <translation>Importer des passages</translation>
    </message>
    <message>
        <source>This video has no skip list, but an EDL file lies beside it:
%1

Import its segments?</source>
        <translation>Cette vidéo n’a pas de liste de filtrage, mais un fichier EDL se trouve à côté :
%1

Importer ses passages ?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for this video</source>
        <translation>Ne plus demander pour cette vidéo</translation>
    </message>
    <message>
        <source>✓ Segments saved</source>
        <translation>✓ Passages enregistrés</translation>
    </message>
    <message>
        <source>Export Segments</source>
        <translation>Exporter les passages</translation>
    </message>
    <message>
        <source>Failed to export segments</source>
        <translation>Impossible d’exporter les passages</translation>
    </message>
    <message>
        <source>✓ Segments exported successfully!</source>
        <translation>✓ Passages exportés avec succès !</translation>
    </message>
    <message>
        <source>Failed to import segments</source>
        <translation>Impossible d’importer les passages</translation>
    </message>
    <message numerus="yes">
        <source>✓ Replaced with %n segment(s)</source>
        <translation>
            <numerusform>✓ Remplacé par %n passage</numerusform>
            <numerusform>✓ Remplacé par %n passages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✓ Added %n segment(s)</source>
        <translation>
            <numerusform>✓ %n passage ajouté</numerusform>
            <numerusform>✓ %n passages ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <source>an EDL cannot carry this copy&apos;s sound fingerprint; a skip list can</source>
        <translation>un EDL ne peut pas porter l’empreinte sonore de cette copie ; une liste de filtrage, si</translation>
    </message>
    <message>
        <source>✓ Segments exported successfully! (%1)</source>
        <translation>✓ Passages exportés avec succès ! (%1)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Fit to This Copy…</source>
        <translation>Ajuster à cette copie…</translation>
    </message>
    <message numerus="yes">
        <source>Found %n segment(s) to import.

What would you like to do?</source>
        <translation>
            <numerusform>%n passage à importer trouvé.

Que voulez-vous faire ?</numerusform>
            <numerusform>%n passages à importer trouvés.

Que voulez-vous faire ?</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ Segments NOT saved - could not write %1</source>
        <translation>⚠️ Passages NON enregistrés - impossible d’écrire %1</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>If the player closes now, they are lost.</source>
        <translation>Si le lecteur se ferme maintenant, ils seront perdus.</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>If another video opens now, they are lost.</source>
        <translation>Si une autre vidéo s’ouvre maintenant, ils seront perdus.</translation>
    </message>
    <message>
        <source>Segments Not Saved</source>
        <translation>Passages non enregistrés</translation>
    </message>
    <message>
        <source>The segments of %1 could not be saved to:
%2</source>
        <translation>Les passages de %1 n’ont pas pu être enregistrés dans :
%2</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Enregistrer à nouveau</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Listening to the video for its sound fingerprint…</source>
        <translation>Écoute de la vidéo pour son empreinte sonore…</translation>
    </message>
    <message numerus="yes">
        <source>✓ Fitted %n segment(s) to this copy</source>
        <translation>
            <numerusform>✓ %n passage ajusté à cette copie</numerusform>
            <numerusform>✓ %n passages ajustés à cette copie</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ The skip list could not be set aside: it stays as it is</source>
        <translation>⚠️ La liste de filtrage n’a pas pu être mise de côté : elle reste telle quelle</translation>
    </message>
    <message numerus="yes">
        <source>✓ Fitted %n segment(s) to this copy; the list made for the other copy is kept as %1</source>
        <translation>
            <numerusform>✓ %n passage ajusté à cette copie ; la liste faite pour l’autre copie est conservée sous %1</numerusform>
            <numerusform>✓ %n passages ajustés à cette copie ; la liste faite pour l’autre copie est conservée sous %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Play Unfiltered</source>
        <translation>Lire sans filtre</translation>
    </message>
    <message>
        <source>Use Skip List Anyway</source>
        <translation>Utiliser quand même la liste de filtrage</translation>
    </message>
    <message>
        <source>Using the skip list made for another file</source>
        <translation>Utilisation de la liste de filtrage faite pour un autre fichier</translation>
    </message>
    <message>
        <source>Fit Skip List to This Copy</source>
        <translation>Ajuster la liste de filtrage à cette copie</translation>
    </message>
    <message>
        <source>Set Skip List Aside</source>
        <translation>Mettre la liste de filtrage de côté</translation>
    </message>
    <message>
        <source>The unusable skip list is kept as %1</source>
        <translation>La liste de filtrage inutilisable est conservée sous %1</translation>
    </message>
</context>
<context>
    <name>StoredListController</name>
    <message>
        <source>Approve…</source>
        <translation>Approuver…</translation>
    </message>
    <message>
        <source>Put the skip list beside this video in force (admin password)</source>
        <translation>Mettre en vigueur la liste de filtrage à côté de cette vidéo (mot de passe administrateur)</translation>
    </message>
    <message>
        <source>⛔ Not played: its skip list could not be used</source>
        <translation>⛔ Non lue : sa liste de filtrage n’a pas pu être utilisée</translation>
    </message>
    <message>
        <source>⛔ Not played: on this computer only videos with an approved skip list play</source>
        <translation>⛔ Non lue : sur cet ordinateur, seules les vidéos ayant une liste de filtrage approuvée sont lues</translation>
    </message>
    <message>
        <source>Play Without an Approved Skip List</source>
        <translation>Lire sans liste de filtrage approuvée</translation>
    </message>
    <message>
        <source>⚠️ Saved, but not approved by the family guard: it lets more through, so the approved list stays in force until the admin password approves it</source>
        <translation>⚠️ Enregistrée, mais non approuvée par le gardien familial : elle laisse passer davantage, donc la liste approuvée reste en vigueur jusqu’à ce que le mot de passe administrateur l’approuve</translation>
    </message>
    <message>
        <source>The skip list beside this video could not be used: it is kept as %1, and the new one is saved in its place.</source>
        <translation>La liste de filtrage à côté de cette vidéo était inutilisable : elle est conservée sous le nom %1, et la nouvelle est enregistrée à sa place.</translation>
    </message>
    <message>
        <source>Approve Skip List</source>
        <translation>Approuver la liste de filtrage</translation>
    </message>
    <message>
        <source>⚠️ The family guard did not approve the skip list beside this video</source>
        <translation>⚠️ Le gardien familial n’a pas approuvé la liste de filtrage à côté de cette vidéo</translation>
    </message>
    <message>
        <source>The skip list beside this video is approved and in force</source>
        <translation>La liste de filtrage à côté de cette vidéo est approuvée et en vigueur</translation>
    </message>
    <message>
        <source>The skip list in your library is newer than the one beside the video and is in force; the other is kept as it is</source>
        <translation>La liste de filtrage de votre bibliothèque est plus récente que celle à côté de la vidéo et s’applique ; l’autre reste telle quelle</translation>
    </message>
    <message>
        <source>The skip list beside the video is newer than the one in your library and is in force; the other is kept as it is</source>
        <translation>La liste de filtrage à côté de la vidéo est plus récente que celle de votre bibliothèque et s’applique ; l’autre reste telle quelle</translation>
    </message>
</context>
<context>
    <name>StyledMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>la ligne Format n’a pas de Start, de End ou de Text en dernier</translation>
    </message>
    <message>
        <source>too few fields</source>
        <translation>trop peu de champs</translation>
    </message>
    <message>
        <source>not a subtitle format that can be read</source>
        <translation>pas un format de sous-titres lisible</translation>
    </message>
    <message>
        <source>unreadable start time</source>
        <translation>heure de début illisible</translation>
    </message>
    <message>
        <source>unreadable end time</source>
        <translation>heure de fin illisible</translation>
    </message>
    <message>
        <source>ends before it starts</source>
        <translation>finit avant de commencer</translation>
    </message>
    <message>
        <source>the video&apos;s subtitle track cannot be opened</source>
        <translation>la piste de sous-titres de la vidéo ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>the track holds pictures, not text</source>
        <translation>la piste contient des images, pas du texte</translation>
    </message>
    <message>
        <source>a time before the start</source>
        <translation>un temps avant le début</translation>
    </message>
    <message>
        <source>a line is too long for a subtitle file</source>
        <translation>une ligne est trop longue pour un fichier de sous-titres</translation>
    </message>
</context>
<context>
    <name>SubtitleScanDialog</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… et %n autre</numerusform>
            <numerusform>… et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Scan Subtitles</source>
        <translation>Analyser les sous-titres</translation>
    </message>
    <message>
        <source>Choose Subtitle File</source>
        <translation>Choisir un fichier de sous-titres</translation>
    </message>
    <message>
        <source>Shift subtitle times by:</source>
        <translation>Décaler les sous-titres de :</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Negative values move the mute segments earlier, positive ones later.</source>
        <translation>Les valeurs négatives avancent les passages muets, les positives les retardent.</translation>
    </message>
    <message>
        <source>Words to mute (one a line, * for any letters)</source>
        <translation>Mots à couper (un par ligne, * pour n’importe quelles lettres)</translation>
    </message>
    <message>
        <source>Built-in List</source>
        <translation>Liste intégrée</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>Add Checked</source>
        <translation>Ajouter les éléments cochés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n cue(s)</source>
        <translation>
            <numerusform>%1 (%2) : %n réplique</numerusform>
            <numerusform>%1 (%2) : %n répliques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n malformed cue(s) skipped.</source>
        <translation>
            <numerusform>%n réplique mal formée ignorée.</numerusform>
            <numerusform>%n répliques mal formées ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n proposal(s) checked.</source>
        <translation>
            <numerusform>%1 proposition cochée sur %n.</numerusform>
            <numerusform>%1 propositions cochées sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.ass *.ssa *.vtt);;All Files (*.*)</source>
        <translation>Fichiers de sous-titres (*.srt *.ass *.ssa *.vtt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>unknown language</source>
        <translation>langue inconnue</translation>
    </message>
    <message>
        <source>Track %1: %2 (%3)</source>
        <translation>Piste %1 : %2 (%3)</translation>
    </message>
    <message>
        <source>Track %1: %2, %3 (%4)</source>
        <translation>Piste %1 : %2, %3 (%4)</translation>
    </message>
    <message>
        <source>Choose Subtitles</source>
        <translation>Choisir les sous-titres</translation>
    </message>
    <message>
        <source>This video has no subtitle track, and no subtitle file is beside it. Choose a subtitle file:</source>
        <translation>Cette vidéo n’a pas de piste de sous-titres et aucun fichier de sous-titres ne se trouve à côté. Choisissez un fichier de sous-titres :</translation>
    </message>
    <message>
        <source>Which subtitles should be scanned?</source>
        <translation>Quels sous-titres faut-il analyser ?</translation>
    </message>
    <message>
        <source>%1: pictures, cannot be read as text</source>
        <translation>%1 : images, illisibles comme texte</translation>
    </message>
    <message>
        <source>Another subtitle file…</source>
        <translation>Autre fichier de sous-titres…</translation>
    </message>
    <message>
        <source>Stop Reading</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Reading %1 was stopped: nothing was checked.</source>
        <translation>La lecture de %1 a été arrêtée : rien n’a été vérifié.</translation>
    </message>
    <message>
        <source>No subtitle in %1 could be read, so nothing was checked.</source>
        <translation>Aucun sous-titre de %1 n’a pu être lu : rien n’a donc été vérifié.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cue(s)</source>
        <translation>
            <numerusform>%1 : %n réplique</numerusform>
            <numerusform>%1 : %n répliques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue(s) could not be checked against the word list; they are proposed so that you can listen to them.</source>
        <translation>
            <numerusform>%n réplique n’a pas pu être comparée à la liste de mots ; elle est proposée pour que vous puissiez l’écouter.</numerusform>
            <numerusform>%n répliques n’ont pas pu être comparées à la liste de mots ; elles sont proposées pour que vous puissiez les écouter.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedSegmentsBar</name>
    <message>
        <source>Save Again</source>
        <translation>Enregistrer à nouveau</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>⚠️ Segments NOT saved - could not write %1
They are lost when this video closes unless they are saved or exported.</source>
        <translation>⚠️ Passages NON enregistrés - impossible d’écrire %1
Ils seront perdus à la fermeture de cette vidéo s’ils ne sont pas enregistrés ou exportés.</translation>
    </message>
</context>
<context>
    <name>UnusableSkipListPrompt</name>
    <message>
        <source>It could not be read from the disk.</source>
        <translation>Elle n’a pas pu être lue sur le disque.</translation>
    </message>
    <message>
        <source>It was made for a different video file. If this video was moved, renamed or converted, the list may still fit it.</source>
        <translation>Elle a été faite pour un autre fichier vidéo. Si cette vidéo a été déplacée, renommée ou convertie, la liste peut encore lui convenir.</translation>
    </message>
    <message>
        <source>It is far larger than any skip list, so it was not read.</source>
        <translation>Elle est bien plus grande que toute liste de filtrage : elle n’a donc pas été lue.</translation>
    </message>
    <message>
        <source>It is damaged: it is not a skip list the player can read.</source>
        <translation>Elle est endommagée : ce n’est pas une liste de filtrage que le lecteur sait lire.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>made for another video</source>
        <translation>faite pour une autre vidéo</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grande</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagée</translation>
    </message>
    <message>
        <source>Play Unfiltered</source>
        <translation>Lire sans filtre</translation>
    </message>
    <message>
        <source>Set It Aside</source>
        <translation>Mettre de côté</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>L’utiliser quand même</translation>
    </message>
    <message>
        <source>The skip list beside this video could not be used, so nothing in it will be skipped or muted.

%1</source>
        <translation>La liste de filtrage à côté de cette vidéo n’a pas pu être utilisée : rien de ce qu’elle contient ne sera sauté ni coupé.

%1</translation>
    </message>
    <message>
        <source>The file stays as it is unless you choose otherwise:
%1

Setting it aside keeps it under a new name beside the video, and a new list can start.%2</source>
        <translation>Le fichier reste tel quel, sauf si vous choisissez autre chose :
%1

Le mettre de côté le conserve sous un nouveau nom à côté de la vidéo, et une nouvelle liste peut commencer.%2</translation>
    </message>
    <message>
        <source>Skip List Not Used</source>
        <translation>Liste de filtrage non utilisée</translation>
    </message>
    <message>
        <source>Fit to This Copy…</source>
        <translation>Ajuster à cette copie…</translation>
    </message>
    <message>
        <source> Using it anyway or fitting it to this copy by the sound asks for the admin password.</source>
        <translation> L’utiliser quand même ou l’ajuster à cette copie d’après le son demande le mot de passe administrateur.</translation>
    </message>
    <message>
        <source>The skip list kept for this video in your library could not be used, so nothing in it will be skipped or muted.

%1</source>
        <translation>La liste de filtrage conservée pour cette vidéo dans votre bibliothèque n’a pas pu être utilisée : rien de ce qu’elle contient ne sera sauté ni coupé.

%1</translation>
    </message>
    <message>
        <source>The file stays as it is unless you choose otherwise:
%1

Setting it aside keeps it under a new name in your library, and a new list can start.%2</source>
        <translation>Le fichier reste tel quel, sauf si vous choisissez autre chose :
%1

Le mettre de côté le conserve sous un nouveau nom dans votre bibliothèque, et une nouvelle liste peut commencer.%2</translation>
    </message>
</context>
<context>
    <name>VLCManager</name>
    <message>
        <source>Failed to initialize video player</source>
        <translation>Impossible d’initialiser le lecteur vidéo</translation>
    </message>
    <message>
        <source>Invalid VLC instance</source>
        <translation>Instance VLC invalide</translation>
    </message>
    <message>
        <source>Failed to create media player</source>
        <translation>Impossible de créer le lecteur multimédia</translation>
    </message>
    <message>
        <source>Failed to open video file</source>
        <translation>Impossible d’ouvrir le fichier vidéo</translation>
    </message>
    <message>
        <source>Playback error occurred</source>
        <translation>Une erreur de lecture s’est produite</translation>
    </message>
</context>
<context>
    <name>VideoLoadingController</name>
    <message>
        <source>Failed to open video file.</source>
        <translation>Impossible d’ouvrir le fichier vidéo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1

Full path: %2</source>
        <translation>%1

Chemin complet : %2</translation>
    </message>
    <message>
        <source>Loading %1...

Please wait, this may take a moment for large 4K files</source>
        <translation>Chargement de %1...

Veuillez patienter, cela peut prendre un moment pour les gros fichiers 4K</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Ouvrir un fichier vidéo</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mkv *.avi *.mov *.wmv *.flv *.webm *.m4v *.mpg *.mpeg);;All Files (*.*)</source>
        <translation>Fichiers vidéo (*.mp4 *.mkv *.avi *.mov *.wmv *.flv *.webm *.m4v *.mpg *.mpeg);;Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>The picture cannot be shown on this desktop.

Korvalen Player shows video through X11, and this Wayland desktop has no XWayland. Sound, muting and skipping work as set up. Install XWayland (the package &quot;xwayland&quot;) and start the player again to see the picture.</source>
        <translation>L’image ne peut pas être affichée sur ce bureau.

Korvalen Player affiche la vidéo par X11, et ce bureau Wayland n’a pas XWayland. Le son, la coupure du son et les sauts fonctionnent comme prévu. Installez XWayland (le paquet « xwayland ») et relancez le lecteur pour voir l’image.</translation>
    </message>
</context>
<context>
    <name>ViewerProfile</name>
    <message>
        <source>Everyone</source>
        <translation>Tout le monde</translation>
    </message>
</context>
<context>
    <name>ViewerProfileEditor</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>A segment is applied from the severity chosen for its category on; below it, it plays as allowed content.</source>
        <translation>Un passage s’applique à partir de la gravité choisie pour sa catégorie ; en dessous, il est lu comme contenu autorisé.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
</context>
<context>
    <name>ViewerProfileLabel</name>
    <message>
        <source>The viewer the filter is set for (Skip Segments ▸ Viewer Profile…)</source>
        <translation>Le spectateur pour qui le filtre est réglé (Passages ▸ Profil de spectateur…)</translation>
    </message>
    <message>
        <source>👤 %1</source>
        <translation>👤 %1</translation>
    </message>
</context>
</TS>
