; The Windows installer: the program into Program Files (or where it is installed already), a
; Start-menu shortcut, an uninstaller and an entry in Windows' list of installed apps. /S installs
; and uninstalls silently.
;   makensis -INPUTCHARSET UTF8 -DPRODUCT=... -DVERSION=... -DFILE_VERSION=... -DPROGRAM=...
;            -DLICENSE=... -DICON=... -DWORDS=... -DOUTFILE=... installer.nsi
; WORDS is the build's include of words/' texts (PUBLISHER, CLOSE_PROGRAM, DOWNGRADE).
; NSIS's 32-bit stub does nothing under a 64-bit-only Windows (or wine), yet exits 0: the
; installer is a 64-bit program, as the converter is.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true
; A file that cannot be written stops the install rather than being skipped.
AllowSkipFiles off

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh
!include WordFunc.nsh
!include "${WORDS}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Convertisseur"
; Windows forbids < and > in a file name.
!define SHORTCUT "$SMPROGRAMS\Convertisseur mm-in.lnk"
; The exit codes of an install or uninstall that changed nothing (NSIS's own: 1 cancelled by the
; user, 2 aborted).
!define EXIT_NEWER_INSTALLED 3
!define EXIT_PROGRAM_RUNNING 4

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Convertisseur"
; An upgrade goes where the installed version is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText " "

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartUnelevated
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; NSIS's own French texts for its pages.
!insertmacro MUI_LANGUAGE "French"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileDescription" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_FRENCH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_FRENCH} "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"

; Waits, asking the user, until no converter runs from the folder on the stack; silently, or
; when the user cancels, quits with EXIT_PROGRAM_RUNNING, before anything is changed. A program
; runs from there when its file cannot be opened for writing, or when the mutex that it holds
; while it runs, named after its path (win32/main.cpp), exists: a copy elsewhere does not count.
!macro WAIT_FOR_PROGRAM_TO_CLOSE prefix
Function ${prefix}WaitForProgramToClose
    Exch $0
    Push $1
    Push $2
    Push $3
    Push $4
    ${Do}
        StrCpy $1 0
        ${If} ${FileExists} "$0\convertisseur.exe"
            ClearErrors
            FileOpen $2 "$0\convertisseur.exe" a
            ${If} ${Errors}
                StrCpy $1 1
            ${Else}
                FileClose $2
            ${EndIf}
        ${EndIf}
        ; The program's path with "/" for "\", which a mutex name may not hold.
        StrCpy $2 ""
        StrCpy $4 0
        ${Do}
            StrCpy $3 "$0\convertisseur.exe" 1 $4
            ${If} $3 == ""
                ${Break}
            ${ElseIf} $3 == "\"
                StrCpy $3 "/"
            ${EndIf}
            StrCpy $2 "$2$3"
            IntOp $4 $4 + 1
        ${Loop}
        System::Call "user32::CharUpperW(w r2 r2)"
        ; SYNCHRONIZE; a mutex that exists but may not be opened by this user is held too.
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\Convertisseur $2") p .r2 ?e'
        Pop $3
        ${If} $2 P<> 0
            System::Call "kernel32::CloseHandle(p r2)"
            StrCpy $1 1
        ${ElseIf} $3 = 5
            StrCpy $1 1
        ${EndIf}
        ${If} $1 = 0
            ${Break}
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${CLOSE_PROGRAM}" /SD IDCANCEL IDRETRY +3
        SetErrorLevel ${EXIT_PROGRAM_RUNNING}
        Quit
    ${Loop}
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro WAIT_FOR_PROGRAM_TO_CLOSE ""
!insertmacro WAIT_FOR_PROGRAM_TO_CLOSE un.

; The program's files in the folder on the stack, removed; the error flag set where one stays.
!macro REMOVE_FILES
    Exch $0
    ClearErrors
    Delete "$0\convertisseur.exe"
    Delete "$0\LICENSE.txt"
    Delete "$0\uninstall.exe"
    Pop $0
!macroend

Function .onInit
    ; A newer version is replaced only when the user says so; silently, never.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $0 != ""
        ${VersionCompare} "$0" "${VERSION}" $1
        ${If} $1 = 1
            MessageBox MB_YESNO|MB_ICONQUESTION "${DOWNGRADE}" /SD IDNO IDYES +3
            SetErrorLevel ${EXIT_NEWER_INSTALLED}
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

; The finish page's "Lancer": through the desktop's shell, which runs the program as the user,
; not as a child of this elevated installer.
Function StartUnelevated
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\convertisseur.exe"'
FunctionEnd

Section
    SetShellVarContext all
    ; The installed version's folder, if another one was chosen, and this one: nothing runs from
    ; either, and the older files go before the new ones are written.
    ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R0 != ""
    ${AndIf} $R0 != $INSTDIR
        Push $R0
        Call WaitForProgramToClose
    ${EndIf}
    Push $INSTDIR
    Call WaitForProgramToClose
    ${If} $R0 != ""
    ${AndIf} $R0 != $INSTDIR
        Push $R0
        !insertmacro REMOVE_FILES
        RMDir "$R0"
    ${EndIf}
    Push $INSTDIR
    !insertmacro REMOVE_FILES

    SetOutPath "$INSTDIR"
    File "/oname=convertisseur.exe" "${PROGRAM}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\convertisseur.exe"

    ; Written once the files are in place: the apps list never names a version not installed.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\convertisseur.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Push $INSTDIR
    Call un.WaitForProgramToClose
    Push $INSTDIR
    !insertmacro REMOVE_FILES
    ; The apps entry and the shortcut stay for as long as a file of the program does, so that it
    ; can still be found and removed.
    ${If} ${FileExists} "$INSTDIR\convertisseur.exe"
    ${OrIf} ${FileExists} "$INSTDIR\LICENSE.txt"
    ${OrIf} ${FileExists} "$INSTDIR\uninstall.exe"
        SetErrorLevel 2
    ${Else}
        Delete "${SHORTCUT}"
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${EndIf}
    ; Only if empty: a file of the user's own is never removed.
    RMDir "$INSTDIR"
SectionEnd
