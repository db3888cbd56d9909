#!/usr/bin/env python3
"""resizer-cli.exe under Wine against the Linux build's resizer-cli.

Both resize the same photos with each row of a table of settings; their results
must have the same names and pixel sizes, the same metadata segments, and
pixels within a PSNR margin. The Windows results are also held against what
does not come from either build: their sizes against the sizes worked out here
from the rules of the options, their pixels against ImageMagick's resize of the
upright photo, to a looser margin, since its filters are not Qt's. A damaged and an unreadable JPEG give both the same
exit status and message. The PSNR of every result that is not identical is
printed."""

import argparse
import math
import re
import shutil
import subprocess
import sys
from pathlib import Path

# Both builds decode with the same libjpeg-turbo and scale with the same Qt; what
# is left to differ is floating-point rounding of the two compilers.
MIN_PSNR_DB = 45.0
# Against ImageMagick: another filter and a crop that may round the other way, but
# a photo turned, mirrored or cut at another place falls well below.
MIN_REFERENCE_PSNR_DB = 25.0

# name, arguments, how the Windows run is given its paths: "windows" (Z:\...),
# "unix" (/..., which Wine finds on drive Z:) or "list" (-f, a list file in the
# ANSI code page of Windows paths; the Linux run's list is UTF-8), and which photos:
# the JPEG ones or those in the other formats that both builds read
CASES = [
    ("middle", ["--width", "1024", "--height", "768", "--cut", "Middle"], "windows", "jpeg"),
    ("without", ["--width", "800", "--height", "600", "--cut", "Without"], "unix", "jpeg"),
    ("stretched", ["--width", "640", "--height", "480", "--no-keep-aspect"], "windows", "jpeg"),
    ("end-q95", ["--width", "300", "--height", "300", "--cut", "End", "--quality", "95"], "unix",
     "jpeg"),
    ("full-decode", ["--width", "1024", "--height", "768", "--cut", "Begin", "--full-decode",
                     "--format", "%filename%-full"], "windows", "jpeg"),
    ("list", ["--width", "640", "--height", "640", "--cut", "Middle"], "list", "jpeg"),
    ("formats", ["--width", "800", "--height", "600", "--cut", "Middle"], "windows", "other"),
    ("smart", ["--width", "500", "--height", "500", "--cut", "Smart"], "windows", "jpeg"),
    ("scale", ["--scale", "37.5", "--shrink-only"], "unix", "jpeg"),
    ("long-edge-webp", ["--long-edge", "700", "--output-format", "webp", "--quality", "80"],
     "windows", "jpeg"),
]
ANSI = "cp1252"  # Wine's ANSI code page under an en_US or C locale


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def make_photos(args, folder):
    """The orientation fixtures, and photos that take other ways through the decoder:
    progressive, grey, CMYK, 4:4:4, rich metadata under a name outside the ANSI
    code page."""
    folder.mkdir(parents=True)
    for photo in sorted(Path(args.fixtures, "exif-orientation").glob("Landscape_*.jpg")):
        shutil.copy(photo, folder)
    base = Path(args.fixtures, "exif-orientation", "Landscape_1.jpg")
    variants = {
        "progressive.jpg": ["-interlace", "JPEG", "-quality", "88"],
        "grey.jpg": ["-colorspace", "Gray", "-quality", "85"],
        "cmyk.jpg": ["-colorspace", "CMYK", "-quality", "90"],
        "large-444.jpg": ["-resize", "4000x2667!", "-sampling-factor", "1x1", "-quality", "92"],
    }
    for name, options in variants.items():
        subprocess.run([args.convert, str(base)] + options + [str(folder / name)], check=True)
    shutil.copy(Path(args.data, "metadata", "tagged.jpg"), folder / "Ωμέγα tagged.jpg")
    (folder / "Café").mkdir()
    shutil.copy(Path(args.fixtures, "exif-orientation", "Landscape_5.jpg"),
                folder / "Café" / "Crème brûlée.jpg")
    return sorted(p for p in folder.rglob("*.jpg"))


