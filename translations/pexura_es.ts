<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TcFileExists</name>
    <message>
        <source>File Exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite?</source>
        <translation>El archivo «%1» ya existe.
¿Sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>TcHelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TcMainDialog</name>
    <message>
        <source>Source JPEG Image(s)</source>
        <translation>Imágenes JPEG de origen</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Resize Options</source>
        <translation>Opciones de redimensionado</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Nuevo ancho</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Nuevo alto</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantener la proporción</translation>
    </message>
    <message>
        <source>Cut Method</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más…</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Seleccionar la carpeta de salida</translation>
    </message>
    <message>
        <source>Select Image(s)</source>
        <translation>Seleccionar imágenes</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Archivos de imagen (%1)</translation>
    </message>
    <message>
        <source>Resizing file(s)</source>
        <translation>Redimensionando archivos</translation>
    </message>
    <message>
        <source>Addind JPEG file(s)...</source>
        <translation>Añadiendo archivos JPEG…</translation>
    </message>
    <message>
        <source>Adding file(s)</source>
        <translation>Añadiendo archivos</translation>
    </message>
    <message>
        <source>Addind JPEG file %1 of %2</source>
        <translation>Añadiendo el archivo JPEG %1 de %2</translation>
    </message>
    <message>
        <source>Processing JPEG file(s)...</source>
        <translation>Procesando archivos JPEG…</translation>
    </message>
    <message>
        <source>Resizing JPEG file %1 of %2</source>
        <translation>Redimensionando el archivo JPEG %1 de %2</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
</context>
<context>
    <name>TcMoreOptionsDialog</name>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Format of the results</source>
        <translation>Formato de los resultados</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Sharp (Lanczos)</source>
        <translation>Nítido (Lanczos)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Width and height</source>
        <translation>Ancho y alto</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lado largo</translation>
    </message>
    <message>
        <source>Smart crop: cut where the photo draws the eye</source>
        <translation>Recorte inteligente: recortar donde la foto atrae la mirada</translation>
    </message>
    <message>
        <source>Applies when the cut method crops: the crop moves to the subject instead of a fixed place.</source>
        <translation>Se aplica cuando el método de recorte recorta: el recorte se desplaza hacia el motivo en lugar de a un lugar fijo.</translation>
    </message>
    <message>
        <source>File size at most</source>
        <translation>Tamaño de archivo máximo</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source> kB</source>
        <translation> kB</translation>
    </message>
    <message>
        <source>Shrink only: never make a photo larger</source>
        <translation>Solo reducir: nunca agrandar una foto</translation>
    </message>
    <message>
        <source>A photo already smaller than the new size keeps its size.</source>
        <translation>Una foto ya más pequeña que el nuevo tamaño conserva su tamaño.</translation>
    </message>
    <message>
        <source>Leave out the location</source>
        <translation>Omitir la ubicación</translation>
    </message>
    <message>
        <source>The GPS position and the place names are not carried into the results.</source>
        <translation>La posición GPS y los nombres de lugares no pasan a los resultados.</translation>
    </message>
    <message>
        <source>Leave out all metadata</source>
        <translation>Omitir todos los metadatos</translation>
    </message>
    <message>
        <source>The results carry no EXIF, IPTC, XMP or colour profile.</source>
        <translation>Los resultados no llevan EXIF, IPTC, XMP ni perfil de color.</translation>
    </message>
    <message>
        <source>Give each result its photo&apos;s date</source>
        <translation>Dar a cada resultado la fecha de su foto</translation>
    </message>
    <message>
        <source>The result&apos;s file date is that of its photo instead of now.</source>
        <translation>La fecha del archivo resultante es la de su foto en lugar de la actual.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>long edge %1 px</source>
        <translation>lado largo %1 px</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Nítido</translation>
    </message>
    <message>
        <source>Smart crop</source>
        <translation>Recorte inteligente</translation>
    </message>
    <message>
        <source>at most %1 kB</source>
        <translation>como máximo %1 kB</translation>
    </message>
    <message>
        <source>shrink only</source>
        <translation>solo reducir</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>sin metadatos</translation>
    </message>
    <message>
        <source>no location</source>
        <translation>sin ubicación</translation>
    </message>
    <message>
        <source>date kept</source>
        <translation>fecha conservada</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Esfuerzo</translation>
    </message>
    <message>
        <source>More effort makes a smaller file at the same quality, and takes longer.</source>
        <translation>Más esfuerzo da un archivo más pequeño con la misma calidad, y tarda más.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>effort %1</source>
        <translation>esfuerzo %1</translation>
    </message>
