<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CatalogAccountPage</name>
    <message>
        <source>Catalog address:</source>
        <translation>Dirección del catálogo:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Sesión iniciada como %1.</translation>
    </message>
    <message>
        <source>Searching needs no account; publishing does.</source>
        <translation>Para buscar no hace falta cuenta; para publicar, sí.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Give the account&apos;s name and password.</source>
        <translation>Indique el nombre y la contraseña de la cuenta.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <source>The catalog sent no token.</source>
        <translation>El catálogo no envió ningún token.</translation>
    </message>
    <message>
        <source>✓ Signed in as %1.</source>
        <translation>✓ Sesión iniciada como %1.</translation>
    </message>
    <message>
        <source>✓ Signed in as %1. The sign-in is kept in the system keyring; the password is not kept.</source>
        <translation>✓ Sesión iniciada como %1. La sesión se guarda en el llavero del sistema; la contraseña no se guarda.</translation>
    </message>
    <message>
        <source>✓ Signed in as %1. No system keyring answered: the sign-in is kept in the settings file %2, which only you may read; the password is not kept.</source>
        <translation>✓ Sesión iniciada como %1. Ningún llavero del sistema respondió: la sesión se guarda en el archivo de ajustes %2, que solo usted puede leer; la contraseña no se guarda.</translation>
    </message>
</context>
<context>
    <name>CatalogClient</name>
    <message>
        <source>No catalog address is set: Skip Segments &gt; Catalog Account…</source>
        <translation>No hay dirección de catálogo: Fragmentos &gt; Cuenta del catálogo…</translation>
    </message>
    <message>
        <source>The catalog address is not a web address: %1</source>
        <translation>La dirección del catálogo no es una dirección web: %1</translation>
    </message>
    <message>
        <source>The catalog address must begin with https://</source>
        <translation>La dirección del catálogo debe empezar por https://</translation>
    </message>
    <message>
        <source>Plain HTTP is refused for a catalog on another computer: use its https:// address.</source>
        <translation>No se admite HTTP sin cifrar para un catálogo en otro ordenador: use su dirección https://.</translation>
    </message>
    <message>
        <source>The catalog&apos;s answer is larger than any skip list.</source>
        <translation>La respuesta del catálogo es más grande que cualquier lista de filtrado.</translation>
    </message>
    <message>
        <source>The catalog cannot be reached: %1</source>
        <translation>No se puede contactar con el catálogo: %1</translation>
    </message>
    <message>
        <source>The catalog refused the sign-in: %1</source>
        <translation>El catálogo rechazó el inicio de sesión: %1</translation>
    </message>
    <message>
        <source>The catalog is busy or this account did much lately: try again later.</source>
        <translation>El catálogo está ocupado o esta cuenta ha hecho mucho últimamente: inténtelo más tarde.</translation>
    </message>
    <message>
        <source>The catalog refused (%1): %2</source>
        <translation>El catálogo se negó (%1): %2</translation>
    </message>
    <message numerus="yes">
        <source>The catalog did not answer within %n second(s).</source>
        <translation>
            <numerusform>El catálogo no respondió en %n segundo.</numerusform>
            <numerusform>El catálogo no respondió en %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogSearchDialog</name>
    <message>
        <source>Find Skip Lists Online</source>
        <translation>Buscar listas de filtrado en línea</translation>
    </message>
    <message>
        <source>Search by Title</source>
        <translation>Buscar por título</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Fragmentos</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Votos</translation>
    </message>
    <message>
        <source>Made on</source>
        <translation>Hecha con</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Searching the catalog for lists made on this file…</source>
        <translation>Buscando en el catálogo listas hechas con este archivo…</translation>
    </message>
    <message>
        <source>Searching the catalog for “%1”…</source>
        <translation>Buscando «%1» en el catálogo…</translation>
    </message>
    <message>
        <source>No list in the catalog was made on this file. Search by title:</source>
        <translation>Ninguna lista del catálogo se hizo con este archivo. Buscar por título:</translation>
    </message>
    <message>
        <source>No list in the catalog has that title.</source>
        <translation>Ninguna lista del catálogo tiene ese título.</translation>
    </message>
    <message numerus="yes">
        <source>%n list(s) found. Choose one to import.</source>
        <translation>
            <numerusform>%n lista encontrada. Elija una para importar.</numerusform>
            <numerusform>%n listas encontradas. Elija una para importar.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>this file</source>
        <translation>este archivo</translation>
    </message>
    <message>
        <source>another copy</source>
        <translation>otra copia</translation>
    </message>
    <message>
        <source>Fetching “%1”…</source>
        <translation>Obteniendo «%1»…</translation>
    </message>
    <message>
        <source>A newer version of this list is in the catalog</source>
        <translation>Hay una versión más reciente de esta lista en el catálogo</translation>
    </message>
    <message>
        <source>: %1, version %2</source>
        <translation>: %1, versión %2</translation>
    </message>
</context>
<context>
    <name>CatalogShareDialog</name>
    <message>
        <source>Share This List</source>
        <translation>Compartir esta lista</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>sin indicar</translation>
    </message>
    <message>
        <source>e.g. Director&apos;s Cut, TV version</source>
        <translation>p. ej., montaje del director, versión de TV</translation>
    </message>
    <message>
        <source>What the list covers, what to check</source>
        <translation>Qué cubre la lista y qué conviene revisar</translation>
    </message>
    <message>
        <source>As a new version of my list %1</source>
        <translation>Como nueva versión de mi lista %1</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Edición:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>The list&apos;s segments and the video&apos;s size, checksum and file name are published; the video&apos;s folder is not.</source>
        <translation>Se publican los fragmentos de la lista y el tamaño, la suma de control y el nombre de archivo del vídeo; su carpeta no.</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A title is needed: it is how other families find the list.</source>
        <translation>Hace falta un título: así encuentran la lista otras familias.</translation>
    </message>
    <message>
        <source>Publishing…</source>
        <translation>Publicando…</translation>
    </message>
    <message>
        <source>✓ Published: list %1, version %2. Other families find it by the video&apos;s fingerprint or its title.</source>
        <translation>✓ Publicada: lista %1, versión %2. Otras familias la encuentran por la huella del vídeo o por su título.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Plays videos and skips or mutes the parts marked in their skip lists.</source>
        <translation>Reproduce vídeos y salta o silencia las partes marcadas en sus listas de filtrado.</translation>
    </message>
    <message>
        <source>Videos to play, or a folder of videos; several become the playlist in the order given.</source>
        <translation>Vídeos que reproducir, o una carpeta de vídeos; varios forman la lista de reproducción en el orden indicado.</translation>
    </message>
    <message>
        <source>Fits the skip list LIST, made on another copy of the film, to the one video given, by their sound, without a window; exits 0 for a confident fit, 1 for a low-confidence one (OUT is then not written), 2 on an error.</source>
        <translation>Ajusta la lista de filtrado LIST, hecha con otra copia de la película, al vídeo indicado según su sonido, sin ventana; sale con 0 si el ajuste es fiable, 1 si es poco fiable (OUT no se escribe entonces) y 2 si hay un error.</translation>
    </message>
    <message>
        <source>With --fit-list: the video the list was made on, for a list that carries no sound fingerprint.</source>
        <translation>Con --fit-list: el vídeo con el que se hizo la lista, para una lista sin huella sonora.</translation>
    </message>
    <message>
        <source>With --fit-list: where the fitted list goes.</source>
        <translation>Con --fit-list: dónde se guarda la lista ajustada.</translation>
    </message>
    <message>
        <source>Usage: korvalen-player --fit-list LIST [--from ORIGINAL_VIDEO] VIDEO --output OUT</source>
        <translation>Uso: korvalen-player --fit-list LIST [--from ORIGINAL_VIDEO] VIDEO --output OUT</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>EXIT FULLSCREEN</source>
        <translation>SALIR DE PANTALLA COMPLETA</translation>
    </message>
    <message>
        <source>FULLSCREEN</source>
        <translation>PANTALLA COMPLETA</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Pantalla completa</translation>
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
        <translation>MARCAR INICIO</translation>
    </message>
    <message>
        <source>MARK END</source>
        <translation>MARCAR FINAL</translation>
    </message>
    <message>
        <source>SEGMENTS</source>
        <translation>FRAGMENTOS</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTAR</translation>
    </message>
    <message>
        <source>Export segments to share</source>
        <translation>Exportar los fragmentos para compartirlos</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTAR</translation>
    </message>
    <message>
        <source>Import segments from file</source>
        <translation>Importar fragmentos de un archivo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Quick jump backward 10 seconds</source>
        <translation>Retroceder 10 segundos</translation>
    </message>
    <message>
        <source>Quick jump forward 10 seconds</source>
        <translation>Avanzar 10 segundos</translation>
    </message>
    <message>
        <source>-0.25s</source>
        <translation>-0,25 s</translation>
    </message>
    <message>
        <source>Fine rewind 0.25 seconds</source>
        <translation>Retroceder 0,25 segundos con precisión</translation>
    </message>
    <message>
        <source>+0.25s</source>
        <translation>+0,25 s</translation>
    </message>
    <message>
        <source>Fine advance 0.25 seconds</source>
        <translation>Avanzar 0,25 segundos con precisión</translation>
    </message>
    <message>
        <source>Quick jump backward</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Quick jump forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Mark segment start</source>
        <translation>Marcar el inicio del fragmento</translation>
    </message>
    <message>
        <source>Mark segment end</source>
        <translation>Marcar el final del fragmento</translation>
    </message>
    <message>
        <source>Manage skip segments</source>
        <translation>Gestionar los fragmentos</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Silenciar/activar sonido</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>%1 (%2 key)</source>
        <translation>%1 (tecla %2)</translation>
    </message>
    <message>
        <source>MARK MUTE</source>
        <translation>MARCAR SILENCIO</translation>
    </message>
    <message>
        <source>%1 (%2 key while paused)</source>
        <translation>%1 (tecla %2 en pausa)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Where the video is; the marked segments are drawn on it</source>
        <translation>Dónde está el vídeo; los fragmentos marcados aparecen dibujados</translation>
    </message>
    <message>
        <source>Mark segment end as a mute</source>
        <translation>Marcar el final del fragmento como silencio</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>EdlReader</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for an EDL file</source>
        <translation>%1 es demasiado grande para un archivo EDL</translation>
    </message>
    <message>
        <source>EDL %1</source>
        <translation>EDL %1</translation>
    </message>
    <message>
        <source>expected START STOP [ACTION]</source>
        <translation>se esperaba INICIO FIN [ACCIÓN]</translation>
    </message>
    <message>
        <source>expected START STOP ACTION</source>
        <translation>se esperaba INICIO FIN ACCIÓN</translation>
    </message>
    <message>
        <source>scene marker (action 2), not a segment</source>
        <translation>marcador de escena (acción 2), no un fragmento</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot; (Kodi knows 0 cut, 1 mute, 2 scene marker, 3 commercial break)</source>
        <translation>acción desconocida «%1» (Kodi conoce 0 corte, 1 silencio, 2 marcador de escena, 3 pausa publicitaria)</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot; (MPlayer knows 0 skip and 1 mute)</source>
        <translation>acción desconocida «%1» (MPlayer conoce 0 saltar y 1 silencio)</translation>
    </message>
    <message>
        <source>starts at %1 s, not before its end at %2 s</source>
        <translation>empieza en %1 s, no antes de su final en %2 s</translation>
    </message>
    <message>
        <source>ends at %1 s, after the video&apos;s end at %2 s</source>
        <translation>termina en %1 s, después del final del vídeo en %2 s</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
</context>
<context>
    <name>EdlTime</name>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <translation>«%1» no es una hora</translation>
    </message>
    <message>
        <source>negative time %1</source>
        <translation>tiempo negativo %1</translation>
    </message>
    <message>
        <source>frame number %1 needs the video&apos;s frame rate, which is not known</source>
        <translation>el número de fotograma %1 necesita la frecuencia de fotogramas del vídeo, que no se conoce</translation>
    </message>
