<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CheckCountPill</name>
    <message>
        <source>Opens the list of take-number problems</source>
        <translation>Apre l&apos;elenco dei problemi nei numeri delle take</translation>
    </message>
</context>
<context>
    <name>CheckMessages</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No problems found in the take numbers</source>
        <translation>Nessun problema nei numeri delle take</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scena %1</translation>
    </message>
    <message>
        <source>Scene %1 (%2)</source>
        <translation>Scena %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>take %1 logged %n times</source>
        <translation>
            <numerusform>take %1 registrata %n volta</numerusform>
            <numerusform>take %1 registrata %n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>take %1 missing</source>
        <translation>manca la take %1</translation>
    </message>
    <message>
        <source>takes %1 to %2 missing</source>
        <translation>mancano le take da %1 a %2</translation>
    </message>
    <message>
        <source>no good take</source>
        <translation>nessuna take buona</translation>
    </message>
</context>
<context>
    <name>ChecksPanel</name>
    <message>
        <source>Take-number checks</source>
        <translation>Controlli dei numeri delle take</translation>
    </message>
    <message>
        <source>Take-number problems</source>
        <translation>Problemi nei numeri delle take</translation>
    </message>
</context>
<context>
    <name>ClipListMessages</name>
    <message>
        <source>The file is not UTF-8 or UTF-16 text, so it is no clip list.</source>
        <translation>Il file non è testo UTF-8 o UTF-16, quindi non è un elenco di clip.</translation>
    </message>
    <message>
        <source>The file lists no clips.</source>
        <translation>Il file non elenca nessuna clip.</translation>
    </message>
    <message>
        <source>The ALE has no %1 section.</source>
        <translation>L&apos;ALE non ha la sezione %1.</translation>
    </message>
    <message>
        <source>The list has no %1 column.</source>
        <translation>L&apos;elenco non ha la colonna %1.</translation>
    </message>
    <message>
        <source>The list has no %1 column, nor %2.</source>
        <translation>L&apos;elenco non ha la colonna %1, né %2.</translation>
    </message>
    <message>
        <source>The ALE separates its fields with %1; only tabs (FIELD_DELIM TABS) can be read.</source>
        <translation>L&apos;ALE separa i campi con %1; si leggono solo le tabulazioni (FIELD_DELIM TABS).</translation>
    </message>
    <message>
        <source>%1 is not a heading line: a name, a tab and a value.</source>
        <translation>%1 non è una riga d&apos;intestazione: un nome, una tabulazione e un valore.</translation>
    </message>
    <message>
        <source>The ALE heading has no %1 line, so its timecodes cannot be read.</source>
        <translation>L&apos;intestazione dell&apos;ALE non ha la riga %1, quindi i suoi timecode non si possono leggere.</translation>
    </message>
    <message>
        <source>The frame rate is missing.</source>
        <translation>Manca la frequenza dei fotogrammi.</translation>
    </message>
    <message>
        <source>%1 is not a frame rate cameras record at.</source>
        <translation>%1 non è una frequenza di fotogrammi delle videocamere.</translation>
    </message>
    <message>
        <source>The timecode is missing.</source>
        <translation>Manca il timecode.</translation>
    </message>
    <message>
        <source>%1 is not a timecode at %2 fps.</source>
        <translation>%1 non è un timecode a %2 fps.</translation>
    </message>
    <message>
        <source>%1 is not a date.</source>
        <translation>%1 non è una data.</translation>
    </message>
    <message>
        <source>The row has more fields than the %1 columns of the list.</source>
        <translation>La riga ha più campi delle %1 colonne dell&apos;elenco.</translation>
    </message>
    <message>
        <source>A field opens a quote that never closes.</source>
        <translation>Un campo apre le virgolette e non le chiude.</translation>
    </message>
    <message>
        <source>%1 follows the closing quote of a field.</source>
        <translation>%1 segue le virgolette di chiusura di un campo.</translation>
    </message>
    <message>
        <source>Line %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than 1 GB, the most a clip list may be.</source>
        <translation>%1: il file supera 1 GB, il massimo per un elenco di clip.</translation>
    </message>
</context>
<context>
    <name>ClipMatchCounts</name>
    <message>
        <source>takes placed</source>
        <translation>take collocate</translation>
    </message>
    <message>
        <source>not placed</source>
        <translation>non collocate</translation>
    </message>
    <message>
        <source>clips with a take</source>
        <translation>clip con una take</translation>
    </message>
    <message>
        <source>clips without a take</source>
        <translation>clip senza take</translation>
    </message>
    <message>
        <source>out of order</source>
        <translation>fuori ordine</translation>
    </message>
