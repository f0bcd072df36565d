@echo off
rem Judges one contestant on tests 1 to 10, at the Windows console, as the committee does:
rem
rem   un_concurent.bat FOLDER
rem
rem FOLDER holds the contestant's answers 1.out to 10.out. Run it in the folder that holds
rem checker.exe and the committee's answers 1.out to 10.out. Each verdict stays on the screen
rem until a key is pressed; at the end the score file and its total are shown, and the score
rem file is moved into FOLDER, so that nothing of this contestant is left here. For a whole
rem contest at once, use judeca.exe instead.
if "%~1"=="" (
    echo Utilizare: un_concurent.bat DOSAR
    exit /b 2
)
if exist punctaj.txt del punctaj.txt
set nejudecate=0
for /L %%n in (1,1,10) do (
    rem The previous test's answer must never be judged again.
    if exist tulbixa.out del tulbixa.out
    if exist "%~1\%%n.out" copy /Y "%~1\%%n.out" tulbixa.out > nul
    checker.exe %%n
    if errorlevel 1 (
        echo Atentie: testul %%n NU a fost judecat ^(vezi mesajul de mai sus^); punctajul lui lipseste.
        set /a nejudecate+=1
    )
    if not exist tulbixa.out echo Atentie: raspunsul %%n.out lipseste sau nu a putut fi copiat; testul %%n are 0 puncte.
    pause
)
if exist tulbixa.out del tulbixa.out
set total=0
if exist punctaj.txt (
    type punctaj.txt
    for /f %%p in (punctaj.txt) do set /a total+=%%p
    move /Y punctaj.txt "%~1\punctaj.txt" > nul
)
echo Total: %total% din 100
if not "%nejudecate%"=="0" (
    echo Atentie: %nejudecate% teste nu au fost judecate; totalul nu le cuprinde.
    exit /b 1
)
