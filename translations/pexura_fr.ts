<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TcFileExists</name>
    <message>
        <source>File Exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite?</source>
        <translation>Le fichier « %1 » existe déjà.
L’écraser ?</translation>
    </message>
</context>
<context>
    <name>TcHelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TcMainDialog</name>
    <message>
        <source>Source JPEG Image(s)</source>
        <translation>Images JPEG source</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Resize Options</source>
        <translation>Options de redimensionnement</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Nouvelle largeur</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Nouvelle hauteur</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Cut Method</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus…</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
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
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Select Image(s)</source>
        <translation>Choisir des images</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Fichiers image (%1)</translation>
    </message>
    <message>
        <source>Resizing file(s)</source>
        <translation>Redimensionnement des fichiers</translation>
    </message>
    <message>
        <source>Addind JPEG file(s)...</source>
        <translation>Ajout des fichiers JPEG…</translation>
    </message>
    <message>
        <source>Adding file(s)</source>
        <translation>Ajout de fichiers</translation>
    </message>
    <message>
        <source>Addind JPEG file %1 of %2</source>
        <translation>Ajout du fichier JPEG %1 sur %2</translation>
    </message>
    <message>
        <source>Processing JPEG file(s)...</source>
        <translation>Traitement des fichiers JPEG…</translation>
    </message>
    <message>
        <source>Resizing JPEG file %1 of %2</source>
        <translation>Redimensionnement du fichier JPEG %1 sur %2</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
</context>
<context>
    <name>TcMoreOptionsDialog</name>
    <message>
        <source>More Options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>Format of the results</source>
        <translation>Format des résultats</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Sharp (Lanczos)</source>
        <translation>Net (Lanczos)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Width and height</source>
        <translation>Largeur et hauteur</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Grand côté</translation>
    </message>
    <message>
        <source>Smart crop: cut where the photo draws the eye</source>
        <translation>Recadrage intelligent : couper là où la photo attire le regard</translation>
    </message>
    <message>
        <source>Applies when the cut method crops: the crop moves to the subject instead of a fixed place.</source>
        <translation>S’applique quand la méthode de recadrage rogne : le cadre se place sur le sujet au lieu d’un endroit fixe.</translation>
    </message>
    <message>
        <source>File size at most</source>
        <translation>Taille de fichier au plus</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source> kB</source>
        <translation> ko</translation>
    </message>
    <message>
        <source>Shrink only: never make a photo larger</source>
        <translation>Réduire seulement : ne jamais agrandir une photo</translation>
    </message>
    <message>
        <source>A photo already smaller than the new size keeps its size.</source>
        <translation>Une photo déjà plus petite que la nouvelle taille garde sa taille.</translation>
    </message>
    <message>
        <source>Leave out the location</source>
        <translation>Omettre le lieu</translation>
    </message>
    <message>
        <source>The GPS position and the place names are not carried into the results.</source>
        <translation>La position GPS et les noms de lieux ne sont pas repris dans les résultats.</translation>
    </message>
    <message>
        <source>Leave out all metadata</source>
        <translation>Omettre toutes les métadonnées</translation>
    </message>
    <message>
        <source>The results carry no EXIF, IPTC, XMP or colour profile.</source>
        <translation>Les résultats ne contiennent ni EXIF, ni IPTC, ni XMP, ni profil de couleurs.</translation>
    </message>
    <message>
        <source>Give each result its photo&apos;s date</source>
        <translation>Donner à chaque résultat la date de sa photo</translation>
    </message>
    <message>
        <source>The result&apos;s file date is that of its photo instead of now.</source>
        <translation>La date du fichier résultat est celle de sa photo et non l’heure actuelle.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>long edge %1 px</source>
        <translation>grand côté %1 px</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Smart crop</source>
        <translation>Recadrage intelligent</translation>
    </message>
    <message>
        <source>at most %1 kB</source>
        <translation>au plus %1 ko</translation>
    </message>
    <message>
        <source>shrink only</source>
        <translation>réduire seulement</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>sans métadonnées</translation>
    </message>
    <message>
        <source>no location</source>
        <translation>sans lieu</translation>
    </message>
    <message>
        <source>date kept</source>
        <translation>date conservée</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>More effort makes a smaller file at the same quality, and takes longer.</source>
        <translation>Plus d’effort donne un fichier plus petit à qualité égale, et prend plus de temps.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>effort %1</source>
        <translation>effort %1</translation>
    </message>