</context>
<context>
    <name>ClipMatchRow</name>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
</context>
<context>
    <name>ClipReviewSheet</name>
    <message>
        <source>Match takes to clips</source>
        <translation>Abbina le take alle clip</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Clip start</source>
        <translation>Inizio clip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Clip</translation>
    </message>
</context>
<context>
    <name>ClockOffsetRow</name>
    <message>
        <source>Clock offset (s)</source>
        <translation>Scarto orologio (s)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Placing the takes…</source>
        <translation>Collocazione delle take…</translation>
    </message>
</context>
<context>
    <name>DetailPanel</name>
    <message>
        <source>Take details</source>
        <translation>Dettagli take</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Nessuna nota</translation>
    </message>
    <message>
        <source>Shortened on screen; exports hold the whole note</source>
        <translation>Accorciata sullo schermo; le esportazioni contengono la nota intera</translation>
    </message>
    <message>
        <source>Close details</source>
        <translation>Chiudi dettagli</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>DropOverlay</name>
    <message>
        <source>Drop JSON file here</source>
        <translation>Rilascia il file JSON qui</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>Open a JSON file exported from the Tavero app</source>
        <translation>Apri un file JSON esportato dall&apos;app Tavero</translation>
    </message>
    <message>
        <source>or drag &amp; drop a .json file here</source>
        <translation>oppure trascina un file .json qui</translation>
    </message>
    <message>
        <source>Open JSON file</source>
        <translation>Apri file JSON</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1% completato</translation>
    </message>
</context>
<context>
    <name>ExportDropdown</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Opens the menu of export forms</source>
        <translation>Apre il menu dei formati di esportazione</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Apple Notes</source>
        <translation>Apple Note</translation>
    </message>
    <message>
        <source>HTML report</source>
        <translation>Report HTML</translation>
    </message>
    <message>
        <source>PDF report (.pdf)</source>
        <translation>Report PDF (.pdf)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>Spreadsheet (.csv)</source>
        <translation>Foglio di calcolo (.csv)</translation>
    </message>
    <message>
        <source>Plain text (.txt)</source>
        <translation>Testo semplice (.txt)</translation>
    </message>
    <message>
        <source>Avid ALE (.ale)</source>
        <translation>ALE per Avid (.ale)</translation>
    </message>
    <message>
        <source>Resolve metadata (.csv)</source>
        <translation>Metadati per Resolve (.csv)</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Save export as</source>
        <translation>Salva export come</translation>
    </message>
</context>
<context>
    <name>ExportTexts</name>
    <message>
        <source>GOOD</source>
        <translation>BUONA</translation>
    </message>
    <message>
        <source>DISCARDED</source>
        <translation>SCARTATA</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Exported on</source>
        <translation>Esportato il</translation>
    </message>
    <message>
        <source>Total takes</source>
        <translation>Take totali</translation>
    </message>
    <message>
        <source>Good takes</source>
        <translation>Take buone</translation>
    </message>
    <message>
        <source>good takes</source>
        <translation>take buone</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>No file or folder “%1”</source>
        <translation>Nessun file o cartella “%1”</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nothing to open in this folder</source>
        <translation>Niente da aprire in questa cartella</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>A file name, or a path from / or ~</source>
        <translation>Un nome di file, o un percorso da / o ~</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>FileTypeComboBox</name>
    <message>
        <source>File type</source>
        <translation>Tipo di file</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Shoot day</source>
        <translation>Giorno di ripresa</translation>
    </message>
</context>
<context>
    <name>FolderPathBar</name>
    <message>
        <source>Folder above</source>
        <translation>Cartella superiore</translation>
    </message>
</context>
<context>
    <name>GoodOnlyChip</name>
    <message>
        <source>Good only</source>
        <translation>Solo buone</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Remove from recent files</source>
        <translation>Rimuovi dai file recenti</translation>
    </message>
