#!/usr/bin/env python3
"""The installer under Wine, end to end, once per row of CASES.

An installer that works: a silent install puts the files, the extension's
registration, the path value, the shortcut and the uninstall entry in place; the
registered extension, driven as Explorer drives it (invokemenu.exe), starts the
installed resizer.exe for photos in a folder named with a blank and an accented
letter; its window shows them, OK writes upright results beside them and the
hand-off list is gone; the uninstaller then leaves the registry and drive C as
they were. An installer whose extension cannot be registered exits with an
error and leaves them as they were too. Per machine, Active Setup's command
gives another user the path value. Installing again works while a process
holds the installed extension loaded, and stops untouched while resizer.exe
runs; an uninstall from a folder shared with another program's help\ leaves
that program's files; an uninstaller started in place while the extension is
loaded exits 3010, and the restart removes the rest.

Needs an X display (xvfb-run) and the prefix of the Windows tests (WINEPREFIX).
"""
import argparse
import contextlib
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

CLSID = '{43A91C48-EA1A-45C5-B7E6-6DFDC69C0B82}'
HKLM, HKCU = 'HKEY_LOCAL_MACHINE', 'HKEY_CURRENT_USER'
TOOL_KEY = HKCU + r'\Software\Tarvello Software\Pexura'
APPROVED_KEY = HKLM + r'\Software\Microsoft\Windows\CurrentVersion\Shell Extensions\Approved'
UNINSTALL_KEY = r'\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pexura'
START_MENU = {'machine': 'ProgramData/Microsoft/Windows/Start Menu/Programs',
              'user': 'users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs'}
CLASS_ROOT = {'machine': HKLM + r'\Software\Classes', 'user': HKCU + r'\Software\Classes'}
UNINSTALL_ROOT = {'machine': HKLM, 'user': HKCU}

# (name, installer, command-line switches, mode, installs, what happens once installed)
CASES = [
    ('per machine', 'setup', [], 'machine', True, 'menu'),
    ('per user', 'setup', ['/CurrentUser'], 'user', True, 'menu'),
    ('per machine, unregistrable extension', 'failing', [], 'machine', False, None),
    ('per user, unregistrable extension', 'failing', ['/CurrentUser'], 'user', False, None),
    ('per machine, again over a loaded extension', 'setup', [], 'machine', True, 'upgrade'),
    ('per machine, again while resizer-cli.exe runs', 'setup', [], 'machine', True, 'running'),
    ('per machine, into a folder with another help\\', 'setup', ['/D=C:\\Tools'], 'machine',
     True, None),
    ('per machine, removed while the extension is loaded', 'setup', [], 'machine', True,
     'uninstall held'),
]
ACTIVE_SETUP_KEY = (HKLM + r'\Software\Microsoft\Active Setup\Installed Components'
                    r'\{01E77674-BCC7-4BC7-AB69-CFAF83CA0F0A}')
OTHER_HELP = 'Tools/help/index.htm'  # another program's, in the folder given with /D=

# One photo that stands upright as stored, one that EXIF turns a quarter: both
# 1800 x 1200 upright, so 150 x 100 within the default 150 x 150 box.
PHOTOS = ['Landscape_1.jpg', 'Landscape_6.jpg']
DEFAULT_SIZE = (150, 150)  # New Width and New Height of mainwindow/tcmaindialog.ui
RESULT_SIZE = (150, 100)

