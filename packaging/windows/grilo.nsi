; The Windows installer of The Grilo: bin\ and share\grilo\ of the Windows build's installed
; tree in one folder, a Start menu shortcut, and an uninstaller that takes away exactly what the
; installer added (the player's own files in %APPDATA%\Grilo stay).
; makensis -DVERSION=1.2.3 -DSTAGE=/path/to/installed/tree -DOUTFILE=/path/to/setup.exe
;          -DICON=/path/to/grilo.ico -DLICENSE=/path/to/LICENSE grilo.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "The Grilo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TheGrilo"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

!include FileFunc.nsh
!include LogicLib.nsh

Name "${PRODUCT}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
LicenseData "${LICENSE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; A folder picked earlier is offered again.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "2026 The Grilo developers"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Install"
  SetShellVarContext all
  ; An earlier install in another folder goes first, by its own uninstaller, so no copy is left
  ; behind unlisted.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 != $INSTDIR
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}
  SetOutPath "$INSTDIR\bin"
  File "${STAGE}/bin/grilo.exe"
  File "${STAGE}/bin/grilo-cli.exe"
  SetOutPath "$INSTDIR\share\grilo"
  File "${STAGE}/share/grilo/backgr.tga"
  !if /FileExists "${STAGE}/share/grilo/puzzles"
    File /r "${STAGE}/share/grilo/puzzles"
  !endif
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcut starts the game in its own folder.
  SetOutPath "$INSTDIR\bin"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\bin\grilo.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bin\grilo.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Grilo developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://grilo.games/"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ; The size the system's list of programs shows, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  IntFmt $1 "0x%08X" $1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; File by file, then each folder only once it is empty: a file of the player's put in the
; installation's folders keeps its folder.
Section "Uninstall"
  SetShellVarContext all
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\bin\grilo.exe"
  Delete "$INSTDIR\bin\grilo-cli.exe"
  RMDir "$INSTDIR\bin"
  Delete "$INSTDIR\share\grilo\backgr.tga"
  RMDir /r "$INSTDIR\share\grilo\puzzles"
  RMDir "$INSTDIR\share\grilo"
  RMDir "$INSTDIR\share"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