def make_other_formats(args, folder):
    """A HEIC photo as a phone takes it (rotated by its container), lossy WebP,
    TIFF in the compressions scanners and cameras write: LZW, deflate and JPEG, and
    a GIF of 256 colours."""
    folder.mkdir(parents=True)
    shutil.copy(Path(args.data, "heic", "rotated.heic"), folder / "phone.heic")
    base = Path(args.fixtures, "exif-orientation", "Landscape_3.jpg")
    variants = {
        "web.webp": ["-quality", "85"],
        "scan-lzw.tif": ["-compress", "LZW"],
        "scan-zip.tiff": ["-compress", "Zip"],
        "camera-jpeg.tif": ["-compress", "JPEG", "-quality", "90"],
        "palette.gif": [],
    }
    for name, options in variants.items():
        subprocess.run([args.convert, str(base)] + options + [str(folder / name)], check=True)
    return sorted(folder.iterdir())


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, encoding="utf-8",
                          errors="replace", timeout=240, **kwargs)


def fits_ansi(text):
    return text.encode(ANSI, "replace").decode(ANSI) == text


def given_photos(photos, form, work, name):
    """The photos' arguments of the Linux and the Windows run in this form, and
    the photos that they name."""
    if form != "list":
        convert = windows_path if form == "windows" else str
        return [str(p) for p in photos], [convert(p) for p in photos], photos
    # A name outside the ANSI code page has no place in the Windows list.
    listed = [p for p in photos if fits_ansi(windows_path(p))]
    native_list, wine_list = work / (name + "-linux.lst"), work / (name + "-windows.lst")
    native_list.write_text("".join(f"{p}\n" for p in listed), encoding="utf-8")
    wine_list.write_bytes("".join(f"{windows_path(p)}\r\n" for p in listed).encode(ANSI))
    return ["-f", str(native_list)], ["-f", windows_path(wine_list)], listed


def resize_both(args, name, options, photos, form, work):
    native_out, wine_out = work / "linux" / name, work / "windows" / name
    native_out.mkdir(parents=True)
    wine_out.mkdir(parents=True)
    common = options + ["--overwrite", "all"]
    native_given, wine_given, taken = given_photos(photos, form, work, name)
    native = run([args.native] + common + ["--dir", str(native_out)] + native_given)
    directory = str(wine_out) if form == "unix" else windows_path(wine_out)
    wine = run([args.wine, args.exe] + common + ["--dir", directory] + wine_given)
    for who, result in (("linux", native), ("windows", wine)):
        if result.returncode != 0:
            sys.exit(f"{name}: the {who} run failed ({result.returncode}): {result.stderr}")
    written = len(list(wine_out.iterdir()))
    if written != len(taken):
        sys.exit(f"{name}: {written} results on Windows for {len(taken)} photos")
    return native_out, wine_out


def read_pnm(data):
    """(width, height, pixel bytes) of djpeg's binary PPM or PGM."""
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    return int(fields[1]), int(fields[2]), data[at + 1:]


def decoded(path):
    command = ["dwebp", "-ppm", "-o", "-"] if path.suffix == ".webp" else ["djpeg", "-pnm"]
    return read_pnm(subprocess.run(command + [str(path)], capture_output=True,
                                   check=True).stdout)


def psnr(a, b):
    if a == b:
        return math.inf
    squared = sum((x - y) * (x - y) for x, y in zip(a, b))
    return 10 * math.log10(255 * 255 * len(a) / squared)


def chunks(data):
    """A WebP's RIFF chunks, each as its name and, for metadata, its size."""
    at, found = 12, []
    while at + 8 <= len(data):
        name, size = data[at:at + 4], int.from_bytes(data[at + 4:at + 8], "little")
        found.append((name, size if name in (b"EXIF", b"XMP ", b"ICCP") else None))
        at += 8 + size + (size & 1)
    return found


def segments(path):
    """The JPEG's marker segments before its scan, each as its marker and the
    name its payload starts with (Exif, ICC_PROFILE, Photoshop, http://ns.adobe...)."""
    if path.suffix == ".webp":
        return chunks(path.read_bytes())
    data, at, found = path.read_bytes(), 2, []
    while at + 4 <= len(data) and data[at] == 0xFF and data[at + 1] != 0xDA:
        length = int.from_bytes(data[at + 2:at + 4], "big")
        payload = data[at + 4:at + 2 + length]
        if 0xE0 <= data[at + 1] <= 0xEF:
            found.append((data[at + 1], payload.split(b"\0", 1)[0][:28]))
        at += 2 + length
    return found


def option(options, name):
    return options[options.index(name) + 1] if name in options else None


