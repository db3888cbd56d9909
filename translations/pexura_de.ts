<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TcFileExists</name>
    <message>
        <source>File Exists</source>
        <translation>Datei vorhanden</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite?</source>
        <translation>Die Datei „%1“ existiert bereits.
Überschreiben?</translation>
    </message>
</context>
<context>
    <name>TcHelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TcMainDialog</name>
    <message>
        <source>Source JPEG Image(s)</source>
        <translation>JPEG-Quellbilder</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Resize Options</source>
        <translation>Größenänderung</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Neue Breite</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Neue Höhe</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Cut Method</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr …</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Select Image(s)</source>
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Bilddateien (%1)</translation>
    </message>
    <message>
        <source>Resizing file(s)</source>
        <translation>Dateien werden verkleinert</translation>
    </message>
    <message>
        <source>Addind JPEG file(s)...</source>
        <translation>JPEG-Dateien werden hinzugefügt …</translation>
    </message>
    <message>
        <source>Adding file(s)</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Addind JPEG file %1 of %2</source>
        <translation>JPEG-Datei %1 von %2 wird hinzugefügt</translation>
    </message>
    <message>
        <source>Processing JPEG file(s)...</source>
        <translation>JPEG-Dateien werden verarbeitet …</translation>
    </message>
    <message>
        <source>Resizing JPEG file %1 of %2</source>
        <translation>JPEG-Datei %1 von %2 wird verkleinert</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>TcMoreOptionsDialog</name>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Format of the results</source>
        <translation>Format der Ergebnisse</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Sharp (Lanczos)</source>
        <translation>Scharf (Lanczos)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Width and height</source>
        <translation>Breite und Höhe</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lange Seite</translation>
    </message>
    <message>
        <source>Smart crop: cut where the photo draws the eye</source>
        <translation>Intelligenter Zuschnitt: dort schneiden, wo das Foto den Blick fängt</translation>
    </message>
    <message>
        <source>Applies when the cut method crops: the crop moves to the subject instead of a fixed place.</source>
        <translation>Gilt, wenn der Zuschnitt beschneidet: Der Ausschnitt wandert zum Motiv statt an eine feste Stelle.</translation>
    </message>
    <message>
        <source>File size at most</source>
        <translation>Dateigröße höchstens</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source> kB</source>
        <translation> kB</translation>
    </message>
    <message>
        <source>Shrink only: never make a photo larger</source>
        <translation>Nur verkleinern: ein Foto nie vergrößern</translation>
    </message>
    <message>
        <source>A photo already smaller than the new size keeps its size.</source>
        <translation>Ein Foto, das schon kleiner als die neue Größe ist, behält seine Größe.</translation>
    </message>
    <message>
        <source>Leave out the location</source>
        <translation>Aufnahmeort weglassen</translation>
    </message>
    <message>
        <source>The GPS position and the place names are not carried into the results.</source>
        <translation>Die GPS-Position und die Ortsnamen werden nicht in die Ergebnisse übernommen.</translation>
    </message>
    <message>
        <source>Leave out all metadata</source>
        <translation>Alle Metadaten weglassen</translation>
    </message>
    <message>
        <source>The results carry no EXIF, IPTC, XMP or colour profile.</source>
        <translation>Die Ergebnisse enthalten kein EXIF, IPTC, XMP und kein Farbprofil.</translation>
    </message>
    <message>
        <source>Give each result its photo&apos;s date</source>
        <translation>Jedem Ergebnis das Datum seines Fotos geben</translation>
    </message>
    <message>
        <source>The result&apos;s file date is that of its photo instead of now.</source>
        <translation>Das Dateidatum des Ergebnisses ist das seines Fotos statt des aktuellen.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>long edge %1 px</source>
        <translation>lange Seite %1 px</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Smart crop</source>
        <translation>Intelligenter Zuschnitt</translation>
    </message>
    <message>
        <source>at most %1 kB</source>
        <translation>höchstens %1 kB</translation>
    </message>
    <message>
        <source>shrink only</source>
        <translation>nur verkleinern</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>ohne Metadaten</translation>
    </message>
    <message>
        <source>no location</source>
        <translation>ohne Aufnahmeort</translation>
    </message>
    <message>
        <source>date kept</source>
        <translation>Datum behalten</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Aufwand</translation>
    </message>
    <message>
        <source>More effort makes a smaller file at the same quality, and takes longer.</source>
        <translation>Mehr Aufwand ergibt eine kleinere Datei bei gleicher Qualität und dauert länger.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>effort %1</source>
        <translation>Aufwand %1</translation>
    </message>