</context>
<context>
    <name>TcPreviewDialog</name>
    <message>
        <source>Image Preview</source>
        <translation>Aperçu de l’image</translation>
    </message>
    <message>
        <source>Image Preview: %1</source>
        <translation>Aperçu de l’image : %1</translation>
    </message>
</context>
<context>
    <name>TcRunProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation…</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Give each result its photo&apos;s modification time.</source>
        <translation>Donner à chaque résultat la date de modification de sa photo.</translation>
    </message>
    <message>
        <source>Carry the metadata without where the photo was taken (GPS tags and place names). Results keep the position by default.</source>
        <translation>Reprendre les métadonnées sans le lieu de la prise de vue (balises GPS et noms de lieux). Par défaut, les résultats gardent la position.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio (the default).</source>
        <translation>Conserver les proportions (par défaut).</translation>
    </message>
    <message>
        <source>Stretch to the target size when --cut is Without.</source>
        <translation>Étirer à la taille cible quand --cut vaut Without.</translation>
    </message>
    <message>
        <source>Without, Begin, Middle, End, Random or Smart (Without). Smart keeps the part that draws the eye: edges, colour and skin, rather than plain or blurred background.</source>
        <translation>Without, Begin, Middle, End, Random ou Smart (Without). Smart garde la partie qui attire le regard : contours, couleurs et peau, plutôt qu’un fond uni ou flou.</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100 (75).</source>
        <translation>Qualité JPEG, de 1 à 100 (75).</translation>
    </message>
    <message>
        <source>Output folder (the photos&apos; common folder, else home).</source>
        <translation>Dossier de sortie (le dossier commun des photos, sinon le dossier personnel).</translation>
    </message>
    <message>
        <source>ask, all or none: what to do with existing results. The default is ask when standard input is a terminal, else none; every result kept is named on standard error.</source>
        <translation>ask, all ou none : que faire des résultats existants. Par défaut ask quand l’entrée standard est un terminal, sinon none ; chaque résultat conservé est nommé sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>Read the photos from a list file, one path a line; - reads standard input.</source>
        <translation>Lire les photos dans un fichier liste, un chemin par ligne ; - lit l’entrée standard.</translation>
    </message>
    <message>
        <source>Photos worked on at once (one per core).</source>
        <translation>Photos traitées à la fois (une par cœur).</translation>
    </message>
    <message>
        <source>Do not carry EXIF, IPTC, XMP and the colour profile over.</source>
        <translation>Ne pas reprendre EXIF, IPTC, XMP ni le profil de couleurs.</translation>
    </message>
    <message>
        <source>Take folders too: every photo inside and in its sub-folders, sorted by path, leaving out hidden folders and links to folders. Each result keeps its photo&apos;s place under the output folder, the folder itself without --dir, so results land beside their photos.</source>
        <translation>Prendre aussi des dossiers : chaque photo qu’ils contiennent, sous-dossiers compris, triées par chemin, sans les dossiers cachés ni les liens vers des dossiers. Chaque résultat garde la place de sa photo sous le dossier de sortie, sans --dir le dossier lui-même, si bien que les résultats arrivent à côté de leurs photos.</translation>
    </message>
    <message>
        <source>Decode every photo whole (slower; for comparisons).</source>
        <translation>Décoder chaque photo entière (plus lent ; pour les comparaisons).</translation>
    </message>
    <message>
        <source>lanczos or smooth: how the pixels are scaled and written. The default is lanczos, a Lanczos-3 filter: as sharp as the best resizers, without aliasing; from quality 90 up its JPEG keeps the colour at full resolution (4:4:4), below it halves it (4:2:0). smooth is the window&apos;s smooth scaling and JPEG writer, the same pixels as the window makes.</source>
        <translation>lanczos ou smooth : comment les pixels sont mis à l’échelle et écrits. Par défaut lanczos, un filtre Lanczos-3 : aussi net que les meilleurs redimensionneurs, sans crénelage ; à partir de la qualité 90 son JPEG garde la couleur en pleine résolution (4:4:4), en dessous il la divise par deux (4:2:0). smooth est la mise à l’échelle douce et l’écriture JPEG de la fenêtre, les mêmes pixels que ceux de la fenêtre.</translation>
    </message>
    <message>
        <source>The JPEG photos to resize, or folders with -r.</source>
        <translation>Les photos JPEG à redimensionner, ou des dossiers avec -r.</translation>
    </message>
    <message>
        <source>--quality must be a whole number from 1 to 100</source>
        <translation>--quality doit être un nombre entier de 1 à 100</translation>
    </message>
    <message>
        <source>--jobs must be a whole number from 1 to 256</source>
        <translation>--jobs doit être un nombre entier de 1 à 256</translation>
    </message>
    <message>
        <source>--overwrite must be ask, all or none</source>
        <translation>--overwrite doit valoir ask, all ou none</translation>
    </message>
    <message>
        <source>--overwrite ask needs a terminal on standard input</source>
        <translation>--overwrite ask nécessite un terminal sur l’entrée standard</translation>
    </message>
    <message>
        <source>--filter must be lanczos or smooth</source>
        <translation>--filter doit valoir lanczos ou smooth</translation>
    </message>
    <message>
        <source>--keep-aspect and --no-keep-aspect exclude each other</source>
        <translation>--keep-aspect et --no-keep-aspect s’excluent mutuellement</translation>
    </message>
    <message>
        <source>--cut must be one of Without, Begin, Middle, End, Random, Smart</source>
        <translation>--cut doit valoir Without, Begin, Middle, End, Random ou Smart</translation>
    </message>
    <message>
        <source>--output-format %1: %2</source>
        <translation>--output-format %1 : %2</translation>
    </message>
    <message>
        <source>--max-size must be a size such as 250k, 1.5M or 80000 (bytes)</source>
        <translation>--max-size doit être une taille comme 250k, 1.5M ou 80000 (octets)</translation>
    </message>
    <message>
        <source>%1 is a folder; -r takes the photos inside folders</source>
        <translation>%1 est un dossier ; -r prend les photos contenues dans les dossiers</translation>
    </message>
    <message>
        <source>cannot read the list file %1</source>
        <translation>impossible de lire le fichier liste %1</translation>
    </message>
    <message>
        <source>no photos given, or found in the folders given</source>
        <translation>aucune photo donnée ni trouvée dans les dossiers donnés</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>le dossier de sortie %1 n’existe pas</translation>
    </message>
    <message>
        <source>%1: damaged: %2</source>
        <translation>%1 : endommagé : %2</translation>
    </message>
    <message>
        <source>%1: warning: written without %2 (%3)</source>
        <translation>%1 : avertissement : écrit sans %2 (%3)</translation>
    </message>
    <message>
        <source>interrupted; the photos after the last one started were left alone</source>
        <translation>interrompu ; les photos après la dernière commencée n’ont pas été touchées</translation>
    </message>
    <message>
        <source>kept existing %1</source>
        <translation>fichier existant %1 conservé</translation>
    </message>
    <message>
        <source>Try &apos;resizer-cli --help&apos; for the options.</source>
        <translation>Essayez « resizer-cli --help » pour voir les options.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite? [y]es, yes to [a]ll, [n]o, no to a[l]l: </source>
        <translation>Le fichier « %1 » existe déjà.