# What Wine itself writes: its display and monitor devices whenever it starts
# its desktop, and its font and ClearType settings the first time a program
# draws text. (Its volatile keys are never seen: each snapshot is taken by a
# Wine started afresh, before any desktop.)
WINE_KEYS = (HKLM + r'\System\CurrentControlSet\Control\Class',
             HKLM + r'\System\CurrentControlSet\Enum',
             HKLM + r'\Software\Microsoft\Avalon.Graphics',
             HKCU + r'\Software\Microsoft\Windows NT\CurrentVersion\Fonts')


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Wine:
    def __init__(self, work):
        self.prefix = Path(os.environ['WINEPREFIX'])
        self.drive_c = self.prefix / 'drive_c'
        self.work = work
        self.env = dict(os.environ)
        # No menu entries in the user's own desktop for the shortcut; and a
        # locale whose ANSI code page (1252) holds the photos' accented letter.
        overrides = self.env.get('WINEDLLOVERRIDES', '')
        self.env['WINEDLLOVERRIDES'] = overrides + ';winemenubuilder.exe=d'
        self.env['LC_ALL'] = 'C.UTF-8'

    def run(self, *arguments, timeout=120, env=None):
        # Into a file, not a pipe: a program that a program started keeps Wine's
        # output open, and a pipe would wait for it to end.
        with open(self.work / 'wine.log', 'ab') as log:
            return subprocess.run(['wine', *map(str, arguments)], env=env or self.env,
                                  cwd=self.work, stdout=log, stderr=subprocess.STDOUT,
                                  timeout=timeout).returncode

    def wait(self, timeout=120):
        """Until every program of the prefix has ended."""
        subprocess.run(['wineserver', '-w'], env=self.env, timeout=timeout, check=True)

    def unix_path(self, windows_path):
        expect(windows_path[:3].upper() == 'C:\\', f'not on drive C: {windows_path}')
        return self.drive_c / windows_path[3:].replace('\\', '/')

    def registry(self):
        """Every key and value of HKLM and HKCU: {key: {name: data}}, names lowered."""
        # One start of Wine for both: each start costs seconds.
        code = self.run('cmd', '/c', 'reg export HKLM hklm.reg /y >nul && '
                        'reg export HKCU hkcu.reg /y >nul')
        expect(code == 0, 'reg export failed')
        keys = {}
        for export in ('hklm.reg', 'hkcu.reg'):
            keys.update(parse_reg((self.work / export).read_text(encoding='utf-16')))
        return keys

    def files(self):
        """Every path on drive C, but in temporary folders."""
        return {str(p.relative_to(self.drive_c)) for p in self.drive_c.rglob('*')
                if not is_temporary(p.relative_to(self.drive_c))}


def is_temporary(relative):
    parts = [part.lower() for part in relative.parts]
    return ('temp' in parts[:2] or (parts[:1] == ['users'] and 'temp' in parts[2:5]))


def parse_reg(text):
    keys, key = {}, None
    for line in text.replace('\r\n', '\n').replace('\\\n', '').splitlines():
        line = line.strip()
        if line.startswith('[') and line.endswith(']'):
            key = line[1:-1].lower()
            keys[key] = {}
        elif key and line.startswith('@='):
            keys[key][''] = unescape(line[2:])
        elif key and line.startswith('"'):
            name, data = split_named(line)
            keys[key][name.lower()] = unescape(data)
    return keys


def split_named(line):
    """'"name"=data' into the name, unescaped, and the data."""
    end = 1
    while line[end] != '"':
        end += 2 if line[end] == '\\' else 1
    return unescape(line[:end + 1]), line[end + 2:]


def unescape(data):
    if data.startswith('"') and data.endswith('"'):
        return data[1:-1].replace('\\"', '"').replace('\\\\', '\\')
    return data


def changes(before, after):
    """Registry entries and files added or gone, Wine's own changes left out."""
    found = []
    for key in sorted(set(before.registry) | set(after.registry)):
        if key.startswith(tuple(k.lower() for k in WINE_KEYS)):
            continue
        old, new = before.registry.get(key), after.registry.get(key)
        if old is None or new is None:
            found.append(f'key {"added" if old is None else "gone"}: {key}')
            continue
        for name in sorted(set(old) | set(new)):
            if old.get(name) != new.get(name):
                found.append(f'value changed: {key} "{name}": {old.get(name)} -> {new.get(name)}')
    found += [f'file added: {p}' for p in sorted(after.files - before.files)]
    found += [f'file gone: {p}' for p in sorted(before.files - after.files)]
    return found


class Snapshot:
    """The registry and drive C; one to compare is taken by a Wine started afresh."""

    def __init__(self, wine, compared=True):
        if compared:
            wine.wait()
        self.registry = wine.registry()
        self.files = wine.files()


def value(snapshot, key, name):
    return snapshot.registry.get(key.lower(), {}).get(name.lower())


