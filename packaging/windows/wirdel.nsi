; The Windows installer: the program, its icon, the Polish word list and its licence into
; Program Files\Wirdel PL, a Start-menu folder whose shortcut starts the game in its own folder
; (where "Słownik" finds wpolish.txt), an uninstaller and an Add/Remove Programs entry.
; scripts/package-windows passes VERSION, STAGE (the folder of files to install) and OUTFILE.
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define NAME "Wirdel PL"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "FileDescription" "${NAME} installer"
VIAddVersionKey /LANG=1045 "LegalCopyright" "Wirdel PL, MIT licence; word list: see wpolish-LICENCE.txt"

!define MUI_ICON "${STAGE}\wirdel.ico"
!define MUI_UNICON "${STAGE}\wirdel.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\wirdel.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Section "Wirdel PL"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${STAGE}\wirdel.exe"
  File "${STAGE}\wirdel.ico"
  File "${STAGE}\wpolish.txt"
  File "${STAGE}\wpolish-LICENCE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; A shortcut starts in the folder SetOutPath last named: the program's own.
  CreateDirectory "$SMPROGRAMS\${NAME}"
  CreateShortCut "$SMPROGRAMS\${NAME}\${NAME}.lnk" "$INSTDIR\wirdel.exe" "" "$INSTDIR\wirdel.ico"
  CreateShortCut "$SMPROGRAMS\${NAME}\Odinstaluj ${NAME}.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\wirdel.ico"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; The player's own settings (HKCU\Software\Wirdel PL) stay, as a reinstall would want them.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${NAME}\${NAME}.lnk"
  Delete "$SMPROGRAMS\${NAME}\Odinstaluj ${NAME}.lnk"
  RMDir "$SMPROGRAMS\${NAME}"
  Delete "$INSTDIR\wirdel.exe"
  Delete "$INSTDIR\wirdel.ico"
  Delete "$INSTDIR\wpolish.txt"
  Delete "$INSTDIR\wpolish-LICENCE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
