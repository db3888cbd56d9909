<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>TcFileExists</name>
    <message>
        <source>File Exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite?</source>
        <translation>Plik „%1” już istnieje.
Zastąpić go?</translation>
    </message>
</context>
<context>
    <name>TcHelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TcMainDialog</name>
    <message>
        <source>Source JPEG Image(s)</source>
        <translation>Źródłowe obrazy JPEG</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Resize Options</source>
        <translation>Opcje zmiany rozmiaru</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Nowa szerokość</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Nowa wysokość</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Cut Method</source>
        <translation>Kadrowanie</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Więcej…</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Folder</translation>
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
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Wybierz folder wyników</translation>
    </message>
    <message>
        <source>Select Image(s)</source>
        <translation>Wybierz obrazy</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Pliki obrazów (%1)</translation>
    </message>
    <message>
        <source>Resizing file(s)</source>
        <translation>Zmiana rozmiaru plików</translation>
    </message>
    <message>
        <source>Addind JPEG file(s)...</source>
        <translation>Dodawanie plików JPEG…</translation>
    </message>
    <message>
        <source>Adding file(s)</source>
        <translation>Dodawanie plików</translation>
    </message>
    <message>
        <source>Addind JPEG file %1 of %2</source>
        <translation>Dodawanie pliku JPEG %1 z %2</translation>
    </message>
    <message>
        <source>Processing JPEG file(s)...</source>
        <translation>Przetwarzanie plików JPEG…</translation>
    </message>
    <message>
        <source>Resizing JPEG file %1 of %2</source>
        <translation>Zmiana rozmiaru pliku JPEG %1 z %2</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
</context>
<context>
    <name>TcMoreOptionsDialog</name>
    <message>
        <source>More Options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Format of the results</source>
        <translation>Format wyników</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Gładko</translation>
    </message>
    <message>
        <source>Sharp (Lanczos)</source>
        <translation>Ostro (Lanczos)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Width and height</source>
        <translation>Szerokość i wysokość</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Dłuższy bok</translation>
    </message>
    <message>
        <source>Smart crop: cut where the photo draws the eye</source>
        <translation>Inteligentne kadrowanie: tnij tam, gdzie zdjęcie przyciąga wzrok</translation>
    </message>
    <message>
        <source>Applies when the cut method crops: the crop moves to the subject instead of a fixed place.</source>
        <translation>Działa, gdy metoda kadrowania przycina: kadr przesuwa się na motyw zamiast w stałe miejsce.</translation>
    </message>
    <message>
        <source>File size at most</source>
        <translation>Rozmiar pliku najwyżej</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source> kB</source>
        <translation> kB</translation>
    </message>
    <message>
        <source>Shrink only: never make a photo larger</source>
        <translation>Tylko zmniejszaj: nigdy nie powiększaj zdjęcia</translation>
    </message>
    <message>
        <source>A photo already smaller than the new size keeps its size.</source>
        <translation>Zdjęcie już mniejsze od nowego rozmiaru zachowuje swój rozmiar.</translation>
    </message>
    <message>
        <source>Leave out the location</source>
        <translation>Pomiń lokalizację</translation>
    </message>
    <message>
        <source>The GPS position and the place names are not carried into the results.</source>
        <translation>Pozycja GPS i nazwy miejsc nie trafiają do wyników.</translation>
    </message>
    <message>
        <source>Leave out all metadata</source>
        <translation>Pomiń wszystkie metadane</translation>
    </message>
    <message>
        <source>The results carry no EXIF, IPTC, XMP or colour profile.</source>
        <translation>Wyniki nie zawierają EXIF, IPTC, XMP ani profilu kolorów.</translation>
    </message>
    <message>
        <source>Give each result its photo&apos;s date</source>
        <translation>Nadaj każdemu wynikowi datę jego zdjęcia</translation>
    </message>
    <message>
        <source>The result&apos;s file date is that of its photo instead of now.</source>
        <translation>Data pliku wyniku to data jego zdjęcia zamiast bieżącej.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>long edge %1 px</source>
        <translation>dłuższy bok %1 px</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Ostro</translation>
    </message>
    <message>
        <source>Smart crop</source>
        <translation>Inteligentne kadrowanie</translation>
    </message>
    <message>
        <source>at most %1 kB</source>
        <translation>najwyżej %1 kB</translation>
    </message>
    <message>
        <source>shrink only</source>
        <translation>tylko zmniejszanie</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>bez metadanych</translation>
    </message>
    <message>
        <source>no location</source>
        <translation>bez lokalizacji</translation>
    </message>
    <message>
        <source>date kept</source>
        <translation>data zachowana</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Nakład</translation>
    </message>
    <message>
        <source>More effort makes a smaller file at the same quality, and takes longer.</source>
        <translation>Większy nakład daje mniejszy plik przy tej samej jakości i trwa dłużej.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>effort %1</source>
        <translation>nakład %1</translation>
    </message>
