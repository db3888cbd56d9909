; The Windows installer: resizer.exe, resizer-cli.exe, help/, the licence and the Explorer
; extension tarvello-ext.dll, registered, with the registry value through which
; the extension finds resizer.exe, a Start-menu shortcut and an uninstaller.
;
;   pexura-setup-<version>.exe [/S] [/AllUsers | /CurrentUser] [/D=<folder>]
;
; /AllUsers (the default): Program Files, the extension registered for every user.
; /CurrentUser: %LOCALAPPDATA%\Programs, the extension registered for this user.
; Either way the path value goes to the installing user's HKCU, where the
; extension reads it. /S installs silently; the exit code is 0 only when all of
; it is in place.
;
; app/windows/CMakeLists.txt builds it; makensis gets VERSION, BIN_DIR (resizer.exe,
; resizer-cli.exe, help/), EXT_DLL, SOURCE_DIR (LICENSE, THIRD-PARTY.md) and OUTFILE as
; -D definitions.

; 64-bit, as the extension must be for a 64-bit Explorer: regsvr32, Program Files
; and the registry are then the native ones.
Target amd64-unicode
!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "Pexura"
!define MAKER "Tarvello Software"
!define MAKER_KEY "Software\${MAKER}"
!define TOOL_KEY "${MAKER_KEY}\${PRODUCT}"
!define UNINSTALLS "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINST_KEY "${UNINSTALLS}\${PRODUCT}"
!define REGSVR32 '"$SYSDIR\regsvr32.exe" /s'
!define NOT_INSTALLED "${PRODUCT} is not installed."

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
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; Explorer may hold the extension until it restarts.
  Delete /REBOOTOK "$INSTDIR\tarvello-ext.dll"
  Delete "$INSTDIR\resizer.exe"
  Delete "$INSTDIR\resizer-cli.exe"
  RMDir /r "$INSTDIR\help"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\THIRD-PARTY.txt"
  Delete "$INSTDIR\uninstall.exe"
  SetOutPath "$TEMP" ; no folder can be removed while it is the current one
  RMDir /REBOOTOK "$INSTDIR"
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

; Rolls a failed installation back; Abort ends it with exit code 2.
!macro FailWith message
  Call RemoveAll
  DetailPrint "${message}"
  MessageBox MB_ICONSTOP "${message}" /SD IDOK
  Abort
!macroend

Section
  SetOutPath "$INSTDIR"
  File "${BIN_DIR}/resizer.exe"
  File "${BIN_DIR}/resizer-cli.exe"
  File /oname=tarvello-ext.dll "${EXT_DLL}"
  File /r "${BIN_DIR}/help"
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
