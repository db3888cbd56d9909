<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TcFileExists</name>
    <message>
        <source>File Exists</source>
        <translation>File esistente</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite?</source>
        <translation>Il file «%1» esiste già.
Sovrascriverlo?</translation>
    </message>
</context>
<context>
    <name>TcHelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TcMainDialog</name>
    <message>
        <source>Source JPEG Image(s)</source>
        <translation>Immagini JPEG di origine</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Resize Options</source>
        <translation>Opzioni di ridimensionamento</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Nuova larghezza</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Nuova altezza</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantieni le proporzioni</translation>
    </message>
    <message>
        <source>Cut Method</source>
        <translation>Ritaglio</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Altro…</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Seleziona la cartella di uscita</translation>
    </message>
    <message>
        <source>Select Image(s)</source>
        <translation>Seleziona immagini</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>File immagine (%1)</translation>
    </message>
    <message>
        <source>Resizing file(s)</source>
        <translation>Ridimensionamento dei file</translation>
    </message>
    <message>
        <source>Addind JPEG file(s)...</source>
        <translation>Aggiunta dei file JPEG…</translation>
    </message>
    <message>
        <source>Adding file(s)</source>
        <translation>Aggiunta di file</translation>
    </message>
    <message>
        <source>Addind JPEG file %1 of %2</source>
        <translation>Aggiunta del file JPEG %1 di %2</translation>
    </message>
    <message>
        <source>Processing JPEG file(s)...</source>
        <translation>Elaborazione dei file JPEG…</translation>
    </message>
    <message>
        <source>Resizing JPEG file %1 of %2</source>
        <translation>Ridimensionamento del file JPEG %1 di %2</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome del file</translation>
    </message>
</context>
<context>
    <name>TcMoreOptionsDialog</name>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Format of the results</source>
        <translation>Formato dei risultati</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Morbido</translation>
    </message>
    <message>
        <source>Sharp (Lanczos)</source>
        <translation>Nitido (Lanczos)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Width and height</source>
        <translation>Larghezza e altezza</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lato lungo</translation>
    </message>
    <message>
        <source>Smart crop: cut where the photo draws the eye</source>
        <translation>Ritaglio intelligente: taglia dove la foto attira lo sguardo</translation>
    </message>
    <message>
        <source>Applies when the cut method crops: the crop moves to the subject instead of a fixed place.</source>
        <translation>Vale quando il metodo di ritaglio taglia: il ritaglio si sposta sul soggetto invece che in un punto fisso.</translation>
    </message>
    <message>
        <source>File size at most</source>
        <translation>Dimensione massima del file</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source> kB</source>
        <translation> kB</translation>
    </message>
    <message>
        <source>Shrink only: never make a photo larger</source>
        <translation>Solo riduzione: non ingrandire mai una foto</translation>
    </message>
    <message>
        <source>A photo already smaller than the new size keeps its size.</source>
        <translation>Una foto già più piccola delle nuove dimensioni mantiene le sue.</translation>
    </message>
    <message>
        <source>Leave out the location</source>
        <translation>Ometti la posizione</translation>
    </message>
    <message>
        <source>The GPS position and the place names are not carried into the results.</source>
        <translation>La posizione GPS e i nomi dei luoghi non vengono riportati nei risultati.</translation>
    </message>
    <message>
        <source>Leave out all metadata</source>
        <translation>Ometti tutti i metadati</translation>
    </message>
    <message>
        <source>The results carry no EXIF, IPTC, XMP or colour profile.</source>
        <translation>I risultati non contengono EXIF, IPTC, XMP né profilo colore.</translation>
    </message>
    <message>
        <source>Give each result its photo&apos;s date</source>
        <translation>Dai a ogni risultato la data della sua foto</translation>
    </message>
    <message>
        <source>The result&apos;s file date is that of its photo instead of now.</source>
        <translation>La data del file risultante è quella della sua foto invece di quella attuale.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>long edge %1 px</source>
        <translation>lato lungo %1 px</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Nitido</translation>
    </message>
    <message>
        <source>Smart crop</source>
        <translation>Ritaglio intelligente</translation>
    </message>
    <message>
        <source>at most %1 kB</source>
        <translation>al massimo %1 kB</translation>
    </message>
    <message>
        <source>shrink only</source>
        <translation>solo riduzione</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>senza metadati</translation>
    </message>
    <message>
        <source>no location</source>
        <translation>senza posizione</translation>
    </message>
    <message>
        <source>date kept</source>
        <translation>data mantenuta</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Sforzo</translation>
    </message>
    <message>
        <source>More effort makes a smaller file at the same quality, and takes longer.</source>
        <translation>Più sforzo dà un file più piccolo alla stessa qualità, e richiede più tempo.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>effort %1</source>
        <translation>sforzo %1</translation>
    </message>
