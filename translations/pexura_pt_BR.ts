<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TcFileExists</name>
    <message>
        <source>File Exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite?</source>
        <translation>O arquivo “%1” já existe.
Sobrescrever?</translation>
    </message>
</context>
<context>
    <name>TcHelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TcMainDialog</name>
    <message>
        <source>Source JPEG Image(s)</source>
        <translation>Imagens JPEG de origem</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecionar…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Resize Options</source>
        <translation>Opções de redimensionamento</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Nova largura</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Nova altura</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Manter a proporção</translation>
    </message>
    <message>
        <source>Cut Method</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mais…</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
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
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Selecionar a pasta de saída</translation>
    </message>
    <message>
        <source>Select Image(s)</source>
        <translation>Selecionar imagens</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Arquivos de imagem (%1)</translation>
    </message>
    <message>
        <source>Resizing file(s)</source>
        <translation>Redimensionando arquivos</translation>
    </message>
    <message>
        <source>Addind JPEG file(s)...</source>
        <translation>Adicionando arquivos JPEG…</translation>
    </message>
    <message>
        <source>Adding file(s)</source>
        <translation>Adicionando arquivos</translation>
    </message>
    <message>
        <source>Addind JPEG file %1 of %2</source>
        <translation>Adicionando o arquivo JPEG %1 de %2</translation>
    </message>
    <message>
        <source>Processing JPEG file(s)...</source>
        <translation>Processando arquivos JPEG…</translation>
    </message>
    <message>
        <source>Resizing JPEG file %1 of %2</source>
        <translation>Redimensionando o arquivo JPEG %1 de %2</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
</context>
<context>
    <name>TcMoreOptionsDialog</name>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Format of the results</source>
        <translation>Formato dos resultados</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Width and height</source>
        <translation>Largura e altura</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lado maior</translation>
    </message>
    <message>
        <source>Smart crop: cut where the photo draws the eye</source>
        <translation>Corte inteligente: cortar onde a foto atrai o olhar</translation>
    </message>
    <message>
        <source>Applies when the cut method crops: the crop moves to the subject instead of a fixed place.</source>
        <translation>Vale quando o método de corte recorta: o recorte vai para o assunto em vez de um lugar fixo.</translation>
    </message>
    <message>
        <source>File size at most</source>
        <translation>Tamanho máximo do arquivo</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source> kB</source>
        <translation> kB</translation>
    </message>
    <message>
        <source>Shrink only: never make a photo larger</source>
        <translation>Apenas reduzir: nunca aumentar uma foto</translation>
    </message>
    <message>
        <source>A photo already smaller than the new size keeps its size.</source>
        <translation>Uma foto já menor que o novo tamanho mantém o seu tamanho.</translation>
    </message>
    <message>
        <source>Leave out the location</source>
        <translation>Omitir a localização</translation>
    </message>
    <message>
        <source>The GPS position and the place names are not carried into the results.</source>
        <translation>A posição GPS e os nomes de lugares não são levados para os resultados.</translation>
    </message>
    <message>
        <source>Leave out all metadata</source>
        <translation>Omitir todos os metadados</translation>
    </message>
    <message>
        <source>The results carry no EXIF, IPTC, XMP or colour profile.</source>
        <translation>Os resultados não levam EXIF, IPTC, XMP nem perfil de cor.</translation>
    </message>
    <message>
        <source>Give each result its photo&apos;s date</source>
        <translation>Dar a cada resultado a data da sua foto</translation>
    </message>
    <message>
        <source>The result&apos;s file date is that of its photo instead of now.</source>
        <translation>A data do arquivo resultante é a da sua foto em vez da atual.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>long edge %1 px</source>
        <translation>lado maior %1 px</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Nítido</translation>
    </message>
    <message>
        <source>Smart crop</source>
        <translation>Corte inteligente</translation>
    </message>
    <message>
        <source>at most %1 kB</source>
        <translation>no máximo %1 kB</translation>
    </message>
    <message>
        <source>shrink only</source>
        <translation>apenas reduzir</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>sem metadados</translation>
    </message>
    <message>
        <source>no location</source>
        <translation>sem localização</translation>
    </message>
    <message>
        <source>date kept</source>
        <translation>data mantida</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Esforço</translation>
    </message>
    <message>
        <source>More effort makes a smaller file at the same quality, and takes longer.</source>
        <translation>Mais esforço gera um arquivo menor com a mesma qualidade, e demora mais.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>effort %1</source>
        <translation>esforço %1</translation>
    </message>