L’écraser ? [y] oui, [a] oui pour tous, [n] non, [l] non pour tous : </translation>
    </message>
    <message>
        <source>%1 and --%2 exclude each other</source>
        <translation>%1 et --%2 s’excluent mutuellement</translation>
    </message>
    <message>
        <source>Never scale a photo up: one that fits inside the target size keeps its own size; one larger on either side is resized as usual, its scale capped at 1. With several sizes it applies to each. Two sizes that then come to one result of the same name (--scale or --long-edge sizes the photo already fits) are written once, and the manifest names that file for each size; box sizes keep their own names.</source>
        <translation>Ne jamais agrandir : une photo qui tient dans la taille cible garde sa taille ; une photo plus grande sur un côté est redimensionnée comme d’habitude, son échelle plafonnée à 1. Avec plusieurs tailles, cela vaut pour chacune. Deux tailles qui aboutissent alors à un seul résultat du même nom (des tailles --scale ou --long-edge dans lesquelles la photo tient déjà) sont écrites une seule fois, et le manifeste nomme ce fichier pour chaque taille ; les tailles données par --width et --height gardent leurs propres noms.</translation>
    </message>
    <message>
        <source>Target width, 1 to 32000 (150). A list such as 800,400 makes a result of each size from one decode, paired by position with --height&apos;s.</source>
        <translation>Largeur cible, de 1 à 32000 (150). Une liste comme 800,400 produit un résultat de chaque taille à partir d’un seul décodage, associée par position aux valeurs de --height.</translation>
    </message>
    <message>
        <source>Target height, 1 to 32000 (150), or a list as long as --width&apos;s.</source>
        <translation>Hauteur cible, de 1 à 32000 (150), ou une liste aussi longue que celle de --width.</translation>
    </message>
    <message>
        <source>standard output could not be written</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from 1 to 32000, or a list of them such as 800,400</source>
        <translation>--%1 doit être un nombre entier de 1 à 32000, ou une liste de tels nombres comme 800,400</translation>
    </message>
    <message>
        <source>--width has %1 sizes and --height %2; they pair up by position</source>
        <translation>--width et --height donnent des nombres de tailles différents (%1 et %2) ; elles sont associées par position</translation>
    </message>
    <message>
        <source>--output-format names %1 twice</source>
        <translation>--output-format nomme %1 deux fois</translation>
    </message>
    <message>
        <source>size %1 as %2</source>
        <translation>taille %1 en %2</translation>
    </message>
    <message>
        <source>--format %1 gives two results of a photo the same name (%2 and %3); add %width% or %height%</source>
        <translation>--format %1 donne le même nom à deux résultats d’une photo (%2 et %3) ; ajoutez %width% ou %height%</translation>
    </message>
    <message>
        <source>--scale must be a percentage above 0 and at most 1000, such as 50 or 12.5, or a list of them such as 25,50</source>
        <translation>--scale doit être un pourcentage supérieur à 0 et d’au plus 1000, comme 50 ou 12.5, ou une liste de pourcentages comme 25,50</translation>
    </message>
    <message>
        <source>--long-edge must be a whole number from 1 to 32000, or a list of them such as 320,640,1280</source>
        <translation>--long-edge doit être un nombre entier de 1 à 32000, ou une liste de tels nombres comme 320,640,1280</translation>
    </message>
    <message>
        <source>Scale each photo to this percentage of its own upright size, above 0 up to 1000, such as 50 or 12.5 (counted to a hundredth). Each side is rounded to the nearest pixel, halves up, and keeps at least 1; %width% and %height% name the result&apos;s own size. A list such as 25,50 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --long-edge.</source>
        <translation>Mettre chaque photo à ce pourcentage de sa propre taille redressée, au-dessus de 0 jusqu’à 1000, comme 50 ou 12.5 (compté au centième). Chaque côté est arrondi au pixel le plus proche, les moitiés vers le haut, et garde au moins 1 ; %width% et %height% donnent la taille propre du résultat. Une liste comme 25,50 produit un résultat de chaque taille à partir d’un seul décodage. Pas avec --width, --height, --no-keep-aspect, --cut ni --long-edge.</translation>
    </message>
    <message>
        <source>Scale each photo so that its longer side is this many pixels, 1 to 32000; the other side follows, rounded as with --scale. A list such as 320,640,1280 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --scale.</source>
        <translation>Mettre chaque photo à l’échelle pour que son plus grand côté fasse ce nombre de pixels, de 1 à 32000 ; l’autre côté suit, arrondi comme avec --scale. Une liste comme 320,640,1280 produit un résultat de chaque taille à partir d’un seul décodage. Pas avec --width, --height, --no-keep-aspect, --cut ni --scale.</translation>
    </message>
    <message>
        <source>--pad and --%1 exclude each other</source>
        <translation>--pad et --%1 s’excluent mutuellement</translation>
    </message>
    <message>
        <source>--pad needs --cut Without: the photo is fitted inside the box</source>
        <translation>--pad nécessite --cut Without : la photo est ajustée à l’intérieur de la taille cible</translation>
    </message>
    <message>
        <source>--pad must be a colour such as white or #rrggbb, or transparent</source>
        <translation>--pad doit être une couleur comme white ou #rrggbb, ou transparent</translation>
    </message>
    <message>
        <source>--pad must be an opaque colour or transparent</source>
        <translation>--pad doit être une couleur opaque ou transparent</translation>
    </message>
    <message>
        <source>--density must be a whole number of dots per inch from 1 to 65535</source>
        <translation>--density doit être un nombre entier de points par pouce, de 1 à 65535</translation>
    </message>
    <message>
        <source>--manifest needs a file name, or - for standard output</source>
        <translation>--manifest nécessite un nom de fichier, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 does not exist</source>
        <translation>le dossier du manifeste %1 n’existe pas</translation>
    </message>
    <message>
        <source>it would replace a result of this run</source>
        <translation>il remplacerait un résultat de cette exécution</translation>
    </message>
    <message>
        <source>the manifest %1 would replace a photo or list file that this run reads</source>
        <translation>le manifeste %1 remplacerait une photo ou un fichier liste que cette exécution lit</translation>
    </message>
    <message>
        <source>Each result, metadata included, at most this size: 250k, 1.5M or bytes (k or kB = 1000, M or MB = 1000000, KiB = 1024, MiB = 1048576; any case). Written at the highest quality up to --quality that fits; a result that does not fit even at quality 1 is not written. With several sizes or formats it applies to each result.</source>
        <translation>Chaque résultat, métadonnées comprises, au plus de cette taille : 250k, 1.5M ou en octets (k ou kB = 1000, M ou MB = 1000000, KiB = 1024, MiB = 1048576 ; majuscules ou minuscules). Écrit à la plus haute qualité jusqu’à --quality qui tient ; un résultat qui ne tient pas même en qualité 1 n’est pas écrit. Avec plusieurs tailles ou formats, cela vaut pour chaque résultat.</translation>
    </message>
    <message>
        <source>Writes a resized copy of every JPEG photo given, as the resizer window does, without a window. Choices such as Middle, all, lanczos or webp are taken in any case.</source>
        <translation>Écrit une copie redimensionnée de chaque photo JPEG donnée, comme le fait la fenêtre de resizer, sans fenêtre. Les choix tels que Middle, all, lanczos ou webp sont acceptés en majuscules comme en minuscules.</translation>
    </message>
    <message>
        <source>--effort must be a whole number from %1 to %2 for %3</source>
        <translation>--effort doit être un nombre entier de %1 à %2 pour %3</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1 : avertissement : %2</translation>
    </message>
    <message>
        <source>the manifest %1 was not written: %2</source>
        <translation>le manifeste %1 n’a pas été écrit : %2</translation>
    </message>
    <message>
        <source>written without %1</source>
        <translation>écrit sans %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>endommagé : %1</translation>
    </message>
    <message>
        <source>the manifest %1 is a folder</source>
        <translation>le manifeste %1 est un dossier</translation>
    </message>
    <message>
        <source>the manifest %1 is read-only</source>
        <translation>le manifeste %1 est en lecture seule</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 cannot be written to (%2)</source>
        <translation>impossible d’écrire dans le dossier du manifeste %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written as %3; add %hash% or %count% to --format, or give them different folders</source>
        <translation>%1 et %2 seraient tous deux écrits sous %3 ; ajoutez %hash% ou %count% à --format, ou donnez-leur des dossiers différents</translation>
    </message>
    <message>
        <source>--format %1 climbs out of the output folder with ..; a subfolder such as web/%filename% is allowed</source>
        <translation>--format %1 sort du dossier de sortie avec .. ; un sous-dossier comme web/%filename% est permis</translation>
    </message>
    <message>
        <source>Write what became of every photo as JSON to this file (- for standard output), in list order: its source and each result&apos;s path, width, height, format, bytes and warnings (a damaged photo, metadata left out), or why it failed; existing results left alone are listed as kept. A file is written whole or not at all; a FIFO, a terminal or a device takes it as a stream. Its folder must be writable.</source>
        <translation>Écrire en JSON dans ce fichier (- pour la sortie standard) ce qu’il est advenu de chaque photo, dans l’ordre de la liste : sa source et, pour chaque résultat, son chemin, sa largeur, sa hauteur, son format, ses octets et ses avertissements (une photo endommagée, des métadonnées omises), ou la raison de l’échec ; les résultats existants laissés intacts sont indiqués comme conservés. Un fichier est écrit en entier ou pas du tout ; un FIFO, un terminal ou un périphérique le reçoit comme un flux. Son dossier doit être accessible en écriture.</translation>
    </message>
    <message>
        <source>jpeg, webp, avif or jxl: the format results are written in (jpeg), named .webp, .avif or .jxl in place of the source&apos;s extension. --quality is then the encoder&apos;s own quality, the same number: libwebp&apos;s (lossy, default preset) for webp, libheif&apos;s AV1 quality for avif, 4:2:0 below 90 and 4:4:4 from it, and for jxl libjxl&apos;s distance as cjxl maps its quality (100: lossless). EXIF, XMP and the colour profile are carried; IPTC is not, none of these formats has a place for it. avif needs libheif with an AV1 encoder, jxl libjxl. A list such as webp,jpeg writes every size in each format, scaled once.</source>
        <translation>jpeg, webp, avif ou jxl : le format d’écriture des résultats (jpeg), nommés .webp, .avif ou .jxl à la place de l’extension de la source. --quality est alors la qualité propre de l’encodeur, le même nombre : celle de libwebp (avec perte, préréglage par défaut) pour webp, la qualité AV1 de libheif pour avif, 4:2:0 sous 90 et 4:4:4 à partir de 90, et pour jxl la distance de libjxl, déduite de la qualité comme le fait cjxl (100 : sans perte). EXIF, XMP et le profil de couleurs sont repris ; IPTC ne l’est pas, aucun de ces formats n’a de place pour lui. avif nécessite libheif avec un encodeur AV1, jxl nécessite libjxl. Une liste comme webp,jpeg écrit chaque taille dans chaque format, mise à l’échelle une seule fois.</translation>
    </message>
    <message>
        <source>Name template (%filename%_%width%x%height%). Placeholders: %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. The source&apos;s .jpg or .jpeg extension follows; any other is replaced by .jpg (by .webp, .avif or .jxl with --output-format).</source>
        <translation>Modèle de nom (%filename%_%width%x%height%). Variables : %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. L’extension .jpg ou .jpeg de la source suit ; toute autre est remplacée par .jpg (par .webp, .avif ou .jxl avec --output-format).</translation>
    </message>
    <message>
        <source>How hard the encoder works for a smaller file at the same quality, as sharp&apos;s effort: 0 (fastest) to 6 for webp, libwebp&apos;s method (4); 0 to 9 for avif, libaom&apos;s speed being 9 less it (3, speed 6); 1 to 9 for jxl, libjxl&apos;s effort as cjxl&apos;s -e (7). jpeg takes none; with several formats it applies to each that takes it.</source>
        <translation>L’effort de l’encodeur pour un fichier plus petit à qualité égale, comme l’effort de sharp : 0 (le plus rapide) à 6 pour webp, la method de libwebp (4) ; 0 à 9 pour avif, la speed de libaom valant 9 moins cette valeur (3, speed 6) ; 1 à 9 pour jxl, l’effort de libjxl comme le -e de cjxl (7). jpeg n’en prend pas ; avec plusieurs formats, il vaut pour chacun qui en prend un.</translation>
    </message>
    <message>
        <source>--effort needs --output-format webp, avif or jxl: jpeg takes no effort</source>
        <translation>--effort demande --output-format webp, avif ou jxl : jpeg ne prend pas d’effort</translation>
    </message>
    <message>
        <source>--output-format must be jpeg, webp, avif or jxl, or a list of them such as webp,jpeg</source>
        <translation>--output-format doit valoir jpeg, webp, avif ou jxl, ou une liste de ces formats comme webp,jpeg</translation>
    </message>
    <message>
        <source>--pad transparent needs --output-format webp, avif or jxl: JPEG has no transparency</source>
        <translation>--pad transparent nécessite --output-format webp, avif ou jxl : JPEG ne gère pas la transparence</translation>
    </message>
    <message>
        <source>Make each result exactly --width x --height: the photo is fitted inside and centred on this colour (white, #rrggbb, any name Qt knows). transparent leaves the margins transparent, for webp, avif and jxl only. Not with --scale, --long-edge, --no-keep-aspect or a --cut other than Without.</source>
        <translation>Donner à chaque résultat exactement la taille --width x --height : la photo est ajustée à l’intérieur et centrée sur cette couleur (white, #rrggbb, tout nom connu de Qt). transparent laisse les marges transparentes, pour webp, avif et jxl seulement. Pas avec --scale, --long-edge, --no-keep-aspect ni un --cut autre que Without.</translation>
    </message>
    <message>
        <source>Record this resolution in every result, in dots per inch: the JFIF density and EXIF XResolution, YResolution and ResolutionUnit in JPEG, EXIF in webp, avif and jxl. The pixels are the same.</source>
        <translation>Inscrire cette résolution dans chaque résultat, en points par pouce : la densité JFIF et les champs EXIF XResolution, YResolution et ResolutionUnit en JPEG, l’EXIF en webp, avif et jxl. Les pixels restent les mêmes.</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>the result would be too large</source>
        <translation>le résultat serait trop grand</translation>
    </message>
    <message>
        <source>does not fit in %1 bytes: %2 bytes at quality %3</source>
        <translation>ne tient pas en %1 octets : %2 octets en qualité %3</translation>
    </message>
    <message>
        <source>the result could not be encoded as %1</source>
        <translation>le résultat n’a pas pu être encodé en %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>le chemin est un dossier</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>not a readable JPEG</source>
        <translation>pas un JPEG lisible</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>corrupt data</source>
        <translation>données corrompues</translation>
    </message>
    <message>
        <source>the %1 (libheif refused it)</source>
        <translation>les données %1 (libheif les a refusées)</translation>
    </message>
    <message>
        <source>the %1 (%2 kB, more than a JPEG holds)</source>
        <translation>les données %1 (%2 ko, plus que ce que contient un JPEG)</translation>
    </message>
    <message>
        <source>the metadata (the result is no JPEG to put it in)</source>
        <translation>les métadonnées (le résultat n’est pas un JPEG où les mettre)</translation>
    </message>
    <message>
        <source>the colour profile (it is not for the result&apos;s kind of pixels)</source>
        <translation>le profil de couleurs (il ne convient pas au type de pixels du résultat)</translation>
    </message>
    <message>
        <source>the %1 (damaged)</source>
        <translation>les données %1 (endommagées)</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>le dossier n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>le fichier n’a pas pu être écrit (%1)</translation>
    </message>
    <message>
        <source>the date could not be set (%1)</source>
        <translation>la date n’a pas pu être fixée (%1)</translation>
    </message>
    <message>
        <source>the IPTC (%1 has no place for it)</source>
        <translation>les données IPTC (%1 n’a pas de place pour elles)</translation>
    </message>
    <message>
        <source>the grey colour profile (%1 results are in colour)</source>
        <translation>le profil de couleurs en niveaux de gris (les résultats %1 sont en couleur)</translation>
    </message>
    <message>
        <source>the metadata (the WebP file would not take it)</source>
        <translation>les métadonnées (le fichier WebP ne les aurait pas acceptées)</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) written.</source>
        <translation>%1 fichier(s) sur %2 écrit(s).</translation>
    </message>
    <message>
        <source>Not written (%1):</source>
        <translation>Non écrits (%1) :</translation>
    </message>
    <message>
        <source>Damaged, written as far as they could be read (%1):</source>
        <translation>Endommagées, écrites autant qu’elles ont pu être lues (%1) :</translation>
    </message>
    <message>
        <source>Written without some of their metadata (%1):</source>
        <translation>Écrites sans une partie de leurs métadonnées (%1) :</translation>
    </message>
    <message>
        <source>no AV1 encoder is available to libheif here, so no AVIF can be written</source>
        <translation>libheif ne dispose ici d’aucun encodeur AV1, aucun AVIF ne peut donc être écrit</translation>
    </message>
    <message>
        <source>not a readable %1</source>
        <translation>pas un fichier %1 lisible</translation>
    </message>
    <message>
        <source>the image is too large (%1 x %2 pixels)</source>
        <translation>l’image est trop grande (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>this build writes no WebP (it was built without libwebp)</source>
        <translation>cette version n’écrit pas de WebP (compilée sans libwebp)</translation>
    </message>
    <message>
        <source>%1 takes at most %2 pixels a side</source>
        <translation>%1 accepte au plus %2 pixels par côté</translation>
    </message>
    <message>
        <source>the result of %1 has this name</source>
        <translation>le résultat de %1 porte ce nom</translation>
    </message>
    <message>
        <source>Written with a warning (%1):</source>
        <translation>Écrits avec un avertissement (%1) :</translation>
    </message>
    <message>
        <source>no CMYK colour profile: converted as generic CMYK</source>
        <translation>pas de profil de couleur CMJN : converti comme CMJN générique</translation>
    </message>
    <message>
        <source>its name (or its folder&apos;s) is not valid UTF-8, so it cannot be opened; rename it</source>
        <translation>son nom (ou celui de son dossier) n’est pas de l’UTF-8 valide, il ne peut donc pas être ouvert ; renommez-le</translation>
    </message>
    <message>
        <source>too many scans (over %1)</source>
        <translation>trop de passes (plus de %1)</translation>
    </message>
    <message>
        <source>too many markers (over %1)</source>
        <translation>trop de marqueurs (plus de %1)</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>le fichier n’existe plus</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>le chemin n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the EXIF %1 (%2 kB, more than the EXIF block holds)</source>
        <translation>l’EXIF %1 (%2 ko, plus que ne contient le bloc EXIF)</translation>
    </message>
    <message>
        <source>the extended XMP (its part beyond the main packet)</source>
        <translation>le XMP étendu (sa partie au-delà du paquet principal)</translation>
    </message>
    <message>
        <source>a file of that name came while the result was made</source>
        <translation>un fichier de ce nom est apparu pendant la création du résultat</translation>
    </message>
    <message>
        <source>would replace a source</source>
        <translation>remplacerait une source</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>another result of the photo, of another size, has its name</source>
        <translation>un autre résultat de la photo, d’une autre taille, porte ce nom</translation>
    </message>
    <message>
        <source>this build writes no JPEG XL (it was built without libjxl)</source>
        <translation>cette version n’écrit pas de JPEG XL (compilée sans libjxl)</translation>
    </message>
    <message>
        <source>the colour profile (the JPEG XL encoder would not take it)</source>
        <translation>le profil de couleurs (l’encodeur JPEG XL ne l’aurait pas accepté)</translation>
    </message>
    <message>
        <source>the gain map (%1 has no place for it)</source>
        <translation>la carte de gain (%1 n’a pas de place pour elle)</translation>
    </message>
    <message>
        <source>the gain map (it has nothing for the margins)</source>
        <translation>la carte de gain (elle n’a rien pour les marges)</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>la carte de gain</translation>
    </message>
    <message>
        <source>the gain map (not read from this kind of photo)</source>
        <translation>la carte de gain (non lue pour ce type de photo)</translation>
    </message>
    <message>
        <source>the %1 (compressed, not read)</source>
        <translation>les données %1 (compressées, non lues)</translation>
    </message>
</context>
</TS>