</context>
<context>
    <name>TcPreviewDialog</name>
    <message>
        <source>Image Preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Image Preview: %1</source>
        <translation>Vista previa de la imagen: %1</translation>
    </message>
</context>
<context>
    <name>TcRunProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando…</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Give each result its photo&apos;s modification time.</source>
        <translation>Dar a cada resultado la hora de modificación de su foto.</translation>
    </message>
    <message>
        <source>Carry the metadata without where the photo was taken (GPS tags and place names). Results keep the position by default.</source>
        <translation>Conservar los metadatos sin el lugar donde se tomó la foto (etiquetas GPS y nombres de lugares). Por omisión los resultados conservan la posición.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio (the default).</source>
        <translation>Mantener la proporción (por omisión).</translation>
    </message>
    <message>
        <source>Stretch to the target size when --cut is Without.</source>
        <translation>Estirar al tamaño de destino cuando --cut es Without.</translation>
    </message>
    <message>
        <source>Without, Begin, Middle, End, Random or Smart (Without). Smart keeps the part that draws the eye: edges, colour and skin, rather than plain or blurred background.</source>
        <translation>Without, Begin, Middle, End, Random o Smart (Without). Smart conserva la parte que atrae la mirada: bordes, color y piel, en lugar de un fondo liso o desenfocado.</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100 (75).</source>
        <translation>Calidad JPEG, de 1 a 100 (75).</translation>
    </message>
    <message>
        <source>Output folder (the photos&apos; common folder, else home).</source>
        <translation>Carpeta de salida (la carpeta común de las fotos; si no, la carpeta personal).</translation>
    </message>
    <message>
        <source>ask, all or none: what to do with existing results. The default is ask when standard input is a terminal, else none; every result kept is named on standard error.</source>
        <translation>ask, all o none: qué hacer con los resultados existentes. Por omisión ask si la entrada estándar es un terminal, si no none; cada resultado conservado se nombra en la salida de error estándar.</translation>
    </message>
    <message>
        <source>Read the photos from a list file, one path a line; - reads standard input.</source>
        <translation>Leer las fotos de un archivo de lista, una ruta por línea; - lee la entrada estándar.</translation>
    </message>
    <message>
        <source>Photos worked on at once (one per core).</source>
        <translation>Fotos procesadas a la vez (una por núcleo).</translation>
    </message>
    <message>
        <source>Do not carry EXIF, IPTC, XMP and the colour profile over.</source>
        <translation>No conservar EXIF, IPTC, XMP ni el perfil de color.</translation>
    </message>
    <message>
        <source>Take folders too: every photo inside and in its sub-folders, sorted by path, leaving out hidden folders and links to folders. Each result keeps its photo&apos;s place under the output folder, the folder itself without --dir, so results land beside their photos.</source>
        <translation>Tomar también carpetas: cada foto que contienen y de sus subcarpetas, ordenadas por ruta, sin carpetas ocultas ni enlaces a carpetas. Cada resultado conserva el lugar de su foto bajo la carpeta de salida, sin --dir la propia carpeta, así que los resultados quedan junto a sus fotos.</translation>
    </message>
    <message>
        <source>Decode every photo whole (slower; for comparisons).</source>
        <translation>Decodificar cada foto entera (más lento; para comparaciones).</translation>
    </message>
    <message>
        <source>lanczos or smooth: how the pixels are scaled and written. The default is lanczos, a Lanczos-3 filter: as sharp as the best resizers, without aliasing; from quality 90 up its JPEG keeps the colour at full resolution (4:4:4), below it halves it (4:2:0). smooth is the window&apos;s smooth scaling and JPEG writer, the same pixels as the window makes.</source>
        <translation>lanczos o smooth: cómo se escalan y escriben los píxeles. Por omisión lanczos, un filtro Lanczos-3: tan nítido como los mejores redimensionadores, sin aliasing; desde la calidad 90 su JPEG conserva el color a resolución completa (4:4:4), por debajo la reduce a la mitad (4:2:0). smooth es el escalado suave y el escritor JPEG de la ventana, los mismos píxeles que produce la ventana.</translation>
    </message>
    <message>
        <source>The JPEG photos to resize, or folders with -r.</source>
        <translation>Las fotos JPEG que redimensionar, o carpetas con -r.</translation>
    </message>
    <message>
        <source>--quality must be a whole number from 1 to 100</source>
        <translation>--quality debe ser un número entero de 1 a 100</translation>
    </message>
    <message>
        <source>--jobs must be a whole number from 1 to 256</source>
        <translation>--jobs debe ser un número entero de 1 a 256</translation>
    </message>
    <message>
        <source>--overwrite must be ask, all or none</source>
        <translation>--overwrite debe ser ask, all o none</translation>
    </message>
    <message>
        <source>--overwrite ask needs a terminal on standard input</source>
        <translation>--overwrite ask necesita un terminal en la entrada estándar</translation>
    </message>
    <message>
        <source>--filter must be lanczos or smooth</source>
        <translation>--filter debe ser lanczos o smooth</translation>
    </message>
    <message>
        <source>--keep-aspect and --no-keep-aspect exclude each other</source>
        <translation>--keep-aspect y --no-keep-aspect se excluyen mutuamente</translation>
    </message>
    <message>
        <source>--cut must be one of Without, Begin, Middle, End, Random, Smart</source>
        <translation>--cut debe ser uno de Without, Begin, Middle, End, Random, Smart</translation>
    </message>
    <message>
        <source>--output-format %1: %2</source>
        <translation>--output-format %1: %2</translation>
    </message>
    <message>
        <source>--max-size must be a size such as 250k, 1.5M or 80000 (bytes)</source>
        <translation>--max-size debe ser un tamaño como 250k, 1.5M o 80000 (bytes)</translation>
    </message>
    <message>
        <source>%1 is a folder; -r takes the photos inside folders</source>
        <translation>%1 es una carpeta; -r toma las fotos de dentro de las carpetas</translation>
    </message>
    <message>
        <source>cannot read the list file %1</source>
        <translation>no se puede leer el archivo de lista %1</translation>
    </message>
    <message>
        <source>no photos given, or found in the folders given</source>
        <translation>no se indicaron fotos ni se encontraron en las carpetas indicadas</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>la carpeta de salida %1 no existe</translation>
    </message>
    <message>
        <source>%1: damaged: %2</source>
        <translation>%1: dañado: %2</translation>
    </message>
    <message>
        <source>%1: warning: written without %2 (%3)</source>
        <translation>%1: aviso: escrito sin %2 (%3)</translation>
    </message>
    <message>
        <source>interrupted; the photos after the last one started were left alone</source>
        <translation>interrumpido; las fotos posteriores a la última empezada no se tocaron</translation>
    </message>
    <message>
        <source>kept existing %1</source>
        <translation>se conservó el archivo existente %1</translation>
    </message>
    <message>
        <source>Try &apos;resizer-cli --help&apos; for the options.</source>
        <translation>Pruebe «resizer-cli --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite? [y]es, yes to [a]ll, [n]o, no to a[l]l: </source>
        <translation>El archivo «%1» ya existe.