</context>
<context>
    <name>TcPreviewDialog</name>
    <message>
        <source>Image Preview</source>
        <translation>Visualização da imagem</translation>
    </message>
    <message>
        <source>Image Preview: %1</source>
        <translation>Visualização da imagem: %1</translation>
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
        <translation>Dar a cada resultado a hora de modificação da sua foto.</translation>
    </message>
    <message>
        <source>Carry the metadata without where the photo was taken (GPS tags and place names). Results keep the position by default.</source>
        <translation>Levar os metadados sem o local onde a foto foi tirada (etiquetas GPS e nomes de lugares). Por padrão, os resultados mantêm a posição.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio (the default).</source>
        <translation>Manter a proporção (padrão).</translation>
    </message>
    <message>
        <source>Stretch to the target size when --cut is Without.</source>
        <translation>Esticar até o tamanho de destino quando --cut é Without.</translation>
    </message>
    <message>
        <source>Without, Begin, Middle, End, Random or Smart (Without). Smart keeps the part that draws the eye: edges, colour and skin, rather than plain or blurred background.</source>
        <translation>Without, Begin, Middle, End, Random ou Smart (Without). Smart mantém a parte que atrai o olhar: bordas, cor e pele, em vez de um fundo liso ou desfocado.</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100 (75).</source>
        <translation>Qualidade JPEG, de 1 a 100 (75).</translation>
    </message>
    <message>
        <source>Output folder (the photos&apos; common folder, else home).</source>
        <translation>Pasta de saída (a pasta comum das fotos; senão, a pasta pessoal).</translation>
    </message>
    <message>
        <source>ask, all or none: what to do with existing results. The default is ask when standard input is a terminal, else none; every result kept is named on standard error.</source>
        <translation>ask, all ou none: o que fazer com resultados existentes. O padrão é ask quando a entrada padrão é um terminal, senão none; cada resultado mantido é citado na saída de erro padrão.</translation>
    </message>
    <message>
        <source>Read the photos from a list file, one path a line; - reads standard input.</source>
        <translation>Ler as fotos de um arquivo de lista, um caminho por linha; - lê a entrada padrão.</translation>
    </message>
    <message>
        <source>Photos worked on at once (one per core).</source>
        <translation>Fotos processadas ao mesmo tempo (uma por núcleo).</translation>
    </message>
    <message>
        <source>Do not carry EXIF, IPTC, XMP and the colour profile over.</source>
        <translation>Não levar EXIF, IPTC, XMP nem o perfil de cor.</translation>
    </message>
    <message>
        <source>Take folders too: every photo inside and in its sub-folders, sorted by path, leaving out hidden folders and links to folders. Each result keeps its photo&apos;s place under the output folder, the folder itself without --dir, so results land beside their photos.</source>
        <translation>Aceitar também pastas: cada foto dentro delas e das suas subpastas, ordenadas por caminho, sem pastas ocultas nem links para pastas. Cada resultado mantém o lugar da sua foto sob a pasta de saída, sem --dir a própria pasta, de modo que os resultados ficam ao lado das suas fotos.</translation>
    </message>
    <message>
        <source>Decode every photo whole (slower; for comparisons).</source>
        <translation>Decodificar cada foto inteira (mais lento; para comparações).</translation>
    </message>
    <message>
        <source>lanczos or smooth: how the pixels are scaled and written. The default is lanczos, a Lanczos-3 filter: as sharp as the best resizers, without aliasing; from quality 90 up its JPEG keeps the colour at full resolution (4:4:4), below it halves it (4:2:0). smooth is the window&apos;s smooth scaling and JPEG writer, the same pixels as the window makes.</source>
        <translation>lanczos ou smooth: como os pixels são escalados e gravados. O padrão é lanczos, um filtro Lanczos-3: tão nítido quanto os melhores redimensionadores, sem serrilhado; a partir da qualidade 90 o seu JPEG mantém a cor em resolução total (4:4:4), abaixo disso reduz pela metade (4:2:0). smooth é o escalonamento suave e o gravador JPEG da janela, os mesmos pixels que a janela produz.</translation>
    </message>
    <message>
        <source>The JPEG photos to resize, or folders with -r.</source>
        <translation>As fotos JPEG a redimensionar, ou pastas com -r.</translation>
    </message>
    <message>
        <source>--quality must be a whole number from 1 to 100</source>
        <translation>--quality deve ser um número inteiro de 1 a 100</translation>
    </message>
    <message>
        <source>--jobs must be a whole number from 1 to 256</source>
        <translation>--jobs deve ser um número inteiro de 1 a 256</translation>
    </message>
    <message>
        <source>--overwrite must be ask, all or none</source>
        <translation>--overwrite deve ser ask, all ou none</translation>
    </message>
    <message>
        <source>--overwrite ask needs a terminal on standard input</source>
        <translation>--overwrite ask precisa de um terminal na entrada padrão</translation>
    </message>
    <message>
        <source>--filter must be lanczos or smooth</source>
        <translation>--filter deve ser lanczos ou smooth</translation>
    </message>
    <message>
        <source>--keep-aspect and --no-keep-aspect exclude each other</source>
        <translation>--keep-aspect e --no-keep-aspect excluem-se mutuamente</translation>
    </message>
    <message>
        <source>--cut must be one of Without, Begin, Middle, End, Random, Smart</source>
        <translation>--cut deve ser um de Without, Begin, Middle, End, Random, Smart</translation>
    </message>
    <message>
        <source>--output-format %1: %2</source>
        <translation>--output-format %1: %2</translation>
    </message>
    <message>
        <source>--max-size must be a size such as 250k, 1.5M or 80000 (bytes)</source>
        <translation>--max-size deve ser um tamanho como 250k, 1.5M ou 80000 (bytes)</translation>
    </message>
    <message>
        <source>%1 is a folder; -r takes the photos inside folders</source>
        <translation>%1 é uma pasta; -r pega as fotos dentro de pastas</translation>
    </message>
    <message>
        <source>cannot read the list file %1</source>
        <translation>não é possível ler o arquivo de lista %1</translation>
    </message>
    <message>
        <source>no photos given, or found in the folders given</source>
        <translation>nenhuma foto indicada ou encontrada nas pastas indicadas</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>a pasta de saída %1 não existe</translation>
    </message>
    <message>
        <source>%1: damaged: %2</source>
        <translation>%1: danificado: %2</translation>
    </message>
    <message>
        <source>%1: warning: written without %2 (%3)</source>
        <translation>%1: aviso: gravado sem %2 (%3)</translation>
    </message>
    <message>
        <source>interrupted; the photos after the last one started were left alone</source>
        <translation>interrompido; as fotos depois da última iniciada não foram tocadas</translation>
    </message>
    <message>
        <source>kept existing %1</source>
        <translation>mantido o arquivo existente %1</translation>
    </message>
    <message>
        <source>Try &apos;resizer-cli --help&apos; for the options.</source>
        <translation>Experimente “resizer-cli --help” para ver as opções.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.