</context>
<context>
    <name>TcPreviewDialog</name>
    <message>
        <source>Image Preview</source>
        <translation>Anteprima dell’immagine</translation>
    </message>
    <message>
        <source>Image Preview: %1</source>
        <translation>Anteprima dell’immagine: %1</translation>
    </message>
</context>
<context>
    <name>TcRunProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento…</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Give each result its photo&apos;s modification time.</source>
        <translation>Dai a ogni risultato l’ora di modifica della sua foto.</translation>
    </message>
    <message>
        <source>Carry the metadata without where the photo was taken (GPS tags and place names). Results keep the position by default.</source>
        <translation>Riporta i metadati senza il luogo dello scatto (tag GPS e nomi dei luoghi). Per impostazione predefinita i risultati mantengono la posizione.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio (the default).</source>
        <translation>Mantieni le proporzioni (predefinito).</translation>
    </message>
    <message>
        <source>Stretch to the target size when --cut is Without.</source>
        <translation>Allunga alle dimensioni di destinazione quando --cut è Without.</translation>
    </message>
    <message>
        <source>Without, Begin, Middle, End, Random or Smart (Without). Smart keeps the part that draws the eye: edges, colour and skin, rather than plain or blurred background.</source>
        <translation>Without, Begin, Middle, End, Random o Smart (Without). Smart mantiene la parte che attira lo sguardo: contorni, colore e pelle, invece di uno sfondo uniforme o sfocato.</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100 (75).</source>
        <translation>Qualità JPEG, da 1 a 100 (75).</translation>
    </message>
    <message>
        <source>Output folder (the photos&apos; common folder, else home).</source>
        <translation>Cartella di uscita (la cartella comune delle foto, altrimenti la cartella personale).</translation>
    </message>
    <message>
        <source>ask, all or none: what to do with existing results. The default is ask when standard input is a terminal, else none; every result kept is named on standard error.</source>
        <translation>ask, all o none: cosa fare con i risultati esistenti. Il predefinito è ask quando lo standard input è un terminale, altrimenti none; ogni risultato mantenuto viene nominato sullo standard error.</translation>
    </message>
    <message>
        <source>Read the photos from a list file, one path a line; - reads standard input.</source>
        <translation>Leggi le foto da un file elenco, un percorso per riga; - legge lo standard input.</translation>
    </message>
    <message>
        <source>Photos worked on at once (one per core).</source>
        <translation>Foto elaborate contemporaneamente (una per core).</translation>
    </message>
    <message>
        <source>Do not carry EXIF, IPTC, XMP and the colour profile over.</source>
        <translation>Non riportare EXIF, IPTC, XMP e il profilo colore.</translation>
    </message>
    <message>
        <source>Take folders too: every photo inside and in its sub-folders, sorted by path, leaving out hidden folders and links to folders. Each result keeps its photo&apos;s place under the output folder, the folder itself without --dir, so results land beside their photos.</source>
        <translation>Accetta anche cartelle: ogni foto contenuta e nelle sue sottocartelle, ordinate per percorso, escluse le cartelle nascoste e i collegamenti a cartelle. Ogni risultato mantiene la posizione della sua foto sotto la cartella di uscita, senza --dir la cartella stessa, così i risultati finiscono accanto alle loro foto.</translation>
    </message>
    <message>
        <source>Decode every photo whole (slower; for comparisons).</source>
        <translation>Decodifica ogni foto per intero (più lento; per i confronti).</translation>
    </message>
    <message>
        <source>lanczos or smooth: how the pixels are scaled and written. The default is lanczos, a Lanczos-3 filter: as sharp as the best resizers, without aliasing; from quality 90 up its JPEG keeps the colour at full resolution (4:4:4), below it halves it (4:2:0). smooth is the window&apos;s smooth scaling and JPEG writer, the same pixels as the window makes.</source>
        <translation>lanczos o smooth: come i pixel vengono scalati e scritti. Il predefinito è lanczos, un filtro Lanczos-3: nitido come i migliori ridimensionatori, senza aliasing; dalla qualità 90 in su il suo JPEG mantiene il colore a piena risoluzione (4:4:4), sotto la dimezza (4:2:0). smooth è la scalatura morbida e la scrittura JPEG della finestra, gli stessi pixel che produce la finestra.</translation>
    </message>
    <message>
        <source>The JPEG photos to resize, or folders with -r.</source>
        <translation>Le foto JPEG da ridimensionare, o cartelle con -r.</translation>
    </message>
    <message>
        <source>--quality must be a whole number from 1 to 100</source>
        <translation>--quality deve essere un numero intero da 1 a 100</translation>
    </message>
    <message>
        <source>--jobs must be a whole number from 1 to 256</source>
        <translation>--jobs deve essere un numero intero da 1 a 256</translation>
    </message>
    <message>
        <source>--overwrite must be ask, all or none</source>
        <translation>--overwrite deve essere ask, all o none</translation>
    </message>
    <message>
        <source>--overwrite ask needs a terminal on standard input</source>
        <translation>--overwrite ask richiede un terminale sullo standard input</translation>
    </message>
    <message>
        <source>--filter must be lanczos or smooth</source>
        <translation>--filter deve essere lanczos o smooth</translation>
    </message>
    <message>
        <source>--keep-aspect and --no-keep-aspect exclude each other</source>
        <translation>--keep-aspect e --no-keep-aspect si escludono a vicenda</translation>
    </message>
    <message>
        <source>--cut must be one of Without, Begin, Middle, End, Random, Smart</source>
        <translation>--cut deve essere uno tra Without, Begin, Middle, End, Random, Smart</translation>
    </message>
    <message>
        <source>--output-format %1: %2</source>
        <translation>--output-format %1: %2</translation>
    </message>
    <message>
        <source>--max-size must be a size such as 250k, 1.5M or 80000 (bytes)</source>
        <translation>--max-size deve essere una dimensione come 250k, 1.5M o 80000 (byte)</translation>
    </message>
    <message>
        <source>%1 is a folder; -r takes the photos inside folders</source>
        <translation>%1 è una cartella; -r prende le foto contenute nelle cartelle</translation>
    </message>
    <message>
        <source>cannot read the list file %1</source>
        <translation>impossibile leggere il file elenco %1</translation>
    </message>
    <message>
        <source>no photos given, or found in the folders given</source>
        <translation>nessuna foto indicata o trovata nelle cartelle indicate</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>la cartella di uscita %1 non esiste</translation>
    </message>
    <message>
        <source>%1: damaged: %2</source>
        <translation>%1: danneggiato: %2</translation>
    </message>
    <message>
        <source>%1: warning: written without %2 (%3)</source>
        <translation>%1: attenzione: scritto senza %2 (%3)</translation>
    </message>
    <message>
        <source>interrupted; the photos after the last one started were left alone</source>
        <translation>interrotto; le foto dopo l’ultima iniziata non sono state toccate</translation>
    </message>
    <message>
        <source>kept existing %1</source>
        <translation>mantenuto il file esistente %1</translation>
    </message>
    <message>
        <source>Try &apos;resizer-cli --help&apos; for the options.</source>
        <translation>Prova «resizer-cli --help» per le opzioni.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite? [y]es, yes to [a]ll, [n]o, no to a[l]l: </source>
        <translation>Il file «%1» esiste già.
