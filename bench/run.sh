#!/usr/bin/env bash
# Times resizer-cli (with both filters) against vipsthumbnail, ImageMagick's mogrify and
# the decoding floor on the photo corpus, alternating the commands round by round, and
# prints the times, their ratios, the peak memory of each, the PSNR of our fast results
# against results from fully decoded sources; the PSNR of a dozen results against
# ImageMagick's Lanczos of the whole decode and the detail each keeps; the cost of
# --max-size against the same run without it, WebP and AVIF results against vipsthumbnail's
# (time, bytes, PSNR),
# the adding of the corpus to the list against its floor,
# the cost per photo of adding 8,000 small photos to the shown window's list against 1,000,
# on the machine as it is and with a second job loading it, a list of 100,000 missing
# photos through resizer-cli; how much of an off-centre subject --cut Smart keeps against
# Middle and vipsthumbnail's attention crop, and Smart's time against Middle's; the peak
# memory of eight 48 MP HEIC photos at -j 8 against the 1 GiB memory budget;
# resizer-cli against sharp (Node.js): one size and six results per photo, two at a time on
# two pinned cores, and one size on every core with each tool's own defaults;
# and, when a Windows build exists, resizer-cli.exe under Wine beside the Linux resizer-cli.
#   bench/run.sh [rounds]     (5 timed rounds after one warm-up round by default)
#   RESIZER_WINDOWS_CLI=path  the resizer-cli.exe to time (build/windows/bin/ by default)
#   BENCH_FORMATS="webp avif"  the formats of the formats block
#   BENCH_CASES="resize sharpness ..."  only those blocks (resize, sharpness, windows, small,
#                             max-size, formats, adding, list, missing-list, smart,
#                             heic-memory, sharp, six-results, sharp-cores); all by default
#   The blocks against sharp pin themselves to two cores, or use every core the script may:
#   run it without taskset.
# Everything it makes goes to build-bench/ (or $BENCH_DIR), outside git.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=${BENCH_DIR:-$top/build-bench}
rounds=${1:-5}
cases=" ${BENCH_CASES:-resize sharpness windows small max-size formats adding list missing-list smart heic-memory sharp six-results sharp-cores} "
wanted() { [[ $cases == *" $1 "* ]]; }
corpus=$work/corpus

"$top/scripts/install-deps.sh" bench
cmake -S "$top" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=ON >/dev/null
cmake --build "$work/build" -j 2 --target resizer-cli bench_adding bench_cropshare >/dev/null
cli=$work/build/bin/resizer-cli
bash "$top/bench/make-corpus.sh" "$corpus" >/dev/null
mapfile -t photos < <(find "$corpus" -maxdepth 1 -name '*.jpg' | sort)
quoted=$(printf '%q ' "${photos[@]}")

# "n/8 path" per photo: the smallest libjpeg scale whose image still covers the size
# that "Middle" scales the (oriented) photo to before cropping.
scales() {
  identify -format '%w %h %[orientation] %i\n' "${photos[@]}" | awk -v tw="$1" -v th="$2" '{
    w = $1; h = $2; turned = ($3 ~ /^(LeftTop|RightTop|RightBottom|LeftBottom)$/)
    if (turned) { t = w; w = h; h = t }
    rw = int(th * w / h)
    if (rw >= tw) { sw = rw; sh = th } else { sw = tw; sh = int(tw * h / w) }
    if (turned) { t = sw; sw = sh; sh = t; t = w; w = h; h = t }
    for (n = 1; n < 8; n++) if (int((w * n + 7) / 8) >= sw && int((h * n + 7) / 8) >= sh) break
    print n "/8", $4 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v g="$2" -v dir="$3" 'BEGIN { ok = v == "inf" ? dir == "ge" : dir == "le" ? v + 0 <= g + 0 : v + 0 >= g + 0; print ok ? "met" : "MISSED" }'; }