¿Sobrescribirlo? [y] sí, [a] sí a todo, [n] no, [l] no a todo: </translation>
    </message>
    <message>
        <source>%1 and --%2 exclude each other</source>
        <translation>%1 y --%2 se excluyen mutuamente</translation>
    </message>
    <message>
        <source>Never scale a photo up: one that fits inside the target size keeps its own size; one larger on either side is resized as usual, its scale capped at 1. With several sizes it applies to each. Two sizes that then come to one result of the same name (--scale or --long-edge sizes the photo already fits) are written once, and the manifest names that file for each size; box sizes keep their own names.</source>
        <translation>No ampliar nunca: una foto que cabe en el tamaño de destino conserva su tamaño; una mayor en algún lado se redimensiona como siempre, con la escala limitada a 1. Con varios tamaños se aplica a cada uno. Dos tamaños que den entonces un único resultado con el mismo nombre (tamaños de --scale o --long-edge en los que la foto ya cabe) se escriben una sola vez, y el manifiesto nombra ese archivo para cada tamaño; los tamaños de --width y --height conservan sus propios nombres.</translation>
    </message>
    <message>
        <source>Target width, 1 to 32000 (150). A list such as 800,400 makes a result of each size from one decode, paired by position with --height&apos;s.</source>
        <translation>Ancho de destino, de 1 a 32000 (150). Una lista como 800,400 produce un resultado de cada tamaño con una sola decodificación, emparejado por posición con los valores de --height.</translation>
    </message>
    <message>
        <source>Target height, 1 to 32000 (150), or a list as long as --width&apos;s.</source>
        <translation>Alto de destino, de 1 a 32000 (150), o una lista tan larga como la de --width.</translation>
    </message>
    <message>
        <source>standard output could not be written</source>
        <translation>no se pudo escribir en la salida estándar</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from 1 to 32000, or a list of them such as 800,400</source>
        <translation>--%1 debe ser un número entero de 1 a 32000, o una lista de ellos como 800,400</translation>
    </message>
    <message>
        <source>--width has %1 sizes and --height %2; they pair up by position</source>
        <translation>--width y --height dan un número distinto de tamaños (%1 y %2); se emparejan por posición</translation>
    </message>
    <message>
        <source>--output-format names %1 twice</source>
        <translation>--output-format nombra %1 dos veces</translation>
    </message>
    <message>
        <source>size %1 as %2</source>
        <translation>tamaño %1 como %2</translation>
    </message>
    <message>
        <source>--format %1 gives two results of a photo the same name (%2 and %3); add %width% or %height%</source>
        <translation>--format %1 da el mismo nombre a dos resultados de una foto (%2 y %3); añada %width% o %height%</translation>
    </message>
    <message>
        <source>--scale must be a percentage above 0 and at most 1000, such as 50 or 12.5, or a list of them such as 25,50</source>
        <translation>--scale debe ser un porcentaje mayor que 0 y como máximo 1000, como 50 o 12.5, o una lista de ellos como 25,50</translation>
    </message>
    <message>
        <source>--long-edge must be a whole number from 1 to 32000, or a list of them such as 320,640,1280</source>
        <translation>--long-edge debe ser un número entero de 1 a 32000, o una lista de ellos como 320,640,1280</translation>
    </message>
    <message>
        <source>Scale each photo to this percentage of its own upright size, above 0 up to 1000, such as 50 or 12.5 (counted to a hundredth). Each side is rounded to the nearest pixel, halves up, and keeps at least 1; %width% and %height% name the result&apos;s own size. A list such as 25,50 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --long-edge.</source>
        <translation>Escalar cada foto a este porcentaje de su propio tamaño con la orientación correcta, por encima de 0 hasta 1000, como 50 o 12.5 (contado hasta la centésima). Cada lado se redondea al píxel más cercano, las mitades hacia arriba, y conserva al menos 1; %width% y %height% dan el tamaño propio del resultado. Una lista como 25,50 produce un resultado de cada tamaño con una sola decodificación. No con --width, --height, --no-keep-aspect, --cut ni --long-edge.</translation>
    </message>
    <message>
        <source>Scale each photo so that its longer side is this many pixels, 1 to 32000; the other side follows, rounded as with --scale. A list such as 320,640,1280 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --scale.</source>
        <translation>Escalar cada foto para que su lado más largo tenga este número de píxeles, de 1 a 32000; el otro lado sigue, redondeado como con --scale. Una lista como 320,640,1280 produce un resultado de cada tamaño con una sola decodificación. No con --width, --height, --no-keep-aspect, --cut ni --scale.</translation>
    </message>
    <message>
        <source>--pad and --%1 exclude each other</source>
        <translation>--pad y --%1 se excluyen mutuamente</translation>
    </message>
    <message>
        <source>--pad needs --cut Without: the photo is fitted inside the box</source>
        <translation>--pad necesita --cut Without: la foto se ajusta dentro del tamaño de destino</translation>
    </message>
    <message>
        <source>--pad must be a colour such as white or #rrggbb, or transparent</source>
        <translation>--pad debe ser un color como white o #rrggbb, o transparent</translation>
    </message>
    <message>
        <source>--pad must be an opaque colour or transparent</source>
        <translation>--pad debe ser un color opaco o transparent</translation>
    </message>
    <message>
        <source>--density must be a whole number of dots per inch from 1 to 65535</source>
        <translation>--density debe ser un número entero de puntos por pulgada, de 1 a 65535</translation>
    </message>
    <message>
        <source>--manifest needs a file name, or - for standard output</source>
        <translation>--manifest necesita un nombre de archivo, o - para la salida estándar</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 does not exist</source>
        <translation>la carpeta del manifiesto %1 no existe</translation>
    </message>
    <message>
        <source>it would replace a result of this run</source>
        <translation>reemplazaría un resultado de esta ejecución</translation>
    </message>
    <message>
        <source>the manifest %1 would replace a photo or list file that this run reads</source>
        <translation>el manifiesto %1 reemplazaría una foto o un archivo de lista que esta ejecución lee</translation>
    </message>
    <message>
        <source>Each result, metadata included, at most this size: 250k, 1.5M or bytes (k or kB = 1000, M or MB = 1000000, KiB = 1024, MiB = 1048576; any case). Written at the highest quality up to --quality that fits; a result that does not fit even at quality 1 is not written. With several sizes or formats it applies to each result.</source>
        <translation>Cada resultado, metadatos incluidos, como máximo de este tamaño: 250k, 1.5M o bytes (k o kB = 1000, M o MB = 1000000, KiB = 1024, MiB = 1048576; en mayúsculas o minúsculas). Se escribe con la mayor calidad hasta --quality que quepa; un resultado que no cabe ni con calidad 1 no se escribe. Con varios tamaños o formatos se aplica a cada resultado.</translation>
    </message>
    <message>
        <source>Writes a resized copy of every JPEG photo given, as the resizer window does, without a window. Choices such as Middle, all, lanczos or webp are taken in any case.</source>
        <translation>Escribe una copia redimensionada de cada foto JPEG indicada, como hace la ventana de resizer, sin ventana. Valores como Middle, all, lanczos o webp se aceptan en mayúsculas o minúsculas.</translation>
    </message>
    <message>
        <source>--effort must be a whole number from %1 to %2 for %3</source>
        <translation>--effort debe ser un número entero de %1 a %2 para %3</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: aviso: %2</translation>
    </message>
    <message>
        <source>the manifest %1 was not written: %2</source>
        <translation>el manifiesto %1 no se escribió: %2</translation>
    </message>
    <message>
        <source>written without %1</source>
        <translation>escrito sin %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>dañado: %1</translation>
    </message>
    <message>
        <source>the manifest %1 is a folder</source>
        <translation>el manifiesto %1 es una carpeta</translation>
    </message>
    <message>
        <source>the manifest %1 is read-only</source>
        <translation>el manifiesto %1 es de solo lectura</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 cannot be written to (%2)</source>
        <translation>no se puede escribir en la carpeta del manifiesto %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written as %3; add %hash% or %count% to --format, or give them different folders</source>
        <translation>%1 y %2 se escribirían ambos como %3; añada %hash% o %count% a --format, o deles carpetas distintas</translation>
    </message>
    <message>
        <source>--format %1 climbs out of the output folder with ..; a subfolder such as web/%filename% is allowed</source>
        <translation>--format %1 sale de la carpeta de salida con ..; se permite una subcarpeta como web/%filename%</translation>
    </message>
    <message>
        <source>Write what became of every photo as JSON to this file (- for standard output), in list order: its source and each result&apos;s path, width, height, format, bytes and warnings (a damaged photo, metadata left out), or why it failed; existing results left alone are listed as kept. A file is written whole or not at all; a FIFO, a terminal or a device takes it as a stream. Its folder must be writable.</source>
        <translation>Escribir en JSON en este archivo (- para la salida estándar) qué ha sido de cada foto, en el orden de la lista: su original y, de cada resultado, la ruta, el ancho, el alto, el formato, los bytes y los avisos (una foto dañada, metadatos omitidos), o por qué falló; los resultados existentes que se dejan intactos figuran como conservados. Un archivo se escribe entero o no se escribe; un FIFO, un terminal o un dispositivo lo recibe como flujo. Su carpeta debe admitir escritura.</translation>
    </message>
    <message>
        <source>jpeg, webp, avif or jxl: the format results are written in (jpeg), named .webp, .avif or .jxl in place of the source&apos;s extension. --quality is then the encoder&apos;s own quality, the same number: libwebp&apos;s (lossy, default preset) for webp, libheif&apos;s AV1 quality for avif, 4:2:0 below 90 and 4:4:4 from it, and for jxl libjxl&apos;s distance as cjxl maps its quality (100: lossless). EXIF, XMP and the colour profile are carried; IPTC is not, none of these formats has a place for it. avif needs libheif with an AV1 encoder, jxl libjxl. A list such as webp,jpeg writes every size in each format, scaled once.</source>
        <translation>jpeg, webp, avif o jxl: el formato en que se escriben los resultados (jpeg), con .webp, .avif o .jxl en lugar de la extensión del original. --quality es entonces la calidad propia del codificador, el mismo número: la de libwebp (con pérdida, ajuste por omisión) para webp, la calidad AV1 de libheif para avif, 4:2:0 por debajo de 90 y 4:4:4 desde 90, y para jxl la distance de libjxl, derivada de la calidad como lo hace cjxl (100: sin pérdida). Se conservan EXIF, XMP y el perfil de color; IPTC no, ninguno de estos formatos tiene sitio para él. avif necesita libheif con un codificador AV1, y jxl, libjxl. Una lista como webp,jpeg escribe cada tamaño en cada formato, escalado una sola vez.</translation>
    </message>
    <message>
        <source>Name template (%filename%_%width%x%height%). Placeholders: %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. The source&apos;s .jpg or .jpeg extension follows; any other is replaced by .jpg (by .webp, .avif or .jxl with --output-format).</source>
        <translation>Plantilla de nombre (%filename%_%width%x%height%). Marcadores: %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. Sigue la extensión .jpg o .jpeg del original; cualquier otra se sustituye por .jpg (por .webp, .avif o .jxl con --output-format).</translation>
    </message>
    <message>
        <source>How hard the encoder works for a smaller file at the same quality, as sharp&apos;s effort: 0 (fastest) to 6 for webp, libwebp&apos;s method (4); 0 to 9 for avif, libaom&apos;s speed being 9 less it (3, speed 6); 1 to 9 for jxl, libjxl&apos;s effort as cjxl&apos;s -e (7). jpeg takes none; with several formats it applies to each that takes it.</source>
        <translation>Cuánto se esfuerza el codificador por un archivo más pequeño con la misma calidad, como el effort de sharp: 0 (lo más rápido) a 6 para webp, el method de libwebp (4); 0 a 9 para avif, siendo la speed de libaom 9 menos este valor (3, speed 6); 1 a 9 para jxl, el effort de libjxl como el -e de cjxl (7). jpeg no lo admite; con varios formatos se aplica a cada uno que lo admita.</translation>
    </message>
    <message>
        <source>--effort needs --output-format webp, avif or jxl: jpeg takes no effort</source>
        <translation>--effort necesita --output-format webp, avif o jxl: jpeg no admite esfuerzo</translation>
    </message>
    <message>
        <source>--output-format must be jpeg, webp, avif or jxl, or a list of them such as webp,jpeg</source>
        <translation>--output-format debe ser jpeg, webp, avif o jxl, o una lista de ellos como webp,jpeg</translation>
    </message>
    <message>
        <source>--pad transparent needs --output-format webp, avif or jxl: JPEG has no transparency</source>
        <translation>--pad transparent necesita --output-format webp, avif o jxl: JPEG no admite transparencia</translation>
    </message>
    <message>
        <source>Make each result exactly --width x --height: the photo is fitted inside and centred on this colour (white, #rrggbb, any name Qt knows). transparent leaves the margins transparent, for webp, avif and jxl only. Not with --scale, --long-edge, --no-keep-aspect or a --cut other than Without.</source>
        <translation>Hacer cada resultado exactamente de --width x --height: la foto se ajusta dentro y se centra sobre este color (white, #rrggbb, cualquier nombre que Qt conozca). transparent deja los márgenes transparentes, solo para webp, avif y jxl. No con --scale, --long-edge, --no-keep-aspect ni un --cut distinto de Without.</translation>
    </message>
    <message>
        <source>Record this resolution in every result, in dots per inch: the JFIF density and EXIF XResolution, YResolution and ResolutionUnit in JPEG, EXIF in webp, avif and jxl. The pixels are the same.</source>
        <translation>Registrar esta resolución en cada resultado, en puntos por pulgada: la densidad JFIF y EXIF XResolution, YResolution y ResolutionUnit en JPEG, EXIF en webp, avif y jxl. Los píxeles son los mismos.</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>the result would be too large</source>
        <translation>el resultado sería demasiado grande</translation>
    </message>
    <message>
        <source>does not fit in %1 bytes: %2 bytes at quality %3</source>
        <translation>no cabe en %1 bytes: %2 bytes con calidad %3</translation>
    </message>
    <message>
        <source>the result could not be encoded as %1</source>
        <translation>el resultado no se pudo codificar como %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>la ruta es una carpeta</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not a readable JPEG</source>
        <translation>no es un JPEG legible</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>corrupt data</source>
        <translation>datos dañados</translation>
    </message>
    <message>
        <source>the %1 (libheif refused it)</source>
        <translation>los datos %1 (libheif los rechazó)</translation>
    </message>
    <message>
        <source>the %1 (%2 kB, more than a JPEG holds)</source>
        <translation>los datos %1 (%2 kB, más de lo que admite un JPEG)</translation>
    </message>
    <message>
        <source>the metadata (the result is no JPEG to put it in)</source>
        <translation>los metadatos (el resultado no es un JPEG donde ponerlos)</translation>
    </message>
    <message>
        <source>the colour profile (it is not for the result&apos;s kind of pixels)</source>
        <translation>el perfil de color (no corresponde al tipo de píxeles del resultado)</translation>
    </message>
    <message>
        <source>the %1 (damaged)</source>
        <translation>los datos %1 (dañados)</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>una carpeta tiene ese nombre</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>no se pudo escribir el archivo (%1)</translation>
    </message>
    <message>
        <source>the date could not be set (%1)</source>
        <translation>no se pudo fijar la fecha (%1)</translation>
    </message>
    <message>
        <source>the IPTC (%1 has no place for it)</source>
        <translation>los datos IPTC (%1 no tiene sitio para ellos)</translation>
    </message>
    <message>
        <source>the grey colour profile (%1 results are in colour)</source>
        <translation>el perfil de color en escala de grises (los resultados %1 son en color)</translation>
    </message>
    <message>
        <source>the metadata (the WebP file would not take it)</source>
        <translation>los metadatos (el archivo WebP no los habría admitido)</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) written.</source>
        <translation>%1 de %2 archivo(s) escritos.</translation>
    </message>
    <message>
        <source>Not written (%1):</source>
        <translation>No escritos (%1):</translation>
    </message>
    <message>
        <source>Damaged, written as far as they could be read (%1):</source>
        <translation>Dañadas, escritas hasta donde se pudieron leer (%1):</translation>
    </message>
    <message>
        <source>Written without some of their metadata (%1):</source>
        <translation>Escritas sin parte de sus metadatos (%1):</translation>
    </message>
    <message>
        <source>no AV1 encoder is available to libheif here, so no AVIF can be written</source>
        <translation>libheif no tiene aquí ningún codificador AV1, así que no se puede escribir AVIF</translation>
    </message>
    <message>
        <source>not a readable %1</source>
        <translation>no es un %1 legible</translation>
    </message>
    <message>
        <source>the image is too large (%1 x %2 pixels)</source>
        <translation>la imagen es demasiado grande (%1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>this build writes no WebP (it was built without libwebp)</source>
        <translation>esta compilación no escribe WebP (se compiló sin libwebp)</translation>
    </message>
    <message>
        <source>%1 takes at most %2 pixels a side</source>
        <translation>%1 admite como máximo %2 píxeles por lado</translation>
    </message>
    <message>
        <source>the result of %1 has this name</source>
        <translation>el resultado de %1 tiene este nombre</translation>
    </message>
    <message>
        <source>Written with a warning (%1):</source>
        <translation>Escritos con un aviso (%1):</translation>
    </message>
    <message>
        <source>no CMYK colour profile: converted as generic CMYK</source>
        <translation>sin perfil de color CMYK: convertido como CMYK genérico</translation>
    </message>
    <message>
        <source>its name (or its folder&apos;s) is not valid UTF-8, so it cannot be opened; rename it</source>
        <translation>su nombre (o el de su carpeta) no es UTF-8 válido, así que no se puede abrir; cámbielo de nombre</translation>
    </message>
    <message>
        <source>too many scans (over %1)</source>
        <translation>demasiados barridos (más de %1)</translation>
    </message>
    <message>
        <source>too many markers (over %1)</source>
        <translation>demasiados marcadores (más de %1)</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>el archivo ya no existe</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>la ruta no es un archivo normal</translation>
    </message>
    <message>
        <source>the EXIF %1 (%2 kB, more than the EXIF block holds)</source>
        <translation>el EXIF %1 (%2 kB, más de lo que cabe en el bloque EXIF)</translation>
    </message>
    <message>
        <source>the extended XMP (its part beyond the main packet)</source>
        <translation>el XMP extendido (su parte más allá del paquete principal)</translation>
    </message>
    <message>
        <source>a file of that name came while the result was made</source>
        <translation>apareció un archivo con ese nombre mientras se hacía el resultado</translation>
    </message>
    <message>
        <source>would replace a source</source>
        <translation>reemplazaría un original</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>another result of the photo, of another size, has its name</source>
        <translation>otro resultado de la foto, de otro tamaño, tiene ese nombre</translation>
    </message>
    <message>
        <source>this build writes no JPEG XL (it was built without libjxl)</source>
        <translation>esta compilación no escribe JPEG XL (se compiló sin libjxl)</translation>
    </message>
    <message>
        <source>the colour profile (the JPEG XL encoder would not take it)</source>
        <translation>el perfil de color (el codificador JPEG XL no lo habría admitido)</translation>
    </message>
    <message>
        <source>the gain map (%1 has no place for it)</source>
        <translation>el mapa de ganancia (%1 no tiene sitio para él)</translation>
    </message>
    <message>
        <source>the gain map (it has nothing for the margins)</source>
        <translation>el mapa de ganancia (no tiene nada para los márgenes)</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>el mapa de ganancia</translation>
    </message>
    <message>
        <source>the gain map (not read from this kind of photo)</source>
        <translation>el mapa de ganancia (no se lee de este tipo de foto)</translation>
    </message>
    <message>
        <source>the %1 (compressed, not read)</source>
        <translation>los datos %1 (comprimidos, no leídos)</translation>
    </message>
</context>
</TS>
