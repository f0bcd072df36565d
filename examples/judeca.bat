@echo off
rem Judges one contestant on tests 1 to 10, at the Windows console, as the committee does:
rem
rem   judeca.bat FOLDER
rem
rem FOLDER holds the contestant's answers 1.out to 10.out. Run it in the folder that holds
rem checker.exe and the committee's answers 1.out to 10.out. Each verdict stays on the screen
rem until a key is pressed; at the end the score file is shown.
if "%~1"=="" (
    echo Utilizare: judeca.bat DOSAR
    exit /b 2
)
if exist punctaj.txt del punctaj.txt
for /L %%n in (1,1,10) do (
    copy /Y "%~1\%%n.out" tulbixa.out > nul
    checker.exe %%n
    pause
)
type punctaj.txt