# Alternating rounds: each round runs every command once, so drifts of the shared
# machine hit all of them alike. Round 0 warms the caches and is not counted.
time_rounds() { # csvdir name cmd name cmd ...
  local dir=$1 r args=()
  shift
  while (($#)); do args+=(-n "$1" "$2"); shift 2; done
  for ((r = 0; r <= rounds; r++)); do
    hyperfine --runs 1 --style none --export-csv "$dir/round$r.csv" "${args[@]}" >/dev/null
  done
}

seconds() { # csvdir name [wall|cpu|user|system]: the median wall time, or of that time
  for ((r = 1; r <= rounds; r++)); do
    awk -F, -v n="$2" -v c="${3:-wall}" '$1 == n {
      print c == "cpu" ? $5 + $6 : c == "user" ? $5 : c == "system" ? $6 : $2 }' "$1/round$r.csv"
  done | median
}

lower() { awk -v a="$1" -v b="$2" 'BEGIN { print (a + 0 < b + 0) ? a : b }'; }

# The first two cores this script may run on, "0,1": two photos at a time run pinned there.
two_cores=$(awk '/^Cpus_allowed_list/ {
  n = split($2, ranges, ",")
  for (i = 1; i <= n && k < 2; i++) {
    split(ranges[i], r, "-")
    for (c = r[1]; c <= (r[2] == "" ? r[1] : r[2]) && k < 2; c++) printf "%s%d", k++ ? "," : "", c
  } }' /proc/self/status)
pinned="taskset -c $two_cores"

peak_mb() { /usr/bin/time -f %M bash -c "$1" 2>&1 >/dev/null | tail -n1 | awk '{ printf "%.0f", $1 / 1024 }'; }

# PSNR of every result in fastdir against its namesake in fulldir: "min mean identical",
# min and mean over the results that differ at all (dB), identical = how many do not.
psnr() {
  local f
  for f in "$1"/*.jpg; do
    compare -metric PSNR "$f" "$2/$(basename "$f")" null: 2>&1 >/dev/null || true
    echo
  done | awk '$1 == "inf" { same++; next } NF { n++; s += $1; if (n == 1 || $1 < m) m = $1 }
              END { if (n) printf "%.1f %.1f %d\n", m, s / n, same; else printf "inf inf %d\n", same }'
}

resize_case() { # width height goal-vs-vipsthumbnail goal-vs-floor
  local w=$1 h=$2 g_vips=$3 g_floor=$4 out=$work/out/$1x$2
  rm -rf "$out" && mkdir -p "$out"/{cli,smooth,full,vips,magick}
  scales "$w" "$h" >"$out/scales"
  local ours="$cli --width $w --height $h --cut Middle --quality 85 --overwrite all --dir $out/cli $quoted"
  local smooth="$cli --filter smooth --width $w --height $h --cut Middle --quality 85 --overwrite all --dir $out/smooth $quoted"
  local vips="vipsthumbnail -s ${w}x$h -c -o '$out/vips/%s.jpg[Q=85]' $quoted"
  local magick="mogrify -path $out/magick -resize '${w}x$h^' -gravity center -extent ${w}x$h -quality 85 $quoted"
  local floor="xargs -P2 -L1 sh -c 'djpeg -scale \"\$0\" -outfile /dev/null \"\$1\"' < $out/scales"
  local load_before
  load_before=$(cut -d' ' -f1-3 /proc/loadavg)
  time_rounds "$out" resizer-cli "$ours" smooth "$smooth" vipsthumbnail "$vips" mogrify "$magick" \
    floor "$floor"
  # The same results from whole decodes; and both again at quality 100, where the
  # encoder's own loss no longer hides or magnifies what shrink-on-load changed.
  mkdir -p "$out"/{fast100,full100}
  "$cli" --width "$w" --height "$h" --cut Middle --quality 85 --overwrite all --full-decode \
    --dir "$out/full" "${photos[@]}"
  "$cli" --width "$w" --height "$h" --cut Middle --quality 100 --overwrite all \
    --dir "$out/fast100" "${photos[@]}"
  "$cli" --width "$w" --height "$h" --cut Middle --quality 100 --overwrite all --full-decode \
    --dir "$out/full100" "${photos[@]}"
  local t_cli t_vips t_magick t_floor
  t_cli=$(seconds "$out" resizer-cli) t_vips=$(seconds "$out" vipsthumbnail)
  t_magick=$(seconds "$out" mogrify) t_floor=$(seconds "$out" floor)
  local m_cli m_vips m_magick m_floor
  m_cli=$(peak_mb "$ours") m_vips=$(peak_mb "$vips") m_magick=$(peak_mb "$magick") m_floor=$(peak_mb "$floor")
  read -r p_min p_mean p_same < <(psnr "$out/cli" "$out/full")
  read -r q_min q_mean q_same < <(psnr "$out/fast100" "$out/full100")
  echo
  echo "${w} x ${h} \"Middle\", quality 85, ${#photos[@]} photos: median of $rounds alternating rounds"
  printf '  %-36s %6.2f s wall  %6.2f s cpu  %4s MB peak\n' \
    resizer-cli "$t_cli" "$(seconds "$out" resizer-cli cpu)" "$m_cli" \
    "resizer-cli --filter smooth" "$(seconds "$out" smooth)" "$(seconds "$out" smooth cpu)" \
    "$(peak_mb "$smooth")" \
    vipsthumbnail "$t_vips" "$(seconds "$out" vipsthumbnail cpu)" "$m_vips" \
    mogrify "$t_magick" "$(seconds "$out" mogrify cpu)" "$m_magick" \
    "floor (djpeg at n/8, two at a time)" "$t_floor" "$(seconds "$out" floor cpu)" "$m_floor"
  local r_vips r_magick r_floor
  r_vips=$(ratio "$t_cli" "$t_vips") r_magick=$(ratio "$t_cli" "$t_magick") r_floor=$(ratio "$t_cli" "$t_floor")
  local c_cli
  c_cli=$(seconds "$out" resizer-cli cpu)
  echo "  resizer-cli / vipsthumbnail  $r_vips (goal <= $g_vips: $(verdict "$r_vips" "$g_vips" le))"
  echo "  resizer-cli / mogrify        $r_magick (goal <= 0.2: $(verdict "$r_magick" 0.2 le))"
  echo "  resizer-cli / floor          $r_floor (goal <= $g_floor: $(verdict "$r_floor" "$g_floor" le))"
  echo "  --filter smooth / floor      $(ratio "$(seconds "$out" smooth)" "$t_floor")"
  # CPU time (user + sys) is what a loaded machine distorts least.
  echo "  cpu time: resizer-cli / vipsthumbnail $(ratio "$c_cli" "$(seconds "$out" vipsthumbnail cpu)")," \
    "/ floor $(ratio "$c_cli" "$(seconds "$out" floor cpu)"), --filter smooth / floor" \
    "$(ratio "$(seconds "$out" smooth cpu)" "$(seconds "$out" floor cpu)");" \
    "load average before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "  peak memory resizer-cli ${m_cli} MB, vipsthumbnail ${m_vips} MB" \
    "(goal: not higher: $(verdict "$m_cli" "$m_vips" le))"
  echo "  PSNR fast vs fully decoded, quality 85:  min $p_min dB, mean $p_mean dB," \
    "$p_same identical (goal >= 40: $(verdict "$p_min" 40 ge))"
  echo "  PSNR fast vs fully decoded, quality 100: min $q_min dB, mean $q_mean dB," \
    "$q_same identical (goal >= 40: $(verdict "$q_min" 40 ge))"
}

# The plan's geometry for "Middle" of a WxH box: "scaledWxscaledH! WxH+x+y" on the upright
# photo, with the truncating size rule of --filter smooth (lanczos, ImageMagick and vips round).
own_geometry() { # width height photo
  identify -format '%w %h %[orientation]\n' "$3" | awk -v tw="$1" -v th="$2" '{
    w = $1; h = $2
    if ($3 ~ /^(LeftTop|RightTop|RightBottom|LeftBottom)$/) { t = w; w = h; h = t }
    rw = int(th * w / h)
    if (rw >= tw) { sw = rw; sh = th } else { sw = tw; sh = int(tw * h / w) }
    printf "%dx%d! %dx%d+%d+%d\n", sw, sh, tw, th, int((sw - tw) / 2), int((sh - th) / 2) }'
}

# "mean min" PSNR of every result in dir against its namesake .png in refdir.
psnr_ref() { # dir refdir
  local f
  for f in "$1"/*.jpg; do
    compare -metric PSNR "$f" "$2/$(basename "$f" .jpg).png" null: 2>&1 >/dev/null || true
    echo
  done | awk 'NF { n++; s += $1; if (n == 1 || $1 < m) m = $1 } END { printf "%.1f %.1f\n", s / n, m }'
}

# Detail kept: the standard deviation of the 8-neighbour Laplacian of the grey image, in levels.
detail() {
  convert "$1" -colorspace gray -define convolve:bias=50% -morphology Convolve Laplacian:0 \
    -format '%[fx:standard_deviation*255]' info:
}

# A dozen photos at quality 100 against ImageMagick's Lanczos of the whole decode (in 16 bits,
# written as 8-bit PNG), made once and kept in $work/reference; and the detail each keeps.
# More references tell what else than the filter costs PSNR: the same Lanczos at the
# smooth filter's geometry, and the reference itself through either JPEG encoder of resizer-cli.
sharpness_case() { # width height
  local w=$1 h=$2 out=$work/out/sharpness ref=$work/reference/$1x$2 f b
  local dozen=()
  mapfile -t dozen < <(printf '%s\n' "${photos[@]}" | grep '_1\.jpg$' | head -n 12)
  rm -rf "$out" && mkdir -p "$out"/{lanczos,smooth,full,vips,encoded,qt} "$ref"/{issue,own}
  for f in "${dozen[@]}"; do
    b=$(basename "$f" .jpg)
    [[ -f $ref/issue/$b.png ]] || convert "$f" -auto-orient -filter Lanczos -resize "${w}x$h^" \
      -gravity center -extent "${w}x$h" "$ref/issue/$b.png"
    read -r scaled crop < <(own_geometry "$w" "$h" "$f")
    [[ -f $ref/own/$b.png ]] || convert "$f" -auto-orient -filter Lanczos -resize "$scaled" \
      -crop "$crop" +repage "$ref/own/$b.png"
  done
  local common=(--width "$w" --height "$h" --cut Middle --quality 100 --overwrite all --format %filename%)
  "$cli" "${common[@]}" --dir "$out/lanczos" "${dozen[@]}"
  "$cli" "${common[@]}" --filter smooth --dir "$out/smooth" "${dozen[@]}"
  "$cli" "${common[@]}" --full-decode --dir "$out/full" "${dozen[@]}"
  vipsthumbnail -s "${w}x$h" -c -o "$out/vips/%s.jpg[Q=100]" "${dozen[@]}"
  "$cli" "${common[@]}" --dir "$out/encoded" "$ref"/issue/*.png
  "$cli" "${common[@]}" --filter smooth --dir "$out/qt" "$ref"/issue/*.png
  local p_lz p_sm p_full p_vips
  p_lz=$(psnr_ref "$out/lanczos" "$ref/issue") p_sm=$(psnr_ref "$out/smooth" "$ref/issue")
  p_full=$(psnr_ref "$out/full" "$ref/issue") p_vips=$(psnr_ref "$out/vips" "$ref/issue")
  echo
  echo "${w} x ${h} \"Middle\", quality 100, ${#dozen[@]} photos, against ImageMagick's Lanczos of the whole decode"
  printf '  %-36s %5s %5s dB\n' "PSNR against the reference" mean min
  printf '  %-36s %5s %5s\n' "resizer-cli (lanczos)" $p_lz "resizer-cli --filter smooth" $p_sm \
    "resizer-cli --full-decode (lanczos)" $p_full vipsthumbnail $p_vips
  read -r lz_mean lz_min <<<"$p_lz"
  read -r vips_mean vips_min <<<"$p_vips"
  echo "  lanczos mean $lz_mean dB against vipsthumbnail's $vips_mean (goal: not lower: $(verdict "$lz_mean" "$vips_mean" ge))," \
    "min $lz_min dB against $vips_min (goal: not lower: $(verdict "$lz_min" "$vips_min" ge))"
  echo "  what else limits it (mean min dB): smooth against the reference at its own geometry" \
    "$(psnr_ref "$out/smooth" "$ref/own"); the reference itself through the JPEG encoder of" \
    "lanczos (libjpeg, 4:4:4) $(psnr_ref "$out/encoded" "$ref/issue"), of smooth (Qt's, 4:2:0)" \
    "$(psnr_ref "$out/qt" "$ref/issue")"
  # The reference written as JPEG at quality 100 tells what the encoding alone adds.
  printf '  %-24s %9s %9s %8s %8s %8s   %s\n' "Detail (Laplacian sd.)" reference "as JPEG" lanczos \
    smooth vips "lanczos within 5 %"
  local d_ref d_jpeg d_lz d_sm d_vips within=0
  for f in "${dozen[@]}"; do
    b=$(basename "$f" .jpg)
    d_ref=$(detail "$ref/issue/$b.png") d_jpeg=$(detail "$out/encoded/$b.jpg")
    d_lz=$(detail "$out/lanczos/$b.jpg")
    d_sm=$(detail "$out/smooth/$b.jpg") d_vips=$(detail "$out/vips/$b.jpg")
    local ok
    ok=$(awk -v a="$d_lz" -v r="$d_ref" 'BEGIN { d = (a - r) / r * 100; printf "%+5.1f %% %s", d, (d <= 5 && d >= -5) ? "met" : "MISSED" }')
    [[ $ok == *met ]] && [[ $ok != *MISSED ]] && within=$((within + 1))
    printf '  %-24s %9.1f %9.1f %8.1f %8.1f %8.1f   %s\n' "$b" "$d_ref" "$d_jpeg" "$d_lz" "$d_sm" \
      "$d_vips" "$ok"
  done
  echo "  detail within 5 % of the reference: $within of ${#dozen[@]} photos" \
    "(goal: all: $(verdict "$within" "${#dozen[@]}" ge))"
}

# A WebP or AVIF result decoded to PNG by another program than the one that wrote it.
to_png() { # file png
  case $1 in
    *.webp) dwebp -quiet "$1" -o "$2" ;;
    *) "$(command -v heif-dec || echo heif-convert)" "$1" "$2" >/dev/null ;;
  esac
}

# "mean min" PSNR of the dozen's results of one format in dir against the reference.
psnr_format() { # dir suffix refdir name...
  local dir=$1 suffix=$2 refdir=$3 b
  shift 3
  for b; do
    to_png "$dir/$b.$suffix" "$dir/$b.png"
    compare -metric PSNR "$dir/$b.png" "$refdir/$b.png" null: 2>&1 >/dev/null || true
    echo
  done | awk 'NF { n++; s += $1; if (n == 1 || $1 < m) m = $1 } END { printf "%.2f %.2f\n", s / n, m }'
}

mean_bytes() { find "$1" -name "*.$2" -printf '%s\n' | awk '{ s += $1; n++ } END { printf "%.0f", s / n }'; }

# WebP and AVIF results of resizer-cli against vipsthumbnail's at the same size, cut
# and quality: times, bytes per photo and, for the sharpness case's dozen, the PSNR
# against its reference (ImageMagick's Lanczos of the whole decode). Both without
# metadata: the bytes are the pixels' (vips keeps a photo's EXIF in WebP, not in AVIF).
formats_case() { # width height quality
  local w=$1 h=$2 q=$3 out=$work/out/formats ref=$work/reference/$1x$2/issue f b fmt
  local dozen=() names=()
  mapfile -t dozen < <(printf '%s\n' "${photos[@]}" | grep '_1\.jpg$' | head -n 12)
  rm -rf "$out" && mkdir -p "$ref"
  for f in "${dozen[@]}"; do
    b=$(basename "$f" .jpg)
    names+=("$b")
    [[ -f $ref/$b.png ]] || convert "$f" -auto-orient -filter Lanczos -resize "${w}x$h^" \
      -gravity center -extent "${w}x$h" "$ref/$b.png"
  done
  for fmt in ${BENCH_FORMATS:-webp avif}; do
    mkdir -p "$out/$fmt"/{cli,vips}
    time_rounds "$out/$fmt" resizer-cli "$cli --output-format $fmt --width $w --height $h --cut Middle \
--quality $q --strip-metadata --overwrite all --format %filename% --dir $out/$fmt/cli $quoted" \
      vipsthumbnail "vipsthumbnail -s ${w}x$h -c -o '$out/$fmt/vips/%s.$fmt[Q=$q,strip]' $quoted"
    local t_cli t_vips b_cli b_vips p_cli p_vips r_time r_bytes d_psnr
    t_cli=$(seconds "$out/$fmt" resizer-cli) t_vips=$(seconds "$out/$fmt" vipsthumbnail)
    b_cli=$(mean_bytes "$out/$fmt/cli" "$fmt") b_vips=$(mean_bytes "$out/$fmt/vips" "$fmt")
    p_cli=$(psnr_format "$out/$fmt/cli" "$fmt" "$ref" "${names[@]}")
    p_vips=$(psnr_format "$out/$fmt/vips" "$fmt" "$ref" "${names[@]}")
    r_time=$(ratio "$t_cli" "$t_vips") r_bytes=$(ratio "$b_cli" "$b_vips")
    d_psnr=$(awk -v a="${p_cli%% *}" -v b="${p_vips%% *}" 'BEGIN { printf "%+.2f", a - b }')
    echo
    echo "${w} x ${h} \"Middle\", ${fmt^^} at quality $q, ${#photos[@]} photos: median of $rounds alternating rounds;" \
      "PSNR of ${#dozen[@]} against ImageMagick's Lanczos of the whole decode"
    printf '  %-36s %6.2f s wall  %6.2f s cpu  %8s bytes/photo  PSNR mean %s min %s dB\n' \
      "resizer-cli --output-format $fmt" "$t_cli" "$(seconds "$out/$fmt" resizer-cli cpu)" "$b_cli" $p_cli \
      "vipsthumbnail" "$t_vips" "$(seconds "$out/$fmt" vipsthumbnail cpu)" "$b_vips" $p_vips
    echo "  resizer-cli / vipsthumbnail time   $r_time (goal <= 0.7: $(verdict "$r_time" 0.7 le))"
    echo "  resizer-cli / vipsthumbnail bytes  $r_bytes (goal <= 1.05: $(verdict "$r_bytes" 1.05 le))"
    echo "  PSNR resizer-cli - vipsthumbnail   $d_psnr dB (goal >= -0.1: $(verdict "$d_psnr" -0.1 ge))"
  done
}

# --max-size searches the quality by encoding again in memory: the same run with and
# without it, alternating, and the sizes that came out.
max_size_case() { # width height limit
  local w=$1 h=$2 limit=$3 out=$work/out/max-size
  rm -rf "$out" && mkdir -p "$out"/{plain,limited}
  local common="$cli --width $w --height $h --cut Middle --quality 85 --overwrite all"
  time_rounds "$out" plain "$common --dir $out/plain $quoted" \
    limited "$common --max-size $limit --dir $out/limited $quoted"
  local t_plain t_limited r_size bytes over largest
  t_plain=$(seconds "$out" plain) t_limited=$(seconds "$out" limited)
  r_size=$(ratio "$t_limited" "$t_plain")
  bytes=$(numfmt --from=si "${limit^^}")
  over=$(find "$out/plain" -name '*.jpg' -size "+${bytes}c" | wc -l)
  largest=$(find "$out/limited" -name '*.jpg' -printf '%s\n' | sort -n | tail -n1)
  echo
  echo "${w} x ${h} \"Middle\", quality 85, --max-size $limit ($bytes bytes): median of $rounds alternating rounds"
  printf '  %-36s %6.2f s wall\n' "without --max-size" "$t_plain" "with --max-size $limit" "$t_limited"
  echo "  $over of ${#photos[@]} results were larger at quality 85; the largest with the limit: $largest bytes"
  echo "  with / without --max-size    $r_size (goal <= 1.3: $(verdict "$r_size" 1.3 le))"
}

adding_case() {
  local out=$work/out/adding
  rm -rf "$out" && mkdir -p "$out"
  printf '%s\n' "${photos[@]}" >"$out/list"
  local floor="xargs -P2 -I{} djpeg -scale 1/8 -outfile /dev/null {} < $out/list; md5sum $quoted >/dev/null"
  time_rounds "$out" floor "$floor"
  local t_floor t_add=()
  t_floor=$(seconds "$out" floor)
  for ((r = 0; r <= rounds; r++)); do
    BENCH_CORPUS=$corpus "$work/build/bin/bench_adding" --benchmark_format=csv 2>/dev/null |
      awk -F, '$1 ~ /AddCorpus/ { d = $5 == "ns" ? 1e9 : $5 == "us" ? 1e6 : $5 == "ms" ? 1e3 : 1
                                  print $3 / d }' >"$out/adding$r"
  done
  t_add=$(for ((r = 1; r <= rounds; r++)); do cat "$out/adding$r"; done | median)
  local r_add
  r_add=$(ratio "$t_add" "$t_floor")
  echo
  echo "Adding ${#photos[@]} photos to the list (size, thumbnail, content hash)"
  printf '  %-36s %6.2f s wall\n' "adding (bench_adding)" "$t_add" \
    "floor (djpeg 1/8 two at a time + md5sum)" "$t_floor"
  echo "  adding / floor               $r_add (goal <= 1.5: $(verdict "$r_add" 1.5 le))"
}

# The main window's list, shown: seconds per photo when 1,000 and 8,000 small photos are
# added; with "loaded", a second job keeps one core busy meanwhile.
list_case() { # [loaded]
  local out=$work/out/list${1:+-$1} r load=
  rm -rf "$out" && mkdir -p "$out"
  if [[ -n ${1:-} ]]; then
    bash -c 'while :; do :; done' &
    load=$!
  fi
  for ((r = 1; r <= rounds; r++)); do
    "$work/build/bin/bench_adding" --benchmark_filter=AddToList --benchmark_format=csv 2>/dev/null |
      awk -F, -v dir="$out" '$1 ~ /AddToList\/[0-9]+/ { split($1, n, "/"); print $(NF - 1) >> dir "/" n[2] }'
  done
  [[ -n $load ]] && kill "$load"
  local t_1k t_8k r_list
  t_1k=$(median <"$out/1000") t_8k=$(median <"$out/8000")
  r_list=$(ratio "$t_8k" "$t_1k")
  echo
  echo "Adding small photos to the shown window's list${1:+, a second job loading the machine}:" \
    "median of $rounds rounds, per photo"
  printf '  %-36s %8.3f ms\n' "1,000 photos" "$(awk -v t="$t_1k" 'BEGIN { print t * 1000 }')" \
    "8,000 photos" "$(awk -v t="$t_8k" 'BEGIN { print t * 1000 }')"
  echo "  8,000 / 1,000 per photo      $r_list (goal <= 1.1: $(verdict "$r_list" 1.1 le))"
}

# A list file of 100,000 paths that name no file, through resizer-cli: what the run
# costs beside the photos themselves.
missing_list_case() {
  local out=$work/out/missing
  rm -rf "$out" && mkdir -p "$out/results"
  seq -f "$out/none/photo%06g.jpg" 1 100000 >"$out/list"
  time_rounds "$out" resizer-cli "$cli --dir $out/results -f $out/list 2>/dev/null || true"
  local t_missing
  t_missing=$(seconds "$out" resizer-cli)
  echo
  echo "resizer-cli -f with 100,000 missing photos: median of $rounds rounds"
  printf '  %-36s %6.2f s wall  %6.2f s cpu\n' "resizer-cli" "$t_missing" \
    "$(seconds "$out" resizer-cli cpu)"
  printf "  %-28s %.2f s (goal < 3: %s)\n" "wall time" "$t_missing" "$(verdict "$t_missing" 3 le)"
}

# The Windows build's resizer-cli.exe under Wine, in a prefix of its own, against the
# Linux build on the same photos. Wine's own start is timed apart (--version): it is
# part of every run. The wineserver stays up meanwhile, as it does while a desktop runs.
windows_case() { # width height
  local w=$1 h=$2 out=$work/out/windows prefix=$work/wineprefix
  local wine="env WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= wine"
  rm -rf "$out" && mkdir -p "$out"/{linux,windows}
  if [[ ! -f $prefix/system.reg ]]; then
    WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= wineboot -i >/dev/null 2>&1
    WINEPREFIX=$prefix wineserver -w
  fi
  WINEPREFIX=$prefix wineserver -p
  local common="--width $w --height $h --cut Middle --quality 85 --overwrite all"
  time_rounds "$out" resizer-cli "$cli $common --dir $out/linux $quoted" \
    resizer-cli.exe "$wine $windows_cli $common --dir $out/windows $quoted" \
    "wine start" "$wine $windows_cli --version"
  WINEPREFIX=$prefix wineserver -k
  local t_linux t_windows t_start
  t_linux=$(seconds "$out" resizer-cli) t_windows=$(seconds "$out" resizer-cli.exe)
  t_start=$(seconds "$out" "wine start")
  echo
  echo "${w} x ${h} \"Middle\", quality 85, ${#photos[@]} photos, the Windows build under $(wine --version 2>/dev/null):" \
    "median of $rounds alternating rounds"
  printf '  %-36s %6.2f s wall  %6.2f s cpu\n' \
    "resizer-cli (Linux)" "$t_linux" "$(seconds "$out" resizer-cli cpu)" \
    "resizer-cli.exe (Wine)" "$t_windows" "$(seconds "$out" resizer-cli.exe cpu)" \
    "Wine start (--version)" "$t_start" "$(seconds "$out" "wine start" cpu)"
  echo "  resizer-cli.exe / resizer-cli   $(ratio "$t_windows" "$t_linux")" \
    "(without Wine's start: $(ratio "$(awk -v a="$t_windows" -v b="$t_start" 'BEGIN { print a - b }')" "$t_linux"))"
  local c_linux c_windows
  c_linux=$(seconds "$out" resizer-cli cpu) c_windows=$(seconds "$out" resizer-cli.exe cpu)
  local cpu
  cpu=$(ratio "$c_windows" "$c_linux")
  echo "  CPU time, resizer-cli.exe / resizer-cli   $cpu (goal: at most 1.3: $(verdict "$cpu" 1.3 le))"
}

# Synthetic photos with one subject off the centre, on a blurred and muted
# background: "name size kind x y w h box", the subject's box in the photo's pixels.
smart_photos=(
  "l1 1600x1000 texture 120 300 220 220 300x400" "l2 1600x1000 face 1250 200 220 260 300x400"
  "l3 1600x1000 texture 1300 650 220 220 300x400" "l4 1600x1000 face 60 600 200 240 300x400"
  "l5 1600x1000 texture 230 90 180 180 300x400" "p1 1000x1600 texture 400 100 220 220 400x300"
  "p2 1000x1600 face 300 1280 220 260 400x300" "p3 1000x1600 texture 650 1250 220 220 400x300"
  "p4 1000x1600 face 100 150 200 240 400x300" "p5 1000x1600 texture 500 60 200 200 400x300"
)

# One photo: a gradient under muted, blurred plasma, and the subject: colour noise
# as a textured thing, or a face (a skin-coloured oval with eyes and a mouth).
smart_photo() { # file size kind x y w h seed
  local subject
  if [[ $3 == face ]]; then
    subject=(-size "$6x$7" xc:none -fill '#e0ac8a' -draw "ellipse $(($6 / 2)),$(($7 / 2)) $(($6 / 2 - 2)),$(($7 / 2 - 2)) 0,360"
      -fill '#3a2a2a' -draw "circle $(($6 * 3 / 10)),$(($7 * 2 / 5)) $(($6 * 3 / 10)),$(($7 * 2 / 5 + $6 / 16))"
      -draw "circle $(($6 * 7 / 10)),$(($7 * 2 / 5)) $(($6 * 7 / 10)),$(($7 * 2 / 5 + $6 / 16))"
      -draw "rectangle $(($6 / 3)),$(($7 * 7 / 10)) $(($6 * 2 / 3)),$(($7 * 7 / 10 + 10))")
  else
    subject=(-size "$6x$7" -seed "$8" xc:'#a06a40' +noise Random -blur 0x1)
  fi
  convert -size "$2" gradient:'#9fb4c8-#6f7f70' \( -size "$2" -seed "$8" plasma:fractal -blur 0x24 \
    -modulate 100,35 \) -compose blend -define compose:args=35 -composite \
    \( "${subject[@]}" \) -compose over -geometry "+$4+$5" -composite -quality 92 "$1"
}

share_stats() { # shares...: "mean min" in percent
  printf '%s\n' "$@" | awk '{ n++; s += $1; if (n == 1 || $1 < m) m = $1 }
    END { printf "%.1f %.1f\n", s / n * 100, m * 100 }'
}

# How much of the subject each crop keeps: resizer-cli's Middle and Smart and vips'
# attention; then Smart's time against Middle's on the corpus.
smart_case() { # width height
  local w=$1 h=$2 out=$work/out/smart entry name size kind x y bw bh box seed=0
  local cropshare=$work/build/bin/bench_cropshare middle=() smart=() vips=()
  rm -rf "$out" && mkdir -p "$out"/{photos,middle,smart,vips,cm,cs}
  for entry in "${smart_photos[@]}"; do
    read -r name size kind x y bw bh box <<<"$entry"
    seed=$((seed + 1))
    smart_photo "$out/photos/$name.jpg" "$size" "$kind" "$x" "$y" "$bw" "$bh" "$seed"
    local common=(-W "${box%x*}" -H "${box#*x}" --quality 90 --overwrite all --format %filename%)
    "$cli" "${common[@]}" --cut Middle --dir "$out/middle" "$out/photos/$name.jpg"
    "$cli" "${common[@]}" --cut Smart --dir "$out/smart" "$out/photos/$name.jpg"
    vipsthumbnail -s "$box" --smartcrop attention -o "$out/vips/%s.jpg[Q=90]" "$out/photos/$name.jpg"
    middle+=("$("$cropshare" "$out/photos/$name.jpg" "$out/middle/$name.jpg" "$x" "$y" "$bw" "$bh")")
    smart+=("$("$cropshare" "$out/photos/$name.jpg" "$out/smart/$name.jpg" "$x" "$y" "$bw" "$bh")")
    vips+=("$("$cropshare" "$out/photos/$name.jpg" "$out/vips/$name.jpg" "$x" "$y" "$bw" "$bh")")
  done
  local s_middle s_smart s_vips
  s_middle=$(share_stats "${middle[@]}") s_smart=$(share_stats "${smart[@]}") s_vips=$(share_stats "${vips[@]}")
  echo
  echo "Crops of ${#smart_photos[@]} synthetic photos, the subject off the centre: share of the subject kept"
  printf '  %-40s mean %5.1f %%  min %5.1f %%\n' "resizer-cli --cut Middle" $s_middle \
    "resizer-cli --cut Smart" $s_smart "vipsthumbnail --smartcrop attention" $s_vips
  echo "  per photo (Middle Smart vips): $(paste -d/ <(printf '%s\n' "${middle[@]}") \
    <(printf '%s\n' "${smart[@]}") <(printf '%s\n' "${vips[@]}") | tr '\n' ' ')"
  local smart_mean vips_mean
  read -r smart_mean _ <<<"$s_smart"
  read -r vips_mean _ <<<"$s_vips"
  echo "  Smart mean $smart_mean % (goal >= 90: $(verdict "$smart_mean" 90 ge))," \
    "against vipsthumbnail's $vips_mean % (goal: not lower: $(verdict "$smart_mean" "$vips_mean" ge))"
  local common="$cli --width $w --height $h --quality 85 --overwrite all"
  time_rounds "$out" middle "$common --cut Middle --dir $out/cm $quoted" \
    smart "$common --cut Smart --dir $out/cs $quoted"
  local t_middle t_smart r_smart
  t_middle=$(seconds "$out" middle) t_smart=$(seconds "$out" smart)
  r_smart=$(ratio "$t_smart" "$t_middle")
  echo
  echo "${w} x ${h} \"Smart\" against \"Middle\", quality 85, ${#photos[@]} photos: median of $rounds alternating rounds"
  printf '  %-40s %6.2f s wall  %6.2f s cpu\n' "resizer-cli --cut Middle" "$t_middle" \
    "$(seconds "$out" middle cpu)" "resizer-cli --cut Smart" "$t_smart" "$(seconds "$out" smart cpu)"
  echo "  Smart / Middle               $r_smart (goal <= 1.15: $(verdict "$r_smart" 1.15 le))," \
    "cpu $(ratio "$(seconds "$out" smart cpu)" "$(seconds "$out" middle cpu)")"
}

# HEIC photos are decoded whole: eight of 48 MP at -j 8 must stay within the default
# budget of 1 GiB (goal: 1.25 GiB peak, room for the program itself). One photo is
# encoded (heif-enc takes minutes at this size), then copied under eight names.
heic_memory_case() { # width height
  local w=$1 h=$2 out=$work/out/heic-memory heic=$work/heic i jobs
  mkdir -p "$heic"
  if [[ ! -f $heic/48mp.heic ]]; then
    convert /usr/share/backgrounds/mate/nature/Storm.jpg -resize '8000x6000!' -quality 92 "$heic/48mp.jpg"
    heif-enc -q 50 "$heic/48mp.jpg" -o "$heic/48mp.heic" >/dev/null
    rm "$heic/48mp.jpg"
  fi
  for ((i = 1; i <= 8; i++)); do cp "$heic/48mp.heic" "$heic/photo$i.heic"; done
  echo
  echo "${w} x ${h} \"Middle\", 8 HEIC photos of 48 MP (8000 x 6000), default memory budget 1 GiB"
  for jobs in 8 2; do
    rm -rf "$out" && mkdir -p "$out"
    local peak written
    peak=$(peak_mb "$cli -j $jobs --width $w --height $h --cut Middle --quality 85 --overwrite all \
--dir $out $heic/photo?.heic")
    written=$(find "$out" -name '*.jpg' | wc -l)
    printf '  %-36s %5s MB peak  %d of 8 written\n' "resizer-cli -j $jobs" "$peak" "$written"
    if [[ $jobs == 8 ]]; then
      echo "  peak at -j 8: $peak MB (goal <= 1280 MB and all written:" \
        "$( ((written == 8)) && verdict "$peak" 1280 le || echo MISSED))"
    fi
  done
}

# sharp (libvips in Node.js, bench/sharp-resize.js) making what resizer-cli makes: the
# middle of each photo at WxH, quality 85, upright, metadata kept, two photos at a time.
sharp="env SHARP_PREFIX=$work/sharp node $top/bench/sharp-resize.js"
# Where it cannot load (sharp 0.35 needs Node.js 20.9; Debian 12 has 18) its rows are
# left out and the block says so.
sharp_loads=0
node -e "require(require('path').resolve(process.argv[1]))" "$work/sharp/node_modules/sharp" \
  >/dev/null 2>&1 && sharp_loads=1
sharp_usable() { ((sharp_loads)); }
sharp_missing() {
  echo "sharp does not load here (Node.js $(node --version 2>/dev/null || echo missing);" \
    "scripts/install-deps.sh bench says why)"
}

# Peak memory (MB) of resizer-cli in README's benchmark section when these goals were set:
# the blocks against sharp are to stay at or below it, and below sharp.
today_one_size_mb=311 today_six_results_mb=317

# "goal: not higher than the lower of today's N MB and sharp's M MB: met"
memory_goal() { # ours today sharp-or-empty
  local limit=$2 text="today's $2 MB"
  [[ -n $3 ]] && limit=$(lower "$2" "$3") text="the lower of today's $2 MB and sharp's $3 MB"
  echo "(goal: not higher than $text: $(verdict "$1" "$limit" le))"
}

sharp_case() { # width height
  local w=$1 h=$2 out=$work/out/sharp
  if ! sharp_usable; then
    echo
    echo "${w} x ${h} against sharp: skipped: $(sharp_missing)"
    return
  fi
  rm -rf "$out" && mkdir -p "$out"/{cli,sharp,vips}
  local ours="$pinned $cli -j 2 --width $w --height $h --cut Middle --quality 85 --overwrite all --dir $out/cli $quoted"
  local peer="$pinned $sharp --out $out/sharp --cover ${w}x$h -q 85 -j 2 $quoted"
  local vips="$pinned vipsthumbnail -s ${w}x$h -c -o '$out/vips/%s.jpg[Q=85]' $quoted"
  local load_before
  load_before=$(cut -d' ' -f1-3 /proc/loadavg)
  time_rounds "$out" resizer-cli "$ours" sharp "$peer" vipsthumbnail "$vips"
  local t_cli t_sharp t_vips c_cli c_sharp m_cli m_sharp
  t_cli=$(seconds "$out" resizer-cli) t_sharp=$(seconds "$out" sharp) t_vips=$(seconds "$out" vipsthumbnail)
  c_cli=$(seconds "$out" resizer-cli cpu) c_sharp=$(seconds "$out" sharp cpu)
  m_cli=$(peak_mb "$ours") m_sharp=$(peak_mb "$peer")
  echo
  echo "${w} x ${h} \"Middle\", quality 85, ${#photos[@]} photos, two at a time on cores $two_cores," \
    "against sharp $(sharp_version): median of $rounds alternating rounds"
  printf '  %-36s %6.2f s wall  %6.2f s cpu  %4s MB peak\n' \
    "resizer-cli -j 2" "$t_cli" "$c_cli" "$m_cli" \
    "sharp (concurrency 1, two photos)" "$t_sharp" "$c_sharp" "$m_sharp" \
    vipsthumbnail "$t_vips" "$(seconds "$out" vipsthumbnail cpu)" "$(peak_mb "$vips")"
  local r_sharp r_cpu u_cli s_cli r_sys
  r_sharp=$(ratio "$t_cli" "$t_sharp") r_cpu=$(ratio "$c_cli" "$c_sharp")
  u_cli=$(seconds "$out" resizer-cli user) s_cli=$(seconds "$out" resizer-cli system)
  r_sys=$(ratio "$s_cli" "$c_cli")
  echo "  resizer-cli / sharp          $r_sharp (goal <= 0.85: $(verdict "$r_sharp" 0.85 le))," \
    "cpu $r_cpu (goal <= 0.85: $(verdict "$r_cpu" 0.85 le))"
  printf '  resizer-cli system / cpu     %s, user %.2f s, system %.2f s' "$r_sys" "$u_cli" "$s_cli"
  echo " (goal <= 0.05: $(verdict "$r_sys" 0.05 le))"
  echo "  peak memory resizer-cli $m_cli MB $(memory_goal "$m_cli" "$today_one_size_mb" "$m_sharp")"
  echo "  resizer-cli / vipsthumbnail  $(ratio "$t_cli" "$t_vips")," \
    "cpu $(ratio "$c_cli" "$(seconds "$out" vipsthumbnail cpu)");" \
    "load average before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)"
}

sharp_version() { node -p "require('$work/sharp/node_modules/sharp/package.json').version"; }

# Six results per photo: long edges 320, 640 and 1280, each as WebP and JPEG at quality 85,
# by resizer-cli's lists against sharp making the same at the same WebP effort (4, both
# defaults); the same with --effort 2 against resizer-cli's own run of the 1280 JPEG alone,
# and the bytes either effort gives. The three WebP sizes alone are the six results' floor:
# the same decode, resizes and WebP encodes without the JPEGs. Two photos at a time on two
# pinned cores. Skipped while resizer-cli takes no lists: a dry run of one photo must give
# its four results.
six_results_case() {
  local out=$work/out/six-results
  rm -rf "$out" && mkdir -p "$out"/{probe,cli,effort2,sharp,single,webp}
  echo
  if ! "$cli" --long-edge 320,640 --output-format webp,jpeg -q 85 --overwrite all \
    --dir "$out/probe" "${photos[0]}" >/dev/null 2>&1 ||
    (($(find "$out/probe" -type f | wc -l) != 4)); then
    echo "Six results per photo: skipped: resizer-cli has no list options (--long-edge 320,640)"
    return
  fi
  local six="$pinned $cli --long-edge 320,640,1280 --output-format webp,jpeg -q 85 -j 2 --overwrite all"
  local ours="$six --effort 4 --dir $out/cli $quoted" fast="$six --effort 2 --dir $out/effort2 $quoted"
  local peer="$pinned $sharp --out $out/sharp --long-edges 320,640,1280 --formats webp,jpeg -q 85 --effort 4 -j 2 $quoted"
  local single="$pinned $cli --long-edge 1280 -q 85 -j 2 --overwrite all --dir $out/single $quoted"
  local webp="$pinned $cli --long-edge 320,640,1280 --output-format webp -q 85 -j 2 --overwrite all --dir $out/webp $quoted"
  local commands=(resizer-cli "$ours" "resizer-cli effort 2" "$fast" "resizer-cli 1280" "$single"
    "resizer-cli WebP" "$webp")
  sharp_usable && commands+=(sharp "$peer")
  local load_before
  load_before=$(cut -d' ' -f1-3 /proc/loadavg)
  time_rounds "$out" "${commands[@]}"
  local t_cli t_fast t_single t_webp m_cli m_sharp=
  t_cli=$(seconds "$out" resizer-cli) t_fast=$(seconds "$out" "resizer-cli effort 2")
  t_single=$(seconds "$out" "resizer-cli 1280") t_webp=$(seconds "$out" "resizer-cli WebP")
  m_cli=$(peak_mb "$ours")
  echo "Long edges 320, 640, 1280 x WebP, JPEG at quality 85, ${#photos[@]} photos, two at a time" \
    "on cores $two_cores: median of $rounds alternating rounds"
  sharp_usable && m_sharp=$(peak_mb "$peer")
  six_row "resizer-cli (six results, effort 4)" "$t_cli" "$out" resizer-cli "$m_cli" cli
  six_row "resizer-cli --effort 2 (six results)" "$t_fast" "$out" "resizer-cli effort 2" \
    "$(peak_mb "$fast")" effort2
  sharp_usable && six_row "sharp (six results, effort 4)" "$(seconds "$out" sharp)" "$out" sharp \
    "$m_sharp" sharp
  six_row "resizer-cli --long-edge 1280, JPEG" "$t_single" "$out" "resizer-cli 1280" \
    "$(peak_mb "$single")" single
  six_row "resizer-cli 320,640,1280, WebP" "$t_webp" "$out" "resizer-cli WebP" \
    "$(peak_mb "$webp")" webp
  if sharp_usable; then
    local r_sharp
    r_sharp=$(ratio "$t_cli" "$(seconds "$out" sharp)")
    echo "  six results / sharp's        $r_sharp at effort 4 (goal <= 0.4: $(verdict "$r_sharp" 0.4 le))"
  fi
  local r_fast b_cli b_fast
  r_fast=$(ratio "$t_fast" "$t_single")
  b_cli=$(total_bytes "$out/cli") b_fast=$(total_bytes "$out/effort2")
  echo "  six at effort 2 / 1280 JPEG  $r_fast (goal <= 2: $(verdict "$r_fast" 2 le));" \
    "bytes of the six results: effort 2 $b_fast, effort 4 $b_cli ($(ratio "$b_fast" "$b_cli"))"
  echo "  six at effort 4 / 1280 JPEG  $(ratio "$t_cli" "$t_single")"
  echo "  three WebP / 1280 JPEG       $(ratio "$t_webp" "$t_single")" \
    "(the floor of the six at libwebp's default effort)"
  echo "  peak memory resizer-cli $m_cli MB $(memory_goal "$m_cli" "$today_six_results_mb" "$m_sharp")"
  sharp_usable || echo "  sharp left out: $(sharp_missing)"
  echo "  load average before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)"
}

total_bytes() { find "$1" -type f -printf '%s\n' | awk '{ s += $1 } END { printf "%.0f", s }'; }

six_row() { # label wall csvdir name peak outdir
  printf '  %-36s %6.2f s wall  %6.2f s cpu  %4s MB peak  %4d results  %10s bytes\n' "$1" "$2" \
    "$(seconds "$3" "$4" cpu)" "$5" "$(find "$3/$6" -type f | wc -l)" "$(total_bytes "$3/$6")"
}

# One size on every core the script may use, each tool as a user runs it: resizer-cli
# without -j, sharp with its own concurrency and cache and every photo started at once.
sharp_cores_case() { # width height
  local w=$1 h=$2 out=$work/out/sharp-cores
  echo
  if ! sharp_usable; then
    echo "${w} x ${h} on every core against sharp: skipped: $(sharp_missing)"
    return
  fi
  rm -rf "$out" && mkdir -p "$out"/{cli,sharp}
  local ours="$cli --width $w --height $h --cut Middle --quality 85 --overwrite all --dir $out/cli $quoted"
  local peer="$sharp --out $out/sharp --cover ${w}x$h -q 85 -j all $quoted"
  local load_before
  load_before=$(cut -d' ' -f1-3 /proc/loadavg)
  time_rounds "$out" resizer-cli "$ours" sharp "$peer"
  local t_cli t_sharp m_cli m_sharp r_sharp
  t_cli=$(seconds "$out" resizer-cli) t_sharp=$(seconds "$out" sharp)
  m_cli=$(peak_mb "$ours") m_sharp=$(peak_mb "$peer")
  echo "${w} x ${h} \"Middle\", quality 85, ${#photos[@]} photos on every core ($(nproc))," \
    "each tool's defaults, against sharp $(sharp_version): median of $rounds alternating rounds"
  printf '  %-36s %6.2f s wall  %6.2f s cpu  %4s MB peak\n' \
    "resizer-cli (no -j)" "$t_cli" "$(seconds "$out" resizer-cli cpu)" "$m_cli" \
    "sharp (defaults, all photos at once)" "$t_sharp" "$(seconds "$out" sharp cpu)" "$m_sharp"
  r_sharp=$(ratio "$t_cli" "$t_sharp")
  echo "  resizer-cli / sharp          $r_sharp (goal <= 0.7: $(verdict "$r_sharp" 0.7 le))," \
    "cpu $(ratio "$(seconds "$out" resizer-cli cpu)" "$(seconds "$out" sharp cpu)")"
  echo "  peak memory resizer-cli $m_cli MB, sharp $m_sharp MB (goal: not higher:" \
    "$(verdict "$m_cli" "$m_sharp" le)); load average before $load_before," \
    "after $(cut -d' ' -f1-3 /proc/loadavg)"
}

if wanted resize; then resize_case 1024 768 0.55 1.25; fi
if wanted sharp; then sharp_case 1024 768; fi
if wanted six-results; then six_results_case; fi
if wanted sharp-cores; then sharp_cores_case 1024 768; fi
if wanted sharpness; then sharpness_case 1024 768; fi
windows_cli=${RESIZER_WINDOWS_CLI:-$top/build/windows/bin/resizer-cli.exe}
if ! wanted windows; then
  :
elif [[ -f $windows_cli ]]; then
  windows_case 1024 768
else
  echo
  echo "No Windows build at $windows_cli: resizer-cli.exe not timed (scripts/build-windows.sh makes it)"
fi
if wanted small; then resize_case 150 150 0.5 1.5; fi
if wanted max-size; then max_size_case 1024 768 150k; fi
if wanted formats; then formats_case 1024 768 75; fi
if wanted adding; then adding_case; fi
if wanted list; then
  list_case
  list_case loaded
fi
if wanted missing-list; then missing_list_case; fi
if wanted smart; then smart_case 1024 768; fi
if wanted heic-memory; then heic_memory_case 1024 768; fi