Owerwrite? [y]es, yes to [a]ll, [n]o, no to a[l]l: </source>
        <translation>O arquivo “%1” já existe.
Sobrescrever? [y] sim, [a] sim para todos, [n] não, [l] não para todos: </translation>
    </message>
    <message>
        <source>%1 and --%2 exclude each other</source>
        <translation>%1 e --%2 excluem-se mutuamente</translation>
    </message>
    <message>
        <source>Never scale a photo up: one that fits inside the target size keeps its own size; one larger on either side is resized as usual, its scale capped at 1. With several sizes it applies to each. Two sizes that then come to one result of the same name (--scale or --long-edge sizes the photo already fits) are written once, and the manifest names that file for each size; box sizes keep their own names.</source>
        <translation>Nunca ampliar: uma foto que cabe no tamanho de destino mantém o seu tamanho; uma maior em algum lado é redimensionada como de costume, com escala limitada a 1. Com vários tamanhos, vale para cada um. Dois tamanhos que então dão um único resultado com o mesmo nome (tamanhos de --scale ou --long-edge nos quais a foto já cabe) são gravados uma só vez, e o manifesto cita esse arquivo para cada tamanho; os tamanhos de --width e --height mantêm os próprios nomes.</translation>
    </message>
    <message>
        <source>Target width, 1 to 32000 (150). A list such as 800,400 makes a result of each size from one decode, paired by position with --height&apos;s.</source>
        <translation>Largura de destino, de 1 a 32000 (150). Uma lista como 800,400 gera um resultado de cada tamanho a partir de uma só decodificação, pareado por posição com os valores de --height.</translation>
    </message>
    <message>
        <source>Target height, 1 to 32000 (150), or a list as long as --width&apos;s.</source>
        <translation>Altura de destino, de 1 a 32000 (150), ou uma lista com tantos valores quanto a de --width.</translation>
    </message>
    <message>
        <source>standard output could not be written</source>
        <translation>não foi possível gravar na saída padrão</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from 1 to 32000, or a list of them such as 800,400</source>
        <translation>--%1 deve ser um número inteiro de 1 a 32000, ou uma lista deles como 800,400</translation>
    </message>
    <message>
        <source>--width has %1 sizes and --height %2; they pair up by position</source>
        <translation>--width e --height dão números diferentes de tamanhos (%1 e %2); eles são pareados por posição</translation>
    </message>
    <message>
        <source>--output-format names %1 twice</source>
        <translation>--output-format cita %1 duas vezes</translation>
    </message>
    <message>
        <source>size %1 as %2</source>
        <translation>tamanho %1 como %2</translation>
    </message>
    <message>
        <source>--format %1 gives two results of a photo the same name (%2 and %3); add %width% or %height%</source>
        <translation>--format %1 dá o mesmo nome a dois resultados de uma foto (%2 e %3); adicione %width% ou %height%</translation>
    </message>
    <message>
        <source>--scale must be a percentage above 0 and at most 1000, such as 50 or 12.5, or a list of them such as 25,50</source>
        <translation>--scale deve ser uma porcentagem acima de 0 e no máximo 1000, como 50 ou 12.5, ou uma lista delas como 25,50</translation>
    </message>
    <message>
        <source>--long-edge must be a whole number from 1 to 32000, or a list of them such as 320,640,1280</source>
        <translation>--long-edge deve ser um número inteiro de 1 a 32000, ou uma lista deles como 320,640,1280</translation>
    </message>
    <message>
        <source>Scale each photo to this percentage of its own upright size, above 0 up to 1000, such as 50 or 12.5 (counted to a hundredth). Each side is rounded to the nearest pixel, halves up, and keeps at least 1; %width% and %height% name the result&apos;s own size. A list such as 25,50 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --long-edge.</source>
        <translation>Escalar cada foto para esta porcentagem do seu próprio tamanho na posição correta, acima de 0 até 1000, como 50 ou 12.5 (contada até o centésimo). Cada lado é arredondado para o pixel mais próximo, metades para cima, e mantém pelo menos 1; %width% e %height% indicam o tamanho do próprio resultado. Uma lista como 25,50 gera um resultado de cada tamanho a partir de uma só decodificação. Não com --width, --height, --no-keep-aspect, --cut ou --long-edge.</translation>
    </message>
    <message>
        <source>Scale each photo so that its longer side is this many pixels, 1 to 32000; the other side follows, rounded as with --scale. A list such as 320,640,1280 makes a result of each size from one decode. Not with --width, --height, --no-keep-aspect, --cut or --scale.</source>
        <translation>Escalar cada foto para que o seu lado maior tenha esta quantidade de pixels, de 1 a 32000; o outro lado acompanha, arredondado como com --scale. Uma lista como 320,640,1280 gera um resultado de cada tamanho a partir de uma só decodificação. Não com --width, --height, --no-keep-aspect, --cut ou --scale.</translation>
    </message>
    <message>
        <source>--pad and --%1 exclude each other</source>
        <translation>--pad e --%1 excluem-se mutuamente</translation>
    </message>
    <message>
        <source>--pad needs --cut Without: the photo is fitted inside the box</source>
        <translation>--pad precisa de --cut Without: a foto é encaixada dentro do tamanho de destino</translation>
    </message>
    <message>
        <source>--pad must be a colour such as white or #rrggbb, or transparent</source>
        <translation>--pad deve ser uma cor como white ou #rrggbb, ou transparent</translation>
    </message>
    <message>
        <source>--pad must be an opaque colour or transparent</source>
        <translation>--pad deve ser uma cor opaca ou transparent</translation>
    </message>
    <message>
        <source>--density must be a whole number of dots per inch from 1 to 65535</source>
        <translation>--density deve ser um número inteiro de pontos por polegada, de 1 a 65535</translation>
    </message>
    <message>
        <source>--manifest needs a file name, or - for standard output</source>
        <translation>--manifest precisa de um nome de arquivo, ou - para a saída padrão</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 does not exist</source>
        <translation>a pasta do manifesto %1 não existe</translation>
    </message>
    <message>
        <source>it would replace a result of this run</source>
        <translation>substituiria um resultado desta execução</translation>
    </message>
    <message>
        <source>the manifest %1 would replace a photo or list file that this run reads</source>
        <translation>o manifesto %1 substituiria uma foto ou um arquivo de lista que esta execução lê</translation>
    </message>
    <message>
        <source>Each result, metadata included, at most this size: 250k, 1.5M or bytes (k or kB = 1000, M or MB = 1000000, KiB = 1024, MiB = 1048576; any case). Written at the highest quality up to --quality that fits; a result that does not fit even at quality 1 is not written. With several sizes or formats it applies to each result.</source>
        <translation>Cada resultado, com metadados, no máximo deste tamanho: 250k, 1.5M ou bytes (k ou kB = 1000, M ou MB = 1000000, KiB = 1024, MiB = 1048576; maiúsculas ou minúsculas). Gravado com a maior qualidade até --quality que caiba; um resultado que não cabe nem com qualidade 1 não é gravado. Com vários tamanhos ou formatos, vale para cada resultado.</translation>
    </message>
    <message>
        <source>Writes a resized copy of every JPEG photo given, as the resizer window does, without a window. Choices such as Middle, all, lanczos or webp are taken in any case.</source>
        <translation>Grava uma cópia redimensionada de cada foto JPEG indicada, como faz a janela do resizer, sem janela. Opções como Middle, all, lanczos ou webp são aceitas em maiúsculas ou minúsculas.</translation>
    </message>
    <message>
        <source>--effort must be a whole number from %1 to %2 for %3</source>
        <translation>--effort deve ser um número inteiro de %1 a %2 para %3</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: aviso: %2</translation>
    </message>
    <message>
        <source>the manifest %1 was not written: %2</source>
        <translation>o manifesto %1 não foi gravado: %2</translation>
    </message>
    <message>
        <source>written without %1</source>
        <translation>gravado sem %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>danificado: %1</translation>
    </message>
    <message>
        <source>the manifest %1 is a folder</source>
        <translation>o manifesto %1 é uma pasta</translation>
    </message>
    <message>
        <source>the manifest %1 is read-only</source>
        <translation>o manifesto %1 é somente leitura</translation>
    </message>
    <message>
        <source>the folder of the manifest %1 cannot be written to (%2)</source>
        <translation>não é possível gravar na pasta do manifesto %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written as %3; add %hash% or %count% to --format, or give them different folders</source>
        <translation>%1 e %2 seriam ambos gravados como %3; adicione %hash% ou %count% a --format, ou dê a eles pastas diferentes</translation>
    </message>
    <message>
        <source>--format %1 climbs out of the output folder with ..; a subfolder such as web/%filename% is allowed</source>
        <translation>--format %1 sai da pasta de saída com ..; uma subpasta como web/%filename% é permitida</translation>
    </message>
    <message>
        <source>Write what became of every photo as JSON to this file (- for standard output), in list order: its source and each result&apos;s path, width, height, format, bytes and warnings (a damaged photo, metadata left out), or why it failed; existing results left alone are listed as kept. A file is written whole or not at all; a FIFO, a terminal or a device takes it as a stream. Its folder must be writable.</source>
        <translation>Gravar em JSON neste arquivo (- para a saída padrão) o que aconteceu com cada foto, na ordem da lista: o seu original e, de cada resultado, caminho, largura, altura, formato, bytes e avisos (uma foto danificada, metadados omitidos), ou por que falhou; resultados existentes deixados intactos aparecem como mantidos. Um arquivo é gravado por inteiro ou não é gravado; um FIFO, um terminal ou um dispositivo o recebe como fluxo. A sua pasta deve permitir gravação.</translation>
    </message>
    <message>
        <source>jpeg, webp, avif or jxl: the format results are written in (jpeg), named .webp, .avif or .jxl in place of the source&apos;s extension. --quality is then the encoder&apos;s own quality, the same number: libwebp&apos;s (lossy, default preset) for webp, libheif&apos;s AV1 quality for avif, 4:2:0 below 90 and 4:4:4 from it, and for jxl libjxl&apos;s distance as cjxl maps its quality (100: lossless). EXIF, XMP and the colour profile are carried; IPTC is not, none of these formats has a place for it. avif needs libheif with an AV1 encoder, jxl libjxl. A list such as webp,jpeg writes every size in each format, scaled once.</source>
        <translation>jpeg, webp, avif ou jxl: o formato em que os resultados são gravados (jpeg), com .webp, .avif ou .jxl no lugar da extensão do original. --quality é então a qualidade própria do codificador, o mesmo número: a do libwebp (com perdas, predefinição padrão) para webp, a qualidade AV1 do libheif para avif, 4:2:0 abaixo de 90 e 4:4:4 a partir de 90, e para jxl a distance do libjxl, derivada da qualidade como faz o cjxl (100: sem perdas). EXIF, XMP e o perfil de cor são levados; IPTC não, nenhum destes formatos tem lugar para ele. avif precisa do libheif com um codificador AV1, e jxl, do libjxl. Uma lista como webp,jpeg grava cada tamanho em cada formato, escalado uma só vez.</translation>
    </message>
    <message>
        <source>Name template (%filename%_%width%x%height%). Placeholders: %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. The source&apos;s .jpg or .jpeg extension follows; any other is replaced by .jpg (by .webp, .avif or .jxl with --output-format).</source>
        <translation>Modelo de nome (%filename%_%width%x%height%). Marcadores: %filename%, %width%, %height%, %date%, %time%, %count%, %hash%. Segue a extensão .jpg ou .jpeg do original; qualquer outra é substituída por .jpg (por .webp, .avif ou .jxl com --output-format).</translation>
    </message>
    <message>
        <source>How hard the encoder works for a smaller file at the same quality, as sharp&apos;s effort: 0 (fastest) to 6 for webp, libwebp&apos;s method (4); 0 to 9 for avif, libaom&apos;s speed being 9 less it (3, speed 6); 1 to 9 for jxl, libjxl&apos;s effort as cjxl&apos;s -e (7). jpeg takes none; with several formats it applies to each that takes it.</source>
        <translation>Quanto o codificador se esforça por um arquivo menor com a mesma qualidade, como o effort do sharp: 0 (o mais rápido) a 6 para webp, o method da libwebp (4); 0 a 9 para avif, sendo a speed da libaom 9 menos este valor (3, speed 6); 1 a 9 para jxl, o effort da libjxl como o -e do cjxl (7). jpeg não aceita; com vários formatos, vale para cada um que aceite.</translation>
    </message>
    <message>
        <source>--effort needs --output-format webp, avif or jxl: jpeg takes no effort</source>
        <translation>--effort precisa de --output-format webp, avif ou jxl: jpeg não aceita esforço</translation>
    </message>
    <message>
        <source>--output-format must be jpeg, webp, avif or jxl, or a list of them such as webp,jpeg</source>
        <translation>--output-format deve ser jpeg, webp, avif ou jxl, ou uma lista deles como webp,jpeg</translation>
    </message>
    <message>
        <source>--pad transparent needs --output-format webp, avif or jxl: JPEG has no transparency</source>
        <translation>--pad transparent precisa de --output-format webp, avif ou jxl: JPEG não tem transparência</translation>
    </message>
    <message>
        <source>Make each result exactly --width x --height: the photo is fitted inside and centred on this colour (white, #rrggbb, any name Qt knows). transparent leaves the margins transparent, for webp, avif and jxl only. Not with --scale, --long-edge, --no-keep-aspect or a --cut other than Without.</source>
        <translation>Deixar cada resultado com exatamente --width x --height: a foto é encaixada dentro e centralizada sobre esta cor (white, #rrggbb, qualquer nome que o Qt conheça). transparent deixa as margens transparentes, só para webp, avif e jxl. Não com --scale, --long-edge, --no-keep-aspect ou um --cut diferente de Without.</translation>
    </message>
    <message>
        <source>Record this resolution in every result, in dots per inch: the JFIF density and EXIF XResolution, YResolution and ResolutionUnit in JPEG, EXIF in webp, avif and jxl. The pixels are the same.</source>
        <translation>Registrar esta resolução em cada resultado, em pontos por polegada: a densidade JFIF e EXIF XResolution, YResolution e ResolutionUnit em JPEG, EXIF em webp, avif e jxl. Os pixels continuam os mesmos.</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>there is not enough memory</source>
        <translation>não há memória suficiente</translation>
    </message>
    <message>
        <source>the result would be too large</source>
        <translation>o resultado seria grande demais</translation>
    </message>
    <message>
        <source>does not fit in %1 bytes: %2 bytes at quality %3</source>
        <translation>não cabe em %1 bytes: %2 bytes com qualidade %3</translation>
    </message>
    <message>
        <source>the result could not be encoded as %1</source>
        <translation>não foi possível codificar o resultado como %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>the path is a folder</source>
        <translation>o caminho é uma pasta</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>not a readable JPEG</source>
        <translation>não é um JPEG legível</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>o arquivo termina antes do esperado</translation>
    </message>
    <message>
        <source>corrupt data</source>
        <translation>dados corrompidos</translation>
    </message>
    <message>
        <source>the %1 (libheif refused it)</source>
        <translation>os dados %1 (o libheif os recusou)</translation>
    </message>
    <message>
        <source>the %1 (%2 kB, more than a JPEG holds)</source>
        <translation>os dados %1 (%2 kB, mais do que um JPEG comporta)</translation>
    </message>
    <message>
        <source>the metadata (the result is no JPEG to put it in)</source>
        <translation>os metadados (o resultado não é um JPEG onde colocá-los)</translation>
    </message>
    <message>
        <source>the colour profile (it is not for the result&apos;s kind of pixels)</source>
        <translation>o perfil de cor (não serve para o tipo de pixels do resultado)</translation>
    </message>
    <message>
        <source>the %1 (damaged)</source>
        <translation>os dados %1 (danificados)</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>uma pasta tem esse nome</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>não é possível gravar na pasta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>não foi possível gravar o arquivo (%1)</translation>
    </message>
    <message>
        <source>the date could not be set (%1)</source>
        <translation>não foi possível definir a data (%1)</translation>
    </message>
    <message>
        <source>the IPTC (%1 has no place for it)</source>
        <translation>os dados IPTC (%1 não tem lugar para eles)</translation>
    </message>
    <message>
        <source>the grey colour profile (%1 results are in colour)</source>
        <translation>o perfil de cor em tons de cinza (os resultados %1 são coloridos)</translation>
    </message>
    <message>
        <source>the metadata (the WebP file would not take it)</source>
        <translation>os metadados (o arquivo WebP não os aceitaria)</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) written.</source>
        <translation>%1 de %2 arquivo(s) gravado(s).</translation>
    </message>
    <message>
        <source>Not written (%1):</source>
        <translation>Não gravados (%1):</translation>
    </message>
    <message>
        <source>Damaged, written as far as they could be read (%1):</source>
        <translation>Danificadas, gravadas até onde puderam ser lidas (%1):</translation>
    </message>
    <message>
        <source>Written without some of their metadata (%1):</source>
        <translation>Gravadas sem parte dos seus metadados (%1):</translation>
    </message>
    <message>
        <source>no AV1 encoder is available to libheif here, so no AVIF can be written</source>
        <translation>o libheif não tem aqui nenhum codificador AV1, então nenhum AVIF pode ser gravado</translation>
    </message>
    <message>
        <source>not a readable %1</source>
        <translation>não é um %1 legível</translation>
    </message>
    <message>
        <source>the image is too large (%1 x %2 pixels)</source>
        <translation>a imagem é grande demais (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>this build writes no WebP (it was built without libwebp)</source>
        <translation>esta compilação não grava WebP (foi compilada sem libwebp)</translation>
    </message>
    <message>
        <source>%1 takes at most %2 pixels a side</source>
        <translation>%1 aceita no máximo %2 pixels por lado</translation>
    </message>
    <message>
        <source>the result of %1 has this name</source>
        <translation>o resultado de %1 tem este nome</translation>
    </message>
    <message>
        <source>Written with a warning (%1):</source>
        <translation>Gravados com um aviso (%1):</translation>
    </message>
    <message>
        <source>no CMYK colour profile: converted as generic CMYK</source>
        <translation>sem perfil de cor CMYK: convertido como CMYK genérico</translation>
    </message>
    <message>
        <source>its name (or its folder&apos;s) is not valid UTF-8, so it cannot be opened; rename it</source>
        <translation>o seu nome (ou o da sua pasta) não é UTF-8 válido, então não pode ser aberto; renomeie-o</translation>
    </message>
    <message>
        <source>too many scans (over %1)</source>
        <translation>varreduras demais (mais de %1)</translation>
    </message>
    <message>
        <source>too many markers (over %1)</source>
        <translation>marcadores demais (mais de %1)</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <translation>o arquivo não existe mais</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>o caminho não é um arquivo comum</translation>
    </message>
    <message>
        <source>the EXIF %1 (%2 kB, more than the EXIF block holds)</source>
        <translation>o EXIF %1 (%2 kB, mais do que cabe no bloco EXIF)</translation>
    </message>
    <message>
        <source>the extended XMP (its part beyond the main packet)</source>
        <translation>o XMP estendido (a sua parte além do pacote principal)</translation>
    </message>
    <message>
        <source>a file of that name came while the result was made</source>
        <translation>um arquivo com esse nome surgiu enquanto o resultado era feito</translation>
    </message>
    <message>
        <source>would replace a source</source>
        <translation>substituiria um original</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>a pasta %1 não pode ser criada</translation>
    </message>
    <message>
        <source>another result of the photo, of another size, has its name</source>
        <translation>outro resultado da foto, de outro tamanho, tem esse nome</translation>
    </message>
    <message>
        <source>this build writes no JPEG XL (it was built without libjxl)</source>
        <translation>esta compilação não grava JPEG XL (foi compilada sem libjxl)</translation>
    </message>
    <message>
        <source>the colour profile (the JPEG XL encoder would not take it)</source>
        <translation>o perfil de cor (o codificador JPEG XL não o aceitaria)</translation>
    </message>
    <message>
        <source>the gain map (%1 has no place for it)</source>
        <translation>o mapa de ganho (%1 não tem lugar para ele)</translation>
    </message>
    <message>
        <source>the gain map (it has nothing for the margins)</source>
        <translation>o mapa de ganho (não tem nada para as margens)</translation>
    </message>
    <message>
        <source>the gain map</source>
        <translation>o mapa de ganho</translation>
    </message>
    <message>
        <source>the gain map (not read from this kind of photo)</source>
        <translation>o mapa de ganho (não lido deste tipo de foto)</translation>
    </message>
    <message>
        <source>the %1 (compressed, not read)</source>
        <translation>os dados %1 (comprimidos, não lidos)</translation>
    </message>
</context>
</TS>