def check_installed(wine, args, mode, after, location, given):
    entry = UNINSTALL_ROOT[mode] + UNINSTALL_KEY
    folder = wine.unix_path(location)
    default = ('Program Files' if mode == 'machine' else 'AppData/Local/Programs') + '/Pexura'
    expected = wine.unix_path(given) if given else None
    expect(folder == expected if given else str(folder).endswith(default),
           f'installed into {location}')
    for name, built in [('resizer.exe', args.bin / 'resizer.exe'),
                        ('resizer-cli.exe', args.bin / 'resizer-cli.exe'),
                        ('tarvello-ext.dll', args.extension),
                        ('LICENSE.txt', args.source / 'LICENSE'),
                        ('THIRD-PARTY.txt', args.source / 'THIRD-PARTY.md')]:
        expect((folder / name).read_bytes() == built.read_bytes(), f'{name} is not the built one')
    # The help pages with their translations, and each language's .qm files (ours and Qt's).
    for built in [*(args.bin / 'help').rglob('*.htm'), *(args.bin / 'translations').glob('*.qm')]:
        name = built.relative_to(args.bin).as_posix()
        expect((folder / name).read_bytes() == built.read_bytes(), f'{name} is missing')
    expect((folder / 'uninstall.exe').is_file(), 'no uninstaller')
    resizer = location + '\\resizer.exe'
    expect(value(after, TOOL_KEY, 'path') == resizer, f'the path value is not {resizer}')
    server = CLASS_ROOT[mode] + rf'\CLSID\{CLSID}\InprocServer32'
    expect(value(after, server, '') == location + '\\tarvello-ext.dll',
           f'{server} does not name the installed extension')
    expect(value(after, APPROVED_KEY, CLSID), 'the extension is not approved')
    expect(value(after, entry, 'UninstallString') == f'"{location}\\uninstall.exe"',
           'the uninstall entry does not start the uninstaller')
    if mode == 'machine':
        check_active_setup(wine, after, resizer)
    shortcuts = list(wine.drive_c.glob(START_MENU[mode] + '/Pexura.lnk'))
    expect(len(shortcuts) == 1, 'no Start-menu shortcut')
    link = shortcuts[0].read_bytes()
    expect(resizer.encode('utf-16-le') in link or resizer.encode('cp1252') in link,
           'the shortcut does not start the installed resizer.exe')


def check_active_setup(wine, after, resizer):
    """Another user has no path value until Active Setup runs the command at logon."""
    stub = value(after, ACTIVE_SETUP_KEY, 'StubPath')
    expect(stub and value(after, ACTIVE_SETUP_KEY, 'Version'), 'no Active Setup entry')
    expect(wine.run('reg', 'delete', TOOL_KEY, '/v', 'path', '/f') == 0, 'reg delete failed')
    # Its command line as it stands, as Active Setup runs it: Wine would quote an argument.
    (wine.work / 'stubpath.cmd').write_text('@' + stub + '\r\n', encoding='cp1252')
    expect(wine.run('cmd', '/c', 'stubpath.cmd') == 0, f'Active Setup\'s command failed: {stub}')
    given = Snapshot(wine, compared=False)
    expect(value(given, TOOL_KEY, 'path') == resizer,
           f'Active Setup\'s command gave {value(given, TOOL_KEY, "path")}')


def windows_form(path):
    return 'Z:' + str(path).replace('/', '\\')


def holding(wine, program, *arguments):
    """A program of the prefix left running while the installer runs, until its
    standard input closes."""
    with open(wine.work / 'wine.log', 'ab') as log:
        return subprocess.Popen(['wine', str(program), *arguments], env=wine.env, cwd=wine.work,
                                stdin=subprocess.PIPE, stdout=log, stderr=subprocess.STDOUT)


@contextlib.contextmanager
def extension_held(wine, args, location):
    """A process of the prefix holds the installed extension loaded, as Explorer
    does once it has shown a menu, until the block ends."""
    stop = wine.work / 'stop-holding'
    stop.unlink(missing_ok=True)
    holder = holding(wine, args.holddll, location + '\\tarvello-ext.dll', windows_form(stop))
    try:
        time.sleep(5)
        expect(holder.poll() is None, 'the extension could not be loaded')
        yield
    finally:
        stop.touch()
        holder.wait(timeout=60)


def install_over_loaded(wine, args, location):
    """Installed again while a process holds the extension."""
    with extension_held(wine, args, location):
        code = wine.run(args.setup, '/S')
    expect(code == 0, f'the installation over a loaded extension failed with exit code {code}')
    folder = wine.unix_path(location)
    expect((folder / 'tarvello-ext.dll').read_bytes() == args.extension.read_bytes(),
           'the extension was not replaced')


