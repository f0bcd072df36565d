@echo off
rem Judges one contestant on tests 1 to 10, at the Windows console, as the committee does:
rem
rem   judeca.bat FOLDER
rem
rem FOLDER holds the contestant's answers 1.out to 10.out. Run it in the folder that holds
rem checker.exe and the committee's answers 1.out to 10.out. Each verdict stays on the screen
rem until a key is pressed; at the end the score file is shown. For a whole contest at once,
rem use judeca.exe instead.
if "%~1"=="" (
    echo Utilizare: judeca.bat DOSAR
    exit /b 2
)
if exist punctaj.txt del punctaj.txt
for /L %%n in (1,1,10) do (
    rem The previous test's answer must never be judged again.
    if exist tulbixa.out del tulbixa.out
    if exist "%~1\%%n.out" copy /Y "%~1\%%n.out" tulbixa.out > nul
    checker.exe %%n
    if not exist tulbixa.out echo Atentie: raspunsul %%n.out lipseste sau nu a putut fi copiat; testul %%n are 0 puncte.
    pause
)
type punctaj.txt