Sovrascriverlo? [y] sì, [a] sì a tutti, [n] no, [l] no a tutti: </translation>
    </message>
    <message>
        <source>%1 and --%2 exclude each other</source>
        <translation>%1 e --%2 si escludono a vicenda</translation>
    </message>
    <message>
        <source>Never scale a photo up: one that fits inside the target size keeps its own size; one larger on either side is resized as usual, its scale capped at 1. With several sizes it applies to each. Two sizes that then come to one result of the same name (--scale or --long-edge sizes the photo already fits) are written once, and the manifest names that file for each size; box sizes keep their own names.</source>
        <translation>Non ingrandire mai: una foto che rientra nelle dimensioni di destinazione mantiene le sue; una più grande su un lato viene ridimensionata come al solito, con scala al massimo 1. Con più dimensioni vale per ciascuna. Due dimensioni che danno così un unico risultato con lo stesso nome (dimensioni di --scale o --long-edge in cui la foto rientra già) vengono scritte una volta sola, e il manifest indica quel file per ogni dimensione; le dimensioni date da --width e --height mantengono i propri nomi.</translation>
    </message>
    <message>
        <source>Target width, 1 to 32000 (150). A list such as 800,400 makes a result of each size from one decode, paired by position with --height&apos;s.</source>
        <translation>Larghezza di destinazione, da 1 a 32000 (150). Un elenco come 800,400 produce un risultato per ogni dimensione da un’unica decodifica, abbinato per posizione ai valori di --height.</translation>
    </message>
    <message>
        <source>Target height, 1 to 32000 (150), or a list as long as --width&apos;s.</source>
        <translation>Altezza di destinazione, da 1 a 32000 (150), o un elenco lungo quanto quello di --width.</translation>
    </message>
    <message>
        <source>standard output could not be written</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from 1 to 32000, or a list of them such as 800,400</source>
        <translation>--%1 deve essere un numero intero da 1 a 32000, o un elenco di numeri come 800,400</translation>
    </message>
    <message>
        <source>--width has %1 sizes and --height %2; they pair up by position</source>
        <translation>--width e --height indicano un numero diverso di dimensioni (%1 e %2); si abbinano per posizione</translation>
    </message>
    <message>
        <source>--output-format names %1 twice</source>
        <translation>--output-format indica %1 due volte</translation>
    </message>
    <message>
        <source>size %1 as %2</source>
        <translation>dimensione %1 come %2</translation>
    </message>
    <message>
        <source>--format %1 gives two results of a photo the same name (%2 and %3); add %width% or %height%</source>
        <translation>--format %1 dà lo stesso nome a due risultati di una foto (%2 e %3); aggiungi %width% o %height%</translation>
    </message>
    <message>
        <source>--scale must be a percentage above 0 and at most 1000, such as 50 or 12.5, or a list of them such as 25,50</source>
        <translation>--scale deve essere una percentuale sopra 0 e al massimo 1000, come 50 o 12.5, o un elenco di percentuali come 25,50</translation>
    </message>
    <message>
        <source>--long-edge must be a whole number from 1 to 32000, or a list of them such as 320,640,1280</source>
        <translation>--long-edge deve essere un numero intero da 1 a 32000, o un elenco di numeri come 320,640,1280</translation>
    </message>
    <message>
        <source>Scale each photo to this percentage of its own upright size, above 0 up to 1000, such as 50 or 12.5 (counted to a hundredth). Each side is rounded to the nearest pixel, halves up, and keeps at least 1; %width% and %height% name the result&apos;s own size. A list such as 25,50 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --long-edge.</source>
        <translation>Scala ogni foto a questa percentuale delle sue dimensioni con l’orientamento corretto, sopra 0 fino a 1000, come 50 o 12.5 (contata al centesimo). Ogni lato è arrotondato al pixel più vicino, le metà per eccesso, e mantiene almeno 1; %width% e %height% indicano le dimensioni proprie del risultato. Un elenco come 25,50 produce un risultato per ogni dimensione da un’unica decodifica. Non con --width, --height, --no-keep-aspect, --cut o --long-edge.</translation>
    </message>
    <message>
        <source>Scale each photo so that its longer side is this many pixels, 1 to 32000; the other side follows, rounded as with --scale. A list such as 320,640,1280 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --scale.</source>
        <translation>Scala ogni foto in modo che il suo lato più lungo misuri questo numero di pixel, da 1 a 32000; l’altro lato segue, arrotondato come con --scale. Un elenco come 320,640,1280 produce un risultato per ogni dimensione da un’unica decodifica. Non con --width, --height, --no-keep-aspect, --cut o --scale.</translation>
    </message>
    <message>
        <source>--pad and --%1 exclude each other</source>
        <translation>--pad e --%1 si escludono a vicenda</translation>
    </message>
    <message>
        <source>--pad needs --cut Without: the photo is fitted inside the box</source>
        <translation>--pad richiede --cut Without: la foto viene adattata all’interno delle dimensioni di destinazione</translation>
    </message>
    <message>
        <source>--pad must be a colour such as white or #rrggbb, or transparent</source>
        <translation>--pad deve essere un colore come white o #rrggbb, oppure transparent</translation>
    </message>
    <message>
        <source>--pad must be an opaque colour or transparent</source>
        <translation>--pad deve essere un colore opaco oppure transparent</translation>
    </message>
    <message>
        <source>--density must be a whole number of dots per inch from 1 to 65535</source>
        <translation>--density deve essere un numero intero di punti per pollice, da 1 a 65535</translation>
    </message>
    <message>
        <source>--manifest needs a file name, or - for standard output</source>
        <translation>--manifest richiede un nome di file, oppure - per lo standard output</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 does not exist</source>
        <translation>la cartella del manifest %1 non esiste</translation>
    </message>
    <message>
        <source>it would replace a result of this run</source>
        <translation>sostituirebbe un risultato di questa esecuzione</translation>
    </message>
    <message>
        <source>the manifest %1 would replace a photo or list file that this run reads</source>
        <translation>il manifest %1 sostituirebbe una foto o un file elenco letto da questa esecuzione</translation>
    </message>
    <message>
        <source>Each result, metadata included, at most this size: 250k, 1.5M or bytes (k or kB = 1000, M or MB = 1000000, KiB = 1024, MiB = 1048576; any case). Written at the highest quality up to --quality that fits; a result that does not fit even at quality 1 is not written. With several sizes or formats it applies to each result.</source>
        <translation>Ogni risultato, metadati inclusi, al massimo di questa dimensione: 250k, 1.5M o byte (k o kB = 1000, M o MB = 1000000, KiB = 1024, MiB = 1048576; maiuscole o minuscole). Scritto alla qualità più alta fino a --quality che ci sta; un risultato che non ci sta nemmeno con qualità 1 non viene scritto. Con più dimensioni o formati vale per ogni risultato.</translation>
    </message>
    <message>
        <source>Writes a resized copy of every JPEG photo given, as the resizer window does, without a window. Choices such as Middle, all, lanczos or webp are taken in any case.</source>
        <translation>Scrive una copia ridimensionata di ogni foto JPEG indicata, come fa la finestra di resizer, senza finestra. Valori come Middle, all, lanczos o webp sono accettati in maiuscolo o minuscolo.</translation>
    </message>
    <message>
        <source>--effort must be a whole number from %1 to %2 for %3</source>
        <translation>--effort deve essere un numero intero da %1 a %2 per %3</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: avviso: %2</translation>
    </message>
    <message>
        <source>the manifest %1 was not written: %2</source>
        <translation>il manifesto %1 non è stato scritto: %2</translation>
    </message>
    <message>
        <source>written without %1</source>
        <translation>scritto senza %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>danneggiato: %1</translation>
    </message>
    <message>
        <source>the manifest %1 is a folder</source>
        <translation>il manifesto %1 è una cartella</translation>
    </message>
    <message>
        <source>the manifest %1 is read-only</source>
        <translation>il manifesto %1 è di sola lettura</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 cannot be written to (%2)</source>
        <translation>impossibile scrivere nella cartella del manifesto %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written as %3; add %hash% or %count% to --format, or give them different folders</source>
        <translation>%1 e %2 verrebbero scritti entrambi come %3; aggiungi %hash% o %count% a --format, o dai loro cartelle diverse</translation>
    </message>
    <message>
        <source>--format %1 climbs out of the output folder with ..; a subfolder such as web/%filename% is allowed</source>
        <translation>--format %1 esce dalla cartella di uscita con ..; una sottocartella come web/%filename% è ammessa</translation>
    </message>
    <message>
        <source>Write what became of every photo as JSON to this file (- for standard output), in list order: its source and each result&apos;s path, width, height, format, bytes and warnings (a damaged photo, metadata left out), or why it failed; existing results left alone are listed as kept. A file is written whole or not at all; a FIFO, a terminal or a device takes it as a stream. Its folder must be writable.</source>
        <translation>Scrivi in JSON in questo file (- per lo standard output) cosa è successo a ogni foto, nell’ordine dell’elenco: il suo originale e, per ogni risultato, percorso, larghezza, altezza, formato, byte e avvisi (una foto danneggiata, metadati omessi), oppure perché non è riuscito; i risultati esistenti lasciati intatti sono elencati come mantenuti. Un file è scritto per intero o per niente; un FIFO, un terminale o un dispositivo lo riceve come flusso. La sua cartella deve essere scrivibile.</translation>
    </message>
    <message>
        <source>jpeg, webp, avif or jxl: the format results are written in (jpeg), named .webp, .avif or .jxl in place of the source&apos;s extension. --quality is then the encoder&apos;s own quality, the same number: libwebp&apos;s (lossy, default preset) for webp, libheif&apos;s AV1 quality for avif, 4:2:0 below 90 and 4:4:4 from it, and for jxl libjxl&apos;s distance as cjxl maps its quality (100: lossless). EXIF, XMP and the colour profile are carried; IPTC is not, none of these formats has a place for it. avif needs libheif with an AV1 encoder, jxl libjxl. A list such as webp,jpeg writes every size in each format, scaled once.</source>
        <translation>jpeg, webp, avif o jxl: il formato in cui vengono scritti i risultati (jpeg), con .webp, .avif o .jxl al posto dell’estensione dell’originale. --quality è allora la qualità propria del codificatore, lo stesso numero: quella di libwebp (con perdita, preimpostazione predefinita) per webp, la qualità AV1 di libheif per avif, 4:2:0 sotto 90 e 4:4:4 da 90, e per jxl la distance di libjxl, ricavata dalla qualità come fa cjxl (100: senza perdita). EXIF, XMP e il profilo colore vengono riportati; IPTC no, nessuno di questi formati ha posto per esso. avif richiede libheif con un codificatore AV1, jxl richiede libjxl. Un elenco come webp,jpeg scrive ogni dimensione in ciascun formato, scalando una volta sola.</translation>
    </message>
    <message>
        <source>Name template (%filename%_%width%x%height%). Placeholders: %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. The source&apos;s .jpg or .jpeg extension follows; any other is replaced by .jpg (by .webp, .avif or .jxl with --output-format).</source>
        <translation>Modello del nome (%filename%_%width%x%height%). Segnaposto: %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. Segue l’estensione .jpg o .jpeg dell’originale; qualsiasi altra è sostituita da .jpg (da .webp, .avif o .jxl con --output-format).</translation>
    </message>
    <message>
        <source>How hard the encoder works for a smaller file at the same quality, as sharp&apos;s effort: 0 (fastest) to 6 for webp, libwebp&apos;s method (4); 0 to 9 for avif, libaom&apos;s speed being 9 less it (3, speed 6); 1 to 9 for jxl, libjxl&apos;s effort as cjxl&apos;s -e (7). jpeg takes none; with several formats it applies to each that takes it.</source>
        <translation>Quanto si impegna il codificatore per un file più piccolo alla stessa qualità, come l’effort di sharp: da 0 (il più veloce) a 6 per webp, il method di libwebp (4); da 0 a 9 per avif, con la speed di libaom pari a 9 meno questo valore (3, speed 6); da 1 a 9 per jxl, l’effort di libjxl come il -e di cjxl (7). jpeg non ne prende; con più formati vale per ognuno che lo prende.</translation>
    </message>
    <message>
        <source>--effort needs --output-format webp, avif or jxl: jpeg takes no effort</source>
        <translation>--effort richiede --output-format webp, avif o jxl: jpeg non prende sforzo</translation>
    </message>
    <message>
        <source>--output-format must be jpeg, webp, avif or jxl, or a list of them such as webp,jpeg</source>
        <translation>--output-format deve essere jpeg, webp, avif o jxl, o un elenco di questi come webp,jpeg</translation>
    </message>
    <message>
        <source>--pad transparent needs --output-format webp, avif or jxl: JPEG has no transparency</source>
        <translation>--pad transparent richiede --output-format webp, avif o jxl: JPEG non supporta la trasparenza</translation>
    </message>
    <message>
        <source>Make each result exactly --width x --height: the photo is fitted inside and centred on this colour (white, #rrggbb, any name Qt knows). transparent leaves the margins transparent, for webp, avif and jxl only. Not with --scale, --long-edge, --no-keep-aspect or a --cut other than Without.</source>
        <translation>Rendi ogni risultato esattamente --width x --height: la foto viene adattata all’interno e centrata su questo colore (white, #rrggbb, qualsiasi nome noto a Qt). transparent lascia i margini trasparenti, solo per webp, avif e jxl. Non con --scale, --long-edge, --no-keep-aspect o un --cut diverso da Without.</translation>
    </message>
    <message>
        <source>Record this resolution in every result, in dots per inch: the JFIF density and EXIF XResolution, YResolution and ResolutionUnit in JPEG, EXIF in webp, avif and jxl. The pixels are the same.</source>
        <translation>Registra questa risoluzione in ogni risultato, in punti per pollice: la densità JFIF e i campi EXIF XResolution, YResolution e ResolutionUnit in JPEG, l’EXIF in webp, avif e jxl. I pixel restano gli stessi.</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>there is not enough memory</source>
        <translation>la memoria non è sufficiente</translation>
    </message>
    <message>
        <source>the result would be too large</source>
        <translation>il risultato sarebbe troppo grande</translation>
    </message>
    <message>
        <source>does not fit in %1 bytes: %2 bytes at quality %3</source>
        <translation>non sta in %1 byte: %2 byte con qualità %3</translation>
    </message>
    <message>
        <source>the result could not be encoded as %1</source>
        <translation>non è stato possibile codificare il risultato come %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>il percorso è una cartella</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>not a readable JPEG</source>
        <translation>non è un JPEG leggibile</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>il file termina prima del previsto</translation>
    </message>
    <message>
        <source>corrupt data</source>
        <translation>dati danneggiati</translation>
    </message>
    <message>
        <source>the %1 (libheif refused it)</source>
        <translation>i dati %1 (libheif li ha rifiutati)</translation>
    </message>
    <message>
        <source>the %1 (%2 kB, more than a JPEG holds)</source>
        <translation>i dati %1 (%2 kB, più di quanto contenga un JPEG)</translation>
    </message>
    <message>
        <source>the metadata (the result is no JPEG to put it in)</source>
        <translation>i metadati (il risultato non è un JPEG in cui metterli)</translation>
    </message>
    <message>
        <source>the colour profile (it is not for the result&apos;s kind of pixels)</source>
        <translation>il profilo colore (non è adatto al tipo di pixel del risultato)</translation>
    </message>
    <message>
        <source>the %1 (damaged)</source>
        <translation>i dati %1 (danneggiati)</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>una cartella ha questo nome</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>la cartella non è scrivibile</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>non è stato possibile scrivere il file (%1)</translation>
    </message>
    <message>
        <source>the date could not be set (%1)</source>
        <translation>non è stato possibile impostare la data (%1)</translation>
    </message>
    <message>
        <source>the IPTC (%1 has no place for it)</source>
        <translation>i dati IPTC (%1 non ha posto per essi)</translation>
    </message>
    <message>
        <source>the grey colour profile (%1 results are in colour)</source>
        <translation>il profilo colore in scala di grigi (i risultati %1 sono a colori)</translation>
    </message>
    <message>
        <source>the metadata (the WebP file would not take it)</source>
        <translation>i metadati (il file WebP non li avrebbe accettati)</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) written.</source>
        <translation>%1 di %2 file scritti.</translation>
    </message>
    <message>
        <source>Not written (%1):</source>
        <translation>Non scritti (%1):</translation>
    </message>
    <message>
        <source>Damaged, written as far as they could be read (%1):</source>
        <translation>Danneggiate, scritte fin dove è stato possibile leggerle (%1):</translation>
    </message>
    <message>
        <source>Written without some of their metadata (%1):</source>
        <translation>Scritte senza parte dei loro metadati (%1):</translation>
    </message>
    <message>
        <source>no AV1 encoder is available to libheif here, so no AVIF can be written</source>
        <translation>libheif qui non dispone di un codificatore AV1, quindi non si può scrivere AVIF</translation>
    </message>
    <message>
        <source>not a readable %1</source>
        <translation>non è un %1 leggibile</translation>
    </message>
    <message>
        <source>the image is too large (%1 x %2 pixels)</source>
        <translation>l’immagine è troppo grande (%1 x %2 pixel)</translation>
    </message>
    <message>
        <source>this build writes no WebP (it was built without libwebp)</source>
        <translation>questa build non scrive WebP (compilata senza libwebp)</translation>
    </message>
    <message>
        <source>%1 takes at most %2 pixels a side</source>
        <translation>%1 accetta al massimo %2 pixel per lato</translation>
    </message>
    <message>
        <source>the result of %1 has this name</source>
        <translation>il risultato di %1 ha questo nome</translation>
    </message>
    <message>
        <source>Written with a warning (%1):</source>
        <translation>Scritti con un avviso (%1):</translation>
    </message>
    <message>
        <source>no CMYK colour profile: converted as generic CMYK</source>
        <translation>nessun profilo colore CMYK: convertito come CMYK generico</translation>
    </message>
    <message>
        <source>its name (or its folder&apos;s) is not valid UTF-8, so it cannot be opened; rename it</source>
        <translation>il suo nome (o quello della sua cartella) non è UTF-8 valido, quindi non può essere aperto; rinominalo</translation>
    </message>
    <message>
        <source>too many scans (over %1)</source>
        <translation>troppe scansioni (oltre %1)</translation>
    </message>
    <message>
        <source>too many markers (over %1)</source>
        <translation>troppi marcatori (oltre %1)</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>il file non esiste più</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>il percorso non è un file normale</translation>
    </message>
    <message>
        <source>the EXIF %1 (%2 kB, more than the EXIF block holds)</source>
        <translation>l’EXIF %1 (%2 kB, più di quanto contenga il blocco EXIF)</translation>
    </message>
    <message>
        <source>the extended XMP (its part beyond the main packet)</source>
        <translation>l’XMP esteso (la sua parte oltre il pacchetto principale)</translation>
    </message>
    <message>
        <source>a file of that name came while the result was made</source>
        <translation>un file con quel nome è comparso mentre si creava il risultato</translation>
    </message>
    <message>
        <source>would replace a source</source>
        <translation>sostituirebbe un originale</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>la cartella %1 non può essere creata</translation>
    </message>
    <message>
        <source>another result of the photo, of another size, has its name</source>
        <translation>un altro risultato della foto, di un’altra dimensione, ha questo nome</translation>
    </message>
    <message>
        <source>this build writes no JPEG XL (it was built without libjxl)</source>
        <translation>questa build non scrive JPEG XL (compilata senza libjxl)</translation>
    </message>
    <message>
        <source>the colour profile (the JPEG XL encoder would not take it)</source>
        <translation>il profilo colore (il codificatore JPEG XL non l’avrebbe accettato)</translation>
    </message>
    <message>
        <source>the gain map (%1 has no place for it)</source>
        <translation>la mappa di guadagno (%1 non ha posto per essa)</translation>
    </message>
    <message>
        <source>the gain map (it has nothing for the margins)</source>
        <translation>la mappa di guadagno (non ha nulla per i margini)</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>la mappa di guadagno</translation>
    </message>
    <message>
        <source>the gain map (not read from this kind of photo)</source>
        <translation>la mappa di guadagno (non letta da questo tipo di foto)</translation>
    </message>
    <message>
        <source>the %1 (compressed, not read)</source>
        <translation>i dati %1 (compressi, non letti)</translation>
    </message>
</context>
</TS>