def uninstall_while_loaded(wine, args, location):
    """Removed silently, started in place to wait for its exit code, while a process
    holds the extension: 3010, and the extension goes at the next restart."""
    with extension_held(wine, args, location):
        # _?= stands unquoted at the end, blanks and all, as in the command line that
        # a Windows caller writes; under Wine only a batch file passes it on unchanged.
        # Its exit code goes into a file: a Linux exit status keeps only the low byte.
        script, written = wine.work / 'uninstall-in-place.cmd', wine.work / 'exit-code.txt'
        written.unlink(missing_ok=True)
        script.write_text(f'"{location}\\uninstall.exe" /S _?={location}\r\n'
                          f'echo %ERRORLEVEL%>{windows_form(written)}\r\n', encoding='ascii')
        wine.run('cmd', '/c', windows_form(script))
        code = int(written.read_text().strip())
    expect(code == 3010, f'the uninstaller ended with {code}, not 3010 (restart needed)')
    folder = wine.unix_path(location)
    left = sorted(p.name for p in folder.iterdir())
    expect(left == ['tarvello-ext.dll', 'uninstall.exe'], f'left in the folder: {left}')
    # What the caller of an uninstaller started in place does; then Windows restarts.
    (folder / 'uninstall.exe').unlink()
    wine.run('wineboot', '--restart')
    expect(not folder.exists(), 'the folder is still there after the restart')


def install_while_running(wine, args, location):
    """Refused before any file changes while the installed resizer-cli.exe runs:
    resizer.exe, written before it, would otherwise be replaced already."""
    folder = wine.unix_path(location)
    before = Snapshot(wine)
    written = {p.name: p.stat().st_mtime_ns for p in folder.iterdir()}
    program = holding(wine, location + '\\resizer-cli.exe', '-f', '-')  # reads the list
    try:
        time.sleep(5)
        expect(program.poll() is None, 'resizer-cli.exe did not keep running')
        code = wine.run(args.setup, '/S')
    finally:
        program.stdin.close()
        program.wait(timeout=60)
    expect(code == 2, f'an installation while resizer-cli.exe runs ended with exit code {code}')
    left = changes(before, Snapshot(wine))
    left += [f'file rewritten or gone: {name}' for name, when in written.items()
             if not (folder / name).exists() or (folder / name).stat().st_mtime_ns != when]
    expect(not left, 'changed while resizer-cli.exe ran:\n  ' + '\n  '.join(left))


def xdotool(*arguments, timeout=10):
    result = subprocess.run(['xdotool', *map(str, arguments)], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, timeout=timeout)
    return result.stdout.split() if result.returncode == 0 else []


def main_window():
    try:
        windows = xdotool('search', '--sync', '--onlyvisible', '--name', '^Pexura', timeout=90)
    except subprocess.TimeoutExpired:
        windows = []
    expect(windows, 'the window of resizer.exe did not appear')
    return windows[0]


def press_ok(window):
    """Clicks OK until the window closes: OK stays disabled until the photos are listed."""
    geometry = dict(line.split('=') for line in
                    xdotool('getwindowgeometry', '--shell', window))
    width, height = int(geometry['WIDTH']), int(geometry['HEIGHT'])
    for _ in range(60):
        xdotool('mousemove', '--window', window, width - OK_FROM_RIGHT, height - OK_FROM_BOTTOM,
                'click', 1)
        time.sleep(1)
        if window not in xdotool('search', '--onlyvisible', '--name', '^Pexura'):
            return
    raise Failure('OK did not close the window')


# Where OK is, from the window's lower right corner: left of Apply and Close,
# above the maker's link.
OK_FROM_RIGHT, OK_FROM_BOTTOM = 204, 36


def list_files(wine):
    return sorted(str(p) for p in (wine.drive_c / 'users').rglob('TSo*.tmp'))


def picture(path):
    out = subprocess.run(['identify', '-format', '%w %h %[EXIF:Orientation]', str(path)],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True)
    width, height, *orientation = out.stdout.split()
    return (int(width), int(height)), orientation[0] if orientation else ''