</context>
<context>
    <name>EdlWriter</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>FamilyPolicyPanel</name>
    <message>
        <source>Family Policy</source>
        <translation>Política familiar</translation>
    </message>
    <message>
        <source>Set by the family policy for every account of this computer. A change that lets more through asks for the admin password.</source>
        <translation>Fijado por la política familiar para cada cuenta de este equipo. Un cambio que deja pasar más pide la contraseña de administrador.</translation>
    </message>
    <message>
        <source>Play it, with a notice</source>
        <translation>Reproducirlo, con un aviso</translation>
    </message>
    <message>
        <source>Ask for the admin password</source>
        <translation>Pedir la contraseña de administrador</translation>
    </message>
    <message>
        <source>Do not play it</source>
        <translation>No reproducirlo</translation>
    </message>
    <message>
        <source>A video without an approved skip list:</source>
        <translation>Un vídeo sin lista de filtrado aprobada:</translation>
    </message>
    <message>
        <source>Auto-skip segments</source>
        <translation>Saltar segmentos automáticamente</translation>
    </message>
    <message>
        <source>Segment lock on when the player starts</source>
        <translation>Bloqueo de segmentos activado al iniciar el reproductor</translation>
    </message>
    <message>
        <source>Viewer profile:</source>
        <translation>Perfil de espectador:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>After the password, ask again when idle for:</source>
        <translation>Tras la contraseña, volver a pedirla tras una inactividad de:</translation>
    </message>
    <message>
        <source>Change the Family Policy</source>
        <translation>Cambiar la política familiar</translation>
    </message>
    <message>
        <source>Family Policy Not Changed</source>
        <translation>Política familiar sin cambiar</translation>
    </message>
    <message>
        <source>The family guard did not take the change: the family policy stays as it was.</source>
        <translation>El guardián familiar no aceptó el cambio: la política familiar sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>FamilyProtectionPanel</name>
    <message>
        <source>If the admin password is forgotten, an administrator sets a new one with

    sudo korvalen-protect reset</source>
        <translation>Si se olvida la contraseña de administrador, un administrador establece una nueva con

    sudo korvalen-protect reset</translation>
    </message>
    <message>
        <source>Security Question</source>
        <translation>Pregunta de seguridad</translation>
    </message>
    <message>
        <source>The family guard cannot take over the security question: only a digest of its answer was kept. Choose it again for the guard now?</source>
        <translation>El guardián familiar no puede hacerse cargo de la pregunta de seguridad: de su respuesta solo se guardó un resumen criptográfico. ¿Elegirla de nuevo para el guardián ahora?</translation>
    </message>
    <message>
        <source>Family Protection</source>
        <translation>Protección familiar</translation>
    </message>
    <message>
        <source>Protect this computer…</source>
        <translation>Proteger este ordenador…</translation>
    </message>
    <message>
        <source>With it, the admin password, the wait after wrong passwords, the auto-skip setting and the approved skip lists are kept by a part of the system the child&apos;s account cannot reach: deleting or editing the settings file or a skip list then changes nothing, and a copy of a video keeps its list.</source>
        <translation>Así, la contraseña de administrador, la espera tras contraseñas erróneas, el ajuste de salto automático y las listas de filtrado aprobadas quedan guardados por una parte del sistema a la que la cuenta del niño no llega: borrar o editar el archivo de ajustes o una lista de filtrado no cambia nada, y una copia de un vídeo conserva su lista.</translation>
    </message>
    <message>
        <source>Family protection is off: the admin password and the settings live in this account&apos;s own files.</source>
        <translation>La protección familiar está desactivada: la contraseña de administrador y los ajustes están en los archivos propios de esta cuenta.</translation>
    </message>
    <message>
        <source>Family protection is off: the family guard (korvalen-guard) is not installed on this computer.</source>
        <translation>La protección familiar está desactivada: el guardián familiar (korvalen-guard) no está instalado en este ordenador.</translation>
    </message>
    <message>
        <source>Protect This Computer</source>
        <translation>Proteger este ordenador</translation>
    </message>
    <message>
        <source>Enter the admin password: the family guard keeps it from now on.</source>
        <translation>Escriba la contraseña de administrador: a partir de ahora la guarda el guardián familiar.</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>That is not the admin password.</source>
        <translation>Esa no es la contraseña de administrador.</translation>
    </message>
    <message>
        <source>Choose the admin password:</source>
        <translation>Elija la contraseña de administrador:</translation>
    </message>
    <message>
        <source>Enter it again to confirm:</source>
        <translation>Escríbala de nuevo para confirmar:</translation>
    </message>
    <message>
        <source>Password Mismatch</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>This computer is protected now.</source>
        <translation>Este ordenador ya está protegido.</translation>
    </message>
    <message>
        <source>Nothing was changed: the administrator&apos;s authentication was not given.</source>
        <translation>No se cambió nada: no se dio la autenticación del administrador.</translation>
    </message>
    <message>
        <source>The family guard could not be turned on.</source>
        <translation>No se pudo activar el guardián familiar.</translation>
    </message>
    <message>
        <source>🛡️ Family protection is on. The admin password is checked by this computer&apos;s family guard, and the family policy below sets auto-skip, the lock at start, the viewer profile and what a video without an approved skip list does.</source>
        <translation>🛡️ La protección familiar está activada. La contraseña de administrador la comprueba el guardián familiar de este equipo, y la política familiar de abajo fija el salto automático, el bloqueo al iniciar, el perfil de espectador y qué ocurre con un vídeo sin lista de filtrado aprobada.</translation>
    </message>
</context>
<context>
    <name>FilterEnforcer</name>
    <message>
        <source>⚡ Skipped: %1</source>
        <translation>⚡ Saltado: %1</translation>
    </message>
    <message>
        <source>🔇 Audio &amp; Subtitles Muted: %1</source>
        <translation>🔇 Audio y subtítulos silenciados: %1</translation>
    </message>
    <message>
        <source>🔇 Audio Muted: %1</source>
        <translation>🔇 Audio silenciado: %1</translation>
    </message>
    <message>
        <source>🔊 Audio &amp; Subtitles Restored</source>
        <translation>🔊 Audio y subtítulos restablecidos</translation>
    </message>
    <message>
        <source>🔊 Audio Restored</source>
        <translation>🔊 Audio restablecido</translation>
    </message>
</context>
<context>
    <name>FilterStatus</name>
    <message>
        <source>Auto-skip is off: nothing is skipped or muted</source>
        <translation>El salto automático está desactivado: no se salta ni se silencia nada</translation>
    </message>
    <message>
        <source>No skip list: this video plays unfiltered</source>
        <translation>Sin lista de filtrado: este vídeo se reproduce sin filtrar</translation>
    </message>
    <message>
        <source>Skip list not used: this video plays unfiltered</source>
        <translation>Lista de filtrado sin usar: este vídeo se reproduce sin filtrar</translation>
    </message>
    <message>
        <source>Skip list not used (%1): this video plays unfiltered</source>
        <translation>Lista de filtrado sin usar (%1): este vídeo se reproduce sin filtrar</translation>
    </message>
    <message>
        <source>1 segment disabled</source>
        <translation>1 fragmento desactivado</translation>
    </message>
    <message>
        <source>The skip list beside this video was changed outside the player: the approved list is in force</source>
        <translation>La lista de filtrado junto a este vídeo se cambió fuera del reproductor: se aplica la lista aprobada</translation>
    </message>
    <message numerus="yes">
        <source>%n segments disabled</source>
        <translation>
            <numerusform>%n fragmento desactivado</numerusform>
            <numerusform>%n fragmentos desactivados</numerusform>
        </translation>
    </message>
    <message>
        <source>1 segment cannot be used</source>
        <translation>1 fragmento no se puede usar</translation>
    </message>
    <message numerus="yes">
        <source>%n segments cannot be used</source>
        <translation>
            <numerusform>%n fragmento no se puede usar</numerusform>
            <numerusform>%n fragmentos no se pueden usar</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip list from your library: the video&apos;s folder has none</source>
        <translation>Lista de filtrado de su biblioteca: la carpeta del vídeo no tiene ninguna</translation>
    </message>
    <message>
        <source>Skip list from your library: newer than the one beside the video</source>
        <translation>Lista de filtrado de su biblioteca: más reciente que la que está junto al vídeo</translation>
    </message>
    <message>
        <source>Skip list from your library: the one beside the video could not be used</source>
        <translation>Lista de filtrado de su biblioteca: la que está junto al vídeo no se pudo usar</translation>
    </message>
    <message>
        <source>Saved in your library; the video&apos;s folder is read-only</source>
        <translation>Guardada en su biblioteca; la carpeta del vídeo es de solo lectura</translation>
    </message>
    <message>
        <source>Saved in your library; the skip list beside the video is kept as it is</source>
        <translation>Guardada en su biblioteca; la lista de filtrado junto al vídeo se queda como está</translation>
    </message>
    <message>
        <source>Saved in your library; the skip list beside the video could not be written</source>
        <translation>Guardada en su biblioteca; no se pudo escribir la lista de filtrado junto al vídeo</translation>
    </message>
    <message>
        <source>Saved beside the video; your library could not be written</source>
        <translation>Guardada junto al vídeo; no se pudo escribir en su biblioteca</translation>
    </message>
    <message>
        <source>The skip list in force is no longer on disk: save it again or export it</source>
        <translation>La lista de filtrado vigente ya no está en el disco: guárdela de nuevo o expórtela</translation>
    </message>
</context>
<context>
    <name>FitListCommand</name>
    <message>
        <source>No video at %1</source>
        <translation>No hay ningún vídeo en %1</translation>
    </message>
    <message>
        <source>Cannot read the EDL: %1</source>
        <translation>No se puede leer el EDL: %1</translation>
    </message>
    <message>
        <source>Cannot read the skip list: %1</source>
        <translation>No se puede leer la lista de filtrado: %1</translation>
    </message>
    <message>
        <source>%1  →  %2  confidence %3</source>
        <translation>%1  →  %2  confianza %3</translation>
    </message>
    <message>
        <source>%1  →  not in this copy</source>
        <translation>%1  →  no está en esta copia</translation>
    </message>
    <message>
        <source>%1 of %2 segments fitted, %3 not in this copy</source>
        <translation>%1 de %2 fragmentos ajustados, %3 no están en esta copia</translation>
    </message>
    <message>
        <source>; this copy runs %1 times as fast</source>
        <translation>; esta copia va %1 veces más rápido</translation>
    </message>
    <message>
        <source>, pitch kept</source>
        <translation>, tono conservado</translation>
    </message>
    <message>
        <source>, pitch changed with it</source>
        <translation>, tono cambiado con ella</translation>
    </message>
    <message>
        <source>Low confidence: this copy&apos;s sound does not surely match the list&apos;s. Nothing was written.</source>
        <translation>Confianza baja: el sonido de esta copia no coincide con seguridad con el de la lista. No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Confident fit, written to %1</source>
        <translation>Ajuste fiable, escrito en %1</translation>
    </message>
</context>
<context>
    <name>FitToCopy</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fit to This Copy</source>
        <translation>Ajustar a esta copia</translation>
    </message>
    <message>
        <source>This list carries no sound fingerprint of the copy it was made on.</source>
        <translation>Esta lista no lleva huella sonora de la copia con la que se hizo.</translation>
    </message>
    <message>
        <source>Choose That Video…</source>
        <translation>Elegir ese vídeo…</translation>
    </message>
    <message>
        <source>To fit it, choose the video it was made on: its sound is compared with this copy&apos;s.</source>
        <translation>Para ajustarla, elija el vídeo con el que se hizo: su sonido se compara con el de esta copia.</translation>
    </message>
    <message>
        <source>The Video the List Was Made On</source>
        <translation>El vídeo con el que se hizo la lista</translation>
    </message>
    <message>
        <source>Fit to This Copy (%1)</source>
        <translation>Ajustar a esta copia (%1)</translation>
    </message>
</context>
<context>
    <name>FitToCopyDialog</name>
    <message>
        <source>Listening to the sound…</source>
        <translation>Escuchando el sonido…</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fit to This Copy</source>
        <translation>Ajustar a esta copia</translation>
    </message>
    <message>
        <source>Old time</source>
        <translation>Tiempo anterior</translation>
    </message>
    <message>
        <source>New time</source>
        <translation>Tiempo nuevo</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Confianza</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>The list could not be fitted: %1</source>
        <translation>No se pudo ajustar la lista: %1</translation>
    </message>
    <message numerus="yes">
        <source>The sound of this copy matches the list&apos;s: %1 of %n segment(s) found.</source>
        <translation>
            <numerusform>El sonido de esta copia coincide con el de la lista: %1 de %n fragmento encontrado.</numerusform>
            <numerusform>El sonido de esta copia coincide con el de la lista: %1 de %n fragmentos encontrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n segment(s) lie in parts this copy does not have and are left out.</source>
        <translation>
            <numerusform>%n fragmento está en partes que esta copia no tiene y se omite.</numerusform>
            <numerusform>%n fragmentos están en partes que esta copia no tiene y se omiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Low confidence: the sound of this copy does not surely match the copy the list was made on, so its segments could land in the wrong places. Nothing is applied unless you choose Apply Anyway.</source>
        <translation>Confianza baja: el sonido de esta copia no coincide con seguridad con la copia con la que se hizo la lista, así que sus fragmentos podrían caer en lugares equivocados. No se aplica nada salvo que elija «Aplicar de todos modos».</translation>
    </message>
    <message>
        <source>Apply Anyway</source>
        <translation>Aplicar de todos modos</translation>
    </message>
    <message>
        <source>not in this copy</source>
        <translation>no está en esta copia</translation>
    </message>
</context>
<context>
    <name>FullscreenController</name>
    <message>
        <source>EXIT APP</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Close Korvalen Player</source>
        <translation>Cerrar Korvalen Player</translation>
    </message>
</context>
<context>
    <name>ListFitJob</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>ListFitter</name>
    <message>
        <source>%1 has no sound to fit by</source>
        <translation>%1 no tiene sonido con el que ajustar</translation>
    </message>
    <message>
        <source>The list carries no sound fingerprint; give the video it was made for</source>
        <translation>La lista no lleva huella sonora; indique el vídeo para el que se hizo</translation>
    </message>
    <message>
        <source>Placing segment %1 of %2</source>
        <translation>Colocando el fragmento %1 de %2</translation>
    </message>
    <message>
        <source>Listening to %1…</source>
        <translation>Escuchando %1…</translation>
    </message>
</context>
<context>
    <name>ListLibraryPanel</name>
    <message>
        <source>Skip List Library</source>
        <translation>Biblioteca de listas de filtrado</translation>
    </message>
    <message>
        <source>Remove lists of videos not seen for a year…</source>
        <translation>Quitar las listas de vídeos que no se han visto en un año…</translation>
    </message>
    <message numerus="yes">
        <source>Every skip list is also kept here, found by the video&apos;s content: %n list(s), %1.
%2</source>
        <translation>
            <numerusform>Cada lista de filtrado se guarda también aquí y se encuentra por el contenido del vídeo: %n lista, %1.
%2</numerusform>
            <numerusform>Cada lista de filtrado se guarda también aquí y se encuentra por el contenido del vídeo: %n listas, %1.
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Every list in your library belongs to a video seen within the last year.</source>
        <translation>Cada lista de su biblioteca pertenece a un vídeo visto en el último año.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n list(s) of videos not seen for a year from your library?

Skip lists beside the videos stay as they are.</source>
        <translation>
            <numerusform>¿Quitar de su biblioteca %n lista de un vídeo que no se ha visto en un año?