</context>
<context>
    <name>MatchMessages</name>
    <message>
        <source>Takes placed: %1 of %2 · not placed: %3 · clips with a take: %4 of %5</source>
        <translation>Take collocate: %1 di %2 · non collocate: %3 · clip con una take: %4 di %5</translation>
    </message>
    <message>
        <source>Clock offset %1, found: %2 takes align there</source>
        <translation>Scarto dell&apos;orologio %1, trovato: %2 take si allineano lì</translation>
    </message>
    <message>
        <source>Clock offset %1, as given: %2 takes align there</source>
        <translation>Scarto dell&apos;orologio %1, come indicato: %2 take si allineano lì</translation>
    </message>
    <message>
        <source>, %1 at the next best offset (%2)</source>
        <translation>, %1 con il miglior scarto successivo (%2)</translation>
    </message>
    <message>
        <source>, %1 at 0 s</source>
        <translation>, %1 a 0 s</translation>
    </message>
    <message>
        <source>; takes logged typically %1 s after the cut.</source>
        <translation>; take registrate di solito %1 s dopo lo stop.</translation>
    </message>
    <message>
        <source>The clock offset given places %1 takes, %2 places %3: check the offset, or let Moravel find it.</source>
        <translation>Lo scarto dell&apos;orologio indicato colloca %1 take, %2 ne colloca %3: controlla lo scarto, o lascia che Moravel lo trovi.</translation>
    </message>
    <message>
        <source>The clock offset found is uncertain: another offset aligns nearly as many takes, or too few align. Check a few takes against their clips.</source>
        <translation>Lo scarto dell&apos;orologio trovato è incerto: un altro scarto allinea quasi altrettante take, o se ne allineano troppo poche. Controlla alcune take con le loro clip.</translation>
    </message>
    <message>
        <source>Clips: %1 of %2 with a take</source>
        <translation>Clip: %1 di %2 con una take</translation>
    </message>
    <message>
        <source>Camera %1: %2 of %3 clips with a take</source>
        <translation>Camera %1: %2 di %3 clip con una take</translation>
    </message>
    <message>
        <source>placed</source>
        <translation>collocata</translation>
    </message>
    <message>
        <source>the take file gives no time</source>
        <translation>il file delle take non ne indica l&apos;ora</translation>
    </message>
    <message>
        <source>no clip near its time</source>
        <translation>nessuna clip a quell&apos;ora</translation>
    </message>
    <message>
        <source>two clips or two takes fit about as well</source>
        <translation>due clip o due take sono ugualmente plausibili</translation>
    </message>
    <message>
        <source>the clips near it fit other takes better</source>
        <translation>le clip vicine si adattano meglio ad altre take</translation>
    </message>
    <message>
        <source>Not placed: scene %1, take %2 at %3: %4</source>
        <translation>Non collocata: scena %1, take %2 alle %3: %4</translation>
    </message>
    <message>
        <source>Clip without a take: %1 (%2)</source>
        <translation>Clip senza take: %1 (%2)</translation>
    </message>
    <message>
        <source>No take could be placed on a clip: check that the clip list is of the takes&apos; day.</source>
        <translation>Nessuna take è stata collocata su una clip: controlla che l&apos;elenco delle clip sia del giorno delle take.</translation>
    </message>
    <message>
        <source>--tolerance is no longer used: takes are placed by the order of the takes and the clips.</source>
        <translation>--tolerance non si usa più: le take vengono collocate secondo l&apos;ordine delle take e delle clip.</translation>
    </message>
    <message>
        <source>+%1 s</source>
        <translation>+%1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>; takes logged typically %1 s before the cut.</source>
        <translation>; take registrate di solito %1 s prima dello stop.</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Close message</source>
        <translation>Chiudi messaggio</translation>
    </message>
</context>
<context>
    <name>OnboardingDialog</name>
    <message>
        <source>Welcome to Moravel Desktop</source>
        <translation>Benvenuto in Moravel Desktop</translation>
    </message>
    <message>
        <source>Open a JSON file</source>
        <translation>Apri un file JSON</translation>
    </message>
    <message>
        <source>Filter and sort</source>
        <translation>Filtra e ordina</translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation>Esporta i tuoi dati</translation>
    </message>
    <message>
        <source>The desktop companion for the Tavero app. View, filter, and export your takes for video editing.</source>
        <translation>Il compagno desktop per l&apos;app Tavero. Visualizza, filtra ed esporta le tue take per il montaggio video.</translation>
    </message>
    <message>
        <source>Open a JSON file exported from the Tavero mobile app. You can use the Open button or drag &amp; drop a file onto the window.</source>
        <translation>Apri un file JSON esportato dall&apos;app Tavero mobile. Puoi usare il pulsante Apri o trascinare un file sulla finestra.</translation>
    </message>
    <message>
        <source>Filter takes by project title, search in notes, or show only good takes. Click column headers to sort.</source>
        <translation>Filtra le take per titolo del progetto, cerca nelle note o mostra solo le take buone. Clicca sulle intestazioni delle colonne per ordinare.</translation>
    </message>
    <message>
        <source>Export filtered takes to Apple Notes or a text file. Use keyboard shortcuts for faster workflow.</source>
        <translation>Esporta le take filtrate in Apple Note o in un file di testo. Usa le scorciatoie da tastiera per un flusso di lavoro piu&apos; veloce.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>OpenDialogs</name>
    <message>
        <source>Open take exports</source>
        <translation>Apri file JSON</translation>
    </message>
    <message>
        <source>Add take exports</source>
        <translation>Aggiungi file JSON</translation>
    </message>