def expected_size(options, width, height):
    """The result's size for an upright photo of width x height, as the options'
    rules give it: the box with a cut or without keeping the aspect, the photo
    fitted into the box (truncating) without a cut, a scale rounded half up, the
    long edge given. None where the rule is not worked out here."""
    if option(options, "--scale"):
        factor = float(option(options, "--scale")) / 100
        if "--shrink-only" in options and factor > 1:
            factor = 1
        return (max(1, math.floor(width * factor + 0.5)),
                max(1, math.floor(height * factor + 0.5)))
    if option(options, "--long-edge"):
        return None
    box = int(option(options, "--width")), int(option(options, "--height"))
    if "--no-keep-aspect" in options or option(options, "--cut") != "Without":
        return box
    fitted = box[1] * width // height
    return (fitted, box[1]) if fitted <= box[0] else (box[0], box[0] * height // width)


GRAVITY = {"Begin": "northwest", "Middle": "center", "End": "southeast"}


def colour_steps(args, source):
    """A CMYK photo without a profile goes through the program's generic press
    profile, as the program says it does; ImageMagick alone would use a formula."""
    if source.name != "cmyk.jpg":
        return []
    generic = Path(args.data).parents[1] / "engine" / "pixels" / "profiles" / "genericcmyk.icc"
    return ["-profile", str(generic), "-profile", "/usr/share/color/icc/ghostscript/srgb.icc"]


def reference(args, source, options, size, into):
    """ImageMagick's resize of the upright photo to the result's size, cut as the
    options say; None for the smart cut, whose place only the program knows."""
    cut = option(options, "--cut")
    if cut == "Smart":
        return None
    geometry = f"{size[0]}x{size[1]}"
    steps = colour_steps(args, source) + ["-auto-orient"]
    if cut in GRAVITY and "--no-keep-aspect" not in options:
        steps += ["-resize", geometry + "^", "-gravity", GRAVITY[cut], "-extent", geometry]
    else:
        steps += ["-resize", geometry + "!"]
    subprocess.run([args.convert, str(source)] + steps + ["-strip", str(into)], check=True)
    return into


def reference_psnr(reference_path, result):
    """ImageMagick's PSNR of the result against the reference, in dB."""
    done = run(["compare", "-metric", "PSNR", str(result), str(reference_path), "null:"])
    if done.returncode > 1:
        sys.exit(f"compare failed on {result}: {done.stderr}")
    # The number comes first, before any warning of ImageMagick's.
    value = re.match(r"inf|[0-9.]+", done.stderr)
    if not value:
        sys.exit(f"compare gave no PSNR for {result}: {done.stderr}")
    return math.inf if value.group() == "inf" else float(value.group())


def against_others(args, name, options, photos, wine_out, work):
    """The Windows results held against hand-worked sizes and ImageMagick."""
    problems = []
    for source in photos:
        found = [p for p in wine_out.iterdir()
                 if p.stem.startswith(source.stem + "_") or p.stem.startswith(source.stem + "-")]
        if len(found) != 1:
            problems.append(f"{name}: {len(found)} results for {source.name}")
            continue
        # ImageMagick 6 turns a JPEG-compressed TIFF by its orientation twice and
        # reads no WebP's at all: the photo each was made from stands in for it.
        if source.name in ("camera-jpeg.tif", "web.webp"):
            source = Path(args.fixtures, "exif-orientation", "Landscape_3.jpg")
        upright = run([args.convert, str(source), "-auto-orient", "-format", "%w %h", "info:"])
        if upright.returncode != 0:
            sys.exit(f"ImageMagick cannot read {source}: {upright.stderr}")
        width, height = map(int, upright.stdout.split())
        w, h, _ = decoded(found[0])
        wanted = expected_size(options, width, height)
        if wanted and (w, h) != wanted:
            problems.append(f"{name}/{found[0].name}: {w}x{h}, the rules give {wanted}")
            continue
        ref = reference(args, source, options, (w, h), work / "reference.png")
        if ref:
            value = reference_psnr(ref, found[0])
            if value < MIN_REFERENCE_PSNR_DB:
                problems.append(f"{name}/{found[0].name}: PSNR {value:.1f} dB against "
                                f"ImageMagick, below {MIN_REFERENCE_PSNR_DB} dB")
    return problems


def compare(name, native_out, wine_out, report):
    native_names = sorted(p.name for p in native_out.iterdir())
    wine_names = sorted(p.name for p in wine_out.iterdir())
    problems = []
    if native_names != wine_names:
        return [f"{name}: result names differ: {native_names} against {wine_names}"]
    for file in native_names:
        (w1, h1, p1), (w2, h2, p2) = decoded(native_out / file), decoded(wine_out / file)
        if (w1, h1) != (w2, h2):
            problems.append(f"{name}/{file}: {w1}x{h1} on Linux, {w2}x{h2} on Windows")
            continue
        if segments(native_out / file) != segments(wine_out / file):
            problems.append(f"{name}/{file}: metadata differs: {segments(native_out / file)} "
                            f"against {segments(wine_out / file)}")
        value = psnr(p1, p2)
        report.append((name, file, w1, h1, value))
        if value < MIN_PSNR_DB:
            problems.append(f"{name}/{file}: PSNR {value:.1f} dB, below {MIN_PSNR_DB} dB")
    return problems


def bad_input(args, work):
    """A JPEG cut off in its pixels (damaged, still written), one cut off in its
    header (unreadable) and a missing one with a Greek name: the same status and
    messages from both builds, in UTF-8 when redirected."""
    source = Path(args.fixtures, "exif-orientation", "Landscape_2.jpg").read_bytes()
    folder = work / "bad"
    folder.mkdir()
    (folder / "cut-in-pixels.jpg").write_bytes(source[:len(source) // 2])
    (folder / "cut-in-header.jpg").write_bytes(source[:300])
    photos = [folder / "cut-in-pixels.jpg", folder / "cut-in-header.jpg",
              folder / "Φωτογραφία.jpg"]
    outcomes = []
    for who, program, convert in (("linux", [args.native], str),
                                  ("windows", [args.wine, args.exe], windows_path)):
        out = work / ("bad-" + who)
        out.mkdir()
        command = program + ["--dir", convert(out)]
        result = run(command + [convert(p) for p in photos])
        # Only our own lines: Qt's JPEG reader warns on a console only.
        lines = [line for line in result.stderr.replace("\r", "").split("\n")
                 if line.startswith("resizer-cli:")]
        for photo in photos:
            lines = [line.replace(convert(photo), photo.name) for line in lines]
        outcomes.append((result.returncode, lines, sorted(p.name for p in out.iterdir())))
    print(f"bad input: status {outcomes[0][0]}, messages {outcomes[0][1]}")
    if outcomes[0] != outcomes[1]:
        return [f"bad input: Linux gave {outcomes[0]}, Windows {outcomes[1]}"]
    if outcomes[0][0] != 1 or len(outcomes[0][1]) != 3:
        return [f"bad input: expected status 1 and three messages, got {outcomes[0]}"]
    return []


def avif_refused(args, work, photo):
    """The Windows build's libheif has no AV1 encoder: asked for AVIF, it says so
    with status 2 and writes nothing."""
    out = work / "avif"
    out.mkdir()
    result = run([args.wine, args.exe, "--output-format", "avif", "--dir", windows_path(out),
                  windows_path(photo)])
    print(f"avif on Windows: status {result.returncode}, {result.stderr.strip()}")
    if result.returncode != 2 or "AV1" not in result.stderr or any(out.iterdir()):
        return [f"avif: expected status 2, a message and no file, got {result.returncode}"]
    return []


def main():
    parser = argparse.ArgumentParser()
    for option in ("wine", "exe", "native", "fixtures", "data", "work", "convert"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    if not Path(args.native).is_file():
        sys.exit(f"no Linux resizer-cli at {args.native}: set RESIZER_NATIVE_BIN")
    work = Path(args.work)
    shutil.rmtree(work, ignore_errors=True)
    photos = {"jpeg": make_photos(args, work / "photos"),
              "other": make_other_formats(args, work / "other-formats")}
    problems, report = [], []
    for name, options, form, which in CASES:
        native_out, wine_out = resize_both(args, name, options, photos[which], form, work)
        problems += compare(name, native_out, wine_out, report)
        taken = given_photos(photos[which], form, work, name)[2]
        problems += against_others(args, name, options, taken, wine_out, work)
    problems += bad_input(args, work)
    problems += avif_refused(args, work, photos["jpeg"][0])
    identical = sum(1 for row in report if row[4] == math.inf)
    print(f"{len(report)} results compared, {identical} identical in pixels")
    for name, file, width, height, value in report:
        if value != math.inf:
            print(f"  {name}/{file} {width}x{height}: PSNR {value:.1f} dB")
    for problem in problems:
        print("FAIL: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