Las listas de filtrado junto a los vídeos se quedan como están.</numerusform>
            <numerusform>¿Quitar de su biblioteca %n listas de vídeos que no se han visto en un año?

Las listas de filtrado junto a los vídeos se quedan como están.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n list(s) could not be removed.</source>
        <translation>
            <numerusform>No se pudo quitar %n lista.</numerusform>
            <numerusform>No se pudieron quitar %n listas.</numerusform>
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
        <translation>Protegiendo la infancia, vídeo a vídeo</translation>
    </message>
    <message>
        <source>&quot;Your peace of mind while they enjoy their videos&quot;</source>
        <translation>«Su tranquilidad mientras ellos disfrutan de sus vídeos»</translation>
    </message>
    <message>
        <source>Initializing application...</source>
        <translation>Iniciando la aplicación...</translation>
    </message>
    <message>
        <source>LOADING...</source>
        <translation>CARGANDO...</translation>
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
        <translation>Listo</translation>
    </message>
    <message>
        <source>🎬 KORVALEN PLAYER 🎬</source>
        <translation>🎬 KORVALEN PLAYER 🎬</translation>
    </message>
    <message>
        <source>🔒 LOCKED</source>
        <translation>🔒 BLOQUEADO</translation>
    </message>
    <message>
        <source>Click to UNLOCK (requires password)
LOCKED = Segments auto-skip when seeking</source>
        <translation>Haga clic para DESBLOQUEAR (requiere contraseña)
BLOQUEADO = los fragmentos se saltan automáticamente al buscar</translation>
    </message>
    <message>
        <source>%1 - Korvalen Player</source>
        <translation>%1 - Korvalen Player</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation>Abierto: %1</translation>
    </message>
    <message>
        <source>Failed to open video file.</source>
        <translation>No se pudo abrir el archivo de vídeo.</translation>
    </message>
    <message>
        <source>🔇 Sound stays off until the mute segment ends</source>
        <translation>🔇 El sonido sigue apagado hasta que termine el fragmento silenciado</translation>
    </message>
    <message>
        <source>🔇 Sound stays off for a moment: a filtered part is near</source>
        <translation>🔇 El sonido se apaga un momento: hay una parte filtrada cerca</translation>
    </message>
    <message>
        <source>Disable Auto-Skip</source>
        <translation>Desactivar el salto automático</translation>
    </message>
    <message>
        <source>⚡ Skip Mode: ON</source>
        <translation>⚡ Salto: ACTIVADO</translation>
    </message>
    <message>
        <source>Skip Mode: OFF</source>
        <translation>Salto: DESACTIVADO</translation>
    </message>
    <message>
        <source>Failed to import segments</source>
        <translation>No se pudieron importar los fragmentos</translation>
    </message>
    <message>
        <source>🎬 Playback Controls</source>
        <translation>🎬 Controles de reproducción</translation>
    </message>
    <message>
        <source>± Buttons</source>
        <translation>Botones ±</translation>
    </message>
    <message>
        <source>On-screen quick jumps (same as arrows)</source>
        <translation>Saltos en pantalla (igual que las flechas)</translation>
    </message>
    <message>
        <source>🎥 Video Controls</source>
        <translation>🎥 Controles de vídeo</translation>
    </message>
    <message>
        <source>📁 File Operations</source>
        <translation>📁 Operaciones con archivos</translation>
    </message>
    <message>
        <source>✂️ Skip Segments</source>
        <translation>✂️ Fragmentos</translation>
    </message>
    <message>
        <source>❓ Help</source>
        <translation>❓ Ayuda</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guía de inicio rápido</translation>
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
        <translation>📖 Korvalen Player - Guía de inicio rápido

1. Abrir vídeos:
   • Archivo → Abrir vídeo (%1)
   • O arrastre un archivo de vídeo a la ventana

2. Reproducción:
   • %2 - Reproducir/Pausa
   • %3 - Detener
   • %4 / %5 - Vídeo anterior / siguiente (lista de reproducción)
   • %6 / %7 - Saltar 10 s (0,25 s en pausa)
   • Los botones ± de la pantalla hacen los mismos saltos
   • %8 - Silenciar / activar sonido
   • %9 - Pantalla completa

3. Marcar fragmentos para saltar:
   • Reproduzca el vídeo
   • Cuando empiece el contenido inadecuado: pulse «Marcar inicio» (%10)
   • Cuando termine: pulse «Marcar final» (%11)
   • ¡La próxima vez el fragmento se saltará solo!

4. Gestionar fragmentos:
   • Pulse el botón «Fragmentos» (%12)
   • Vea, edite o borre fragmentos
   • Exporte/importe listas de filtrado

¡Encontrará más ayuda en nuestro sitio web!</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>&lt;h2&gt;⌨️ Keyboard Shortcuts&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;⌨️ Atajos de teclado&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Tip: Most shortcuts work in fullscreen mode!&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Consejo: ¡la mayoría de los atajos funcionan en pantalla completa!&lt;/i&gt;&lt;/p&gt;</translation>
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
Versión 1.0

Software de primera, totalmente gratis.
Software de calidad que seguirá siendo gratis para siempre. Sin suscripciones, sin costes futuros, sin límites, nunca.

Desarrollador: %1
Portafolio: %2
Apoyo: %3

Hecho con Qt6 y LibVLC.</translation>
    </message>
    <message>
        <source>About Korvalen Player</source>
        <translation>Acerca de Korvalen Player</translation>
    </message>
    <message>
        <source>Open Portfolio</source>
        <translation>Abrir el portafolio</translation>
    </message>
    <message>
        <source>Support Site</source>
        <translation>Sitio de apoyo</translation>
    </message>
    <message>
        <source>Premium software, completely free.

Quality software that stays free forever. No subscriptions, no future costs, no limitations - ever.

Korvalen Player is crafted by %1 to help families enjoy media safely. If it brings value to you, consider supporting ongoing development so everyone can continue using it free of charge.

Support site: %2</source>
        <translation>Software de primera, totalmente gratis.

Software de calidad que seguirá siendo gratis para siempre. Sin suscripciones, sin costes futuros, sin límites, nunca.

Korvalen Player lo crea %1 para ayudar a las familias a disfrutar de los medios con tranquilidad. Si le resulta útil, considere apoyar su desarrollo para que todos puedan seguir usándolo gratis.

Sitio de apoyo: %2</translation>
    </message>
    <message>
        <source>Support the Mission</source>
        <translation>Apoyar la misión</translation>
    </message>
    <message>
        <source>Open Support Site</source>
        <translation>Abrir el sitio de apoyo</translation>
    </message>
    <message>
        <source>Need bank transfer or offline payment instructions?

The latest details are always available on the support site:
%1</source>
        <translation>¿Necesita instrucciones para una transferencia o un pago sin conexión?