</context>
<context>
    <name>TcPreviewDialog</name>
    <message>
        <source>Image Preview</source>
        <translation>Podgląd obrazu</translation>
    </message>
    <message>
        <source>Image Preview: %1</source>
        <translation>Podgląd obrazu: %1</translation>
    </message>
</context>
<context>
    <name>TcRunProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie…</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Give each result its photo&apos;s modification time.</source>
        <translation>Nadaj każdemu wynikowi czas modyfikacji jego zdjęcia.</translation>
    </message>
    <message>
        <source>Carry the metadata without where the photo was taken (GPS tags and place names). Results keep the position by default.</source>
        <translation>Przenieś metadane bez miejsca wykonania zdjęcia (znaczniki GPS i nazwy miejsc). Domyślnie wyniki zachowują pozycję.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio (the default).</source>
        <translation>Zachowaj proporcje (domyślnie).</translation>
    </message>
    <message>
        <source>Stretch to the target size when --cut is Without.</source>
        <translation>Rozciągnij do rozmiaru docelowego, gdy --cut to Without.</translation>
    </message>
    <message>
        <source>Without, Begin, Middle, End, Random or Smart (Without). Smart keeps the part that draws the eye: edges, colour and skin, rather than plain or blurred background.</source>
        <translation>Without, Begin, Middle, End, Random lub Smart (Without). Smart zachowuje część przyciągającą wzrok: krawędzie, kolor i skórę zamiast jednolitego lub rozmytego tła.</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100 (75).</source>
        <translation>Jakość JPEG, od 1 do 100 (75).</translation>
    </message>
    <message>
        <source>Output folder (the photos&apos; common folder, else home).</source>
        <translation>Folder wyników (wspólny folder zdjęć, w przeciwnym razie katalog domowy).</translation>
    </message>
    <message>
        <source>ask, all or none: what to do with existing results. The default is ask when standard input is a terminal, else none; every result kept is named on standard error.</source>
        <translation>ask, all lub none: co zrobić z istniejącymi wynikami. Domyślnie ask, gdy standardowe wejście jest terminalem, w przeciwnym razie none; każdy zachowany wynik jest wymieniany na standardowym wyjściu błędów.</translation>
    </message>
    <message>
        <source>Read the photos from a list file, one path a line; - reads standard input.</source>
        <translation>Wczytaj zdjęcia z pliku listy, jedna ścieżka w wierszu; - czyta standardowe wejście.</translation>
    </message>
    <message>
        <source>Photos worked on at once (one per core).</source>
        <translation>Zdjęcia przetwarzane jednocześnie (jedno na rdzeń).</translation>
    </message>
    <message>
        <source>Do not carry EXIF, IPTC, XMP and the colour profile over.</source>
        <translation>Nie przenoś EXIF, IPTC, XMP ani profilu kolorów.</translation>
    </message>
    <message>
        <source>Take folders too: every photo inside and in its sub-folders, sorted by path, leaving out hidden folders and links to folders. Each result keeps its photo&apos;s place under the output folder, the folder itself without --dir, so results land beside their photos.</source>
        <translation>Przyjmuj także foldery: każde zdjęcie w nich i w ich podfolderach, posortowane według ścieżki, z pominięciem ukrytych folderów i dowiązań do folderów. Każdy wynik zachowuje miejsce swojego zdjęcia pod folderem wyników, bez --dir pod samym folderem, więc wyniki trafiają obok swoich zdjęć.</translation>
    </message>
    <message>
        <source>Decode every photo whole (slower; for comparisons).</source>
        <translation>Dekoduj każde zdjęcie w całości (wolniej; do porównań).</translation>
    </message>
    <message>
        <source>lanczos or smooth: how the pixels are scaled and written. The default is lanczos, a Lanczos-3 filter: as sharp as the best resizers, without aliasing; from quality 90 up its JPEG keeps the colour at full resolution (4:4:4), below it halves it (4:2:0). smooth is the window&apos;s smooth scaling and JPEG writer, the same pixels as the window makes.</source>
        <translation>lanczos lub smooth: jak piksele są skalowane i zapisywane. Domyślnie lanczos, filtr Lanczos-3: ostry jak najlepsze programy do skalowania, bez aliasingu; od jakości 90 jego JPEG zachowuje kolor w pełnej rozdzielczości (4:4:4), poniżej zmniejsza ją o połowę (4:2:0). smooth to gładkie skalowanie i zapis JPEG okna, te same piksele, które tworzy okno.</translation>
    </message>
    <message>
        <source>The JPEG photos to resize, or folders with -r.</source>
        <translation>Zdjęcia JPEG do przeskalowania lub foldery z -r.</translation>
    </message>
    <message>
        <source>--quality must be a whole number from 1 to 100</source>
        <translation>--quality musi być liczbą całkowitą od 1 do 100</translation>
    </message>
    <message>
        <source>--jobs must be a whole number from 1 to 256</source>
        <translation>--jobs musi być liczbą całkowitą od 1 do 256</translation>
    </message>
    <message>
        <source>--overwrite must be ask, all or none</source>
        <translation>--overwrite musi mieć wartość ask, all lub none</translation>
    </message>
    <message>
        <source>--overwrite ask needs a terminal on standard input</source>
        <translation>--overwrite ask wymaga terminala na standardowym wejściu</translation>
    </message>
    <message>
        <source>--filter must be lanczos or smooth</source>
        <translation>--filter musi mieć wartość lanczos lub smooth</translation>
    </message>
    <message>
        <source>--keep-aspect and --no-keep-aspect exclude each other</source>
        <translation>--keep-aspect i --no-keep-aspect wykluczają się wzajemnie</translation>
    </message>
    <message>
        <source>--cut must be one of Without, Begin, Middle, End, Random, Smart</source>
        <translation>--cut musi mieć jedną z wartości Without, Begin, Middle, End, Random, Smart</translation>
    </message>
    <message>
        <source>--output-format %1: %2</source>
        <translation>--output-format %1: %2</translation>
    </message>
    <message>
        <source>--max-size must be a size such as 250k, 1.5M or 80000 (bytes)</source>
        <translation>--max-size musi być rozmiarem, np. 250k, 1.5M lub 80000 (bajtów)</translation>
    </message>
    <message>
        <source>%1 is a folder; -r takes the photos inside folders</source>
        <translation>%1 jest folderem; -r bierze zdjęcia z wnętrza folderów</translation>
    </message>
    <message>
        <source>cannot read the list file %1</source>
        <translation>nie można odczytać pliku listy %1</translation>
    </message>
    <message>
        <source>no photos given, or found in the folders given</source>
        <translation>nie podano zdjęć ani nie znaleziono ich w podanych folderach</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>folder wyników %1 nie istnieje</translation>
    </message>
    <message>
        <source>%1: damaged: %2</source>
        <translation>%1: uszkodzony: %2</translation>
    </message>
    <message>
        <source>%1: warning: written without %2 (%3)</source>
        <translation>%1: ostrzeżenie: zapisano bez %2 (%3)</translation>
    </message>
    <message>
        <source>interrupted; the photos after the last one started were left alone</source>
        <translation>przerwano; zdjęcia po ostatnim rozpoczętym pozostały nietknięte</translation>
    </message>
    <message>
        <source>kept existing %1</source>
        <translation>zachowano istniejący plik %1</translation>
    </message>
    <message>
        <source>Try &apos;resizer-cli --help&apos; for the options.</source>
        <translation>Opcje wyświetla „resizer-cli --help”.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite? [y]es, yes to [a]ll, [n]o, no to a[l]l: </source>
        <translation>Plik „%1” już istnieje.