def resize_through_menu(wine, args, mode, screenshot):
    photos = args.work / mode / 'Photos Café'
    shutil.rmtree(photos, ignore_errors=True)
    photos.mkdir(parents=True)
    for name in PHOTOS:
        shutil.copy(args.photos / name, photos)
    lists = list_files(wine)
    # resizer.exe gets the environment of the extension's process: under Wine,
    # text in spin boxes and line edits is drawn with FreeType alone.
    driver = [args.invokemenu, '--env', 'QT_QPA_PLATFORM=windows:fontengine=freetype']
    driver += ['--per-user'] if mode == 'user' else []
    folder = 'Z:' + str(photos).replace('/', '\\')
    expect(wine.run(*driver, folder, *PHOTOS) == 0, 'the menu entry was not invoked')
    window = main_window()
    time.sleep(3)  # the rows and their thumbnails
    subprocess.run(['import', '-window', window, str(screenshot)], check=True, timeout=30)
    press_ok(window)
    wine.wait()
    expect(list_files(wine) == lists, 'the hand-off list was left in the temporary folder')
    for name in PHOTOS:
        result = photos / f'{Path(name).stem}_{DEFAULT_SIZE[0]}x{DEFAULT_SIZE[1]}.jpg'
        expect(result.is_file(), f'no result {result.name}')
        size, orientation = picture(result)
        expect(size == RESULT_SIZE and orientation in ('', '1'),
               f'{result.name} is {size[0]} x {size[1]}, orientation "{orientation}"')


def uninstall(wine, location):
    """As Add/Remove Programs does: the uninstaller copies itself away and returns."""
    expect(wine.run(location + '\\uninstall.exe', '/S') == 0, 'the uninstaller failed')
    wine.wait()


def run_case(wine, args, case):
    _, setup, switches, mode, installs, then = case
    other_help = wine.drive_c / OTHER_HELP
    other_help.parent.mkdir(parents=True, exist_ok=True)
    other_help.write_text('another program\'s help')
    before = Snapshot(wine)
    installer = args.setup if setup == 'setup' else args.failing_setup
    code = wine.run(installer, '/S', *switches)
    if not installs:
        expect(code != 0, 'an installation without a registered extension reported success')
    else:
        expect(code == 0, f'the installer failed with exit code {code}')
        installed = Snapshot(wine, compared=False)
        entry = UNINSTALL_ROOT[mode] + UNINSTALL_KEY
        location = value(installed, entry, 'InstallLocation')
        expect(location, f'no uninstall entry {entry}')
        try:
            given = next((s[3:] for s in switches if s.startswith('/D=')), None)
            check_installed(wine, args, mode, installed, location, given)
            if then == 'menu':
                resize_through_menu(wine, args, mode,
                                    args.work / f'windows-explorer-start-{mode}.png')
            elif then == 'upgrade':
                install_over_loaded(wine, args, location)
            elif then == 'running':
                install_while_running(wine, args, location)
            elif then == 'uninstall held':
                uninstall_while_loaded(wine, args, location)
        except Exception:
            subprocess.run(['wineserver', '-k'], env=wine.env)  # a window left open
            raise
        finally:
            if wine.unix_path(location).joinpath('uninstall.exe').exists():
                uninstall(wine, location)
            if then == 'upgrade':  # the old extension goes when Windows starts again
                wine.run('wineboot', '--restart')
    left = changes(before, Snapshot(wine))
    expect(not left, 'left behind:\n  ' + '\n  '.join(left))
    expect(other_help.is_file(), f'the uninstaller removed {OTHER_HELP}')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ('setup', 'failing-setup', 'invokemenu', 'holddll', 'bin', 'extension', 'photos',
                   'source', 'work'):
        parser.add_argument('--' + option, type=Path, required=True)
    args = parser.parse_args()
    if not os.environ.get('DISPLAY'):
        sys.exit('needs an X display: run the Windows tests under xvfb-run')
    args.work.mkdir(parents=True, exist_ok=True)
    wine = Wine(args.work)
    failed = 0
    for case in CASES:
        started = time.monotonic()
        try:
            run_case(wine, args, case)
            print(f'PASS {case[0]} ({time.monotonic() - started:.0f} s)')
        except (Failure, subprocess.SubprocessError, OSError) as error:
            failed += 1
            print(f'FAIL {case[0]}: {error}')
    if failed:
        sys.exit(f'Wine\'s output: {args.work / "wine.log"}')


if __name__ == '__main__':
    main()