Los datos actualizados están siempre en el sitio de apoyo:
%1</translation>
    </message>
    <message>
        <source>Offline Support Options</source>
        <translation>Apoyo sin conexión</translation>
    </message>
    <message>
        <source>Failed to initialize video player. Please check LibVLC installation.</source>
        <translation>No se pudo iniciar el reproductor de vídeo. Compruebe la instalación de LibVLC.</translation>
    </message>
    <message>
        <source>Failed to create media player.</source>
        <translation>No se pudo crear el reproductor multimedia.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unlock Segments</source>
        <translation>Desbloquear fragmentos</translation>
    </message>
    <message>
        <source>🔓 UNLOCKED</source>
        <translation>🔓 DESBLOQUEADO</translation>
    </message>
    <message>
        <source>UNLOCKED: Normal seeking through segments</source>
        <translation>DESBLOQUEADO: búsqueda normal a través de los fragmentos</translation>
    </message>
    <message>
        <source>Please open a video first</source>
        <translation>Abra primero un vídeo</translation>
    </message>
    <message>
        <source>📍 Segment Start: %1</source>
        <translation>📍 Inicio del fragmento: %1</translation>
    </message>
    <message>
        <source>Please mark segment start first (%1)</source>
        <translation>Marque primero el inicio del fragmento (%1)</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>El tiempo final debe ser posterior al inicial</translation>
    </message>
    <message>
        <source>✓ Segment Created: %1 to %2 (%3)</source>
        <translation>✓ Fragmento creado: %1 a %2 (%3)</translation>
    </message>
    <message>
        <source>✓ Segment selected - Use Ctrl+Arrows or drag edges to edit</source>
        <translation>✓ Fragmento seleccionado: edítelo con Ctrl+flechas o arrastrando los bordes</translation>
    </message>
    <message>
        <source>Segment deselected (timeout)</source>
        <translation>Fragmento deseleccionado (tiempo agotado)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Seleccionado: %1</translation>
    </message>
    <message>
        <source>▶ End +1s</source>
        <translation>▶ Final +1 s</translation>
    </message>
    <message>
        <source>◀ End -1s</source>
        <translation>◀ Final -1 s</translation>
    </message>
    <message>
        <source>▶ Start +1s</source>
        <translation>▶ Inicio +1 s</translation>
    </message>
    <message>
        <source>◀ Start -1s</source>
        <translation>◀ Inicio -1 s</translation>
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>&amp;Abrir vídeo...</translation>
    </message>
    <message>
        <source>Open video file</source>
        <translation>Abrir un archivo de vídeo</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Abrir &amp;carpeta...</translation>
    </message>
    <message>
        <source>Open folder (load playlist)</source>
        <translation>Abrir carpeta (cargar lista de reproducción)</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>Open the preferences</source>
        <translation>Abrir las preferencias</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous video (playlist)</source>
        <translation>Vídeo anterior (lista de reproducción)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next video (playlist)</source>
        <translation>Vídeo siguiente (lista de reproducción)</translation>
    </message>
    <message>
        <source>Jump 10s (0.25s when paused/stopped)</source>
        <translation>Saltar 10 s (0,25 s en pausa o detenido)</translation>
    </message>
    <message>
        <source>Jump Forward 10s</source>
        <translation>Avanzar 10 s</translation>
    </message>
    <message>
        <source>Jump Backward 10s</source>
        <translation>Retroceder 10 s</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Silenciar/activar sonido</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Silenciar / activar sonido</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Activar o desactivar pantalla completa</translation>
    </message>
    <message>
        <source>Show/Hide Controls</source>
        <translation>Mostrar/ocultar controles</translation>
    </message>
    <message>
        <source>Show/Hide controls (in fullscreen)</source>
        <translation>Mostrar/ocultar controles (en pantalla completa)</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Keep the window above the others</source>
        <translation>Mantener la ventana sobre las demás</translation>
    </message>
    <message>
        <source>Normal playback speed (1.0x)</source>
        <translation>Velocidad de reproducción normal (1,0x)</translation>
    </message>
    <message>
        <source>Playback speed %1</source>
        <translation>Velocidad de reproducción %1</translation>
    </message>
    <message>
        <source>Open Subtitle File...</source>
        <translation>Abrir archivo de subtítulos...</translation>
    </message>
    <message>
        <source>Open a subtitle file</source>
        <translation>Abrir un archivo de subtítulos</translation>
    </message>
    <message>
        <source>Show Subtitles</source>
        <translation>Mostrar subtítulos</translation>
    </message>
    <message>
        <source>Toggle subtitles</source>
        <translation>Activar/desactivar subtítulos</translation>
    </message>
    <message>
        <source>Mark Start</source>
        <translation>Marcar inicio</translation>
    </message>
    <message>
        <source>Mark segment start</source>
        <translation>Marcar el inicio del fragmento</translation>
    </message>
    <message>
        <source>Mark End</source>
        <translation>Marcar final</translation>
    </message>
    <message>
        <source>Mark segment end</source>
        <translation>Marcar el final del fragmento</translation>
    </message>
    <message>
        <source>Manage Segments...</source>
        <translation>Gestionar fragmentos...</translation>
    </message>
    <message>
        <source>Manage skip segments</source>
        <translation>Gestionar los fragmentos</translation>
    </message>
    <message>
        <source>Enable Auto-Skip</source>
        <translation>Activar el salto automático</translation>
    </message>
    <message>
        <source>Toggle auto-skip mode</source>
        <translation>Activar/desactivar el salto automático</translation>
    </message>
    <message>
        <source>Viewer Profile...</source>
        <translation>Perfil de espectador...</translation>
    </message>
    <message>
        <source>Choose whom the segments are applied for</source>
        <translation>Elegir para quién se aplican los fragmentos</translation>
    </message>
    <message>
        <source>Select previous / next segment (unlocked)</source>
        <translation>Seleccionar el fragmento anterior / siguiente (desbloqueado)</translation>
    </message>
    <message>
        <source>Select Previous Segment</source>
        <translation>Seleccionar el fragmento anterior</translation>
    </message>
    <message>
        <source>Select Next Segment</source>
        <translation>Seleccionar el fragmento siguiente</translation>
    </message>
    <message>
        <source>Move the selected segment&apos;s start by 1s</source>
        <translation>Mover 1 s el inicio del fragmento seleccionado</translation>
    </message>
    <message>
        <source>Start Earlier</source>
        <translation>Empezar antes</translation>
    </message>
    <message>
        <source>Start Later</source>
        <translation>Empezar después</translation>
    </message>
    <message>
        <source>Move the selected segment&apos;s end by 1s</source>
        <translation>Mover 1 s el final del fragmento seleccionado</translation>
    </message>
    <message>
        <source>End Earlier</source>
        <translation>Terminar antes</translation>
    </message>
    <message>
        <source>End Later</source>
        <translation>Terminar después</translation>
    </message>
    <message>
        <source>About This Mission</source>
        <translation>Acerca de esta misión</translation>
    </message>
    <message>
        <source>Why Korvalen Player is free</source>
        <translation>Por qué Korvalen Player es gratis</translation>
    </message>
    <message>
        <source>Portfolio (%1)</source>
        <translation>Portafolio (%1)</translation>
    </message>
    <message>
        <source>Open the developer&apos;s portfolio</source>
        <translation>Abrir el portafolio del desarrollador</translation>
    </message>
    <message>
        <source>Support Development</source>
        <translation>Apoyar el desarrollo</translation>
    </message>
    <message>
        <source>Open the support site</source>
        <translation>Abrir el sitio de apoyo</translation>
    </message>
    <message>
        <source>Offline Support Info</source>
        <translation>Apoyo sin conexión</translation>
    </message>
    <message>
        <source>How to support without a card</source>
        <translation>Cómo apoyar sin tarjeta</translation>
    </message>
    <message>
        <source>📖 Quick Start Guide</source>
        <translation>📖 Guía de inicio rápido</translation>
    </message>
    <message>
        <source>⌨️ Keyboard Shortcuts</source>
        <translation>⌨️ Atajos de teclado</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts (this dialog)</source>
        <translation>Atajos de teclado (esta ventana)</translation>
    </message>
    <message>
        <source>Version and developer</source>
        <translation>Versión y desarrollador</translation>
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
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <translation>&amp;Subtítulos</translation>
    </message>
    <message>
        <source>Skip &amp;Segments</source>
        <translation>&amp;Fragmentos</translation>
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
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>Speed: %1x (Slow)</source>
        <translation>Velocidad: %1x (lenta)</translation>
    </message>
    <message>
        <source>Speed: %1x (Fast)</source>
        <translation>Velocidad: %1x (rápida)</translation>
    </message>
    <message>
        <source>Open Subtitle File</source>
        <translation>Abrir archivo de subtítulos</translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.ass *.ssa *.sub *.vtt);;All Files (*.*)</source>
        <translation>Archivos de subtítulos (*.srt *.ass *.ssa *.sub *.vtt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Failed to load subtitle file</source>
        <translation>No se pudo cargar el archivo de subtítulos</translation>
    </message>
    <message>
        <source>Subtitle file loaded</source>
        <translation>Archivo de subtítulos cargado</translation>
    </message>
    <message>
        <source>Subtitles disabled</source>
        <translation>Subtítulos desactivados</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>No hay pistas de subtítulos</translation>
    </message>
    <message>
        <source>Subtitles enabled</source>
        <translation>Subtítulos activados</translation>
    </message>
    <message>
        <source>🔇 Subtitles stay off until the muted part ends</source>
        <translation>🔇 Los subtítulos siguen ocultos hasta que termine la parte silenciada</translation>
    </message>
    <message>
        <source>Preferences Access</source>
        <translation>Acceso a las preferencias</translation>
    </message>
    <message>
        <source>Video %1 of %2</source>
        <translation>Vídeo %1 de %2</translation>
    </message>
    <message>
        <source>Open Video Folder</source>
        <translation>Abrir carpeta de vídeos</translation>
    </message>
    <message>
        <source>No Videos</source>
        <translation>No hay vídeos</translation>
    </message>
    <message>
        <source>No video files found in the selected folder.</source>
        <translation>No se encontraron archivos de vídeo en la carpeta elegida.</translation>
    </message>
    <message>
        <source>Already at first video</source>
        <translation>Ya está en el primer vídeo</translation>
    </message>
    <message>
        <source>Already at last video</source>
        <translation>Ya está en el último vídeo</translation>
    </message>
    <message>
        <source>Playback finished</source>
        <translation>Reproducción terminada</translation>
    </message>
    <message>
        <source>Choose Viewer Profile</source>
        <translation>Elegir perfil de espectador</translation>
    </message>
    <message>
        <source>Viewer Profile</source>
        <translation>Perfil de espectador</translation>
    </message>
    <message>
        <source>Apply the segments for:</source>
        <translation>Aplicar los fragmentos para:</translation>
    </message>
    <message>
        <source>Profile Not Saved</source>
        <translation>Perfil no guardado</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; applies until the player is closed, but it could not be saved in the settings.</source>
        <translation>El perfil «%1» se aplica hasta que se cierre el reproductor, pero no se pudo guardar en los ajustes.</translation>
    </message>
    <message>
        <source>👤 Viewer profile: %1</source>
        <translation>👤 Perfil de espectador: %1</translation>
    </message>
    <message>
        <source>Welcome to Korvalen Player</source>
        <translation>Bienvenido a Korvalen Player</translation>
    </message>
    <message>
        <source>Welcome!

Click below to open your first video.</source>
        <translation>¡Bienvenido!

Pulse abajo para abrir su primer vídeo.</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Video Not Found</source>
        <translation>Vídeo no encontrado</translation>
    </message>
    <message>
        <source>The last video file no longer exists.

Click below to open a new video.</source>
        <translation>El último archivo de vídeo ya no existe.

Pulse abajo para abrir un vídeo nuevo.</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Ningún vídeo</translation>
    </message>
    <message>
        <source>Please open a video first.</source>
        <translation>Abra primero un vídeo.</translation>
    </message>
    <message>
        <source>Segment Manager Access</source>
        <translation>Acceso a la gestión de fragmentos</translation>
    </message>
    <message>
        <source>Jumped to segment at %1</source>
        <translation>Salto al fragmento en %1</translation>
    </message>
    <message>
        <source>Find Skip Lists Online…</source>
        <translation>Buscar listas de filtrado en línea…</translation>
    </message>
    <message>
        <source>Find skip lists for this video in the catalog</source>
        <translation>Buscar en el catálogo listas de filtrado para este vídeo</translation>
    </message>
    <message>
        <source>Share This List…</source>
        <translation>Compartir esta lista…</translation>
    </message>
    <message>
        <source>Publish this video&apos;s skip list to the catalog</source>
        <translation>Publicar en el catálogo la lista de filtrado de este vídeo</translation>
    </message>
    <message>
        <source>Catalog Account…</source>
        <translation>Cuenta del catálogo…</translation>
    </message>
    <message>
        <source>The catalog&apos;s address and the account that publishes</source>
        <translation>La dirección del catálogo y la cuenta que publica</translation>
    </message>
    <message>
        <source>Catalog Account</source>
        <translation>Cuenta del catálogo</translation>
    </message>
    <message>
        <source>Find Skip Lists Online</source>
        <translation>Buscar listas de filtrado en línea</translation>
    </message>
    <message>
        <source>This list was made on another copy of the video (another file: a different encoding, edition or cut). Its times may not fit this copy: check them before a child watches.</source>
        <translation>Esta lista se hizo con otra copia del vídeo (otro archivo: otra codificación, edición o montaje). Puede que sus tiempos no encajen con esta copia: revíselos antes de que un niño lo vea.</translation>
    </message>
    <message>
        <source>Share This List</source>
        <translation>Compartir esta lista</translation>
    </message>
    <message>
        <source>This video has no segments to share yet.</source>
        <translation>Este vídeo aún no tiene fragmentos que compartir.</translation>
    </message>
    <message>
        <source>✓ Published to the catalog</source>
        <translation>✓ Publicada en el catálogo</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n skip segment(s)</source>
        <translation>
            <numerusform>%n fragmento para saltar cargado</numerusform>
            <numerusform>%n fragmentos para saltar cargados</numerusform>
        </translation>
    </message>
    <message>
        <source>🔇 Mute Segment Created: %1 to %2 (%3)</source>
        <translation>🔇 Fragmento silenciado creado: %1 a %2 (%3)</translation>
    </message>
    <message>
        <source>Mark End as Mute</source>
        <translation>Marcar final como silencio</translation>
    </message>
    <message>
        <source>Mark segment end as a mute (the picture runs on)</source>
        <translation>Marcar el final del fragmento como silencio (la imagen sigue)</translation>
    </message>
    <message numerus="yes">
        <source>Loaded folder with %n video(s)</source>
        <translation>
            <numerusform>Carpeta con %n vídeo cargada</numerusform>
            <numerusform>Carpeta con %n vídeos cargada</numerusform>
        </translation>
    </message>
    <message>
        <source>The family guard did not take the profile &quot;%1&quot;.</source>
        <translation>El guardián familiar no aceptó el perfil «%1».</translation>
    </message>
    <message>
        <source>Show Library Folder</source>
        <translation>Mostrar la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>⚠️ The library folder could not be shown: %1</source>
        <translation>⚠️ No se pudo mostrar la carpeta de la biblioteca: %1</translation>
    </message>
    <message>
        <source>Show the folder where every skip list is also kept</source>
        <translation>Mostrar la carpeta donde también se guarda cada lista de filtrado</translation>
    </message>
</context>
<context>
    <name>PasswordPrompts</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The settings file could not be written (the disk may be full or read-only):
%1</source>
        <translation>No se pudo escribir el archivo de ajustes (puede que el disco esté lleno o sea de solo lectura):
%1</translation>
    </message>
    <message>
        <source>in File Explorer</source>
        <translation>en el Explorador de archivos</translation>
    </message>
    <message>
        <source>in your file manager</source>
        <translation>en su gestor de archivos</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Method 1: Using File Explorer Search (Easiest)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Press &lt;b&gt;Windows Key + E&lt;/b&gt; to open File Explorer&lt;/li&gt;&lt;li&gt;In the search box (top-right), type: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Wait for the search to complete&lt;/li&gt;&lt;li&gt;&lt;b&gt;Right-click&lt;/b&gt; on &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; and select &lt;b&gt;Delete&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Method 2: Manual Navigation&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Press &lt;b&gt;Windows Key + R&lt;/b&gt; to open Run dialog&lt;/li&gt;&lt;li&gt;Type: &lt;code&gt;%LOCALAPPDATA%&lt;/code&gt; and press Enter&lt;/li&gt;&lt;li&gt;Find and open the &lt;code&gt;KorvalenPlayer&lt;/code&gt; folder&lt;/li&gt;&lt;li&gt;Delete the file named &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h3&gt;Método 1: con la búsqueda del Explorador de archivos (el más fácil)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Pulse &lt;b&gt;Windows + E&lt;/b&gt; para abrir el Explorador de archivos&lt;/li&gt;&lt;li&gt;En el cuadro de búsqueda (arriba a la derecha), escriba: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Espere a que termine la búsqueda&lt;/li&gt;&lt;li&gt;Haga &lt;b&gt;clic derecho&lt;/b&gt; en &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; y elija &lt;b&gt;Eliminar&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Cierre Korvalen Player por completo y vuelva a abrirlo&lt;/li&gt;&lt;li&gt;La contraseña quedará restablecida: ¡puede poner una nueva!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Método 2: a mano&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Pulse &lt;b&gt;Windows + R&lt;/b&gt; para abrir el cuadro Ejecutar&lt;/li&gt;&lt;li&gt;Escriba: &lt;code&gt;%LOCALAPPDATA%&lt;/code&gt; y pulse Intro&lt;/li&gt;&lt;li&gt;Busque y abra la carpeta &lt;code&gt;KorvalenPlayer&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Elimine el archivo llamado &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Cierre Korvalen Player por completo y vuelva a abrirlo&lt;/li&gt;&lt;li&gt;La contraseña quedará restablecida: ¡puede poner una nueva!&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Method 1: Using File Manager Search (Easiest)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Open your file manager&lt;/li&gt;&lt;li&gt;In the search box, type: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Wait for the search to complete&lt;/li&gt;&lt;li&gt;&lt;b&gt;Right-click&lt;/b&gt; on &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; and select &lt;b&gt;Delete&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Method 2: Manual Navigation&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Open the folder &lt;code&gt;%1&lt;/code&gt; in your file manager&lt;/li&gt;&lt;li&gt;Delete the file named &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Close Korvalen Player completely and restart it&lt;/li&gt;&lt;li&gt;The password will be reset - you can set a new one!&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h3&gt;Método 1: con la búsqueda del gestor de archivos (el más fácil)&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Abra su gestor de archivos&lt;/li&gt;&lt;li&gt;En el cuadro de búsqueda, escriba: &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Espere a que termine la búsqueda&lt;/li&gt;&lt;li&gt;Haga &lt;b&gt;clic derecho&lt;/b&gt; en &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt; y elija &lt;b&gt;Eliminar&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Cierre Korvalen Player por completo y vuelva a abrirlo&lt;/li&gt;&lt;li&gt;La contraseña quedará restablecida: ¡puede poner una nueva!&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Método 2: a mano&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Abra la carpeta &lt;code&gt;%1&lt;/code&gt; en su gestor de archivos&lt;/li&gt;&lt;li&gt;Elimine el archivo llamado &lt;code&gt;KorvalenPlayer.ini&lt;/code&gt;&lt;/li&gt;&lt;li&gt;Cierre Korvalen Player por completo y vuelva a abrirlo&lt;/li&gt;&lt;li&gt;La contraseña quedará restablecida: ¡puede poner una nueva!&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;📖 Manual Password Reset Instructions&lt;/h2&gt;&lt;p&gt;&lt;b&gt;If you&apos;ve forgotten both your password and security answer, you&apos;ll need to manually reset by deleting the settings file.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;📖 Restablecer la contraseña a mano&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Si ha olvidado tanto la contraseña como la respuesta de seguridad, tendrá que restablecerla a mano borrando el archivo de ajustes.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;⚠️ Important Notes:&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;This will NOT delete your videos or skip segments&lt;/li&gt;&lt;li&gt;Only app preferences and password will be reset&lt;/li&gt;&lt;li&gt;Make sure to close Korvalen Player before deleting the file&lt;/li&gt;&lt;li&gt;After restart, set a NEW password with a security question you&apos;ll remember&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;💡 Tip:&lt;/b&gt; Write down your new password and security answer in a safe place!&lt;/p&gt;</source>
        <translation>&lt;h3&gt;⚠️ Notas importantes:&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Esto NO borra sus vídeos ni sus fragmentos&lt;/li&gt;&lt;li&gt;Solo se restablecen los ajustes de la aplicación y la contraseña&lt;/li&gt;&lt;li&gt;Cierre Korvalen Player antes de borrar el archivo&lt;/li&gt;&lt;li&gt;Tras reiniciar, ponga una contraseña NUEVA con una pregunta de seguridad que vaya a recordar&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;💡 Consejo:&lt;/b&gt; ¡apunte la nueva contraseña y la respuesta de seguridad en un lugar seguro!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>What was the name of your first pet?</source>
        <translation>¿Cómo se llamaba su primera mascota?</translation>
    </message>
    <message>
        <source>What is your mother&apos;s maiden name?</source>
        <translation>¿Cuál es el apellido de soltera de su madre?</translation>
    </message>
    <message>
        <source>What city were you born in?</source>
        <translation>¿En qué ciudad nació?</translation>
    </message>
    <message>
        <source>What was the name of your elementary school?</source>
        <translation>¿Cómo se llamaba su escuela primaria?</translation>
    </message>
    <message>
        <source>What is your favorite movie?</source>
        <translation>¿Cuál es su película favorita?</translation>
    </message>
    <message>
        <source>What was your childhood nickname?</source>
        <translation>¿Cuál era su apodo de la infancia?</translation>
    </message>
    <message>
        <source>Admin password required to access this feature.</source>
        <translation>Esta función requiere la contraseña de administrador.</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Escribir la contraseña</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>¿Ha olvidado la contraseña?</translation>
    </message>
    <message>
        <source>Enter admin password:</source>
        <translation>Escriba la contraseña de administrador:</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Incorrect password!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Password Mismatch</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Choose Security Question</source>
        <translation>Elegir una pregunta de seguridad</translation>
    </message>
    <message>
        <source>Select a security question:</source>
        <translation>Elija una pregunta de seguridad:</translation>
    </message>
    <message>
        <source>Security Answer</source>
        <translation>Respuesta de seguridad</translation>
    </message>
    <message>
        <source>Question: %1

Your Answer:</source>
        <translation>Pregunta: %1

Su respuesta:</translation>
    </message>
    <message>
        <source>The security question was not saved.</source>
        <translation>No se guardó la pregunta de seguridad.</translation>
    </message>
    <message>
        <source>First Time Setup</source>
        <translation>Configuración inicial</translation>
    </message>
    <message>
        <source>No admin password is set. Would you like to create one now?

This password will protect segment management features.
If you choose &apos;No&apos;, segments will remain unprotected.</source>
        <translation>No hay contraseña de administrador. ¿Quiere crear una ahora?

Esta contraseña protege la gestión de fragmentos.
Si elige «No», los fragmentos seguirán sin protección.</translation>
    </message>
    <message>
        <source>Create Admin Password</source>
        <translation>Crear contraseña de administrador</translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Leave empty to skip)</source>
        <translation>Escriba una nueva contraseña de administrador:
(déjela vacía para omitir)</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Re-enter password to confirm:</source>
        <translation>Escriba de nuevo la contraseña para confirmar:</translation>
    </message>
    <message>
        <source>Passwords do not match. Access denied.</source>
        <translation>Las contraseñas no coinciden. Acceso denegado.</translation>
    </message>
    <message>
        <source>Failed to set password. No password is set.</source>
        <translation>No se pudo establecer la contraseña. No hay ninguna contraseña.</translation>
    </message>
    <message>
        <source>Set Security Question</source>
        <translation>Establecer la pregunta de seguridad</translation>
    </message>
    <message>
        <source>Great! Now please set a security question.

This will help you reset your password if you forget it.</source>
        <translation>¡Estupendo! Ahora establezca una pregunta de seguridad.

Le ayudará a restablecer la contraseña si la olvida.</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Configuración completada</translation>
    </message>
    <message>
        <source>Admin password and security question have been set successfully!

Remember your password and security answer.</source>
        <translation>¡La contraseña de administrador y la pregunta de seguridad se han establecido!

Recuerde su contraseña y su respuesta de seguridad.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Security question was not set.

You can still use the password, but password reset won&apos;t be available.</source>
        <translation>No se estableció la pregunta de seguridad.

Puede usar la contraseña, pero no podrá restablecerla.</translation>
    </message>
    <message>
        <source>Cannot Reset Password</source>
        <translation>No se puede restablecer la contraseña</translation>
    </message>
    <message>
        <source>No security question was set for this password.

To reset your password, you&apos;ll need to manually delete the settings file:

Location: %1

Or search for &apos;KorvalenPlayer.ini&apos; %2 and delete it.</source>
        <translation>No se estableció ninguna pregunta de seguridad para esta contraseña.

Para restablecerla, tendrá que borrar a mano el archivo de ajustes:

Ubicación: %1

O busque «KorvalenPlayer.ini» %2 y bórrelo.</translation>
    </message>
    <message>
        <source>Reset Password - Security Question</source>
        <translation>Restablecer contraseña: pregunta de seguridad</translation>
    </message>
    <message>
        <source>Answer your security question to reset your password:</source>
        <translation>Responda a su pregunta de seguridad para restablecer la contraseña:</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Su respuesta:</translation>
    </message>
    <message>
        <source>Too Many Failed Attempts</source>
        <translation>Demasiados intentos fallidos</translation>
    </message>
    <message>
        <source>You have exceeded the maximum number of security answer attempts.</source>
        <translation>Ha superado el número máximo de intentos para la respuesta de seguridad.</translation>
    </message>
    <message>
        <source>Show Reset Instructions</source>
        <translation>Mostrar instrucciones para restablecer</translation>
    </message>
    <message>
        <source>For security reasons, you must manually reset your password by deleting the settings file.</source>
        <translation>Por seguridad, debe restablecer la contraseña a mano borrando el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Respuesta incorrecta</translation>
    </message>
    <message>
        <source>The security answer you provided is incorrect.

Attempts remaining: %1</source>
        <translation>La respuesta de seguridad es incorrecta.

Intentos restantes: %1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>Would you like to see instructions for manually resetting your password?</source>
        <translation>¿Quiere ver las instrucciones para restablecer la contraseña a mano?</translation>
    </message>
    <message>
        <source>Security Answer Verified</source>
        <translation>Respuesta de seguridad verificada</translation>
    </message>
    <message>
        <source>Your security answer is correct!

You can now set a new password.</source>
        <translation>¡Su respuesta de seguridad es correcta!

Ya puede establecer una contraseña nueva.</translation>
    </message>
    <message>
        <source>Set New Password</source>
        <translation>Establecer contraseña nueva</translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Choose something kids can&apos;t guess)</source>
        <translation>Escriba una nueva contraseña de administrador:
(elija algo que los niños no puedan adivinar)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar la contraseña nueva</translation>
    </message>
    <message>
        <source>Re-enter the new password to confirm:</source>
        <translation>Escriba de nuevo la contraseña nueva para confirmar:</translation>
    </message>
    <message>
        <source>The passwords do not match. Password was not reset.</source>
        <translation>Las contraseñas no coinciden. No se restableció la contraseña.</translation>
    </message>
    <message>
        <source>Failed to reset password. Please try again.</source>
        <translation>No se pudo restablecer la contraseña. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Password Reset Successful</source>
        <translation>Contraseña restablecida</translation>
    </message>
    <message>
        <source>Your admin password has been reset successfully!

Please remember your new password.</source>
        <translation>¡Su contraseña de administrador se ha restablecido!

Recuerde su nueva contraseña.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1, then try again.</source>
        <translation>Demasiados intentos erróneos. Espere %1 y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Manual Password Reset Guide</source>
        <translation>Guía para restablecer la contraseña a mano</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copiar la ruta del archivo</translation>
    </message>
    <message>
        <source>Open Settings Folder</source>
        <translation>Abrir la carpeta de ajustes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Path Copied</source>
        <translation>Ruta copiada</translation>
    </message>
    <message>
        <source>The settings file path has been copied to clipboard:

%1

You can paste this %2 to navigate directly to it.</source>
        <translation>La ruta del archivo de ajustes se copió al portapapeles:

%1

Puede pegarla %2 para ir directamente a él.</translation>
    </message>
    <message>
        <source>Folder Opened</source>
        <translation>Carpeta abierta</translation>
    </message>
    <message>
        <source>The settings folder has been opened %1.

Look for the file named &apos;KorvalenPlayer.ini&apos; and delete it.
Then restart the application.</source>
        <translation>La carpeta de ajustes se abrió %1.

Busque el archivo llamado «KorvalenPlayer.ini» y bórrelo.
Después reinicie la aplicación.</translation>
    </message>
    <message>
        <source>No security question was set for this password.

This computer&apos;s family guard keeps the password: an administrator sets a new one with

    sudo korvalen-protect reset</source>
        <translation>No se estableció ninguna pregunta de seguridad para esta contraseña.

El guardián familiar de este ordenador guarda la contraseña: un administrador pone una nueva con

    sudo korvalen-protect reset</translation>
    </message>
    <message>
        <source>You have exceeded the maximum number of security answer attempts.

An administrator sets a new password with

    sudo korvalen-protect reset</source>
        <translation>Ha superado el número máximo de intentos para la respuesta de seguridad.

Un administrador pone una contraseña nueva con

    sudo korvalen-protect reset</translation>
    </message>
    <message>
        <source>If the password is forgotten, an administrator (root) sets a new one with

    sudo korvalen-protect reset</source>
        <translation>Si se olvidó la contraseña, un administrador (root) establece una nueva con

    sudo korvalen-protect reset</translation>
    </message>
</context>
<context>
    <name>PictureCover</name>
    <message>
        <source>Picture hidden</source>
        <translation>Imagen oculta</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Skip Segments</source>
        <translation>Fragmentos</translation>
    </message>
    <message>
        <source>Viewer Profiles</source>
        <translation>Perfiles de espectador</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Default Volume</source>
        <translation>Volumen predeterminado</translation>
    </message>
    <message>
        <source>Default Playback Speed</source>
        <translation>Velocidad de reproducción predeterminada</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Automatically play video when opened</source>
        <translation>Reproducir el vídeo automáticamente al abrirlo</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Reanudar reproducción</translation>
    </message>
    <message>
        <source>Show resume dialog on startup</source>
        <translation>Mostrar el diálogo de reanudación al iniciar</translation>
    </message>
    <message>
        <source>Ask to continue from last position when opening the application</source>
        <translation>Ofrecer continuar desde la última posición al abrir la aplicación</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Remember window size and position</source>
        <translation>Recordar el tamaño y la posición de la ventana</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Auto-hide controls in fullscreen</source>
        <translation>Ocultar automáticamente los controles en pantalla completa</translation>
    </message>
    <message>
        <source>Control hide timeout:</source>
        <translation>Ocultar los controles tras:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Auto-Skip Segments</source>
        <translation>Salto automático de fragmentos</translation>
    </message>
    <message>
        <source>Enable auto-skip mode by default</source>
        <translation>Activar el salto automático de forma predeterminada</translation>
    </message>
    <message>
        <source>Automatically skip marked segments during playback</source>
        <translation>Saltar automáticamente los fragmentos marcados durante la reproducción</translation>
    </message>
    <message>
        <source>Show notifications when skipping</source>
        <translation>Mostrar avisos al saltar</translation>
    </message>
    <message>
        <source>Display a message in the status bar when a segment is skipped</source>
        <translation>Mostrar un mensaje en la barra de estado cuando se salta un fragmento</translation>
    </message>
    <message>
        <source>New Segments</source>
        <translation>Fragmentos nuevos</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Severity:</source>
        <translation>Gravedad:</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Skip Segments:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Skip segments allow you to automatically skip inappropriate or unwanted content in videos. Mark the start and end points, and Korvalen Player will jump over them during playback.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Acerca de los fragmentos:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Los fragmentos le permiten saltar automáticamente contenido inadecuado o no deseado de los vídeos. Marque el inicio y el final, y Korvalen Player los saltará durante la reproducción.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Admin Password Protection</source>
        <translation>Protección con contraseña de administrador</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Password Protection:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The admin password protects important features like segment management, import/export, and preferences. This ensures kids cannot modify or bypass content filtering.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Acerca de la protección con contraseña:&lt;/b&gt;&lt;/p&gt;&lt;p&gt;La contraseña de administrador protege funciones importantes como la gestión de fragmentos, la importación/exportación y las preferencias. Así los niños no pueden cambiar ni saltarse el filtrado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Quitar contraseña</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>After the password, ask again when idle for:</source>
        <translation>Tras la contraseña, volver a pedirla tras una inactividad de:</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;⚠️ Important Security Notice&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• Do NOT share your password with children&lt;br&gt;• Choose a password that kids cannot guess&lt;br&gt;• If you forget your password, you&apos;ll need to manually delete the settings file&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;⚠️ Aviso de seguridad importante&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• NO comparta su contraseña con los niños&lt;br&gt;• Elija una contraseña que los niños no puedan adivinar&lt;br&gt;• Si olvida la contraseña, tendrá que borrar a mano el archivo de ajustes&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Default repeat mode:</source>
        <translation>Modo de repetición predeterminado:</translation>
    </message>
    <message>
        <source>Auto-load playlist from folder</source>
        <translation>Cargar automáticamente la lista de reproducción de la carpeta</translation>
    </message>
    <message>
        <source>Automatically load all videos when opening a single file</source>
        <translation>Cargar automáticamente todos los vídeos al abrir un solo archivo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;⚠️ Advanced Settings&lt;/b&gt;&lt;/p&gt;&lt;p&gt;These settings are for advanced users. Changing them may affect application behavior.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;⚠️ Ajustes avanzados&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Estos ajustes son para usuarios avanzados. Cambiarlos puede afectar al comportamiento de la aplicación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Preferencias no guardadas</translation>
    </message>
    <message>
        <source>Your preferences could not be saved to:
%1

They apply until the player is closed. Check that the disk is not full and that the folder can be written to.</source>
        <translation>No se pudieron guardar sus preferencias en:
%1

Se aplican hasta que se cierre el reproductor. Compruebe que el disco no esté lleno y que se pueda escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Settings Saved</source>
        <translation>Preferencias guardadas</translation>
    </message>
    <message>
        <source>Your preferences have been saved successfully!</source>
        <translation>¡Sus preferencias se han guardado correctamente!</translation>
    </message>
    <message>
        <source>Are you sure you want to restore all settings to their default values?</source>
        <translation>¿Seguro que quiere restaurar todos los ajustes a sus valores predeterminados?</translation>
    </message>
    <message>
        <source>Defaults Restored</source>
        <translation>Valores predeterminados restaurados</translation>
    </message>
    <message>
        <source>All settings have been reset to default values.
Click &apos;Apply&apos; or &apos;OK&apos; to save changes.</source>
        <translation>Todos los ajustes se han restablecido a sus valores predeterminados.
Pulse «Aplicar» o «Aceptar» para guardar los cambios.</translation>
    </message>
    <message>
        <source>🔒 Password is currently SET</source>
        <translation>🔒 Hay una contraseña ESTABLECIDA</translation>
    </message>
    <message>
        <source>
✅ Security Question is configured</source>
        <translation>
✅ La pregunta de seguridad está configurada</translation>
    </message>
    <message>
        <source>
⚠️  Security Question NOT set (Password reset unavailable)</source>
        <translation>
⚠️  Pregunta de seguridad NO establecida (no se puede restablecer la contraseña)</translation>
    </message>
    <message>
        <source>🔓 No password is currently set</source>
        <translation>🔓 No hay ninguna contraseña establecida</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Set by the family guard: korvalen-protect disable turns protection off</source>
        <translation>Fijado por el guardián familiar: korvalen-protect disable desactiva la protección</translation>
    </message>
    <message>
        <source>Verify Current Password</source>
        <translation>Verificar la contraseña actual</translation>
    </message>
    <message>
        <source>Enter your current admin password:</source>
        <translation>Escriba su contraseña de administrador actual:</translation>
    </message>
    <message>
        <source>The current password you entered is incorrect!</source>
        <translation>¡La contraseña actual que ha escrito es incorrecta!</translation>
    </message>
    <message>
        <source>Set New Password</source>
        <translation>Establecer contraseña nueva</translation>
    </message>
    <message>
        <source>Enter a new admin password:
(Choose something kids can&apos;t guess)</source>
        <translation>Escriba una nueva contraseña de administrador:
(elija algo que los niños no puedan adivinar)</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar la contraseña nueva</translation>
    </message>
    <message>
        <source>Re-enter the new password to confirm:</source>
        <translation>Escriba de nuevo la contraseña nueva para confirmar:</translation>
    </message>
    <message>
        <source>The passwords do not match. Please try again.</source>
        <translation>Las contraseñas no coinciden. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to set password. Please try again.</source>
        <translation>No se pudo establecer la contraseña. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Update Security Question?</source>
        <translation>¿Cambiar la pregunta de seguridad?</translation>
    </message>
    <message>
        <source>Password changed successfully!

Would you like to update your security question as well?</source>
        <translation>¡Contraseña cambiada!

¿Quiere cambiar también su pregunta de seguridad?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Admin password has been changed successfully!</source>
        <translation>¡La contraseña de administrador se ha cambiado correctamente!</translation>
    </message>
    <message>
        <source>Password and security question updated successfully!</source>
        <translation>¡La contraseña y la pregunta de seguridad se han actualizado!</translation>
    </message>
    <message>
        <source>Verify Password</source>
        <translation>Verificar contraseña</translation>
    </message>
    <message>
        <source>Enter your current admin password to remove it:</source>
        <translation>Escriba su contraseña de administrador actual para quitarla:</translation>
    </message>
    <message>
        <source>The password you entered is incorrect!</source>
        <translation>¡La contraseña que ha escrito es incorrecta!</translation>
    </message>
    <message>
        <source>Remove Password Protection</source>
        <translation>Quitar la protección con contraseña</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the admin password?

⚠️ WARNING: This will allow ANYONE (including kids) to:
• Access segment management
• Export/import segments
• Change preferences

This is NOT recommended!</source>
        <translation>¿Seguro que quiere quitar la contraseña de administrador?

⚠️ ATENCIÓN: CUALQUIERA (también los niños) podrá:
• gestionar los fragmentos
• exportar/importar fragmentos
• cambiar las preferencias

¡NO se recomienda!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The password could not be removed: the settings file could not be written.</source>
        <translation>No se pudo quitar la contraseña: no se pudo escribir el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Password Removed</source>
        <translation>Contraseña quitada</translation>
    </message>
    <message>
        <source>Admin password has been removed.

All protected features are now accessible without a password.</source>
        <translation>Se ha quitado la contraseña de administrador.

Todas las funciones protegidas son accesibles ahora sin contraseña.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Idioma del escritorio</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Idioma de la interfaz:</translation>
    </message>
    <message>
        <source>A new language takes effect the next time the player starts.</source>
        <translation>Un idioma nuevo se aplica la próxima vez que se inicie el reproductor.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;⚠️ Important Security Notice&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• Do NOT share your password with children&lt;br&gt;• Choose a password that kids cannot guess&lt;br&gt;• If you forget your password, an administrator (root) sets a new one with &lt;code&gt;sudo korvalen-protect reset&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;⚠️ Aviso de seguridad importante&lt;/b&gt;&lt;/p&gt;&lt;p&gt;• NO comparta su contraseña con los niños&lt;br&gt;• Elija una contraseña que los niños no puedan adivinar&lt;br&gt;• Si olvida la contraseña, un administrador (root) establece una nueva con &lt;code&gt;sudo korvalen-protect reset&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Set by the family policy (Security &gt; Family Policy)</source>
        <translation>Fijado por la política familiar (Seguridad &gt; Política familiar)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Initializing Korvalen Player...</source>
        <translation>Iniciando Korvalen Player...</translation>
    </message>
    <message>
        <source>Loading video player engine...</source>
        <translation>Cargando el motor de reproducción de vídeo...</translation>
    </message>
    <message>
        <source>Korvalen Player</source>
        <translation>Korvalen Player</translation>
    </message>
    <message>
        <source>Korvalen Player is already running but did not answer, so nothing was opened.

Try again in a moment.</source>
        <translation>Korvalen Player ya se está ejecutando pero no respondió, así que no se abrió nada.

Inténtelo de nuevo en un momento.</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>No Recent Videos</source>
        <translation>No hay vídeos recientes</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Borrar la lista</translation>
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
        <translation>¡Bienvenido de nuevo!</translation>
    </message>
    <message>
        <source>Last video:
%1</source>
        <translation>Último vídeo:
%1</translation>
    </message>
    <message>
        <source>You were at: %1</source>
        <translation>Se quedó en: %1</translation>
    </message>
    <message>
        <source>Continue Video</source>
        <translation>Continuar el vídeo</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Open New Video</source>
        <translation>Abrir otro vídeo</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>No volver a preguntar</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a video</source>
        <translation>Reproduciendo un vídeo</translation>
    </message>
</context>
<context>
    <name>SegmentCategory</name>
    <message>
        <source>Violence</source>
        <translation>Violencia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lenguaje</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>Contenido sexual</translation>
    </message>
    <message>
        <source>Nudity</source>
        <translation>Desnudos</translation>
    </message>
    <message>
        <source>Frightening</source>
        <translation>Miedo</translation>
    </message>
    <message>
        <source>Drugs and alcohol</source>
        <translation>Drogas y alcohol</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>1 mild</source>
        <translation>1 leve</translation>
    </message>
    <message>
        <source>2 moderate</source>
        <translation>2 moderado</translation>
    </message>
    <message>
        <source>3 strong</source>
        <translation>3 fuerte</translation>
    </message>
</context>
<context>
    <name>SegmentCommand</name>
    <message>
        <source>Add Segment: %1</source>
        <translation>Añadir fragmento: %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %n Segment(s)</source>
        <translation>
            <numerusform>Añadir %n fragmento</numerusform>
            <numerusform>Añadir %n fragmentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Segment(s)</source>
        <translation>
            <numerusform>Eliminar %n fragmento</numerusform>
            <numerusform>Eliminar %n fragmentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear All Segments (%1)</source>
        <translation>Eliminar todos los fragmentos (%1)</translation>
    </message>
    <message>
        <source>Delete Segment: %1</source>
        <translation>Eliminar fragmento: %1</translation>
    </message>
    <message>
        <source>Edit Segment: %1</source>
        <translation>Editar fragmento: %1</translation>
    </message>
</context>
<context>
    <name>SegmentEditorDialog</name>
    <message>
        <source>HH:MM:SS.mmm, MM:SS or seconds</source>
        <translation>HH:MM:SS,mmm, MM:SS o segundos</translation>
    </message>
    <message>
        <source>Edit Segment - Video Preview</source>
        <translation>Editar fragmento: vista previa del vídeo</translation>
    </message>
    <message>
        <source>Add Segment - Video Preview</source>
        <translation>Añadir fragmento: vista previa del vídeo</translation>
    </message>
    <message>
        <source>Decrease start time (move backward)</source>
        <translation>Reducir el tiempo inicial (hacia atrás)</translation>
    </message>
    <message>
        <source>Increase start time (move forward)</source>
        <translation>Aumentar el tiempo inicial (hacia delante)</translation>
    </message>
    <message>
        <source>Decrease end time (move backward)</source>
        <translation>Reducir el tiempo final (hacia atrás)</translation>
    </message>
    <message>
        <source>Increase end time (move forward)</source>
        <translation>Aumentar el tiempo final (hacia delante)</translation>
    </message>
    <message>
        <source>Duration: 0s</source>
        <translation>Duración: 0 s</translation>
    </message>
    <message>
        <source>e.g. Fight scene (empty: named by its kind)</source>
        <translation>p. ej., escena de pelea (vacío: se nombra por su tipo)</translation>
    </message>
    <message>
        <source>Time Range</source>
        <translation>Intervalo de tiempo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Tiempo inicial:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Tiempo final:</translation>
    </message>
    <message>
        <source>Mute Audio &amp;&amp; Subtitles (don&apos;t skip video)</source>
        <translation>Silenciar audio &amp;&amp; subtítulos (no saltar el vídeo)</translation>
    </message>
    <message>
        <source>When enabled, the video will continue playing but audio and subtitles will be muted during this segment.
Useful for content with inappropriate language but acceptable visuals.</source>
        <translation>Si se activa, el vídeo sigue reproduciéndose pero el audio y los subtítulos se silencian durante este fragmento.
Útil para contenido con lenguaje inadecuado pero imágenes aceptables.</translation>
    </message>
    <message>
        <source>Hide Picture (sound and subtitles go on)</source>
        <translation>Ocultar la imagen (el sonido y los subtítulos siguen)</translation>
    </message>
    <message>
        <source>Segment Options</source>
        <translation>Opciones del fragmento</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Severity:</source>
        <translation>Gravedad:</translation>
    </message>
    <message>
        <source>Start time is required</source>
        <translation>Falta el tiempo inicial</translation>
    </message>
    <message>
        <source>Invalid start time format</source>
        <translation>Formato de tiempo inicial no válido</translation>
    </message>
    <message>
        <source>End time is required</source>
        <translation>Falta el tiempo final</translation>
    </message>
    <message>
        <source>Invalid end time format</source>
        <translation>Formato de tiempo final no válido</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>El tiempo final debe ser posterior al inicial</translation>
    </message>
    <message>
        <source>End time exceeds video duration</source>
        <translation>El tiempo final supera la duración del vídeo</translation>
    </message>
    <message>
        <source>Duration: --</source>
        <translation>Duración: --</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Duración: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SegmentFiles</name>
    <message>
        <source>An EDL carries no sound fingerprint, so its times cannot be checked against this copy. &quot;Fit to This Copy…&quot; finds them by the sound of the video it was made on.</source>
        <translation>Un EDL no lleva huella sonora, así que sus tiempos no se pueden comprobar con esta copia. «Ajustar a esta copia…» los encuentra por el sonido del vídeo con el que se hizo.</translation>
    </message>
    <message>
        <source>All supported (%1 *.edl)</source>
        <translation>Todos los compatibles (%1 *.edl)</translation>
    </message>
    <message numerus="yes">
        <source>%n disabled segment(s) left out</source>
        <translation>
            <numerusform>%n fragmento desactivado omitido</numerusform>
            <numerusform>%n fragmentos desactivados omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not imported:
%1</source>
        <translation>
            <numerusform>%n línea no importada:
%1</numerusform>
            <numerusform>%n líneas no importadas:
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
        <translation>🔓 Bloqueo de fragmentos DESACTIVADO: búsqueda normal</translation>
    </message>
    <message>
        <source>🔒 Segment Lock ENABLED - Jumped to: %1</source>
        <translation>🔒 Bloqueo de fragmentos ACTIVADO: salto a %1</translation>
    </message>
    <message>
        <source>🔒 Segment Lock ENABLED - Seeking will skip segments</source>
        <translation>🔒 Bloqueo de fragmentos ACTIVADO: al buscar se saltan los fragmentos</translation>
    </message>
    <message>
        <source>⏱️ Seeking too fast - please wait</source>
        <translation>⏱️ Búsqueda demasiado rápida: espere, por favor</translation>
    </message>
    <message>
        <source>→ Skipped locked segment: %1</source>
        <translation>→ Fragmento bloqueado saltado: %1</translation>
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
        <translation>← Pausa al inicio del fragmento: %1</translation>
    </message>
    <message>
        <source>← Skipped locked segment: %1</source>
        <translation>← Fragmento bloqueado saltado: %1</translation>
    </message>
    <message>
        <source>🔒 Paused at segment start: %1</source>
        <translation>🔒 Pausa al inicio del fragmento: %1</translation>
    </message>
    <message>
        <source>🔒 Skipped locked segment: %1</source>
        <translation>🔒 Fragmento bloqueado saltado: %1</translation>
    </message>
    <message>
        <source>🔒 Resume position in locked segment. Skipped to: %1</source>
        <translation>🔒 Posición de reanudación en un fragmento bloqueado. Salto a: %1</translation>
    </message>
