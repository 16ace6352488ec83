; The Windows installer of Teeward: the program for the user who runs it, without
; administrator rights, with a Start menu entry and an uninstaller.
;
;   makensis -DVERSION=4.3 -DPROGRAM=teeward.exe -DICON=teeward.ico -DOUTFILE=teeward-4.3-setup.exe teeward.nsi
;
; The program works in its current directory (its settings file TEEWRD.INI), so the
; Start menu entry starts it in a folder of the user's documents (--data-home: there,
; and the data folder a first start offers is inside it).
; A 64-bit installer, as the program is: it runs where the program runs.
Target amd64-unicode
!include MUI2.nsh
!define MUI_ICON "${ICON}"  ; the program's own, as the installer's and the uninstaller's
!define MUI_UNICON "${ICON}"

Name "Teeward ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Teeward"
InstallDirRegKey HKCU "Software\Teeward" "InstallDir"
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Teeward"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Teeward"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=teeward.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$DOCUMENTS\Teeward"
  SetOutPath "$DOCUMENTS\Teeward"  ; the entry's working folder
  CreateShortCut "$SMPROGRAMS\Teeward.lnk" "$INSTDIR\teeward.exe" "--data-home"
  WriteRegStr HKCU "Software\Teeward" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Teeward"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Teeward maintainers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\teeward.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The user's data files in the documents folder stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Teeward.lnk"
  Delete "$INSTDIR\teeward.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Teeward"
SectionEnd
