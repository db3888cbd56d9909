"""Both programs carry what Windows reads from their resources: an icon, a
version block and, as resource 1 of type RT_MANIFEST, a manifest that names
Windows 10 and 11, common controls 6 and long paths, and no code page of its own."""
import argparse
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 14, 16, 24
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
NS = {"v1": "urn:schemas-microsoft-com:asm.v1",
      "compat": "urn:schemas-microsoft-com:compatibility.v1",
      "v3": "urn:schemas-microsoft-com:asm.v3",
      "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
      "ws2019": "http://schemas.microsoft.com/SMI/2019/WindowsSettings"}


def resource_section(objdump, exe):
    """The .rsrc section's bytes and its relative virtual address, from objdump."""
    headers = subprocess.run([objdump, "-h", "-p", exe], capture_output=True, text=True,
                             check=True).stdout
    base = int(re.search(r"^ImageBase\s+([0-9a-f]+)", headers, re.M).group(1), 16)
    found = re.search(r"\.rsrc\s+([0-9a-f]+)\s+([0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+)", headers)
    if not found:
        return b"", 0
    size, vma, offset = (int(v, 16) for v in found.groups())
    with open(exe, "rb") as f:
        f.seek(offset)
        return f.read(size), vma - base


def entries(section, at):
    """(id, offset, is a directory) for each entry of the directory at offset at."""
    named, numbered = struct.unpack_from("<HH", section, at + 12)
    for i in range(named + numbered):
        name, target = struct.unpack_from("<II", section, at + 16 + 8 * i)
        yield name, target & 0x7FFFFFFF, bool(target & 0x80000000)


def resource(section, rva, kind, number=None):
    """The first resource of a type (and number), whatever its language; None if none."""
    path = [kind, number]
    at = 0
    for level in range(3):
        wanted = path[level] if level < 2 else None
        found = [(o, d) for n, o, d in entries(section, at) if wanted in (None, n)]
        if not found:
            return None
        at = found[0][0]
    data_rva, size = struct.unpack_from("<II", section, at)
    return section[data_rva - rva:data_rva - rva + size]


def manifest_problems(text):
    root = ET.fromstring(text)
    problems = []
    if WINDOWS_10 not in [e.get("Id") for e in root.iterfind(".//compat:supportedOS", NS)]:
        problems.append("no supportedOS for Windows 10 and 11")
    controls = [e for e in root.iterfind(".//v1:assemblyIdentity", NS)
                if e.get("name") == "Microsoft.Windows.Common-Controls"]
    if not controls or controls[0].get("version") != "6.0.0.0":
        problems.append("no common controls 6")
    long_paths = root.find(".//ws2016:longPathAware", NS)
    if long_paths is None or long_paths.text.strip() != "true":
        problems.append("not longPathAware")
    if root.find(".//ws2019:activeCodePage", NS) is not None:
        problems.append("an activeCodePage, which would change how the hand-off list reads")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--objdump", required=True)
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    problems = []
    for exe in args.programs:
        section, rva = resource_section(args.objdump, exe)
        for kind, what in ((RT_GROUP_ICON, "an icon"), (RT_VERSION, "a version block")):
            if not section or resource(section, rva, kind) is None:
                problems.append(f"{exe}: lacks {what}")
        manifest = resource(section, rva, RT_MANIFEST, 1) if section else None
        if manifest is None:
            problems.append(f"{exe}: lacks a manifest")
            continue
        problems += [f"{exe}: {p}" for p in manifest_problems(manifest)]
        print(f"{exe}: icon, version block and manifest ({len(manifest)} bytes)")
    for problem in problems:
        print("FAIL: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