</context>
<context>
    <name>TcPreviewDialog</name>
    <message>
        <source>Image Preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Image Preview: %1</source>
        <translation>Bildvorschau: %1</translation>
    </message>
</context>
<context>
    <name>TcRunProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen …</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Give each result its photo&apos;s modification time.</source>
        <translation>Jedem Ergebnis die Änderungszeit seines Fotos geben.</translation>
    </message>
    <message>
        <source>Carry the metadata without where the photo was taken (GPS tags and place names). Results keep the position by default.</source>
        <translation>Die Metadaten ohne den Aufnahmeort übernehmen (GPS-Tags und Ortsnamen). Standardmäßig behalten Ergebnisse die Position.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio (the default).</source>
        <translation>Seitenverhältnis beibehalten (Standard).</translation>
    </message>
    <message>
        <source>Stretch to the target size when --cut is Without.</source>
        <translation>Auf die Zielgröße strecken, wenn --cut Without ist.</translation>
    </message>
    <message>
        <source>Without, Begin, Middle, End, Random or Smart (Without). Smart keeps the part that draws the eye: edges, colour and skin, rather than plain or blurred background.</source>
        <translation>Without, Begin, Middle, End, Random oder Smart (Without). Smart behält den Teil, der den Blick fängt: Kanten, Farbe und Haut statt eines einfarbigen oder unscharfen Hintergrunds.</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100 (75).</source>
        <translation>JPEG-Qualität, 1 bis 100 (75).</translation>
    </message>
    <message>
        <source>Output folder (the photos&apos; common folder, else home).</source>
        <translation>Ausgabeordner (der gemeinsame Ordner der Fotos, sonst das persönliche Verzeichnis).</translation>
    </message>
    <message>
        <source>ask, all or none: what to do with existing results. The default is ask when standard input is a terminal, else none; every result kept is named on standard error.</source>
        <translation>ask, all oder none: was mit vorhandenen Ergebnissen geschieht. Standard ist ask, wenn die Standardeingabe ein Terminal ist, sonst none; jedes behaltene Ergebnis wird auf der Standardfehlerausgabe genannt.</translation>
    </message>
    <message>
        <source>Read the photos from a list file, one path a line; - reads standard input.</source>
        <translation>Die Fotos aus einer Listendatei lesen, ein Pfad pro Zeile; - liest die Standardeingabe.</translation>
    </message>
    <message>
        <source>Photos worked on at once (one per core).</source>
        <translation>Gleichzeitig bearbeitete Fotos (eines pro Kern).</translation>
    </message>
    <message>
        <source>Do not carry EXIF, IPTC, XMP and the colour profile over.</source>
        <translation>EXIF, IPTC, XMP und das Farbprofil nicht übernehmen.</translation>
    </message>
    <message>
        <source>Take folders too: every photo inside and in its sub-folders, sorted by path, leaving out hidden folders and links to folders. Each result keeps its photo&apos;s place under the output folder, the folder itself without --dir, so results land beside their photos.</source>
        <translation>Auch Ordner nehmen: jedes Foto darin und in seinen Unterordnern, nach Pfad sortiert, ohne versteckte Ordner und Verknüpfungen auf Ordner. Jedes Ergebnis behält den Platz seines Fotos unter dem Ausgabeordner, ohne --dir unter dem Ordner selbst, sodass Ergebnisse neben ihren Fotos landen.</translation>
    </message>
    <message>
        <source>Decode every photo whole (slower; for comparisons).</source>
        <translation>Jedes Foto vollständig dekodieren (langsamer; für Vergleiche).</translation>
    </message>
    <message>
        <source>lanczos or smooth: how the pixels are scaled and written. The default is lanczos, a Lanczos-3 filter: as sharp as the best resizers, without aliasing; from quality 90 up its JPEG keeps the colour at full resolution (4:4:4), below it halves it (4:2:0). smooth is the window&apos;s smooth scaling and JPEG writer, the same pixels as the window makes.</source>
        <translation>lanczos oder smooth: wie die Pixel skaliert und geschrieben werden. Standard ist lanczos, ein Lanczos-3-Filter: so scharf wie die besten Skalierer, ohne Aliasing; ab Qualität 90 behält sein JPEG die Farbe in voller Auflösung (4:4:4), darunter halbiert es sie (4:2:0). smooth ist die weiche Skalierung und der JPEG-Schreiber des Fensters, dieselben Pixel, die das Fenster erzeugt.</translation>
    </message>
    <message>
        <source>The JPEG photos to resize, or folders with -r.</source>
        <translation>Die JPEG-Fotos, deren Größe geändert wird, oder Ordner mit -r.</translation>
    </message>
    <message>
        <source>--quality must be a whole number from 1 to 100</source>
        <translation>--quality muss eine ganze Zahl von 1 bis 100 sein</translation>
    </message>
    <message>
        <source>--jobs must be a whole number from 1 to 256</source>
        <translation>--jobs muss eine ganze Zahl von 1 bis 256 sein</translation>
    </message>
    <message>
        <source>--overwrite must be ask, all or none</source>
        <translation>--overwrite muss ask, all oder none sein</translation>
    </message>
    <message>
        <source>--overwrite ask needs a terminal on standard input</source>
        <translation>--overwrite ask braucht ein Terminal an der Standardeingabe</translation>
    </message>
    <message>
        <source>--filter must be lanczos or smooth</source>
        <translation>--filter muss lanczos oder smooth sein</translation>
    </message>
    <message>
        <source>--keep-aspect and --no-keep-aspect exclude each other</source>
        <translation>--keep-aspect und --no-keep-aspect schließen einander aus</translation>
    </message>
    <message>
        <source>--cut must be one of Without, Begin, Middle, End, Random, Smart</source>
        <translation>--cut muss einer von Without, Begin, Middle, End, Random, Smart sein</translation>
    </message>
    <message>
        <source>--output-format %1: %2</source>
        <translation>--output-format %1: %2</translation>
    </message>
    <message>
        <source>--max-size must be a size such as 250k, 1.5M or 80000 (bytes)</source>
        <translation>--max-size muss eine Größe wie 250k, 1.5M oder 80000 (Bytes) sein</translation>
    </message>
    <message>
        <source>%1 is a folder; -r takes the photos inside folders</source>
        <translation>%1 ist ein Ordner; -r nimmt die Fotos in Ordnern</translation>
    </message>
    <message>
        <source>cannot read the list file %1</source>
        <translation>die Listendatei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>no photos given, or found in the folders given</source>
        <translation>keine Fotos angegeben oder in den angegebenen Ordnern gefunden</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>der Ausgabeordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1: damaged: %2</source>
        <translation>%1: beschädigt: %2</translation>
    </message>
    <message>
        <source>%1: warning: written without %2 (%3)</source>
        <translation>%1: Warnung: geschrieben ohne %2 (%3)</translation>
    </message>
    <message>
        <source>interrupted; the photos after the last one started were left alone</source>
        <translation>unterbrochen; die Fotos nach dem zuletzt begonnenen blieben unberührt</translation>
    </message>
    <message>
        <source>kept existing %1</source>
        <translation>vorhandene Datei %1 behalten</translation>
    </message>
    <message>
        <source>Try &apos;resizer-cli --help&apos; for the options.</source>
        <translation>Die Optionen nennt „resizer-cli --help“.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite? [y]es, yes to [a]ll, [n]o, no to a[l]l: </source>
        <translation>Die Datei „%1“ existiert bereits.