</context>
<context>
    <name>SegmentManagerDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fit to This Copy…</source>
        <translation>Ajustar a esta copia…</translation>
    </message>
    <message numerus="yes">
        <source>Fitted %n segment(s) to this copy.

Add to current video?</source>
        <translation>
            <numerusform>Se ajustó %n fragmento a esta copia.

¿Añadirlo al vídeo actual?</numerusform>
            <numerusform>Se ajustaron %n fragmentos a esta copia.

¿Añadirlos al vídeo actual?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this segment?</source>
        <translation>¿Seguro que quiere eliminar este fragmento?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n segments?</source>
        <translation>
            <numerusform>¿Seguro que quiere eliminar %n fragmento?</numerusform>
            <numerusform>¿Seguro que quiere eliminar estos %n fragmentos?</numerusform>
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
        <translation>Gestionar los fragmentos filtrados</translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation>Leyenda:</translation>
    </message>
    <message>
        <source>Skip Video</source>
        <translation>Saltar el vídeo</translation>
    </message>
    <message>
        <source>Mute Audio Only</source>
        <translation>Silenciar solo el audio</translation>
    </message>
    <message>
        <source>Hide Picture Only</source>
        <translation>Ocultar solo la imagen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select/Deselect All</source>
        <translation>Seleccionar/deseleccionar todo</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Todas las categorías</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Add Segment</source>
        <translation>Añadir fragmento</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo last operation (Ctrl+Z)</source>
        <translation>Deshacer la última operación (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo last undone operation (Ctrl+Y)</source>
        <translation>Rehacer la última operación deshecha (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Scan Subtitles…</source>
        <translation>Analizar subtítulos…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Total Segments: %1 | Skipped: %2 (%3%) | Muted: %4 (%5%)</source>
        <translation>Fragmentos en total: %1 | Saltados: %2 (%3 %) | Silenciados: %4 (%5 %)</translation>
    </message>
    <message>
        <source>Total Segments: %1 | Skipped: %2 (%3%) | Muted: %4 (%5%) | Picture hidden: %6 (%7%)</source>
        <translation>Fragmentos en total: %1 | Saltados: %2 (%3 %) | Silenciados: %4 (%5 %) | Imagen oculta: %6 (%7 %)</translation>
    </message>
    <message>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation>Deshacer: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo: %1 (Ctrl+Y)</source>
        <translation>Rehacer: %1 (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Jump to Segment in Player</source>
        <translation>Ir al fragmento en el reproductor</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Delete Segment</source>
        <translation>Eliminar fragmento</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>No segment selected. Please check a segment checkbox.</source>
        <translation>No hay ningún fragmento seleccionado. Marque la casilla de un fragmento.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Segment with ID &apos;%1&apos; not found!</source>
        <translation>¡No se encontró el fragmento con el ID «%1»!</translation>
    </message>
    <message>
        <source>Delete Segment(s)</source>
        <translation>Eliminar fragmentos</translation>
    </message>
    <message>
        <source>Export Skip List</source>
        <translation>Exportar la lista de filtrado</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Skip list exported successfully!</source>
        <translation>¡Lista de filtrado exportada correctamente!</translation>
    </message>
    <message>
        <source>Failed to export skip list.</source>
        <translation>No se pudo exportar la lista de filtrado.</translation>
    </message>
    <message>
        <source>Import Skip List</source>
        <translation>Importar una lista de filtrado</translation>
    </message>
    <message>
        <source>Failed to import skip list.</source>
        <translation>No se pudo importar la lista de filtrado.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n segment(s).

Add to current video?</source>
        <translation>
            <numerusform>Se encontró %n fragmento.

¿Añadirlo al vídeo actual?</numerusform>
            <numerusform>Se encontraron %n fragmentos.

¿Añadirlos al vídeo actual?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n segment(s)!</source>
        <translation>
            <numerusform>¡%n fragmento importado!</numerusform>
            <numerusform>¡%n fragmentos importados!</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip List Not Saved</source>
        <translation>Lista de filtrado no guardada</translation>
    </message>
    <message>
        <source>The skip list could not be saved to:
%1</source>
        <translation>No se pudo guardar la lista de filtrado en:
%1</translation>
    </message>
    <message>
        <source>Your changes still apply while this video stays open, but they may not be on disk. Check that the folder can be written to and that the disk is not full. Further save errors in this window are not reported.</source>
        <translation>Sus cambios se siguen aplicando mientras este vídeo esté abierto, pero puede que no estén en el disco. Compruebe que se pueda escribir en la carpeta y que el disco no esté lleno. En esta ventana no se avisará de más errores al guardar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>silenciar</translation>
    </message>
    <message>
        <source>hide picture</source>
        <translation>ocultar la imagen</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>saltar</translation>
    </message>
    <message>
        <source>“%1” (%2 – %3, %4)</source>
        <translation>«%1» (%2 – %3, %4)</translation>
    </message>
</context>
<context>
    <name>SegmentPreview</name>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Select Start marker (S) for adjustment</source>
        <translation>Seleccionar la marca de inicio (S) para ajustarla</translation>
    </message>
    <message>
        <source>Scrubber</source>
        <translation>Cabezal</translation>
    </message>
    <message>
        <source>Select Scrubber (P) for adjustment</source>
        <translation>Seleccionar el cabezal (P) para ajustarlo</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Select End marker (E) for adjustment</source>
        <translation>Seleccionar la marca final (E) para ajustarla</translation>
    </message>
    <message>
        <source>Move selected point backward one frame</source>
        <translation>Mover el punto seleccionado un fotograma atrás</translation>
    </message>
    <message>
        <source>Play from selected point</source>
        <translation>Reproducir desde el punto seleccionado</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Detener la vista previa</translation>
    </message>
    <message>
        <source>Move selected point forward one frame</source>
        <translation>Mover el punto seleccionado un fotograma adelante</translation>
    </message>
    <message>
        <source>Video Preview</source>
        <translation>Vista previa del vídeo</translation>
    </message>
    <message>
        <source>Pause Preview</source>
        <translation>Pausar la vista previa</translation>
    </message>
    <message>
        <source>Play Preview</source>
        <translation>Reproducir la vista previa</translation>
    </message>
    <message>
        <source>Segment range</source>
        <translation>Intervalo del fragmento</translation>
    </message>
    <message>
        <source>The segment&apos;s start and end markers and the scrubber on the video&apos;s length</source>
        <translation>Las marcas de inicio y final del fragmento y el cabezal sobre la duración del vídeo</translation>
    </message>
</context>
<context>
    <name>SegmentStorage</name>
    <message>
        <source>Video path is empty</source>
        <translation>La ruta del vídeo está vacía</translation>
    </message>
    <message>
        <source>Skip list is larger than %1 MiB and was not read: %2</source>
        <translation>La lista de filtrado supera %1 MiB y no se leyó: %2</translation>
    </message>
    <message>
        <source>Failed to read skip list from: %1</source>
        <translation>No se pudo leer la lista de filtrado de: %1</translation>
    </message>
    <message>
        <source>Skip list does not match the current video file</source>
        <translation>La lista de filtrado no corresponde al archivo de vídeo actual</translation>
    </message>
    <message>
        <source>Skip list is kept untouched: %1</source>
        <translation>La lista de filtrado se deja intacta: %1</translation>
    </message>
    <message>
        <source>Failed to save skip list to: %1</source>
        <translation>No se pudo guardar la lista de filtrado en: %1</translation>
    </message>
    <message>
        <source>Video path or export path is empty</source>
        <translation>La ruta del vídeo o de exportación está vacía</translation>
    </message>
    <message>
        <source>Failed to export skip list to: %1</source>
        <translation>No se pudo exportar la lista de filtrado a: %1</translation>
    </message>
    <message>
        <source>Import file does not exist: %1</source>
        <translation>El archivo de importación no existe: %1</translation>
    </message>
    <message>
        <source>Import file is larger than %1 MiB and was not read: %2</source>
        <translation>El archivo de importación supera %1 MiB y no se leyó: %2</translation>
    </message>
    <message>
        <source>Failed to read import file: %1</source>
        <translation>No se pudo leer el archivo de importación: %1</translation>
    </message>
    <message>
        <source>Import file does not contain valid video path</source>
        <translation>El archivo de importación no contiene una ruta de vídeo válida</translation>
    </message>
</context>
<context>
    <name>SegmentTableModel</name>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Ocultar imagen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activar/desactivar</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Tiempo inicial</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Tiempo final</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>0.5x (Slow)</source>
        <translation>0,5x (lenta)</translation>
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
        <translation>2,0x (rápida)</translation>
    </message>
    <message>
        <source>No Repeat</source>
        <translation>Sin repetición</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Repetir uno</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Repetir todos</translation>
    </message>
</context>
<context>
    <name>SkipListDocument</name>
    <message>
        <source>the document is not valid UTF-8</source>
        <translation>el documento no es UTF-8 válido</translation>
    </message>
    <message>
        <source>the document is not JSON: %1 at byte %2</source>
        <translation>el documento no es JSON: %1 en el byte %2</translation>
    </message>
    <message>
        <source>the document is not a JSON object</source>
        <translation>el documento no es un objeto JSON</translation>
    </message>
    <message>
        <source>the document is empty</source>
        <translation>el documento está vacío</translation>
    </message>
</context>
<context>
    <name>SkipListFilesController</name>
    <message>
        <source>Import Segments</source>
        <translation>Importar fragmentos</translation>
    </message>
    <message>
        <source>This video has no skip list, but an EDL file lies beside it:
%1

Import its segments?</source>
        <translation>Este vídeo no tiene lista de filtrado, pero hay un archivo EDL junto a él:
%1

¿Importar sus fragmentos?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for this video</source>
        <translation>No volver a preguntar para este vídeo</translation>
    </message>
    <message>
        <source>✓ Segments saved</source>
        <translation>✓ Fragmentos guardados</translation>
    </message>
    <message>
        <source>Export Segments</source>
        <translation>Exportar fragmentos</translation>
    </message>
    <message>
        <source>Failed to export segments</source>
        <translation>No se pudieron exportar los fragmentos</translation>
    </message>
    <message>
        <source>✓ Segments exported successfully!</source>
        <translation>✓ ¡Fragmentos exportados correctamente!</translation>
    </message>
    <message>
        <source>Failed to import segments</source>
        <translation>No se pudieron importar los fragmentos</translation>
    </message>
    <message numerus="yes">
        <source>✓ Replaced with %n segment(s)</source>
        <translation>
            <numerusform>✓ Reemplazado por %n fragmento</numerusform>
            <numerusform>✓ Reemplazado por %n fragmentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✓ Added %n segment(s)</source>
        <translation>
            <numerusform>✓ %n fragmento añadido</numerusform>
            <numerusform>✓ %n fragmentos añadidos</numerusform>
        </translation>
    </message>
    <message>
        <source>an EDL cannot carry this copy&apos;s sound fingerprint; a skip list can</source>
        <translation>un EDL no puede llevar la huella sonora de esta copia; una lista de filtrado sí</translation>
    </message>
    <message>
        <source>✓ Segments exported successfully! (%1)</source>
        <translation>✓ ¡Fragmentos exportados correctamente! (%1)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fit to This Copy…</source>
        <translation>Ajustar a esta copia…</translation>
    </message>
    <message numerus="yes">
        <source>Found %n segment(s) to import.

What would you like to do?</source>
        <translation>
            <numerusform>Se encontró %n fragmento para importar.

¿Qué desea hacer?</numerusform>
            <numerusform>Se encontraron %n fragmentos para importar.

¿Qué desea hacer?</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ Segments NOT saved - could not write %1</source>
        <translation>⚠️ Fragmentos NO guardados: no se pudo escribir %1</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>If the player closes now, they are lost.</source>
        <translation>Si el reproductor se cierra ahora, se perderán.</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Abrir de todos modos</translation>
    </message>
    <message>
        <source>If another video opens now, they are lost.</source>
        <translation>Si ahora se abre otro vídeo, se perderán.</translation>
    </message>
    <message>
        <source>Segments Not Saved</source>
        <translation>Fragmentos no guardados</translation>
    </message>
    <message>
        <source>The segments of %1 could not be saved to:
%2</source>
        <translation>Los fragmentos de %1 no se pudieron guardar en:
%2</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Guardar de nuevo</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Listening to the video for its sound fingerprint…</source>
        <translation>Escuchando el vídeo para obtener su huella sonora…</translation>
    </message>
    <message numerus="yes">
        <source>✓ Fitted %n segment(s) to this copy</source>
        <translation>
            <numerusform>✓ %n fragmento ajustado a esta copia</numerusform>
            <numerusform>✓ %n fragmentos ajustados a esta copia</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠️ The skip list could not be set aside: it stays as it is</source>
        <translation>⚠️ No se pudo apartar la lista de filtrado: se queda como está</translation>
    </message>
    <message numerus="yes">
        <source>✓ Fitted %n segment(s) to this copy; the list made for the other copy is kept as %1</source>
        <translation>
            <numerusform>✓ %n fragmento ajustado a esta copia; la lista hecha para la otra copia se guarda como %1</numerusform>
            <numerusform>✓ %n fragmentos ajustados a esta copia; la lista hecha para la otra copia se guarda como %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Play Unfiltered</source>
        <translation>Reproducir sin filtrar</translation>
    </message>
    <message>
        <source>Use Skip List Anyway</source>
        <translation>Usar la lista de filtrado de todos modos</translation>
    </message>
    <message>
        <source>Using the skip list made for another file</source>
        <translation>Se usa la lista de filtrado hecha para otro archivo</translation>
    </message>
    <message>
        <source>Fit Skip List to This Copy</source>
        <translation>Ajustar la lista de filtrado a esta copia</translation>
    </message>
    <message>
        <source>Set Skip List Aside</source>
        <translation>Apartar la lista de filtrado</translation>
    </message>
    <message>
        <source>The unusable skip list is kept as %1</source>
        <translation>La lista de filtrado inservible se guarda como %1</translation>
    </message>
</context>
<context>
    <name>StoredListController</name>
    <message>
        <source>Approve…</source>
        <translation>Aprobar…</translation>
    </message>
    <message>
        <source>Put the skip list beside this video in force (admin password)</source>
        <translation>Poner en vigor la lista de filtrado junto a este vídeo (contraseña de administrador)</translation>
    </message>
    <message>
        <source>⛔ Not played: its skip list could not be used</source>
        <translation>⛔ No se reproduce: no se pudo usar su lista de filtrado</translation>
    </message>
    <message>
        <source>⛔ Not played: on this computer only videos with an approved skip list play</source>
        <translation>⛔ No se reproduce: en este ordenador solo se reproducen vídeos con una lista de filtrado aprobada</translation>
    </message>
    <message>
        <source>Play Without an Approved Skip List</source>
        <translation>Reproducir sin lista de filtrado aprobada</translation>
    </message>
    <message>
        <source>⚠️ Saved, but not approved by the family guard: it lets more through, so the approved list stays in force until the admin password approves it</source>
        <translation>⚠️ Guardada, pero el guardián familiar no la aprobó: deja pasar más, así que la lista aprobada sigue vigente hasta que la contraseña de administrador la apruebe</translation>
    </message>
    <message>
        <source>The skip list beside this video could not be used: it is kept as %1, and the new one is saved in its place.</source>
        <translation>La lista de filtrado junto a este vídeo no se podía usar: se conserva como %1 y la nueva se guarda en su lugar.</translation>
    </message>
    <message>
        <source>Approve Skip List</source>
        <translation>Aprobar la lista de filtrado</translation>
    </message>
    <message>
        <source>⚠️ The family guard did not approve the skip list beside this video</source>
        <translation>⚠️ El guardián familiar no aprobó la lista de filtrado junto a este vídeo</translation>
    </message>
    <message>
        <source>The skip list beside this video is approved and in force</source>
        <translation>La lista de filtrado junto a este vídeo está aprobada y en vigor</translation>
    </message>
    <message>
        <source>The skip list in your library is newer than the one beside the video and is in force; the other is kept as it is</source>
        <translation>La lista de filtrado de su biblioteca es más reciente que la que está junto al vídeo y es la vigente; la otra se queda como está</translation>
    </message>
    <message>
        <source>The skip list beside the video is newer than the one in your library and is in force; the other is kept as it is</source>
        <translation>La lista de filtrado junto al vídeo es más reciente que la de su biblioteca y es la vigente; la otra se queda como está</translation>
    </message>
</context>
<context>
    <name>StyledMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SubtitleFile</name>
    <message>
        <source>the Format line lacks Start, End or a last Text</source>
        <translation>a la línea Format le falta Start, End o un Text final</translation>
    </message>
    <message>
        <source>too few fields</source>
        <translation>faltan campos</translation>
    </message>
    <message>
        <source>not a subtitle format that can be read</source>
        <translation>no es un formato de subtítulos legible</translation>
    </message>
    <message>
        <source>unreadable start time</source>
        <translation>tiempo inicial ilegible</translation>
    </message>
    <message>
        <source>unreadable end time</source>
        <translation>tiempo final ilegible</translation>
    </message>
    <message>
        <source>ends before it starts</source>
        <translation>termina antes de empezar</translation>
    </message>
    <message>
        <source>the video&apos;s subtitle track cannot be opened</source>
        <translation>no se puede abrir la pista de subtítulos del vídeo</translation>
    </message>
    <message>
        <source>the track holds pictures, not text</source>
        <translation>la pista contiene imágenes, no texto</translation>
    </message>
    <message>
        <source>a time before the start</source>
        <translation>un tiempo anterior al inicio</translation>
    </message>
    <message>
        <source>a line is too long for a subtitle file</source>
        <translation>una línea es demasiado larga para un archivo de subtítulos</translation>
    </message>
</context>
<context>
    <name>SubtitleScanDialog</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… y %n más</numerusform>
            <numerusform>… y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Scan Subtitles</source>
        <translation>Analizar subtítulos</translation>
    </message>
    <message>
        <source>Choose Subtitle File</source>
        <translation>Elegir archivo de subtítulos</translation>
    </message>
    <message>
        <source>Shift subtitle times by:</source>
        <translation>Desplazar los subtítulos:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Negative values move the mute segments earlier, positive ones later.</source>
        <translation>Los valores negativos adelantan los fragmentos silenciados; los positivos, los retrasan.</translation>
    </message>
    <message>
        <source>Words to mute (one a line, * for any letters)</source>
        <translation>Palabras que silenciar (una por línea, * para cualquier letra)</translation>
    </message>
    <message>
        <source>Built-in List</source>
        <translation>Lista integrada</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analizar de nuevo</translation>
    </message>
    <message>
        <source>Add Checked</source>
        <translation>Añadir los marcados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n cue(s)</source>
        <translation>
            <numerusform>%1 (%2): %n subtítulo</numerusform>
            <numerusform>%1 (%2): %n subtítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n malformed cue(s) skipped.</source>
        <translation>
            <numerusform>Se omitió %n subtítulo mal formado.</numerusform>
            <numerusform>Se omitieron %n subtítulos mal formados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n proposal(s) checked.</source>
        <translation>
            <numerusform>%1 de %n propuesta marcada.</numerusform>
            <numerusform>%1 de %n propuestas marcadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.ass *.ssa *.vtt);;All Files (*.*)</source>
        <translation>Archivos de subtítulos (*.srt *.ass *.ssa *.vtt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>unknown language</source>
        <translation>idioma desconocido</translation>
    </message>
    <message>
        <source>Track %1: %2 (%3)</source>
        <translation>Pista %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Track %1: %2, %3 (%4)</source>
        <translation>Pista %1: %2, %3 (%4)</translation>
    </message>
    <message>
        <source>Choose Subtitles</source>
        <translation>Elegir subtítulos</translation>
    </message>
    <message>
        <source>This video has no subtitle track, and no subtitle file is beside it. Choose a subtitle file:</source>
        <translation>Este vídeo no tiene pista de subtítulos y no hay ningún archivo de subtítulos junto a él. Elija un archivo de subtítulos:</translation>
    </message>
    <message>
        <source>Which subtitles should be scanned?</source>
        <translation>¿Qué subtítulos se deben analizar?</translation>
    </message>
    <message>
        <source>%1: pictures, cannot be read as text</source>
        <translation>%1: imágenes, no se pueden leer como texto</translation>
    </message>
    <message>
        <source>Another subtitle file…</source>
        <translation>Otro archivo de subtítulos…</translation>
    </message>
    <message>
        <source>Stop Reading</source>
        <translation>Dejar de leer</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Reading %1 was stopped: nothing was checked.</source>
        <translation>Se detuvo la lectura de %1: no se comprobó nada.</translation>
    </message>
    <message>
        <source>No subtitle in %1 could be read, so nothing was checked.</source>
        <translation>No se pudo leer ningún subtítulo de %1, así que no se comprobó nada.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cue(s)</source>
        <translation>
            <numerusform>%1: %n subtítulo</numerusform>
            <numerusform>%1: %n subtítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue(s) could not be checked against the word list; they are proposed so that you can listen to them.</source>
        <translation>
            <numerusform>%n subtítulo no se pudo comparar con la lista de palabras; se propone para que pueda escucharlo.</numerusform>
            <numerusform>%n subtítulos no se pudieron comparar con la lista de palabras; se proponen para que pueda escucharlos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedSegmentsBar</name>
    <message>
        <source>Save Again</source>
        <translation>Guardar de nuevo</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>⚠️ Segments NOT saved - could not write %1
They are lost when this video closes unless they are saved or exported.</source>
        <translation>⚠️ Fragmentos NO guardados: no se pudo escribir %1
Se perderán al cerrar este vídeo si no se guardan o exportan.</translation>
    </message>
</context>
<context>
    <name>UnusableSkipListPrompt</name>
    <message>
        <source>It could not be read from the disk.</source>
        <translation>No se pudo leer del disco.</translation>
    </message>
    <message>
        <source>It was made for a different video file. If this video was moved, renamed or converted, the list may still fit it.</source>
        <translation>Se hizo para otro archivo de vídeo. Si este vídeo se movió, se renombró o se convirtió, puede que la lista aún le sirva.</translation>
    </message>
    <message>
        <source>It is far larger than any skip list, so it was not read.</source>
        <translation>Es mucho más grande que cualquier lista de filtrado, así que no se leyó.</translation>
    </message>
    <message>
        <source>It is damaged: it is not a skip list the player can read.</source>
        <translation>Está dañada: no es una lista de filtrado que el reproductor pueda leer.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>made for another video</source>
        <translation>hecha para otro vídeo</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañada</translation>
    </message>
    <message>
        <source>Play Unfiltered</source>
        <translation>Reproducir sin filtrar</translation>
    </message>
    <message>
        <source>Set It Aside</source>
        <translation>Apartarla</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>Usarla de todos modos</translation>
    </message>
    <message>
        <source>The skip list beside this video could not be used, so nothing in it will be skipped or muted.

%1</source>
        <translation>No se pudo usar la lista de filtrado junto a este vídeo, así que no se saltará ni se silenciará nada de ella.

%1</translation>
    </message>
    <message>
        <source>The file stays as it is unless you choose otherwise:
%1

Setting it aside keeps it under a new name beside the video, and a new list can start.%2</source>
        <translation>El archivo se queda como está salvo que elija otra cosa:
%1

Apartarlo lo guarda con otro nombre junto al vídeo, y se puede empezar una lista nueva.%2</translation>
    </message>
    <message>
        <source>Skip List Not Used</source>
        <translation>Lista de filtrado sin usar</translation>
    </message>
    <message>
        <source>Fit to This Copy…</source>
        <translation>Ajustar a esta copia…</translation>
    </message>
    <message>
        <source> Using it anyway or fitting it to this copy by the sound asks for the admin password.</source>
        <translation> Usarla de todos modos o ajustarla a esta copia por el sonido pide la contraseña de administrador.</translation>
    </message>
    <message>
        <source>The skip list kept for this video in your library could not be used, so nothing in it will be skipped or muted.

%1</source>
        <translation>No se pudo usar la lista de filtrado guardada para este vídeo en su biblioteca, así que no se saltará ni se silenciará nada de ella.

%1</translation>
    </message>
    <message>
        <source>The file stays as it is unless you choose otherwise:
%1

Setting it aside keeps it under a new name in your library, and a new list can start.%2</source>
        <translation>El archivo se queda como está salvo que elija otra cosa:
%1

Apartarlo lo guarda con otro nombre en su biblioteca, y se puede empezar una lista nueva.%2</translation>
    </message>
</context>
<context>
    <name>VLCManager</name>
    <message>
        <source>Failed to initialize video player</source>
        <translation>No se pudo iniciar el reproductor de vídeo</translation>
    </message>
    <message>
        <source>Invalid VLC instance</source>
        <translation>Instancia de VLC no válida</translation>
    </message>
    <message>
        <source>Failed to create media player</source>
        <translation>No se pudo crear el reproductor multimedia</translation>
    </message>
    <message>
        <source>Failed to open video file</source>
        <translation>No se pudo abrir el archivo de vídeo</translation>
    </message>
    <message>
        <source>Playback error occurred</source>
        <translation>Se produjo un error de reproducción</translation>
    </message>
</context>
<context>
    <name>VideoLoadingController</name>
    <message>
        <source>Failed to open video file.</source>
        <translation>No se pudo abrir el archivo de vídeo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1

Full path: %2</source>
        <translation>%1

Ruta completa: %2</translation>
    </message>
    <message>
        <source>Loading %1...

Please wait, this may take a moment for large 4K files</source>
        <translation>Cargando %1...

Espere, con archivos 4K grandes puede tardar un poco</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Abrir archivo de vídeo</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mkv *.avi *.mov *.wmv *.flv *.webm *.m4v *.mpg *.mpeg);;All Files (*.*)</source>
        <translation>Archivos de vídeo (*.mp4 *.mkv *.avi *.mov *.wmv *.flv *.webm *.m4v *.mpg *.mpeg);;Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>The picture cannot be shown on this desktop.

Korvalen Player shows video through X11, and this Wayland desktop has no XWayland. Sound, muting and skipping work as set up. Install XWayland (the package &quot;xwayland&quot;) and start the player again to see the picture.</source>
        <translation>La imagen no se puede mostrar en este escritorio.

Korvalen Player muestra el vídeo mediante X11, y este escritorio Wayland no tiene XWayland. El sonido, el silenciado y los saltos funcionan como se configuraron. Instale XWayland (el paquete «xwayland») y vuelva a iniciar el reproductor para ver la imagen.</translation>
    </message>
</context>
<context>
    <name>ViewerProfile</name>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>ViewerProfileEditor</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>A segment is applied from the severity chosen for its category on; below it, it plays as allowed content.</source>
        <translation>Un fragmento se aplica a partir de la gravedad elegida para su categoría; por debajo, se reproduce como contenido permitido.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Perfil nuevo</translation>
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
        <translation>El espectador para el que está ajustado el filtro (Fragmentos ▸ Perfil de espectador…)</translation>
    </message>
    <message>
        <source>👤 %1</source>
        <translation>👤 %1</translation>
    </message>
</context>
</TS>
