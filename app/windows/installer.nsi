; The Windows installer: resizer.exe, resizer-cli.exe, help/, the licence and the Explorer
; extension tarvello-ext.dll, registered, with the registry value through which
; the extension finds resizer.exe, a Start-menu shortcut and an uninstaller.
;
;   pexura-setup-<version>.exe [/S] [/AllUsers | /CurrentUser] [/D=<folder>]
;
; /AllUsers (the default): Program Files, the extension registered for every user.
; /CurrentUser: %LOCALAPPDATA%\Programs, the extension registered for this user.
; Either way the path value goes to the installing user's HKCU, where the
; extension reads it; per machine, Active Setup writes it for every other user
; at their next logon. /S installs silently; the exit code is 0 only when all of
; it is in place. Installing over an earlier version works while Explorer holds
; its extension; while resizer.exe runs, it stops before touching anything.
; The uninstaller removes what it installed, no more; silent, it exits 3010
; when a file that was in use goes at the next restart. A caller who needs that
; code starts it in place and waits: uninstall.exe /S _?=<folder> (NSIS's way),
; then removes uninstall.exe and the folder itself.
;
; app/windows/CMakeLists.txt builds it; makensis gets VERSION, BIN_DIR (resizer.exe,
; resizer-cli.exe, help/, translations/), EXT_DLL, SOURCE_DIR (LICENSE, THIRD-PARTY.md),
; LANGUAGES_NSH (each language's files, written by CMake) and OUTFILE as -D definitions.

; 64-bit, as the extension must be for a 64-bit Explorer: regsvr32, Program Files
; and the registry are then the native ones.
Target amd64-unicode
!include LogicLib.nsh
!include FileFunc.nsh
!include "${LANGUAGES_NSH}"

!define PRODUCT "Pexura"
!define MAKER "Tarvello Software"
!define MAKER_KEY "Software\${MAKER}"
!define TOOL_KEY "${MAKER_KEY}\${PRODUCT}"
!define UNINSTALLS "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINST_KEY "${UNINSTALLS}\${PRODUCT}"
!define REGSVR32 '"$SYSDIR\regsvr32.exe" /s'
!define NOT_INSTALLED "${PRODUCT} is not installed."
; Active Setup runs StubPath once for each user who logs on after a per-machine
; install (again after an upgrade, whose Version is higher).
!define ACTIVE_SETUP_KEY "Software\Microsoft\Active Setup\Installed Components\{01E77674-BCC7-4BC7-AB69-CFAF83CA0F0A}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; Elevated for an administrator, as it is for anyone else: a per-user install must
; record the path in the user's own HKCU, not in an administrator's.
RequestExecutionLevel highest
; A file that cannot be written (a running resizer.exe, a DLL that Explorer holds)
; stops the installation rather than leaving an old file among new ones.
AllowSkipFiles off
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey CompanyName "${MAKER}"
VIAddVersionKey FileDescription "${PRODUCT} Setup"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey LegalCopyright "Copyright (C) 2009 ${MAKER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var PerUser ; "1" for a per-user installation

; Folders, shortcut and uninstall entry of the mode: SHCTX is HKLM or HKCU with it.
!macro UseMode
  ${If} $PerUser == 1
    SetShellVarContext current
  ${Else}
    SetShellVarContext all
  ${EndIf}
!macroend

; Deletes the key, then each parent up to Software, as long as they are empty.
!macro DeleteEmptyKeys root key
  Push $R0
  StrCpy $R0 "${key}"
  ${DoUntil} $R0 == "Software"
    DeleteRegKey /ifnosubkeys /ifnovalues ${root} $R0
    ${GetParent} $R0 $R0
  ${Loop}
  Pop $R0
!macroend

; What the installer leaves, removed by the uninstaller and by a failed installation.
!macro DefineRemoveAll un
Function ${un}RemoveAll
  ${If} ${FileExists} "$INSTDIR\tarvello-ext.dll"
    ${If} $PerUser == 1
      ExecWait '${REGSVR32} /u /i:user /n "$INSTDIR\tarvello-ext.dll"'
    ${Else}
      ExecWait '${REGSVR32} /u "$INSTDIR\tarvello-ext.dll"'
    ${EndIf}
  ${EndIf}
  ; The value may name another installation of this user's by now: leave it then.
  ReadRegStr $0 HKCU "${TOOL_KEY}" "path"
  ${If} $0 == "$INSTDIR\resizer.exe"
    DeleteRegValue HKCU "${TOOL_KEY}" "path"
  ${EndIf}
  ; Other tools of the maker keep their keys under the maker's.
  DeleteRegKey /ifnosubkeys /ifnovalues HKCU "${TOOL_KEY}"
  DeleteRegKey /ifnosubkeys /ifnovalues HKCU "${MAKER_KEY}"
  ; Other users' values stay: the extension offers nothing when the program is gone.
  ${If} $PerUser != 1
    DeleteRegKey HKLM "${ACTIVE_SETUP_KEY}"
  ${EndIf}
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; Explorer may hold the extension until it restarts.
  Delete /REBOOTOK "$INSTDIR\tarvello-ext.dll"
  Delete "$INSTDIR\resizer.exe"
  Delete "$INSTDIR\resizer-cli.exe"
  ; Only our own pages: the folder may be shared after /D= into another's.
  Delete "$INSTDIR\help\format.htm"
  Delete "$INSTDIR\help\more.htm"
  !insertmacro RemoveLanguages
  RMDir "$INSTDIR\help"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\THIRD-PARTY.txt"
  SetOutPath "$TEMP" ; no folder can be removed while it is the current one
  ; Started in place (_?=, to wait for its exit code), the uninstaller cannot remove
  ; itself, which is no reason to restart: its caller removes it, and the folder then
  ; goes now or, when a file in use holds it, at the restart that removes that file.
  ${If} $EXEPATH == "$INSTDIR\uninstall.exe"
    ${If} ${RebootFlag}
      RMDir /REBOOTOK "$INSTDIR"
    ${EndIf}
  ${Else}
    Delete "$INSTDIR\uninstall.exe"
    RMDir /REBOOTOK "$INSTDIR"
  ${EndIf}
  ; The parent of a per-user installation goes too when nothing else is in it.
  ${If} $PerUser == 1
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
  DeleteRegKey SHCTX "${UNINST_KEY}"
  ; The registration keeps the shared keys that it may have made for the
  ; user's classes: gone when empty, as they were before; so is the user's
  ; list of uninstall entries.
  ${If} $PerUser == 1
    !insertmacro DeleteEmptyKeys HKCU "${UNINSTALLS}"
    !insertmacro DeleteEmptyKeys HKCU "Software\Classes\*\shellex\ContextMenuHandlers"
    !insertmacro DeleteEmptyKeys HKCU "Software\Classes\AppID"
    !insertmacro DeleteEmptyKeys HKCU "Software\Classes\CLSID"
  ${EndIf}
FunctionEnd
!macroend
!insertmacro DefineRemoveAll ""
!insertmacro DefineRemoveAll "un."

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CurrentUser" $1
  ${IfNot} ${Errors}
    StrCpy $PerUser 1
  ${EndIf}
  ; Without an administrator's rights Program Files and HKLM refuse us half-way.
  ${If} $PerUser != 1
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
      MessageBox MB_ICONSTOP "Installing ${PRODUCT} for every user of this computer needs an administrator. Ask one to install it, or install it for yourself alone with /CurrentUser." /SD IDOK
      SetErrorLevel 5 ; ERROR_ACCESS_DENIED
      Quit
    ${EndIf}
  ${EndIf}
  !insertmacro UseMode
  ; /D= has set it already when given.
  ${If} $INSTDIR == ""
    ${If} $PerUser == 1
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${Else}
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${EndIf}
  ${EndIf}
FunctionEnd

; Ends the installation with exit code 2, leaving everything as it was.
!macro RefuseWith message
  DetailPrint "${message}"
  MessageBox MB_ICONSTOP "${message}" /SD IDOK
  Abort
!macroend

; Rolls a failed installation back; Abort ends it with exit code 2.
!macro FailWith message
  Call RemoveAll
  !insertmacro RefuseWith "${message}"
!macroend

; A running program cannot be replaced: asked before any file changes.
!macro RefuseWhileRunning program
  ${If} ${FileExists} "$INSTDIR\${program}"
    ClearErrors
    FileOpen $0 "$INSTDIR\${program}" a
    ${If} ${Errors}
      !insertmacro RefuseWith "${program} is running. Close it, then start the installation again."
    ${EndIf}
    FileClose $0
  ${EndIf}
!macroend

; Explorer holds the extension once it has shown a menu. A loaded DLL cannot be
; replaced but can be renamed: the old one steps aside and goes at the next restart.
Function MoveExtensionAside
  ${IfNot} ${FileExists} "$INSTDIR\tarvello-ext.dll"
    Return
  ${EndIf}
  ClearErrors
  Delete "$INSTDIR\tarvello-ext.dll"
  ${IfNot} ${Errors}
    Return
  ${EndIf}
  GetTempFileName $0 "$INSTDIR"
  Delete $0
  ClearErrors
  Rename "$INSTDIR\tarvello-ext.dll" $0
  ${If} ${Errors}
    !insertmacro RefuseWith "The Explorer extension of the installed version is in use. Restart Windows, then start the installation again."
  ${EndIf}
  Delete /REBOOTOK $0
FunctionEnd

Section
  !insertmacro RefuseWhileRunning resizer.exe
  !insertmacro RefuseWhileRunning resizer-cli.exe
  Call MoveExtensionAside
  SetOutPath "$INSTDIR"
  File "${BIN_DIR}/resizer.exe"
  File "${BIN_DIR}/resizer-cli.exe"
  File /oname=tarvello-ext.dll "${EXT_DLL}"
  SetOutPath "$INSTDIR\help"
  File "${BIN_DIR}/help/format.htm"
  File "${BIN_DIR}/help/more.htm"
  !insertmacro InstallLanguages
  SetOutPath "$INSTDIR"
  File /oname=LICENSE.txt "${SOURCE_DIR}/LICENSE"
  File /oname=THIRD-PARTY.txt "${SOURCE_DIR}/THIRD-PARTY.md"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; A per-user registration still writes the approval value under HKLM, so a
  ; user who may not write there gets this message rather than a dead menu.
  ${If} $PerUser == 1
    ExecWait '${REGSVR32} /i:user /n "$INSTDIR\tarvello-ext.dll"' $0
  ${Else}
    ExecWait '${REGSVR32} "$INSTDIR\tarvello-ext.dll"' $0
  ${EndIf}
  ${If} $0 != 0
    DetailPrint "regsvr32 exit code: $0"
    !insertmacro FailWith "The Explorer extension could not be registered: ${NOT_INSTALLED}"
  ${EndIf}

  ClearErrors
  WriteRegStr HKCU "${TOOL_KEY}" "path" "$INSTDIR\resizer.exe"
  ${If} $PerUser != 1
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "" "${PRODUCT}"
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "StubPath" '"$SYSDIR\reg.exe" add "HKCU\${TOOL_KEY}" /v path /t REG_SZ /d "$INSTDIR\resizer.exe" /f'
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "Version" "${VERSION_COMMAS}"
    WriteRegDWORD HKLM "${ACTIVE_SETUP_KEY}" "IsInstalled" 1
  ${EndIf}
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\resizer.exe"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINST_KEY}" "Publisher" "${MAKER}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\resizer.exe"
  WriteRegStr SHCTX "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINST_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINST_KEY}" "EstimatedSize" $0
  ${If} ${Errors}
    !insertmacro FailWith "The registry or the Start menu could not be written: ${NOT_INSTALLED}"
  ${EndIf}
SectionEnd

; The uninstaller learns the mode from where its uninstall entry is.
Function un.onInit
  ReadRegStr $0 HKLM "${UNINST_KEY}" "InstallLocation"
  ${If} $0 != $INSTDIR
    StrCpy $PerUser 1
  ${EndIf}
  !insertmacro UseMode
FunctionEnd

Section Uninstall
  Call un.RemoveAll
SectionEnd

; Files in use go at the next restart: a silent caller learns it from the exit code.
Function un.onUninstSuccess
  ${If} ${RebootFlag}
  ${AndIf} ${Silent}
    SetErrorLevel 3010 ; ERROR_SUCCESS_REBOOT_REQUIRED
  ${EndIf}
FunctionEnd