</context>
<context>
    <name>ProductionComboBox</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
</context>
<context>
    <name>RecentFileRow</name>
    <message>
        <source>Remove from recent files</source>
        <translation>Rimuovi dai file recenti</translation>
    </message>
    <message>
        <source>Remove %1 from recent files</source>
        <translation>Rimuovi %1 dai file recenti</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>A file with the same name already exists in “%1”. Replacing it will overwrite its contents.</source>
        <translation>Un file con lo stesso nome esiste già in “%1”. Sostituendolo ne sovrascriverai il contenuto.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
</context>
<context>
    <name>ReportWords</name>
    <message>
        <source>Day %1</source>
        <translation>Giorno %1</translation>
    </message>
    <message>
        <source>Days %1</source>
        <translation>Giorni %1</translation>
    </message>
    <message>
        <source>Daily report</source>
        <translation>Report giornaliero</translation>
    </message>
    <message>
        <source>First take %1 · Last take %2</source>
        <translation>Prima take %1 · Ultima take %2</translation>
    </message>
    <message>
        <source>Scenes shot:</source>
        <translation>Scene girate:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(senza titolo)</translation>
    </message>
    <message>
        <source>Take-number checks</source>
        <translation>Controlli dei numeri delle take</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Script supervisor</source>
        <translation>Segretaria di edizione</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Set-ups</source>
        <translation>Inquadrature</translation>
    </message>
    <message>
        <source>Scenes completed</source>
        <translation>Scene completate</translation>
    </message>
</context>
<context>
    <name>SaveDialogs</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>SceneCard</name>
    <message>
        <source>Scene </source>
        <translation>Scena </translation>
    </message>
    <message>
        <source>Total takes</source>
        <translation>Take totali</translation>
    </message>
    <message>
        <source>Good takes</source>
        <translation>Take buone</translation>
    </message>
    <message>
        <source>Take numbers</source>
        <translation>Numeri take</translation>
    </message>
</context>
<context>
    <name>SceneSummary</name>
    <message>
        <source>Scenes</source>
        <translation>Scene</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search in notes</source>
        <translation>Cerca nelle note</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tema scuro</translation>
    </message>
    <message>
        <source>Light theme</source>
        <translation>Tema chiaro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nessun file recente</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Cancella file recenti</translation>
    </message>
    <message>
        <source>Help &amp; shortcuts</source>
        <translation>Aiuto e scorciatoie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Show welcome wizard</source>
        <translation>Mostra wizard di benvenuto</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>Chiudi impostazioni</translation>
    </message>
    <message>
        <source>Shoot days</source>
        <translation>Giorni di ripresa</translation>
    </message>
    <message>
        <source>New day after a break of</source>
        <translation>Nuovo giorno dopo una pausa di</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>Error parsing file: </source>
        <translation>Errore nel parsing del file: </translation>
    </message>
    <message>
        <source>No takes found with selected filters</source>
        <translation>Nessuna take trovata con i filtri selezionati</translation>
    </message>
    <message>
        <source>Error during export: </source>
        <translation>Errore durante l&apos;export: </translation>
    </message>
    <message>
        <source>Cannot read the clip list: </source>
        <translation>Impossibile leggere l&apos;elenco delle clip: </translation>
    </message>
    <message>
        <source>The clips with a take run at different frame rates (%1 fps), and an ALE declares one: export each rate&apos;s clips as a clip list of its own.</source>
        <translation>Le clip con una take hanno frequenze diverse (%1 fps) e un ALE ne dichiara una sola: esporta le clip di ogni frequenza come un elenco di clip a sé.</translation>
    </message>
    <message>
        <source>The ALE would have %1 columns, and Avid reads at most %2: export the clip list with fewer columns (hide some in the bin).</source>
        <translation>L&apos;ALE avrebbe %1 colonne e Avid ne legge al massimo %2: esporta l&apos;elenco delle clip con meno colonne (nascondine alcune nel bin).</translation>
    </message>
    <message>
        <source>Cells of the clip list holding another value than the take&apos;s, kept with the take&apos;s beside them: %1</source>
        <translation>Celle dell&apos;elenco delle clip con un valore diverso da quello della take, tenute con quello della take accanto: %1</translation>
    </message>
    <message>
        <source>%1 · %2: list “%3”, take “%4”</source>
        <translation>%1 · %2: elenco “%3”, take “%4”</translation>
    </message>