Zastąpić go? [y] tak, [a] tak dla wszystkich, [n] nie, [l] nie dla wszystkich: </translation>
    </message>
    <message>
        <source>%1 and --%2 exclude each other</source>
        <translation>%1 i --%2 wykluczają się wzajemnie</translation>
    </message>
    <message>
        <source>Never scale a photo up: one that fits inside the target size keeps its own size; one larger on either side is resized as usual, its scale capped at 1. With several sizes it applies to each. Two sizes that then come to one result of the same name (--scale or --long-edge sizes the photo already fits) are written once, and the manifest names that file for each size; box sizes keep their own names.</source>
        <translation>Nigdy nie powiększaj: zdjęcie mieszczące się w rozmiarze docelowym zachowuje swój rozmiar; większe na którymkolwiek boku jest skalowane jak zwykle, ze skalą najwyżej 1. Przy kilku rozmiarach dotyczy to każdego z nich. Dwa rozmiary, które dają wtedy jeden wynik o tej samej nazwie (rozmiary --scale lub --long-edge, w których zdjęcie już się mieści), są zapisywane raz, a manifest podaje ten plik dla każdego rozmiaru; rozmiary z --width i --height zachowują własne nazwy.</translation>
    </message>
    <message>
        <source>Target width, 1 to 32000 (150). A list such as 800,400 makes a result of each size from one decode, paired by position with --height&apos;s.</source>
        <translation>Szerokość docelowa, od 1 do 32000 (150). Lista, np. 800,400, daje z jednego dekodowania wynik w każdym rozmiarze, w parach według pozycji z wartościami --height.</translation>
    </message>
    <message>
        <source>Target height, 1 to 32000 (150), or a list as long as --width&apos;s.</source>
        <translation>Wysokość docelowa, od 1 do 32000 (150), lub lista tej samej długości co lista --width.</translation>
    </message>
    <message>
        <source>standard output could not be written</source>
        <translation>nie udało się zapisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from 1 to 32000, or a list of them such as 800,400</source>
        <translation>--%1 musi być liczbą całkowitą od 1 do 32000 lub listą takich liczb, np. 800,400</translation>
    </message>
    <message>
        <source>--width has %1 sizes and --height %2; they pair up by position</source>
        <translation>--width i --height podają różną liczbę rozmiarów (%1 i %2); łączą się w pary według pozycji</translation>
    </message>
    <message>
        <source>--output-format names %1 twice</source>
        <translation>--output-format podaje %1 dwa razy</translation>
    </message>
    <message>
        <source>size %1 as %2</source>
        <translation>rozmiar %1 jako %2</translation>
    </message>
    <message>
        <source>--format %1 gives two results of a photo the same name (%2 and %3); add %width% or %height%</source>
        <translation>--format %1 nadaje dwóm wynikom zdjęcia tę samą nazwę (%2 i %3); dodaj %width% lub %height%</translation>
    </message>
    <message>
        <source>--scale must be a percentage above 0 and at most 1000, such as 50 or 12.5, or a list of them such as 25,50</source>
        <translation>--scale musi być procentem powyżej 0 i najwyżej 1000, np. 50 lub 12.5, albo listą takich wartości, np. 25,50</translation>
    </message>
    <message>
        <source>--long-edge must be a whole number from 1 to 32000, or a list of them such as 320,640,1280</source>
        <translation>--long-edge musi być liczbą całkowitą od 1 do 32000 lub listą takich liczb, np. 320,640,1280</translation>
    </message>
    <message>
        <source>Scale each photo to this percentage of its own upright size, above 0 up to 1000, such as 50 or 12.5 (counted to a hundredth). Each side is rounded to the nearest pixel, halves up, and keeps at least 1; %width% and %height% name the result&apos;s own size. A list such as 25,50 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --long-edge.</source>
        <translation>Skaluj każde zdjęcie do tego procentu jego własnego rozmiaru w prawidłowej orientacji, powyżej 0 do 1000, np. 50 lub 12.5 (liczone do setnych). Każdy bok jest zaokrąglany do najbliższego piksela, połowy w górę, i ma co najmniej 1; %width% i %height% podają własny rozmiar wyniku. Lista, np. 25,50, daje z jednego dekodowania wynik w każdym rozmiarze. Nie z --width, --height, --no-keep-aspect, --cut ani --long-edge.</translation>
    </message>
    <message>
        <source>Scale each photo so that its longer side is this many pixels, 1 to 32000; the other side follows, rounded as with --scale. A list such as 320,640,1280 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --scale.</source>
        <translation>Skaluj każde zdjęcie tak, by jego dłuższy bok miał tyle pikseli, od 1 do 32000; drugi bok podąża za nim, zaokrąglony jak przy --scale. Lista, np. 320,640,1280, daje z jednego dekodowania wynik w każdym rozmiarze. Nie z --width, --height, --no-keep-aspect, --cut ani --scale.</translation>
    </message>
    <message>
        <source>--pad and --%1 exclude each other</source>
        <translation>--pad i --%1 wykluczają się wzajemnie</translation>
    </message>
    <message>
        <source>--pad needs --cut Without: the photo is fitted inside the box</source>
        <translation>--pad wymaga --cut Without: zdjęcie jest wpasowywane w rozmiar docelowy</translation>
    </message>
    <message>
        <source>--pad must be a colour such as white or #rrggbb, or transparent</source>
        <translation>--pad musi być kolorem, np. white lub #rrggbb, albo transparent</translation>
    </message>
    <message>
        <source>--pad must be an opaque colour or transparent</source>
        <translation>--pad musi być kolorem nieprzezroczystym albo transparent</translation>
    </message>
    <message>
        <source>--density must be a whole number of dots per inch from 1 to 65535</source>
        <translation>--density musi być liczbą całkowitą punktów na cal od 1 do 65535</translation>
    </message>
    <message>
        <source>--manifest needs a file name, or - for standard output</source>
        <translation>--manifest wymaga nazwy pliku lub - dla standardowego wyjścia</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 does not exist</source>
        <translation>folder manifestu %1 nie istnieje</translation>
    </message>
    <message>
        <source>it would replace a result of this run</source>
        <translation>zastąpiłby wynik tego uruchomienia</translation>
    </message>
    <message>
        <source>the manifest %1 would replace a photo or list file that this run reads</source>
        <translation>manifest %1 zastąpiłby zdjęcie lub plik listy odczytywany w tym uruchomieniu</translation>
    </message>
    <message>
        <source>Each result, metadata included, at most this size: 250k, 1.5M or bytes (k or kB = 1000, M or MB = 1000000, KiB = 1024, MiB = 1048576; any case). Written at the highest quality up to --quality that fits; a result that does not fit even at quality 1 is not written. With several sizes or formats it applies to each result.</source>
        <translation>Każdy wynik, razem z metadanymi, najwyżej tej wielkości: 250k, 1.5M lub bajty (k lub kB = 1000, M lub MB = 1000000, KiB = 1024, MiB = 1048576; wielkość liter bez znaczenia). Zapisywany w najwyższej jakości do --quality, która się mieści; wynik, który nie mieści się nawet przy jakości 1, nie jest zapisywany. Przy kilku rozmiarach lub formatach dotyczy to każdego wyniku.</translation>
    </message>
    <message>
        <source>Writes a resized copy of every JPEG photo given, as the resizer window does, without a window. Choices such as Middle, all, lanczos or webp are taken in any case.</source>
        <translation>Zapisuje kopię o zmienionym rozmiarze każdego podanego zdjęcia JPEG, tak jak okno resizer, bez okna. Wartości takie jak Middle, all, lanczos czy webp są przyjmowane bez względu na wielkość liter.</translation>
    </message>
    <message>
        <source>--effort must be a whole number from %1 to %2 for %3</source>
        <translation>--effort musi być liczbą całkowitą od %1 do %2 dla %3</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: ostrzeżenie: %2</translation>
    </message>
    <message>
        <source>the manifest %1 was not written: %2</source>
        <translation>manifest %1 nie został zapisany: %2</translation>
    </message>
    <message>
        <source>written without %1</source>
        <translation>zapisany bez %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>uszkodzony: %1</translation>
    </message>
    <message>
        <source>the manifest %1 is a folder</source>
        <translation>manifest %1 jest folderem</translation>
    </message>
    <message>
        <source>the manifest %1 is read-only</source>
        <translation>manifest %1 jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 cannot be written to (%2)</source>
        <translation>nie można zapisywać w folderze manifestu %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written as %3; add %hash% or %count% to --format, or give them different folders</source>
        <translation>%1 i %2 zostałyby oba zapisane jako %3; dodaj %hash% lub %count% do --format albo daj im różne foldery</translation>
    </message>
    <message>
        <source>--format %1 climbs out of the output folder with ..; a subfolder such as web/%filename% is allowed</source>
        <translation>--format %1 wychodzi z folderu wyjściowego przez ..; podfolder taki jak web/%filename% jest dozwolony</translation>
    </message>
    <message>
        <source>Write what became of every photo as JSON to this file (- for standard output), in list order: its source and each result&apos;s path, width, height, format, bytes and warnings (a damaged photo, metadata left out), or why it failed; existing results left alone are listed as kept. A file is written whole or not at all; a FIFO, a terminal or a device takes it as a stream. Its folder must be writable.</source>
        <translation>Zapisz w tym pliku jako JSON (- dla standardowego wyjścia), co stało się z każdym zdjęciem, w kolejności listy: jego źródło oraz ścieżkę, szerokość, wysokość, format, liczbę bajtów i ostrzeżenia każdego wyniku (uszkodzone zdjęcie, pominięte metadane) albo powód niepowodzenia; istniejące wyniki pozostawione bez zmian są wymienione jako zachowane. Plik jest zapisywany w całości albo wcale; FIFO, terminal lub urządzenie przyjmuje go jako strumień. Jego folder musi być zapisywalny.</translation>
    </message>
    <message>
        <source>jpeg, webp, avif or jxl: the format results are written in (jpeg), named .webp, .avif or .jxl in place of the source&apos;s extension. --quality is then the encoder&apos;s own quality, the same number: libwebp&apos;s (lossy, default preset) for webp, libheif&apos;s AV1 quality for avif, 4:2:0 below 90 and 4:4:4 from it, and for jxl libjxl&apos;s distance as cjxl maps its quality (100: lossless). EXIF, XMP and the colour profile are carried; IPTC is not, none of these formats has a place for it. avif needs libheif with an AV1 encoder, jxl libjxl. A list such as webp,jpeg writes every size in each format, scaled once.</source>
        <translation>jpeg, webp, avif lub jxl: format, w jakim zapisywane są wyniki (jpeg), z rozszerzeniem .webp, .avif lub .jxl zamiast rozszerzenia źródła. --quality jest wtedy jakością samego kodera, tą samą liczbą: libwebp (stratnie, ustawienie domyślne) dla webp, jakością AV1 libheif dla avif, 4:2:0 poniżej 90 i 4:4:4 od 90, a dla jxl wartością distance biblioteki libjxl, wyznaczaną z jakości tak jak w cjxl (100: bezstratnie). EXIF, XMP i profil kolorów są przenoszone; IPTC nie, żaden z tych formatów nie ma na nie miejsca. avif wymaga libheif z koderem AV1, a jxl wymaga libjxl. Lista, np. webp,jpeg, zapisuje każdy rozmiar w każdym formacie, skalując tylko raz.</translation>
    </message>
    <message>
        <source>Name template (%filename%_%width%x%height%). Placeholders: %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. The source&apos;s .jpg or .jpeg extension follows; any other is replaced by .jpg (by .webp, .avif or .jxl with --output-format).</source>
        <translation>Szablon nazwy (%filename%_%width%x%height%). Symbole: %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. Następuje rozszerzenie .jpg lub .jpeg źródła; każde inne jest zastępowane przez .jpg (przez .webp, .avif lub .jxl z --output-format).</translation>
    </message>
    <message>
        <source>How hard the encoder works for a smaller file at the same quality, as sharp&apos;s effort: 0 (fastest) to 6 for webp, libwebp&apos;s method (4); 0 to 9 for avif, libaom&apos;s speed being 9 less it (3, speed 6); 1 to 9 for jxl, libjxl&apos;s effort as cjxl&apos;s -e (7). jpeg takes none; with several formats it applies to each that takes it.</source>
        <translation>Jak bardzo koder stara się o mniejszy plik przy tej samej jakości, jak effort w sharp: od 0 (najszybciej) do 6 dla webp, method biblioteki libwebp (4); od 0 do 9 dla avif, przy czym speed biblioteki libaom to 9 minus ta wartość (3, speed 6); od 1 do 9 dla jxl, effort biblioteki libjxl jak -e w cjxl (7). jpeg go nie przyjmuje; przy kilku formatach dotyczy każdego, który go przyjmuje.</translation>
    </message>
    <message>
        <source>--effort needs --output-format webp, avif or jxl: jpeg takes no effort</source>
        <translation>--effort wymaga --output-format webp, avif lub jxl: jpeg nie przyjmuje nakładu</translation>
    </message>
    <message>
        <source>--output-format must be jpeg, webp, avif or jxl, or a list of them such as webp,jpeg</source>
        <translation>--output-format musi mieć wartość jpeg, webp, avif lub jxl albo być ich listą, np. webp,jpeg</translation>
    </message>
    <message>
        <source>--pad transparent needs --output-format webp, avif or jxl: JPEG has no transparency</source>
        <translation>--pad transparent wymaga --output-format webp, avif lub jxl: JPEG nie obsługuje przezroczystości</translation>
    </message>
    <message>
        <source>Make each result exactly --width x --height: the photo is fitted inside and centred on this colour (white, #rrggbb, any name Qt knows). transparent leaves the margins transparent, for webp, avif and jxl only. Not with --scale, --long-edge, --no-keep-aspect or a --cut other than Without.</source>
        <translation>Nadaj każdemu wynikowi dokładnie rozmiar --width x --height: zdjęcie jest wpasowywane i wyśrodkowane na tym kolorze (white, #rrggbb, dowolna nazwa znana Qt). transparent pozostawia przezroczyste marginesy, tylko dla webp, avif i jxl. Nie z --scale, --long-edge, --no-keep-aspect ani z --cut innym niż Without.</translation>
    </message>
    <message>
        <source>Record this resolution in every result, in dots per inch: the JFIF density and EXIF XResolution, YResolution and ResolutionUnit in JPEG, EXIF in webp, avif and jxl. The pixels are the same.</source>
        <translation>Zapisz tę rozdzielczość w każdym wyniku, w punktach na cal: gęstość JFIF oraz EXIF XResolution, YResolution i ResolutionUnit w JPEG, EXIF w webp, avif i jxl. Piksele pozostają te same.</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>there is not enough memory</source>
        <translation>brak wystarczającej ilości pamięci</translation>
    </message>
    <message>
        <source>the result would be too large</source>
        <translation>wynik byłby zbyt duży</translation>
    </message>
    <message>
        <source>does not fit in %1 bytes: %2 bytes at quality %3</source>
        <translation>nie mieści się w %1 bajtach: %2 bajtów przy jakości %3</translation>
    </message>
    <message>
        <source>the result could not be encoded as %1</source>
        <translation>nie udało się zakodować wyniku jako %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>ścieżka jest folderem</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>not a readable JPEG</source>
        <translation>to nie jest czytelny plik JPEG</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>plik kończy się przedwcześnie</translation>
    </message>
    <message>
        <source>corrupt data</source>
        <translation>uszkodzone dane</translation>
    </message>
    <message>
        <source>the %1 (libheif refused it)</source>
        <translation>dane %1 (libheif je odrzucił)</translation>
    </message>
    <message>
        <source>the %1 (%2 kB, more than a JPEG holds)</source>
        <translation>dane %1 (%2 kB, więcej niż mieści JPEG)</translation>
    </message>
    <message>
        <source>the metadata (the result is no JPEG to put it in)</source>
        <translation>metadane (wynik nie jest plikiem JPEG, w którym można je umieścić)</translation>
    </message>
    <message>
        <source>the colour profile (it is not for the result&apos;s kind of pixels)</source>
        <translation>profil kolorów (nie pasuje do rodzaju pikseli wyniku)</translation>
    </message>
    <message>
        <source>the %1 (damaged)</source>
        <translation>dane %1 (uszkodzone)</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>folder nie istnieje</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>folder ma taką nazwę</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>do folderu nie można zapisywać</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>nie udało się zapisać pliku (%1)</translation>
    </message>
    <message>
        <source>the date could not be set (%1)</source>
        <translation>nie udało się ustawić daty (%1)</translation>
    </message>
    <message>
        <source>the IPTC (%1 has no place for it)</source>
        <translation>dane IPTC (%1 nie ma na nie miejsca)</translation>
    </message>
    <message>
        <source>the grey colour profile (%1 results are in colour)</source>
        <translation>profil kolorów w skali szarości (wyniki %1 są kolorowe)</translation>
    </message>
    <message>
        <source>the metadata (the WebP file would not take it)</source>
        <translation>metadane (plik WebP by ich nie przyjął)</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) written.</source>
        <translation>Zapisano plików: %1 z %2.</translation>
    </message>
    <message>
        <source>Not written (%1):</source>
        <translation>Niezapisane (%1):</translation>
    </message>
    <message>
        <source>Damaged, written as far as they could be read (%1):</source>
        <translation>Uszkodzone, zapisane w takim zakresie, w jakim dało się je odczytać (%1):</translation>
    </message>
    <message>
        <source>Written without some of their metadata (%1):</source>
        <translation>Zapisane bez części metadanych (%1):</translation>
    </message>
    <message>
        <source>no AV1 encoder is available to libheif here, so no AVIF can be written</source>
        <translation>libheif nie ma tu kodera AV1, więc nie można zapisać AVIF</translation>
    </message>
    <message>
        <source>not a readable %1</source>
        <translation>to nie jest czytelny plik %1</translation>
    </message>
    <message>
        <source>the image is too large (%1 x %2 pixels)</source>
        <translation>obraz jest zbyt duży (%1 x %2 pikseli)</translation>
    </message>
    <message>
        <source>this build writes no WebP (it was built without libwebp)</source>
        <translation>ta wersja nie zapisuje WebP (zbudowano ją bez libwebp)</translation>
    </message>
    <message>
        <source>%1 takes at most %2 pixels a side</source>
        <translation>%1 przyjmuje najwyżej %2 pikseli na bok</translation>
    </message>
    <message>
        <source>the result of %1 has this name</source>
        <translation>wynik %1 ma tę nazwę</translation>
    </message>
    <message>
        <source>Written with a warning (%1):</source>
        <translation>Zapisane z ostrzeżeniem (%1):</translation>
    </message>
    <message>
        <source>no CMYK colour profile: converted as generic CMYK</source>
        <translation>brak profilu kolorów CMYK: przekształcono jako ogólny CMYK</translation>
    </message>
    <message>
        <source>its name (or its folder&apos;s) is not valid UTF-8, so it cannot be opened; rename it</source>
        <translation>jego nazwa (lub nazwa jego folderu) nie jest poprawnym UTF-8, więc nie można go otworzyć; zmień nazwę</translation>
    </message>
    <message>
        <source>too many scans (over %1)</source>
        <translation>za dużo skanów (ponad %1)</translation>
    </message>
    <message>
        <source>too many markers (over %1)</source>
        <translation>za dużo znaczników (ponad %1)</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>plik już nie istnieje</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>ścieżka nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the EXIF %1 (%2 kB, more than the EXIF block holds)</source>
        <translation>pole EXIF %1 (%2 kB, więcej niż mieści blok EXIF)</translation>
    </message>
    <message>
        <source>the extended XMP (its part beyond the main packet)</source>
        <translation>rozszerzone XMP (jego część poza głównym pakietem)</translation>
    </message>
    <message>
        <source>a file of that name came while the result was made</source>
        <translation>plik o tej nazwie pojawił się podczas tworzenia wyniku</translation>
    </message>
    <message>
        <source>would replace a source</source>
        <translation>zastąpiłby plik źródłowy</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>another result of the photo, of another size, has its name</source>
        <translation>inny wynik tego zdjęcia, w innym rozmiarze, ma tę nazwę</translation>
    </message>
    <message>
        <source>this build writes no JPEG XL (it was built without libjxl)</source>
        <translation>ta wersja nie zapisuje JPEG XL (zbudowano ją bez libjxl)</translation>
    </message>
    <message>
        <source>the colour profile (the JPEG XL encoder would not take it)</source>
        <translation>profil kolorów (koder JPEG XL by go nie przyjął)</translation>
    </message>
    <message>
        <source>the gain map (%1 has no place for it)</source>
        <translation>mapa wzmocnienia (%1 nie ma na nią miejsca)</translation>
    </message>
    <message>
        <source>the gain map (it has nothing for the margins)</source>
        <translation>mapa wzmocnienia (nie ma nic dla marginesów)</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>mapa wzmocnienia</translation>
    </message>
    <message>
        <source>the gain map (not read from this kind of photo)</source>
        <translation>mapa wzmocnienia (nieodczytywana z tego rodzaju zdjęć)</translation>
    </message>
    <message>
        <source>the %1 (compressed, not read)</source>
        <translation>dane %1 (skompresowane, nieodczytane)</translation>
    </message>
</context>
</TS>