Überschreiben? [y] ja, [a] ja für alle, [n] nein, [l] nein für alle: </translation>
    </message>
    <message>
        <source>%1 and --%2 exclude each other</source>
        <translation>%1 und --%2 schließen einander aus</translation>
    </message>
    <message>
        <source>Never scale a photo up: one that fits inside the target size keeps its own size; one larger on either side is resized as usual, its scale capped at 1. With several sizes it applies to each. Two sizes that then come to one result of the same name (--scale or --long-edge sizes the photo already fits) are written once, and the manifest names that file for each size; box sizes keep their own names.</source>
        <translation>Nie vergrößern: Ein Foto, das in die Zielgröße passt, behält seine Größe; eines, das auf einer Seite größer ist, wird wie üblich verkleinert, sein Maßstab höchstens 1. Bei mehreren Größen gilt das für jede. Zwei Größen, die dadurch ein Ergebnis mit demselben Namen ergeben (Größen von --scale oder --long-edge, in die das Foto schon passt), werden einmal geschrieben, und das Manifest nennt diese Datei für jede Größe; Größen aus --width und --height behalten ihre eigenen Namen.</translation>
    </message>
    <message>
        <source>Target width, 1 to 32000 (150). A list such as 800,400 makes a result of each size from one decode, paired by position with --height&apos;s.</source>
        <translation>Zielbreite, 1 bis 32000 (150). Eine Liste wie 800,400 erzeugt aus einem einzigen Dekodieren ein Ergebnis je Größe, nach Position gepaart mit den Werten von --height.</translation>
    </message>
    <message>
        <source>Target height, 1 to 32000 (150), or a list as long as --width&apos;s.</source>
        <translation>Zielhöhe, 1 bis 32000 (150), oder eine Liste so lang wie die von --width.</translation>
    </message>
    <message>
        <source>standard output could not be written</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from 1 to 32000, or a list of them such as 800,400</source>
        <translation>--%1 muss eine ganze Zahl von 1 bis 32000 sein oder eine Liste davon wie 800,400</translation>
    </message>
    <message>
        <source>--width has %1 sizes and --height %2; they pair up by position</source>
        <translation>--width und --height nennen unterschiedlich viele Größen (%1 und %2); sie werden nach Position gepaart</translation>
    </message>
    <message>
        <source>--output-format names %1 twice</source>
        <translation>--output-format nennt %1 zweimal</translation>
    </message>
    <message>
        <source>size %1 as %2</source>
        <translation>Größe %1 als %2</translation>
    </message>
    <message>
        <source>--format %1 gives two results of a photo the same name (%2 and %3); add %width% or %height%</source>
        <translation>--format %1 gibt zwei Ergebnissen eines Fotos denselben Namen (%2 und %3); %width% oder %height% ergänzen</translation>
    </message>
    <message>
        <source>--scale must be a percentage above 0 and at most 1000, such as 50 or 12.5, or a list of them such as 25,50</source>
        <translation>--scale muss ein Prozentwert über 0 und höchstens 1000 sein, etwa 50 oder 12.5, oder eine Liste davon wie 25,50</translation>
    </message>
    <message>
        <source>--long-edge must be a whole number from 1 to 32000, or a list of them such as 320,640,1280</source>
        <translation>--long-edge muss eine ganze Zahl von 1 bis 32000 sein oder eine Liste davon wie 320,640,1280</translation>
    </message>
    <message>
        <source>Scale each photo to this percentage of its own upright size, above 0 up to 1000, such as 50 or 12.5 (counted to a hundredth). Each side is rounded to the nearest pixel, halves up, and keeps at least 1; %width% and %height% name the result&apos;s own size. A list such as 25,50 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --long-edge.</source>
        <translation>Jedes Foto auf diesen Prozentsatz seiner eigenen aufrechten Größe skalieren, über 0 bis 1000, etwa 50 oder 12.5 (auf Hundertstel genau). Jede Seite wird auf den nächsten Pixel gerundet, Hälften aufwärts, und behält mindestens 1; %width% und %height% nennen die eigene Größe des Ergebnisses. Eine Liste wie 25,50 erzeugt aus einem einzigen Dekodieren ein Ergebnis je Größe. Nicht mit --width, --height, --no-keep-aspect, --cut oder --long-edge.</translation>
    </message>
    <message>
        <source>Scale each photo so that its longer side is this many pixels, 1 to 32000; the other side follows, rounded as with --scale. A list such as 320,640,1280 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --scale.</source>
        <translation>Jedes Foto so skalieren, dass seine längere Seite so viele Pixel hat, 1 bis 32000; die andere Seite folgt, gerundet wie bei --scale. Eine Liste wie 320,640,1280 erzeugt aus einem einzigen Dekodieren ein Ergebnis je Größe. Nicht mit --width, --height, --no-keep-aspect, --cut oder --scale.</translation>
    </message>
    <message>
        <source>--pad and --%1 exclude each other</source>
        <translation>--pad und --%1 schließen einander aus</translation>
    </message>
    <message>
        <source>--pad needs --cut Without: the photo is fitted inside the box</source>
        <translation>--pad braucht --cut Without: Das Foto wird in die Zielgröße eingepasst</translation>
    </message>
    <message>
        <source>--pad must be a colour such as white or #rrggbb, or transparent</source>
        <translation>--pad muss eine Farbe wie white oder #rrggbb sein oder transparent</translation>
    </message>
    <message>
        <source>--pad must be an opaque colour or transparent</source>
        <translation>--pad muss eine deckende Farbe sein oder transparent</translation>
    </message>
    <message>
        <source>--density must be a whole number of dots per inch from 1 to 65535</source>
        <translation>--density muss eine ganze Zahl von 1 bis 65535 sein (Punkte pro Zoll)</translation>
    </message>
    <message>
        <source>--manifest needs a file name, or - for standard output</source>
        <translation>--manifest braucht einen Dateinamen oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 does not exist</source>
        <translation>der Ordner des Manifests %1 existiert nicht</translation>
    </message>
    <message>
        <source>it would replace a result of this run</source>
        <translation>es würde ein Ergebnis dieses Laufs ersetzen</translation>
    </message>
    <message>
        <source>the manifest %1 would replace a photo or list file that this run reads</source>
        <translation>das Manifest %1 würde ein Foto oder eine Listendatei ersetzen, die dieser Lauf liest</translation>
    </message>
    <message>
        <source>Each result, metadata included, at most this size: 250k, 1.5M or bytes (k or kB = 1000, M or MB = 1000000, KiB = 1024, MiB = 1048576; any case). Written at the highest quality up to --quality that fits; a result that does not fit even at quality 1 is not written. With several sizes or formats it applies to each result.</source>
        <translation>Jedes Ergebnis, Metadaten eingeschlossen, höchstens so groß: 250k, 1.5M oder Bytes (k oder kB = 1000, M oder MB = 1000000, KiB = 1024, MiB = 1048576; Groß- und Kleinschreibung egal). Geschrieben mit der höchsten Qualität bis --quality, die passt; ein Ergebnis, das selbst mit Qualität 1 nicht passt, wird nicht geschrieben. Bei mehreren Größen oder Formaten gilt das für jedes Ergebnis.</translation>
    </message>
    <message>
        <source>Writes a resized copy of every JPEG photo given, as the resizer window does, without a window. Choices such as Middle, all, lanczos or webp are taken in any case.</source>
        <translation>Schreibt von jedem angegebenen JPEG-Foto eine Kopie in neuer Größe, wie es das resizer-Fenster tut, ohne Fenster. Auswahlwerte wie Middle, all, lanczos oder webp gelten in beliebiger Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>--effort must be a whole number from %1 to %2 for %3</source>
        <translation>--effort muss für %3 eine ganze Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: Warnung: %2</translation>
    </message>
    <message>
        <source>the manifest %1 was not written: %2</source>
        <translation>das Manifest %1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>written without %1</source>
        <translation>geschrieben ohne %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschädigt: %1</translation>
    </message>
    <message>
        <source>the manifest %1 is a folder</source>
        <translation>das Manifest %1 ist ein Ordner</translation>
    </message>
    <message>
        <source>the manifest %1 is read-only</source>
        <translation>das Manifest %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 cannot be written to (%2)</source>
        <translation>in den Ordner des Manifests %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written as %3; add %hash% or %count% to --format, or give them different folders</source>
        <translation>%1 und %2 würden beide als %3 geschrieben; fügen Sie --format %hash% oder %count% hinzu oder geben Sie ihnen verschiedene Ordner</translation>
    </message>
    <message>
        <source>--format %1 climbs out of the output folder with ..; a subfolder such as web/%filename% is allowed</source>
        <translation>--format %1 verlässt den Ausgabeordner mit ..; ein Unterordner wie web/%filename% ist erlaubt</translation>
    </message>
    <message>
        <source>Write what became of every photo as JSON to this file (- for standard output), in list order: its source and each result&apos;s path, width, height, format, bytes and warnings (a damaged photo, metadata left out), or why it failed; existing results left alone are listed as kept. A file is written whole or not at all; a FIFO, a terminal or a device takes it as a stream. Its folder must be writable.</source>
        <translation>Als JSON in diese Datei (- für die Standardausgabe) schreiben, was aus jedem Foto wurde, in der Reihenfolge der Liste: seine Quelle und von jedem Ergebnis Pfad, Breite, Höhe, Format, Bytes und Warnungen (ein beschädigtes Foto, weggelassene Metadaten), oder warum es fehlschlug; vorhandene Ergebnisse, die unberührt blieben, werden als behalten aufgeführt. Eine Datei wird ganz oder gar nicht geschrieben; ein FIFO, ein Terminal oder ein Gerät nimmt es als Datenstrom. Ihr Ordner muss beschreibbar sein.</translation>
    </message>
    <message>
        <source>jpeg, webp, avif or jxl: the format results are written in (jpeg), named .webp, .avif or .jxl in place of the source&apos;s extension. --quality is then the encoder&apos;s own quality, the same number: libwebp&apos;s (lossy, default preset) for webp, libheif&apos;s AV1 quality for avif, 4:2:0 below 90 and 4:4:4 from it, and for jxl libjxl&apos;s distance as cjxl maps its quality (100: lossless). EXIF, XMP and the colour profile are carried; IPTC is not, none of these formats has a place for it. avif needs libheif with an AV1 encoder, jxl libjxl. A list such as webp,jpeg writes every size in each format, scaled once.</source>
        <translation>jpeg, webp, avif oder jxl: das Format der Ergebnisse (jpeg), benannt auf .webp, .avif oder .jxl statt der Endung der Quelle. --quality ist dann die eigene Qualität des Encoders, dieselbe Zahl: die von libwebp (verlustbehaftet, Standardvorgabe) für webp, die AV1-Qualität von libheif für avif, 4:2:0 unter 90 und 4:4:4 ab 90, und für jxl die distance von libjxl, so aus der Qualität abgeleitet wie bei cjxl (100: verlustfrei). EXIF, XMP und das Farbprofil werden übernommen, IPTC nicht: Keines dieser Formate hat Platz dafür. avif braucht libheif mit einem AV1-Encoder, jxl libjxl. Eine Liste wie webp,jpeg schreibt jede Größe in jedem Format, nur einmal skaliert.</translation>
    </message>
    <message>
        <source>Name template (%filename%_%width%x%height%). Placeholders: %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. The source&apos;s .jpg or .jpeg extension follows; any other is replaced by .jpg (by .webp, .avif or .jxl with --output-format).</source>
        <translation>Namensvorlage (%filename%_%width%x%height%). Platzhalter: %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. Die Endung .jpg oder .jpeg der Quelle folgt; jede andere wird durch .jpg ersetzt (mit --output-format durch .webp, .avif oder .jxl).</translation>
    </message>
    <message>
        <source>How hard the encoder works for a smaller file at the same quality, as sharp&apos;s effort: 0 (fastest) to 6 for webp, libwebp&apos;s method (4); 0 to 9 for avif, libaom&apos;s speed being 9 less it (3, speed 6); 1 to 9 for jxl, libjxl&apos;s effort as cjxl&apos;s -e (7). jpeg takes none; with several formats it applies to each that takes it.</source>
        <translation>Wie sehr sich der Encoder um eine kleinere Datei bei gleicher Qualität bemüht, wie sharps effort: 0 (am schnellsten) bis 6 für webp, die method von libwebp (4); 0 bis 9 für avif, wobei die speed von libaom 9 minus dieser Wert ist (3, speed 6); 1 bis 9 für jxl, der effort von libjxl wie -e von cjxl (7). jpeg nimmt keinen; bei mehreren Formaten gilt er für jedes, das einen nimmt.</translation>
    </message>
    <message>
        <source>--effort needs --output-format webp, avif or jxl: jpeg takes no effort</source>
        <translation>--effort braucht --output-format webp, avif oder jxl: jpeg nimmt keinen Aufwand</translation>
    </message>
    <message>
        <source>--output-format must be jpeg, webp, avif or jxl, or a list of them such as webp,jpeg</source>
        <translation>--output-format muss jpeg, webp, avif oder jxl sein oder eine Liste davon wie webp,jpeg</translation>
    </message>
    <message>
        <source>--pad transparent needs --output-format webp, avif or jxl: JPEG has no transparency</source>
        <translation>--pad transparent braucht --output-format webp, avif oder jxl: JPEG kennt keine Transparenz</translation>
    </message>
    <message>
        <source>Make each result exactly --width x --height: the photo is fitted inside and centred on this colour (white, #rrggbb, any name Qt knows). transparent leaves the margins transparent, for webp, avif and jxl only. Not with --scale, --long-edge, --no-keep-aspect or a --cut other than Without.</source>
        <translation>Jedes Ergebnis genau --width x --height groß machen: Das Foto wird eingepasst und auf dieser Farbe zentriert (white, #rrggbb, jeder Name, den Qt kennt). transparent lässt die Ränder durchsichtig, nur für webp, avif und jxl. Nicht mit --scale, --long-edge, --no-keep-aspect oder einem anderen --cut als Without.</translation>
    </message>
    <message>
        <source>Record this resolution in every result, in dots per inch: the JFIF density and EXIF XResolution, YResolution and ResolutionUnit in JPEG, EXIF in webp, avif and jxl. The pixels are the same.</source>
        <translation>Diese Auflösung in jedem Ergebnis vermerken, in Punkten pro Zoll: die JFIF-Dichte und EXIF XResolution, YResolution und ResolutionUnit in JPEG, EXIF in webp, avif und jxl. Die Pixel bleiben dieselben.</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>the result would be too large</source>
        <translation>das Ergebnis wäre zu groß</translation>
    </message>
    <message>
        <source>does not fit in %1 bytes: %2 bytes at quality %3</source>
        <translation>passt nicht in %1 Bytes: %2 Bytes bei Qualität %3</translation>
    </message>
    <message>
        <source>the result could not be encoded as %1</source>
        <translation>das Ergebnis konnte nicht als %1 kodiert werden</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>der Pfad ist ein Ordner</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not a readable JPEG</source>
        <translation>kein lesbares JPEG</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>corrupt data</source>
        <translation>beschädigte Daten</translation>
    </message>
    <message>
        <source>the %1 (libheif refused it)</source>
        <translation>das %1 (libheif hat es abgelehnt)</translation>
    </message>
    <message>
        <source>the %1 (%2 kB, more than a JPEG holds)</source>
        <translation>das %1 (%2 kB, mehr als ein JPEG fasst)</translation>
    </message>
    <message>
        <source>the metadata (the result is no JPEG to put it in)</source>
        <translation>die Metadaten (das Ergebnis ist kein JPEG, das sie aufnehmen könnte)</translation>
    </message>
    <message>
        <source>the colour profile (it is not for the result&apos;s kind of pixels)</source>
        <translation>das Farbprofil (es passt nicht zur Pixelart des Ergebnisses)</translation>
    </message>
    <message>
        <source>the %1 (damaged)</source>
        <translation>das %1 (beschädigt)</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>ein Ordner trägt diesen Namen</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>die Datei konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the date could not be set (%1)</source>
        <translation>das Datum konnte nicht gesetzt werden (%1)</translation>
    </message>
    <message>
        <source>the IPTC (%1 has no place for it)</source>
        <translation>das IPTC (%1 hat keinen Platz dafür)</translation>
    </message>
    <message>
        <source>the grey colour profile (%1 results are in colour)</source>
        <translation>das Graustufen-Farbprofil (%1-Ergebnisse sind farbig)</translation>
    </message>
    <message>
        <source>the metadata (the WebP file would not take it)</source>
        <translation>die Metadaten (die WebP-Datei hätte sie nicht aufgenommen)</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) written.</source>
        <translation>%1 von %2 Datei(en) geschrieben.</translation>
    </message>
    <message>
        <source>Not written (%1):</source>
        <translation>Nicht geschrieben (%1):</translation>
    </message>
    <message>
        <source>Damaged, written as far as they could be read (%1):</source>
        <translation>Beschädigt, geschrieben, soweit lesbar (%1):</translation>
    </message>
    <message>
        <source>Written without some of their metadata (%1):</source>
        <translation>Ohne einen Teil ihrer Metadaten geschrieben (%1):</translation>
    </message>
    <message>
        <source>no AV1 encoder is available to libheif here, so no AVIF can be written</source>
        <translation>libheif steht hier kein AV1-Encoder zur Verfügung, daher kann kein AVIF geschrieben werden</translation>
    </message>
    <message>
        <source>not a readable %1</source>
        <translation>kein lesbares %1</translation>
    </message>
    <message>
        <source>the image is too large (%1 x %2 pixels)</source>
        <translation>das Bild ist zu groß (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>this build writes no WebP (it was built without libwebp)</source>
        <translation>dieser Build schreibt kein WebP (er wurde ohne libwebp gebaut)</translation>
    </message>
    <message>
        <source>%1 takes at most %2 pixels a side</source>
        <translation>%1 erlaubt höchstens %2 Pixel je Seite</translation>
    </message>
    <message>
        <source>the result of %1 has this name</source>
        <translation>das Ergebnis von %1 hat diesen Namen</translation>
    </message>
    <message>
        <source>Written with a warning (%1):</source>
        <translation>Mit einer Warnung geschrieben (%1):</translation>
    </message>
    <message>
        <source>no CMYK colour profile: converted as generic CMYK</source>
        <translation>kein CMYK-Farbprofil: als allgemeines CMYK umgewandelt</translation>
    </message>
    <message>
        <source>its name (or its folder&apos;s) is not valid UTF-8, so it cannot be opened; rename it</source>
        <translation>sein Name (oder der seines Ordners) ist kein gültiges UTF-8 und kann daher nicht geöffnet werden; benennen Sie ihn um</translation>
    </message>
    <message>
        <source>too many scans (over %1)</source>
        <translation>zu viele Scans (über %1)</translation>
    </message>
    <message>
        <source>too many markers (over %1)</source>
        <translation>zu viele Marker (über %1)</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>die Datei existiert nicht mehr</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>der Pfad ist keine normale Datei</translation>
    </message>
    <message>
        <source>the EXIF %1 (%2 kB, more than the EXIF block holds)</source>
        <translation>das EXIF-Feld %1 (%2 kB, mehr als der EXIF-Block fasst)</translation>
    </message>
    <message>
        <source>the extended XMP (its part beyond the main packet)</source>
        <translation>das erweiterte XMP (sein Teil jenseits des Hauptpakets)</translation>
    </message>
    <message>
        <source>a file of that name came while the result was made</source>
        <translation>eine Datei dieses Namens kam hinzu, während das Ergebnis entstand</translation>
    </message>
    <message>
        <source>would replace a source</source>
        <translation>würde ein Quellfoto ersetzen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>another result of the photo, of another size, has its name</source>
        <translation>ein anderes Ergebnis des Fotos, in anderer Größe, hat diesen Namen</translation>
    </message>
    <message>
        <source>this build writes no JPEG XL (it was built without libjxl)</source>
        <translation>dieser Build schreibt kein JPEG XL (er wurde ohne libjxl gebaut)</translation>
    </message>
    <message>
        <source>the colour profile (the JPEG XL encoder would not take it)</source>
        <translation>das Farbprofil (der Encoder für JPEG XL hätte es nicht aufgenommen)</translation>
    </message>
    <message>
        <source>the gain map (%1 has no place for it)</source>
        <translation>die Gain-Map (%1 hat keinen Platz dafür)</translation>
    </message>
    <message>
        <source>the gain map (it has nothing for the margins)</source>
        <translation>die Gain-Map (sie hat nichts für die Ränder)</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>die Gain-Map</translation>
    </message>
    <message>
        <source>the gain map (not read from this kind of photo)</source>
        <translation>die Gain-Map (aus dieser Art Foto nicht gelesen)</translation>
    </message>
    <message>
        <source>the %1 (compressed, not read)</source>
        <translation>das %1 (komprimiert, nicht gelesen)</translation>
    </message>
</context>
</TS>