</context>
<context>
    <name>ShortcutListModel</name>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Print the daily report</source>
        <translation>Stampa il report giornaliero</translation>
    </message>
    <message>
        <source>Focus search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Numbering checks</source>
        <translation>Controlli della numerazione</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Resetta filtri</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Scartata</translation>
    </message>
</context>
<context>
    <name>TakeRow</name>
    <message>
        <source>Scene %1, take %2, %3</source>
        <translation>Scena %1, take %2, %3</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Scartata</translation>
    </message>
</context>
<context>
    <name>TakeTable</name>
    <message>
        <source>Takes</source>
        <translation>Take</translation>
    </message>
</context>
<context>
    <name>TakeTableHeader</name>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sorted ascending</source>
        <translation>Ordinata in modo crescente</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Ordinata in modo decrescente</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
</context>
<context>
    <name>ThemeSwitch</name>
    <message>
        <source>Dark theme</source>
        <translation>Tema scuro</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Aggiungi file</translation>
    </message>
</context>
<context>
    <name>ViewToggleButton</name>
    <message>
        <source>Table view</source>
        <translation>Vista tabella</translation>
    </message>
    <message>
        <source>Summary view</source>
        <translation>Vista riassunto</translation>
    </message>
</context>
<context>
    <name>moravel::BrowseController</name>
    <message>
        <source>%1/%2 good  |  %3 shown</source>
        <translation>%1/%2 buone  |  %3 visualizzate</translation>
    </message>
</context>
<context>
    <name>moravel::BrowseFilters</name>
    <message>
        <source>All days</source>
        <translation>Tutti i giorni</translation>
    </message>
    <message>
        <source>Day %1 · %2</source>
        <translation>Giorno %1 · %2</translation>
    </message>
</context>
<context>
    <name>moravel::CheckListModel</name>
    <message>
        <source>Numbering OK</source>
        <translation>Numerazione OK</translation>
    </message>
    <message>
        <source>1 numbering problem</source>
        <translation>1 problema di numerazione</translation>
    </message>
    <message numerus="yes">
        <source>%1 numbering problems</source>
        <translation>
            <numerusform>%1 problema di numerazione</numerusform>
            <numerusform>%1 problemi di numerazione</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>moravel::ClipMatchController</name>
    <message>
        <source>Choose the clip list</source>
        <translation>Scegli l&apos;elenco delle clip</translation>
    </message>
    <message>
        <source>Clip lists (*.ale *.csv)</source>
        <translation>Elenchi di clip (*.ale *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Clips without a take: %1</source>
        <translation>Clip senza take: %1</translation>
    </message>
</context>
<context>
    <name>moravel::ClipMatchModel</name>
    <message>
        <source>Out of order</source>
        <translation>Fuori ordine</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Collocata</translation>
    </message>
</context>
<context>
    <name>moravel::DocumentController</name>
    <message>
        <source>Only .json files are supported</source>
        <translation>Sono supportati solo file .json</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading %1…</source>
        <translation>Caricamento di %1…</translation>
    </message>
    <message numerus="yes">
        <source>Loading %n files…</source>
        <translation>
            <numerusform>Caricamento di %n file…</numerusform>
            <numerusform>Caricamento di %n file…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>moravel::ExportController</name>
    <message>
        <source>Exported as text file (Apple Notes not available)</source>
        <translation>Esportato come file di testo (Apple Notes non disponibile)</translation>
    </message>
    <message>
        <source>Exported to: </source>
        <translation>Esportato in: </translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Esportato con successo</translation>
    </message>
    <message>
        <source>Print the daily report</source>
        <translation>Stampa il report giornaliero</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>Inviato alla stampante</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Impossibile stampare il report.</translation>
    </message>
</context>
<context>
    <name>moravel::SettingsController</name>
    <message>
        <source>%1 hours</source>
        <translation>%1 ore</translation>
    </message>
</context>
</TS>
