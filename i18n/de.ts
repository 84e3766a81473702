<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ActivityBar</name>
    <message>
        <location filename="../packs/main/ActivityBar.qml" line="+89"/>
        <source>A question for you (%1)</source>
        <translation>Eine Frage an Sie (%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Training plan</source>
        <translation>Trainingsplan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mock exams</source>
        <translation>Probeprüfungen</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+13"/>
        <source>Report a problem</source>
        <translation>Ein Problem melden</translation>
    </message>
</context>
<context>
    <name>ActivityPanel</name>
    <message>
        <location filename="../packs/main/ActivityPanel.qml" line="+141"/>
        <source>Close without sending?</source>
        <translation>Ohne Senden schließen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Aircraft gauge compact name</name>
    <message>
        <location filename="../tests/reasoning/gauges/quantity.cpp" line="+11"/>
        <source>Speed</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tachometer</source>
        <translation>Drehzahlmesser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oil temp.</source>
        <translation>Öltemp.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water temp.</source>
        <translation>Wassertemp.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tire press. (bar)</source>
        <translation>Reifendr. (bar)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tire press. (psi)</source>
        <translation>Reifendr. (psi)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turbo press.</source>
        <translation>Ladedruck</translation>
    </message>
</context>
<context>
    <name>Aircraft gauge label</name>
    <message>
        <location filename="../tests/reasoning/numeric_dials/dial.cpp" line="+11"/>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Engine</source>
        <translation>Triebwerk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oil</source>
        <translation>Öl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>Aircraft gauge name</name>
    <message>
        <location line="+10"/>
        <source>altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>engine</source>
        <translation>Triebwerk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>oil</source>
        <translation>Öl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>Aircraft gauge unit</name>
    <message>
        <location filename="../tests/reasoning/gauges/gauge_kinds.cpp" line="+245"/>
        <location filename="../tests/reasoning/gauges/quantity.cpp" line="+19"/>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/gauges/quantity.cpp" line="-9"/>
        <source>kmph</source>
        <translation>km/h</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rpm ×100</source>
        <translation>U/min ×100</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>°C</source>
        <translation>°C</translation>
    </message>
</context>
<context>
    <name>Answer</name>
    <message>
        <location filename="../packs/tests/tests/attention/bar_comparison/Answer.qml" line="+41"/>
        <source>The left bar is %1 % of the right bar</source>
        <translation>Der linke Balken ist %1 % des rechten Balkens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the part of the right bar that the left bar is</source>
        <translation>Stellen Sie ein, welchen Anteil des rechten Balkens der linke Balken ausmacht</translation>
    </message>
</context>
<context>
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+22"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>Hoppla! Beim Start von %1 ist ein Problem aufgetreten :/</translation>
    </message>
</context>
<context>
    <name>CalculationQuestion</name>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/CalculationQuestion.qml" line="+43"/>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong: correct it and press Return</source>
        <translation>Falsch: Korrigieren Sie und drücken Sie die Eingabetaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type the result, then Return</source>
        <translation>Geben Sie das Ergebnis ein, dann die Eingabetaste</translation>
    </message>
</context>
<context>
    <name>CataloguePanel</name>
    <message>
        <location filename="../packs/main/CataloguePanel.qml" line="+30"/>
        <source>Sign in to see your tests.</source>
        <translation>Melden Sie sich an, um Ihre Tests zu sehen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant deleted.</source>
        <translation>Variante gelöscht.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yours</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>last result: class %1 of 9</source>
        <translation>letztes Ergebnis: Klasse %1 von 9</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n test(s)</source>
        <translation>
            <numerusform>%n Test</numerusform>
            <numerusform>%n Tests</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>your class: %1 of 9</source>
        <translation>Ihre Klasse: %1 von 9</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../packs/main/ConfirmDialog.qml" line="+11"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Core::Instance</name>
    <message>
        <location filename="../core/instance.cpp" line="+65"/>
        <source>The time allowed for this test variant is not valid.</source>
        <translation>Die für diese Testvariante erlaubte Zeit ist ungültig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This test variant has no questions.</source>
        <translation>Diese Testvariante hat keine Fragen.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>No question could be made for this test.</source>
        <translation>Für diesen Test konnte keine Frage erstellt werden.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>There is no test variant to run.</source>
        <translation>Es gibt keine Testvariante zum Starten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This test is not in the catalogue.</source>
        <translation>Dieser Test ist nicht im Katalog.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This test is not available in this version of the application.</source>
        <translation>Dieser Test ist in dieser Version der Anwendung nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>CountField</name>
    <message>
        <location filename="../packs/main/CountField.qml" line="+13"/>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 cannot be saved: the setting stays %2.</source>
        <translation>%1 kann nicht gespeichert werden: Die Einstellung bleibt %2.</translation>
    </message>
</context>
<context>
    <name>DurationField</name>
    <message>
        <location filename="../packs/main/DurationField.qml" line="+18"/>
        <source>Enter minutes and seconds from %1 to %2, like 10:00.</source>
        <translation>Geben Sie Minuten und Sekunden von %1 bis %2 ein, etwa 10:00.</translation>
    </message>
</context>
<context>
    <name>ErrorNote</name>
    <message>
        <location filename="../packs/main/ErrorNote.qml" line="+47"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>ExamTakesPanel</name>
    <message>
        <location filename="../packs/main/ExamTakesPanel.qml" line="+103"/>
        <source>You are registered.</source>
        <translation>Sie sind registriert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This test of the exam is not available in this version of Trivola.</source>
        <translation>Dieser Test der Prüfung ist in dieser Version von Trivola nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1, test %2 of %3: %4</source>
        <translation>%1, Test %2 von %3: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, next test: %2</source>
        <translation>%1, nächster Test: %2</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>You have taken every test of %1.</source>
        <translation>Sie haben alle Tests von %1 abgelegt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have taken every test of this exam.</source>
        <translation>Sie haben alle Tests dieser Prüfung abgelegt.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Mock exams</source>
        <translation>Probeprüfungen</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1, from %2 to %3</source>
        <translation>%1, vom %2 bis %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Ask again</source>
        <translation>Erneut fragen</translation>
    </message>
</context>
<context>
    <name>InstanceBriefing</name>
    <message numerus="yes">
        <location filename="../packs/main/InstanceBriefing.qml" line="+17"/>
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>InstanceChooser</name>
    <message>
        <location filename="../packs/main/InstanceChooser.qml" line="+105"/>
        <source>Choose a test</source>
        <translation>Wählen Sie einen Test</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Creating your test…</source>
        <translation>Ihr Test wird erstellt…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your test could not be started. %1</source>
        <translation>Ihr Test konnte nicht gestartet werden. %1</translation>
    </message>
</context>
<context>
    <name>InstanceCountdown</name>
    <message>
        <location filename="../packs/main/InstanceCountdown.qml" line="+17"/>
        <source>Starting in</source>
        <translation>Start in</translation>
    </message>
</context>
<context>
    <name>InstancePanel</name>
    <message>
        <location filename="../packs/main/InstancePanel.qml" line="+277"/>
        <source>Take a test</source>
        <translation>Einen Test ablegen</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Finish the test?</source>
        <translation>Test beenden?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n question(s) still have no answer. They count as wrong.</source>
        <translation>
            <numerusform>%n Frage ist noch unbeantwortet. Sie zählt als falsch.</numerusform>
            <numerusform>%n Fragen sind noch unbeantwortet. Sie zählen als falsch.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Abandon the test?</source>
        <translation>Test abbrechen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An abandoned test gets no score.</source>
        <translation>Ein abgebrochener Test erhält keine Punktzahl.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Finish</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>Der Server ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Abandon</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>InstancePauseMenu</name>
    <message>
        <location filename="../packs/main/InstancePauseMenu.qml" line="+59"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The clock stands still until you resume.</source>
        <translation>Die Uhr steht still, bis Sie fortsetzen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finish now</source>
        <translation>Jetzt beenden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Abandon</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>InstanceResult</name>
    <message>
        <location filename="../packs/main/InstanceResult.qml" line="+73"/>
        <source>Test finished</source>
        <translation>Test beendet</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %n question(s) answered right</source>
        <translation>
            <numerusform>%1 von %n Frage richtig beantwortet</numerusform>
            <numerusform>%1 von %n Fragen richtig beantwortet</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test abandoned: no score</source>
        <translation>Test abgebrochen: keine Punktzahl</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 % of the points</source>
        <translation>%1 % der Punkte</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Stanine class: %1</source>
        <translation>Stanine-Klasse: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stanine classes go from 1 to 9; 5 is average.</source>
        <translation>Stanine-Klassen reichen von 1 bis 9; 5 ist der Durchschnitt.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Your last results</source>
        <translation>Ihre letzten Ergebnisse</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your result is saved.</source>
        <translation>Ihr Ergebnis ist gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your result is saved on this computer and will be sent when you are online again.</source>
        <translation>Ihr Ergebnis ist auf diesem Computer gespeichert und wird gesendet, sobald Sie wieder online sind.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculating your result…</source>
        <translation>Ihr Ergebnis wird berechnet…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Send again</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>InstanceRunning</name>
    <message>
        <location filename="../packs/main/InstanceRunning.qml" line="+207"/>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Previous correction</source>
        <translation>Vorherige Korrektur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Finish</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Back to the test</source>
        <translation>Zurück zum Test</translation>
    </message>
</context>
<context>
    <name>LettersQuestion</name>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/LettersQuestion.qml" line="+14"/>
        <source>Find: %1</source>
        <translation>Gesucht: %1</translation>
    </message>
</context>
<context>
    <name>NewsCard</name>
    <message>
        <location filename="../packs/main/NewsCard.qml" line="+116"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ParameterEditor</name>
    <message>
        <location filename="../packs/main/ParameterEditor.qml" line="+24"/>
        <source>Enter two whole numbers, like 3;7.</source>
        <translation>Geben Sie zwei ganze Zahlen ein, etwa 3;7.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter whole numbers, like [2;4;8].</source>
        <translation>Geben Sie ganze Zahlen ein, etwa [2;4;8].</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter lists of whole numbers, like [[1;2];[3]].</source>
        <translation>Geben Sie Listen ganzer Zahlen ein, etwa [[1;2];[3]].</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (milliseconds)</source>
        <translation>%1 (Millisekunden)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (seconds)</source>
        <translation>%1 (Sekunden)</translation>
    </message>
</context>
<context>
    <name>PollsPanel</name>
    <message>
        <location filename="../packs/main/PollsPanel.qml" line="+15"/>
        <source>A question for you</source>
        <translation>Eine Frage an Sie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No question for now. Thank you!</source>
        <translation>Im Moment keine Frage. Vielen Dank!</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Your own answer</source>
        <translation>Ihre eigene Antwort</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>PuzzleAnswer</name>
    <message>
        <location filename="../packs/tests/tests/space/cube_unfolding/PuzzleAnswer.qml" line="+46"/>
        <source>View %1</source>
        <translation>Ansicht %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/command_line.cpp" line="+35"/>
        <source>Environment:</source>
        <translation>Umgebung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s address: https, or http for a loopback address only. Takes precedence over the setting serverUrl.</source>
        <translation>Die Adresse des Servers: https, oder http nur für eine Loopback-Adresse. Hat Vorrang vor der Einstellung serverUrl.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Forces all test instances to last &lt;seconds&gt; seconds at maximum.</source>
        <translation>Begrenzt die Dauer jedes Testdurchlaufs auf höchstens &lt;Sekunden&gt; Sekunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start a benchmark of all tests and exit.</source>
        <translation>Startet einen Leistungstest aller Tests und beendet sich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables the countdown before starting a test.</source>
        <translation>Schaltet den Countdown vor dem Start eines Tests ab.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Takes screenshots of the application and exit.</source>
        <translation>Erstellt Bildschirmfotos der Anwendung und beendet sich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of variant &lt;variant_id&gt; after application boot. Overrides the --autostart-test option.</source>
        <translation>Startet nach dem Start der Anwendung einen Testdurchlauf der Variante &lt;Varianten_ID&gt;. Hat Vorrang vor der Option --autostart-test.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>variant_id</source>
        <translation>Varianten_ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts test instances with the seed &lt;seed&gt; instead of the server one.</source>
        <translation>Startet Testdurchläufe mit dem Startwert &lt;Startwert&gt; statt mit dem des Servers.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of id &lt;test_id&gt; after application boot, choosing the first variant.</source>
        <translation>Startet nach dem Start der Anwendung einen Testdurchlauf des Tests &lt;Test_ID&gt; mit dessen erster Variante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>test_id</source>
        <translation>Test_ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables automatic log sending to the server.</source>
        <translation>Schaltet das automatische Senden der Protokolle an den Server ab.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Successfully pass your psychotechnical pilot tests by training with %1.</source>
        <translation>Bestehen Sie Ihre psychotechnischen Pilotentests, indem Sie mit %1 trainieren.</translation>
    </message>
    <message>
        <location filename="../core/tests/question_file_test.cpp" line="+299"/>
        <location filename="../tests/reasoning/dominoes/question.cpp" line="+112"/>
        <location filename="../tests/reasoning/general_efficiency/question.cpp" line="+52"/>
        <location filename="../tests/reasoning/series/item_generator.cpp" line="+126"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Erklärung anzeigen (nicht empfohlen)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+309"/>
        <source>Default variant</source>
        <translation>Standardvariante</translation>
    </message>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+98"/>
        <source>Offline mode: could not load the tests</source>
        <translation>Offline-Modus: Die Tests konnten nicht geladen werden</translation>
    </message>
    <message>
        <location filename="../tests/attention/alternating_numbers/question.cpp" line="+67"/>
        <source>odd</source>
        <translation>ungerade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>even</source>
        <translation>gerade</translation>
    </message>
    <message>
        <location filename="../tests/attention/interrupted_symbol_counting/question.cpp" line="+71"/>
        <location filename="../tests/reasoning/tubes_and_balls/question.cpp" line="+72"/>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <location filename="../tests/attention/similar_symbol_counting/question.cpp" line="+20"/>
        <source>Reference symbol:</source>
        <translation>Referenzsymbol:</translation>
    </message>
    <message>
        <location filename="../tests/attention/common/sequence_question.cpp" line="+79"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../tests/attention/sustained_attention/board.cpp" line="+43"/>
        <source>NW</source>
        <comment>North West</comment>
        <translation>NW</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NE</source>
        <comment>North East</comment>
        <translation>NO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SW</source>
        <comment>South West</comment>
        <translation>SW</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SE</source>
        <comment>South East</comment>
        <translation>SO</translation>
    </message>
    <message>
        <location filename="../tests/attention/sustained_attention/question.cpp" line="+43"/>
        <source>Board %1/%2</source>
        <translation>Tafel %1/%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In which dials is the character present?</source>
        <translation>In welchen Zifferblättern kommt das Zeichen vor?</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Memorize these characters</source>
        <translation>Merken Sie sich diese Zeichen</translation>
    </message>
    <message>
        <location filename="../tests/space/cube_view/cube_renderer.cpp" line="+64"/>
        <source>Front</source>
        <comment>direction</comment>
        <translation>Vorne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <comment>direction</comment>
        <translation>Oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>direction</comment>
        <translation>Hinten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <comment>direction</comment>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <comment>direction</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom</source>
        <comment>direction</comment>
        <translation>Unten</translation>
    </message>
    <message>
        <location filename="../tests/verbal/odd_word/test.cpp" line="+17"/>
        <location filename="../tests/verbal/odd_word_five_choices/test.cpp" line="+27"/>
        <source>Find the odd word</source>
        <translation>Finden Sie das unpassende Wort</translation>
    </message>
    <message>
        <location filename="../tests/verbal/synonyms/test.cpp" line="+37"/>
        <source>Find the synonym of</source>
        <translation>Finden Sie das Synonym von</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+81"/>
        <source>Result of the calculation: %1</source>
        <translation>Ergebnis der Rechnung: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Give the result of the following calculation</source>
        <translation>Geben Sie das Ergebnis der folgenden Rechnung an</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Give the value of &lt;i&gt;%1&lt;/i&gt; according to this equation system</source>
        <translation>Geben Sie den Wert von &lt;i&gt;%1&lt;/i&gt; nach diesem Gleichungssystem an</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Choose the smallest interval containing the result of</source>
        <translation>Wählen Sie das kleinste Intervall mit dem Ergebnis von</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/logical_deduction/syllogism.cpp" line="+57"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>All the M are P</source>
        <translation>Alle M sind P</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>All the X are M</source>
        <translation>Alle X sind M</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>All the P are M</source>
        <translation>Alle P sind M</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Some X are not M</source>
        <translation>Einige X sind nicht M</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some M are not P</source>
        <translation>Einige M sind nicht P</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>All the M are X</source>
        <translation>Alle M sind X</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>No M is X</source>
        <translation>Kein M ist X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No X is M</source>
        <translation>Kein X ist M</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <location line="+3"/>
        <source>No M is P</source>
        <translation>Kein M ist P</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+10"/>
        <location line="+1"/>
        <source>No P is M</source>
        <translation>Kein P ist M</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>Some X are M</source>
        <translation>Einige X sind M</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>Some M are X</source>
        <translation>Einige M sind X</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Some M are P</source>
        <translation>Einige M sind P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some P are M</source>
        <translation>Einige P sind M</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>All the X are P</source>
        <translation>Alle X sind P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some X are P</source>
        <translation>Einige X sind P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some X are not P</source>
        <translation>Einige X sind nicht P</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No X is P</source>
        <translation>Kein X ist P</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose the right answer</source>
        <translation>Wählen Sie die richtige Antwort</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+29"/>
        <source>No answer is correct</source>
        <translation>Keine Antwort ist richtig</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+3"/>
        <source>Check all the intervals containing the result of</source>
        <translation>Markieren Sie alle Intervalle mit dem Ergebnis von</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/false_equations/test.cpp" line="+71"/>
        <source>Check all the false equations</source>
        <translation>Markieren Sie alle falschen Gleichungen</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/dominoes/law.cpp" line="+100"/>
        <source>Add %1 to each half, with values cycling from 0 to 6.</source>
        <translation>Addieren Sie %1 zu jeder Hälfte; die Werte laufen zyklisch von 0 bis 6.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtract %1 from each half, with values cycling from 0 to 6.</source>
        <translation>Subtrahieren Sie %1 von jeder Hälfte; die Werte laufen zyklisch von 0 bis 6.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add %1 to each half, then swap the top and bottom values. Values cycle from 0 to 6.</source>
        <translation>Addieren Sie %1 zu jeder Hälfte und tauschen Sie dann den oberen und den unteren Wert. Die Werte laufen zyklisch von 0 bis 6.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtract %1 from each half, then swap the top and bottom values. Values cycle from 0 to 6.</source>
        <translation>Subtrahieren Sie %1 von jeder Hälfte und tauschen Sie dann den oberen und den unteren Wert. Die Werte laufen zyklisch von 0 bis 6.</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/fuel_truck/instructions.cpp" line="+38"/>
        <source>The map shows the truck&apos;s route as arrows, one arrow for each section, pointing the way the truck drives. Type the fuel the whole route costs as the total, and choose the containers that carry what the truck&apos;s tanks cannot.</source>
        <translation>Die Karte zeigt die Route des Lkw als Pfeile, einen Pfeil je Abschnitt, in Fahrtrichtung. Geben Sie den Kraftstoff, den die ganze Route kostet, als Summe ein, und wählen Sie die Behälter, die tragen, was die Tanks des Lkw nicht fassen.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The truck has &lt;b&gt;%Ln&lt;/b&gt; tank(s) of &lt;b&gt;%1 L&lt;/b&gt; each.</source>
        <translation>
            <numerusform>Der Lkw hat &lt;b&gt;%Ln&lt;/b&gt; Tank zu &lt;b&gt;%1 L&lt;/b&gt;.</numerusform>
            <numerusform>Der Lkw hat &lt;b&gt;%Ln&lt;/b&gt; Tanks zu je &lt;b&gt;%1 L&lt;/b&gt;.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It can load &lt;i&gt;barrels&lt;/i&gt; of &lt;b&gt;%1 L&lt;/b&gt;, &lt;i&gt;big jerricans&lt;/i&gt; of &lt;b&gt;%2 L&lt;/b&gt;, and &lt;i&gt;small jerricans&lt;/i&gt; of &lt;b&gt;%3 L&lt;/b&gt;.</source>
        <translation>Er kann &lt;i&gt;Fässer&lt;/i&gt; zu &lt;b&gt;%1 L&lt;/b&gt;, &lt;i&gt;große Kanister&lt;/i&gt; zu &lt;b&gt;%2 L&lt;/b&gt; und &lt;i&gt;kleine Kanister&lt;/i&gt; zu &lt;b&gt;%3 L&lt;/b&gt; laden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sections through which the truck passes can either be &lt;i&gt;flat&lt;/i&gt; (cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;slopping&lt;/i&gt; (cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Die Abschnitte, die der Lkw durchfährt, sind entweder &lt;i&gt;flach&lt;/i&gt; (Verbrauch &lt;b&gt;%1 L&lt;/b&gt;, Beispiel: %2) oder &lt;i&gt;geneigt&lt;/i&gt; (Verbrauch &lt;b&gt;%3 L&lt;/b&gt;, Beispiel: %4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The sections through which the truck passes can be &lt;i&gt;wide&lt;/i&gt; (additional cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;sinuous&lt;/i&gt; (additional cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Die Abschnitte, die der Lkw durchfährt, können &lt;i&gt;breit&lt;/i&gt; (Mehrverbrauch &lt;b&gt;%1 L&lt;/b&gt;, Beispiel: %2) oder &lt;i&gt;kurvig&lt;/i&gt; (Mehrverbrauch &lt;b&gt;%3 L&lt;/b&gt;, Beispiel: %4) sein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The sections through which the truck passes can be &lt;i&gt;safe&lt;/i&gt; (additional cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;dangerous&lt;/i&gt; (additional cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Die Abschnitte, die der Lkw durchfährt, können &lt;i&gt;sicher&lt;/i&gt; (Mehrverbrauch &lt;b&gt;%1 L&lt;/b&gt;, Beispiel: %2) oder &lt;i&gt;gefährlich&lt;/i&gt; (Mehrverbrauch &lt;b&gt;%3 L&lt;/b&gt;, Beispiel: %4) sein.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The instructions of level 1 still apply.</source>
        <translation>Die Anweisungen von Stufe 1 gelten weiterhin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The instructions of levels 1 and 2 still apply.</source>
        <translation>Die Anweisungen der Stufen 1 und 2 gelten weiterhin.</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/fuel_truck/test.cpp" line="+263"/>
        <source>Jerricans %1 L</source>
        <comment>can be put in a truck</comment>
        <translation>Kanister %1 L</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total L</source>
        <comment>total fuel to load in liters</comment>
        <translation>Gesamt L</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Barrels %1 L</source>
        <comment>can be put in a truck</comment>
        <translation>Fässer %1 L</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/general_efficiency/question.cpp" line="-6"/>
        <source>Law</source>
        <translation>Gesetz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anti law</source>
        <translation>Gegengesetz</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/laws/figure_laws.cpp" line="+35"/>
        <source>Acute angles</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Spitze Winkel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Lines whose extension intercepts a circle</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Linien, deren Verlängerung einen Kreis schneidet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Convex polygons</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Konvexe Vielecke</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Concave polygons</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Konkave Vielecke</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arc of circles outside a large circular arc</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Kreisbögen außerhalb eines großen Kreisbogens</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parallel lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Parallele Linien</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perpendicular lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Senkrechte Linien</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Figure with %1 lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Figur mit %1 Linien</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/laws/number_laws.cpp" line="+112"/>
        <source>Even numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Gerade Zahlen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that have an even digits sum</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen mit gerader Quersumme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers with an even first digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen mit gerader erster Ziffer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers where the first digit cubed equals the others</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen, bei denen die erste Ziffer hoch drei die übrigen ergibt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Numbers where the first digit plus the third digit equal the second</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen, bei denen die erste plus die dritte Ziffer die zweite ergibt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers where the first digit plus the second digit equal the third</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen, bei denen die erste plus die zweite Ziffer die dritte ergibt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Odd numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Ungerade Zahlen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers with an odd first digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen mit ungerader erster Ziffer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Perfect square numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Quadratzahlen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prime numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Primzahlen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that have a prime digits sum</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen mit einer Primzahl als Quersumme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers whose sum of digits equals %1</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen mit der Quersumme %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that can be divided by %1</source>
        <comment>A law relative to numbers</comment>
        <translation>Durch %1 teilbare Zahlen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers of %1 digits</source>
        <comment>A law relative to numbers</comment>
        <translation>%1-stellige Zahlen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that have %1 as hundreds digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen mit %1 als Hunderterziffer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Numbers that have %1 as tens digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen mit %1 als Zehnerziffer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers that have %1 as units digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen mit %1 als Einerziffer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers whose successive digits are strictly increasing</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen mit streng steigenden Ziffern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers whose successive digits are strictly decreasing</source>
        <comment>A law relative to numbers</comment>
        <translation>Zahlen mit streng fallenden Ziffern</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/laws/word_laws.cpp" line="+86"/>
        <source>german</source>
        <comment>the original language of an etymology</comment>
        <translation>Deutschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>english</source>
        <comment>the original language of an etymology</comment>
        <translation>Englischen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arabic</source>
        <comment>the original language of an etymology</comment>
        <translation>Arabischen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>italian</source>
        <comment>the original language of an etymology</comment>
        <translation>Italienischen</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Compound words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Zusammengesetzte Wörter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Words that have a double consonant</source>
        <comment>A law relative to words or letters</comment>
        <translation>Wörter mit Doppelkonsonant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Words that end with &quot;%1&quot;</source>
        <comment>A law relative to words or letters</comment>
        <translation>Wörter, die auf „%1“ enden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feminine words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Feminine Wörter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feminine words ending with the letter E</source>
        <comment>A law relative to words or letters</comment>
        <translation>Feminine Wörter, die auf den Buchstaben E enden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Infinitive verbs</source>
        <comment>A law relative to words or letters</comment>
        <translation>Verben im Infinitiv</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Masculine words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Maskuline Wörter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Words that have the same number of consonants and vowels</source>
        <comment>A law relative to words or letters</comment>
        <translation>Wörter mit gleich vielen Konsonanten und Vokalen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Palindromes: words that read the same backward as forward</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palindrome: Wörter, die vorwärts und rückwärts gleich gelesen werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plural words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Wörter im Plural</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Present participles</source>
        <comment>A law relative to words or letters</comment>
        <translation>Partizipien Präsens</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Words that have a %1 etymology</source>
        <comment>A law relative to words or letters</comment>
        <translation>Wörter aus dem %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Words that make %1 characters</source>
        <comment>A law relative to words or letters</comment>
        <translation>Wörter mit %1 Zeichen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Words that have %1 consonants</source>
        <comment>A law relative to words or letters</comment>
        <translation>Wörter mit %1 Konsonanten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Words that have %1 syllables</source>
        <comment>A law relative to words or letters</comment>
        <translation>Wörter mit %1 Silben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Words that have %1 vowels</source>
        <comment>A law relative to words or letters</comment>
        <translation>Wörter mit %1 Vokalen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Singular words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Wörter im Singular</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/logical_deduction/memory_question.cpp" line="+40"/>
        <source>Memorize this matrix</source>
        <translation>Merken Sie sich diese Matrix</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recall the matrix</source>
        <translation>Geben Sie die Matrix aus dem Gedächtnis wieder</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/matrix_masks/test.cpp" line="+57"/>
        <source>Matrix %1</source>
        <translation>Matrix %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/numeric_dials/sentence.cpp" line="+56"/>
        <source>greater than</source>
        <comment>relation between two numeric values: the value of X is [greater than] Y</comment>
        <translation>größer als</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>equal to</source>
        <comment>relation between two numeric values: the value of X is [equal to] Y</comment>
        <translation>gleich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>to the left of</source>
        <comment>relative position of dials: X is [to the left of] Y</comment>
        <translation>links von</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>above</source>
        <comment>relative position of dials: X is [above] Y</comment>
        <translation>über</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lower than</source>
        <comment>relation between two numeric values: the value of X is [lower than] Y</comment>
        <translation>kleiner als</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>different from</source>
        <comment>relation between two numeric values: the value of X is [different from] Y</comment>
        <translation>ungleich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>to the right of</source>
        <comment>relative position of dials: X is [to the right of] Y</comment>
        <translation>rechts von</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>below</source>
        <comment>relative position of dials: X is [below] Y</comment>
        <translation>unter</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The level of</source>
        <comment>[The level of] an aircraft dial</comment>
        <translation>Der Stand von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>isn&apos;t</source>
        <comment>X [isn&apos;t] above Y</comment>
        <translation>ist nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is</source>
        <comment>X [is] above Y</comment>
        <translation>ist</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/item_generator.cpp" line="-28"/>
        <source>Find the last term of the sequence</source>
        <translation>Finden Sie das letzte Glied der Folge</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/law_item_generator.cpp" line="+39"/>
        <source>Without order: %1</source>
        <translation>Ohne Reihenfolge: %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/list_item_generator.cpp" line="+44"/>
        <source>Famous mathematical sequence: %1</source>
        <translation>Bekannte mathematische Folge: %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/number_sequences.cpp" line="+23"/>
        <source>arithmetic progression of common difference %1</source>
        <translation>arithmetische Folge mit der Differenz %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Fibonacci</source>
        <translation>Fibonacci</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>powers of %1</source>
        <translation>Potenzen von %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/ordinal_item_generator.cpp" line="+24"/>
        <source>%1 number</source>
        <translation>Nummer (%1)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>letter</source>
        <translation>Buchstabe</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/word_item_generator.cpp" line="+29"/>
        <source>Consonant (as tens) and vowel (as units) count</source>
        <translation>Anzahl der Konsonanten (als Zehner) und der Vokale (als Einer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vowel (as tens) and consonant (as units) count</source>
        <translation>Anzahl der Vokale (als Zehner) und der Konsonanten (als Einer)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>If</source>
        <translation>Wenn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2 years old</source>
        <translation>%1 ist %2 Jahre alt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>how old is %1?</source>
        <translation>wie alt ist %1?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 years old</source>
        <translation>%1 Jahre alt</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/shape_properties/rule.cpp" line="+79"/>
        <source>blue shape</source>
        <translation>blaue Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange shape</source>
        <translation>orange Form</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green shape</source>
        <translation>grüne Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pink shape</source>
        <translation>rosa Form</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>purple shape</source>
        <translation>lila Form</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 shape</source>
        <translation>%1e Form</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty</source>
        <comment>property of a shape</comment>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filled</source>
        <comment>property of a shape</comment>
        <translation>gefüllt</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: X if %2, N if %3</source>
        <translation>%1: X wenn %2, N wenn %3</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/tubes_and_balls/question.cpp" line="-22"/>
        <source>Situation %1</source>
        <translation>Situation %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Step %1/%2</source>
        <translation>Schritt %1/%2</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/variable_calculation/question.cpp" line="+81"/>
        <source>equals %1</source>
        <translation>ist gleich %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>equals the N-%1 calculation</source>
        <translation>ist gleich der Rechnung N-%1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/variable_calculation/test.cpp" line="+130"/>
        <source>During this phase, you will evaluate the variable %1:</source>
        <translation>In dieser Phase werten Sie die Variable %1 aus:</translation>
    </message>
    <message>
        <location filename="../tests/space/cube_unfolding/test.cpp" line="+174"/>
        <source>Enter each symbol&apos;s cell number on the net, keeping its orientation. Use each number once.</source>
        <translation>Geben Sie für jedes Symbol die Nummer seines Felds im Netz ein; seine Ausrichtung bleibt erhalten. Verwenden Sie jede Nummer nur einmal.</translation>
    </message>
    <message>
        <location filename="../tests/space/turn_counting/test.cpp" line="+108"/>
        <source>L</source>
        <comment>left</comment>
        <translation>L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R</source>
        <comment>right</comment>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../tests/space/cube_commands/test.cpp" line="+137"/>
        <source>Initial position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <location filename="../tests/space/three_dimension_rotations/test.cpp" line="+47"/>
        <source>from top</source>
        <comment>the view *from top*</comment>
        <translation>von oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from back</source>
        <comment>the view *from back*</comment>
        <translation>von hinten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from left</source>
        <comment>the view *from left*</comment>
        <translation>von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from bottom</source>
        <comment>the view *from bottom*</comment>
        <translation>von unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from right</source>
        <comment>the view *from right*</comment>
        <translation>von rechts</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Animate (statement)</source>
        <translation>Animieren (Aufgabenstellung)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animate (optimized)</source>
        <translation>Animieren (optimiert)</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Apply the rotations, and choose the view %1</source>
        <translation>Wenden Sie die Drehungen an und wählen Sie die Ansicht %1</translation>
    </message>
    <message>
        <location filename="../tests/multitasking/calculations_and_letters/test.cpp" line="+92"/>
        <source>Check the letters that appeared, in the right order</source>
        <translation>Kreuzen Sie die erschienenen Buchstaben in der richtigen Reihenfolge an</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/analogic_dials/test.cpp" line="+58"/>
        <source>%1 (leave empty)</source>
        <comment>a row of the analogue dials</comment>
        <translation>%1 (leer lassen)</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/dominoes/question.cpp" line="+5"/>
        <source>Tick the top half, then the bottom half, of the missing domino: click it or press its digit; Up and Down go from one row to the other.</source>
        <translation>Kreuzen Sie die obere, dann die untere Hälfte des fehlenden Dominosteins an: anklicken oder ihre Ziffer drücken; Auf und Ab wechseln die Reihe.</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <location filename="../packs/tests/tests/attention/interrupted_symbol_counting/Question.qml" line="+129"/>
        <source>Count:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Count</source>
        <translation>Zählung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interruption 1</source>
        <translation>Unterbrechung 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interruption 2</source>
        <translation>Unterbrechung 2</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/attention/production_machine/Question.qml" line="+91"/>
        <source>Blue %1 of %2, all %3 of %4</source>
        <translation>Blau %1 von %2, gesamt %3 von %4</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Clear blue lines</source>
        <translation>Blaue Linien löschen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear purple lines</source>
        <translation>Lila Linien löschen</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/3dc65306-18d4-4e14-96f9-3c359934db35/Question.qml" line="+65"/>
        <source>Your board</source>
        <translation>Ihr Spielfeld</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Rule of signs</source>
        <translation>Zeichenregel</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/4b2f28e8-157e-4494-b000-d1060b5540b3/Question.qml" line="+11"/>
        <source>Steer the ball to the cross with the arrow keys.</source>
        <translation>Steuern Sie die Kugel mit den Pfeiltasten zum Kreuz.</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/7459ab02-bdd7-4a6c-8e8e-793232fc0af7/Question.qml" line="+52"/>
        <source>Type the turn in degrees, in the direction of the dial</source>
        <translation>Geben Sie die Drehung in Grad ein, in der Drehrichtung des Zifferblatts</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/attention/star_crossword/Question.qml" line="+156"/>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/ba9ab474-f918-4ea6-b92c-09b90b8c531b/Question.qml" line="+70"/>
        <source>Pick the figure in which turning hand O by this angle, the way the dial&apos;s numbers grow, brings it onto hand A</source>
        <translation>Wählen Sie die Figur, in der eine Drehung von Zeiger O um diesen Winkel, in Richtung der steigenden Zahlen des Zifferblatts, ihn auf Zeiger A bringt</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/eb9ab4d7-10d5-482a-9d8c-b07fa995fadb/Question.qml" line="+125"/>
        <source>Drag each face from the row below onto its place on the rolled die; click a face to turn it a quarter turn.</source>
        <translation>Ziehen Sie jede Seite aus der Reihe unten an ihren Platz auf dem gerollten Würfel; ein Klick dreht eine Seite um eine Vierteldrehung.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Rolled die</source>
        <translation>Gerollter Würfel</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/f9950c5d-6864-400b-ae82-43fcafc06f04/Question.qml" line="+52"/>
        <source>Check every dial whose turn brings hand O onto hand A</source>
        <translation>Kreuzen Sie jedes Zifferblatt an, dessen Drehung Zeiger O auf Zeiger A bringt</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/3c4adde6-a671-4a19-9b67-841325aaffae/Question.qml" line="+49"/>
        <source>Pick the cube that this net folds into</source>
        <translation>Wählen Sie den Würfel, den dieses Netz gefaltet ergibt</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/f14957ea-5fef-4641-ae12-418aa80176ce/Question.qml" line="+45"/>
        <source>Pick the board that is the mirror image of the other two</source>
        <translation>Wählen Sie das Spielfeld, das das Spiegelbild der beiden anderen ist</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/Question.qml" line="+42"/>
        <source>%1 — weight %2 % — score %3</source>
        <translation>%1 — Gewichtung %2 % — Punktzahl %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — not in this question</source>
        <translation>%1 — nicht in dieser Frage</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sticks:</source>
        <translation>Joysticks:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>left hand</source>
        <translation>linke Hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right hand</source>
        <translation>rechte Hand</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Aiming</source>
        <translation>Zielen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the cross on the circle with the right-hand stick.</source>
        <translation>Halten Sie das Kreuz mit dem rechten Joystick auf dem Kreis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the cross on the circle with the arrow keys.</source>
        <translation>Halten Sie das Kreuz mit den Pfeiltasten auf dem Kreis.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gauges</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left-hand stick: its buttons select and take a gauge, its axes steer it.</source>
        <translation>Linker Joystick: Seine Tasten wählen und nehmen eine Anzeige, seine Achsen steuern sie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q or A / D select a gauge, Space takes and releases it, Q or A / D / Z or W / S steer it.</source>
        <translation>Q oder A / D wählen eine Anzeige, die Leertaste nimmt sie und gibt sie frei, Q oder A / D / Z oder W / S steuern sie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculation</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the result with the digit keys, Backspace to correct, Return to validate.</source>
        <translation>Geben Sie das Ergebnis mit den Zifferntasten ein, Rücktaste zum Korrigieren, Eingabetaste zum Bestätigen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F1 to F9 or the top letter row mark a letter; Left and Right move the cursor, Down marks.</source>
        <translation>F1 bis F9 oder die obere Buchstabenreihe markieren einen Buchstaben; Pfeil links und Pfeil rechts bewegen den Cursor, Pfeil unten markiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1 to F9, or the nine first keys of the top letter row, mark a letter.</source>
        <translation>F1 bis F9 oder die ersten neun Tasten der oberen Buchstabenreihe markieren einen Buchstaben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1 to F9 mark the letter above them.</source>
        <translation>F1 bis F9 markieren den Buchstaben darüber.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score now: %1</source>
        <translation>Aktuelle Punktzahl: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Below %1 in any task, the score drops to 0.</source>
        <translation>Liegt eine Aufgabe unter %1, fällt die Punktzahl auf 0.</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/space/cube_commands/Question.qml" line="+120"/>
        <source>Pick the cube marked where the commands bring the cross</source>
        <translation>Wählen Sie den Würfel, der dort markiert ist, wohin die Befehle das Kreuz bringen</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/multitasking/two_answer_psychometric/Question.qml" line="+47"/>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Reticle — hold the arrow of its way</source>
        <translation>Fadenkreuz — halten Sie den Pfeil seiner Richtung</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Pictures — Space when they are identical</source>
        <translation>Bilder — Leertaste, wenn sie gleich sind</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Equations — F when the top one is false</source>
        <translation>Gleichungen — F, wenn die oberste falsch ist</translation>
    </message>
</context>
<context>
    <name>SelectionColumn</name>
    <message>
        <location filename="../packs/main/SelectionColumn.qml" line="+22"/>
        <source>Your selections</source>
        <translation>Ihre Auswahlen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tests of %1</source>
        <translation>Tests von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All tests</source>
        <translation>Alle Tests</translation>
    </message>
</context>
<context>
    <name>Services::DeviceHandler</name>
    <message>
        <location filename="../services/device_handler.cpp" line="+180"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Sie müssen sich mindestens einmal anmelden, um %1 offline zu nutzen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Registering your device</source>
        <translation>Ihr Gerät wird registriert</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>%1 uses the Qt library under the GNU LGPL version 3 license.</source>
        <translation>%1 verwendet die Qt-Bibliothek unter der Lizenz GNU LGPL Version 3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open source licenses</source>
        <translation>Open-Source-Lizenzen</translation>
    </message>
</context>
<context>
    <name>Services::ExamTakeHandler</name>
    <message>
        <location filename="../services/exam_take_handler.cpp" line="+34"/>
        <source>Server error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sorry, it is not possible to participate in an exam offline.</source>
        <translation>Leider ist die Teilnahme an einer Prüfung offline nicht möglich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Registering for your exam</source>
        <translation>Anmeldung zu Ihrer Prüfung</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Preparing for your next activity</source>
        <translation>Ihre nächste Aktivität wird vorbereitet</translation>
    </message>
</context>
<context>
    <name>Services::InstanceHandler</name>
    <message>
        <location filename="../services/instance_requests.cpp" line="+28"/>
        <source>Server error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <location filename="../services/instance_handler.cpp" line="+50"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>Coach Trivola ist offline nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating your test</source>
        <translation>Ihr Test wird erstellt</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../services/training_handler.cpp" line="+211"/>
        <source>The training exercise is invalid.</source>
        <translation>Die Trainingsübung ist ungültig.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The training exercise cannot be resumed.</source>
        <translation>Die Trainingsübung kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+78"/>
        <source>The test could not be prepared.</source>
        <translation>Der Test konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>This test variant is not available.</source>
        <translation>Diese Testvariante ist nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../services/result_sender.cpp" line="+278"/>
        <source>Calculating your result</source>
        <translation>Ihr Ergebnis wird berechnet</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Reconnect to submit this training result.</source>
        <translation>Stellen Sie die Verbindung wieder her, um dieses Trainingsergebnis zu senden.</translation>
    </message>
    <message>
        <location filename="../services/instance_handler.cpp" line="+213"/>
        <source>Cannot get your last results when offline.</source>
        <translation>Ihre letzten Ergebnisse können offline nicht abgerufen werden.</translation>
    </message>
</context>
<context>
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+95"/>
        <location line="+142"/>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>The connection to the server closed before its answer.</source>
        <translation>Die Verbindung zum Server wurde vor seiner Antwort geschlossen.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>Die Antwort des Servers ist zu groß.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Services::PollHandler</name>
    <message>
        <location filename="../services/poll_handler.cpp" line="+66"/>
        <source>Thank you for your answer, and good luck!</source>
        <translation>Vielen Dank für Ihre Antwort und viel Erfolg!</translation>
    </message>
</context>
<context>
    <name>Services::SelectionFetcher</name>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+87"/>
        <source>Fetching your selections</source>
        <translation>Ihre Auswahlen werden abgerufen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The catalogue could not be refreshed.</source>
        <translation>Der Katalog konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server error</source>
        <translation>Serverfehler</translation>
    </message>
</context>
<context>
    <name>Services::SessionHandler</name>
    <message>
        <location filename="../services/session_handler.cpp" line="+212"/>
        <source>Connecting to your account</source>
        <translation>Verbindung mit Ihrem Konto</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Sie müssen sich mindestens einmal anmelden, um %1 offline zu nutzen.</translation>
    </message>
</context>
<context>
    <name>Services::TestVariantHandler</name>
    <message>
        <location filename="../services/test_variant_handler.cpp" line="+34"/>
        <source>Server error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Sorry, it is not possible to save your test variant offline.</source>
        <translation>Leider kann Ihre Testvariante offline nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saving your test variant</source>
        <translation>Ihre Testvariante wird gespeichert</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Sorry, it is not possible to delete your test variant offline.</source>
        <translation>Leider kann Ihre Testvariante offline nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleting your test variant</source>
        <translation>Ihre Testvariante wird gelöscht</translation>
    </message>
</context>
<context>
    <name>Services::TicketSubmitter</name>
    <message>
        <location filename="../services/ticket_submitter.cpp" line="+40"/>
        <source>Sorry, there has been an error when creating your ticket.</source>
        <translation>Leider ist beim Erstellen Ihres Tickets ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Issue with the test %1</source>
        <translation>Problem mit dem Test %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sorry, it is not possible to report a problem offline.</source>
        <translation>Leider kann ein Problem offline nicht gemeldet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending your message</source>
        <translation>Ihre Nachricht wird gesendet</translation>
    </message>
</context>
<context>
    <name>Services::TrainingHandler</name>
    <message>
        <location filename="../services/training_handler.cpp" line="-170"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>Coach Trivola ist offline nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This exercise is not available in this version of Trivola.</source>
        <translation>Diese Übung ist in dieser Version von Trivola nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The selection is not available.</source>
        <translation>Die Auswahl ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Preparing your training</source>
        <translation>Ihr Training wird vorbereitet</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>There is no active training to abandon.</source>
        <translation>Es gibt kein laufendes Training zum Abbrechen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Abandoning your training</source>
        <translation>Ihr Training wird abgebrochen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no active training to continue.</source>
        <translation>Es gibt kein laufendes Training zum Fortsetzen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This training has no remaining exercise.</source>
        <translation>In diesem Training ist keine Übung mehr übrig.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This exercise cannot be started yet.</source>
        <translation>Diese Übung kann noch nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../services/localization.cpp" line="+221"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>SignInPanel</name>
    <message>
        <location filename="../packs/main/SignInPanel.qml" line="+153"/>
        <source>Connecting to your account…</source>
        <translation>Verbindung mit Ihrem Konto…</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+67"/>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stay signed in</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sign in to take the screenshots.</source>
        <translation>Melden Sie sich an, um die Bildschirmfotos aufzunehmen.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Signed out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your session has expired. Sign in again to go on.</source>
        <translation>Ihre Sitzung ist abgelaufen. Melden Sie sich erneut an, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your e-mail address.</source>
        <translation>Geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your password.</source>
        <translation>Geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The server cannot be reached: %1</source>
        <translation>Der Server ist nicht erreichbar: %1</translation>
    </message>
</context>
<context>
    <name>TestPreview</name>
    <message>
        <location filename="../packs/main/TestPreview.qml" line="+24"/>
        <source>Choose a test to see its variants.</source>
        <translation>Wählen Sie einen Test, um seine Varianten zu sehen.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Abilities: %1</source>
        <translation>Fähigkeiten: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Variants</source>
        <translation>Varianten</translation>
    </message>
</context>
<context>
    <name>Tests::Attention::InterruptedSymbolCounting::Question</name>
    <message>
        <location filename="../tests/attention/interrupted_symbol_counting/color_word_board.cpp" line="+26"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location filename="../tests/attention/interrupted_symbol_counting/question.cpp" line="+9"/>
        <source>Select words written in their matching color.</source>
        <translation>Wählen Sie die Wörter, die in ihrer eigenen Farbe geschrieben sind.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select words written in a different color.</source>
        <translation>Wählen Sie die Wörter, die in einer anderen Farbe geschrieben sind.</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Count: %1/50 · Interruption 1: %2/25 · Interruption 2: %3/25</source>
        <translation>Zählung: %1/50 · Unterbrechung 1: %2/25 · Unterbrechung 2: %3/25</translation>
    </message>
</context>
<context>
    <name>Tests::Multitasking::FourTaskPsychometric::CalculationQuestion</name>
    <message>
        <location filename="../tests/multitasking/four_task_psychometric/calculation_question.cpp" line="+249"/>
        <source>What is the result of %1&#x202f;×&#x202f;%2 + %3?</source>
        <translation>Was ist das Ergebnis von %1&#x202f;×&#x202f;%2 + %3?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What is the result of %1&#x202f;×&#x202f;%2 − %3?</source>
        <translation>Was ist das Ergebnis von %1&#x202f;×&#x202f;%2 − %3?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Time to travel %1 kms at %2 kmph?</source>
        <translation>Fahrzeit für %1 km bei %2 km/h?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What is %1 % of %2?</source>
        <translation>Wie viel sind %1 % von %2?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Distance travelled during %1 h at %2 kmph?</source>
        <translation>Zurückgelegte Strecke in %1 h bei %2 km/h?</translation>
    </message>
</context>
<context>
    <name>Tests::Space::CubeUnfolding::PuzzleAnswer</name>
    <message>
        <location filename="../tests/space/cube_unfolding/puzzle_answer.cpp" line="+99"/>
        <source>Correct: your pattern reproduces all the views, including the orientation of the symbols.</source>
        <translation>Richtig: Ihr Netz ergibt alle Ansichten, einschließlich der Ausrichtung der Symbole.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your answer is incomplete. A compatible pattern is shown below.</source>
        <translation>Ihre Antwort ist unvollständig. Unten sehen Sie ein passendes Netz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each number must be used exactly once. Several symbols were assigned to the same cell.</source>
        <translation>Jede Nummer muss genau einmal verwendet werden. Mehreren Symbolen wurde dasselbe Feld zugewiesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When folded, your pattern cannot reproduce view %1 with the symbols in the shown orientations. Compare it with the compatible pattern below.</source>
        <translation>Gefaltet kann Ihr Netz Ansicht %1 mit den Symbolen in den gezeigten Ausrichtungen nicht ergeben. Vergleichen Sie es mit dem passenden Netz unten.</translation>
    </message>
</context>
<context>
    <name>TicketPanel</name>
    <message>
        <location filename="../packs/main/TicketPanel.qml" line="+18"/>
        <source>Report a problem</source>
        <translation>Ein Problem melden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your message to the support team has not been sent. It will be lost.</source>
        <translation>Ihre Nachricht an das Support-Team wurde nicht gesendet. Sie geht verloren.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>What happened?</source>
        <translation>Was ist passiert?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Attach a screenshot of the test</source>
        <translation>Ein Bildschirmfoto des Tests anhängen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Send me a copy</source>
        <translation>Mir eine Kopie senden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tell me when the team answers</source>
        <translation>Mich benachrichtigen, wenn das Team antwortet</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your message went to the support team, and a copy to %1.</source>
        <translation>Ihre Nachricht ging an das Support-Team, eine Kopie an %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your message went to the support team.</source>
        <translation>Ihre Nachricht ging an das Support-Team.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>TimedStatementSkipButtonStatement</name>
    <message>
        <location filename="../packs/main/core/statements/TimedStatementSkipButtonStatement.qml" line="+15"/>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>TrainingPanel</name>
    <message>
        <location filename="../packs/main/TrainingPanel.qml" line="+25"/>
        <source>An exercise that this version does not offer</source>
        <translation>Eine Übung, die diese Version nicht anbietet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in progress</source>
        <translation>in Bearbeitung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>to do</source>
        <translation>offen</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Exercise %1 of %2: %3</source>
        <translation>Übung %1 von %2: %3</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Training plan</source>
        <translation>Trainingsplan</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n min</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Your training plan is ready.</source>
        <translation>Ihr Trainingsplan ist fertig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training plan abandoned.</source>
        <translation>Trainingsplan abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%1: %2 of %n exercise(s) done, %3 planned</source>
        <translation>
            <numerusform>%1: %2 von %n Übung erledigt, %3 geplant</numerusform>
            <numerusform>%1: %2 von %n Übungen erledigt, %3 geplant</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1. %2, %3, %4</source>
        <translation>%1. %2, %3, %4</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Abandon the training plan?</source>
        <translation>Trainingsplan abbrechen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The exercises that are not done will not be offered again.</source>
        <translation>Die nicht erledigten Übungen werden nicht erneut angeboten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Abandon</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Next exercise</source>
        <translation>Nächste Übung</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Prepare my plan</source>
        <translation>Meinen Plan erstellen</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Ask for a training plan</source>
        <translation>Einen Trainingsplan anfordern</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>VariantActions</name>
    <message>
        <location filename="../packs/main/VariantActions.qml" line="+23"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+23"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not deleted: %1</source>
        <translation>Nicht gelöscht: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete this variant?</source>
        <translation>Diese Variante löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1” will be deleted for good.</source>
        <translation>„%1“ wird endgültig gelöscht.</translation>
    </message>
</context>
<context>
    <name>VariantEditor</name>
    <message>
        <location filename="../packs/main/VariantEditor.qml" line="+34"/>
        <source>Choose a variant to see its settings.</source>
        <translation>Wählen Sie eine Variante, um ihre Einstellungen zu sehen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Make a copy to change this variant.</source>
        <translation>Erstellen Sie eine Kopie, um diese Variante zu ändern.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the variant a name.</source>
        <translation>Geben Sie der Variante einen Namen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Questions at most</source>
        <translation>Höchstzahl an Fragen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time allowed (minutes:seconds), set by the test</source>
        <translation>Erlaubte Zeit (Minuten:Sekunden), vom Test festgelegt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time allowed (minutes:seconds)</source>
        <translation>Erlaubte Zeit (Minuten:Sekunden)</translation>
    </message>
</context>
<context>
    <name>VariantResults</name>
    <message>
        <location filename="../packs/main/VariantResults.qml" line="+25"/>
        <source>Your results</source>
        <translation>Ihre Ergebnisse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not taken yet.</source>
        <translation>Noch nicht absolviert.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Taken %n time(s); best rank %1 %.</source>
        <translation>
            <numerusform>%n-mal absolviert; bester Rang %1 %.</numerusform>
            <numerusform>%n-mal absolviert; bester Rang %1 %.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Taken %n time(s).</source>
        <translation>
            <numerusform>%n-mal absolviert.</numerusform>
            <numerusform>%n-mal absolviert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: class %2 of 9</source>
        <translation>%1: Klasse %2 von 9</translation>
    </message>
</context>
<context>
    <name>benchmark</name>
    <message>
        <location filename="../packs/main/benchmark.qml" line="+49"/>
        <source>Preparing the benchmark…</source>
        <translation>Der Leistungstest wird vorbereitet…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../packs/main/main.qml" line="+124"/>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reconnect now</source>
        <translation>Jetzt neu verbinden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Signed in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signed in offline</source>
        <translation>Offline angemeldet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Welcome to %1 %2</source>
        <translation>Willkommen bei %1 %2</translation>
    </message>
</context>
</TS>
