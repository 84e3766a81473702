<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ActivityBar</name>
    <message>
        <location filename="../packs/main/ActivityBar.qml" line="+28"/>
        <source>A question for you (%1)</source>
        <translation>Eine Frage an Sie (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your training</source>
        <translation>Ihr Training</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your coach</source>
        <translation>Ihr Coach</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mock exams</source>
        <translation>Probeprüfungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+15"/>
        <source>Report a problem</source>
        <translation>Ein Problem melden</translation>
    </message>
</context>
<context>
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+18"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>Hoppla! Beim Start von %1 ist ein Problem aufgetreten :/</translation>
    </message>
</context>
<context>
    <name>CataloguePanel</name>
    <message>
        <location filename="../packs/main/CataloguePanel.qml" line="+73"/>
        <source>Sign in to see your tests.</source>
        <translation>Melden Sie sich an, um Ihre Tests zu sehen.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Test variant deleted</source>
        <translation>Testvariante gelöscht</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Your selections</source>
        <translation>Ihre Auswahlen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 (1 test)</source>
        <translation>%1 (1 Test)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 tests)</source>
        <translation>%1 (%2 Tests)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All tests</source>
        <translation>Alle Tests</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+94"/>
        <source>Test variants</source>
        <translation>Testvarianten</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+92"/>
        <source> — yours</source>
        <translation> — Ihre</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>All test variants</source>
        <translation>Alle Testvarianten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Abilities: %1</source>
        <translation>Fähigkeiten: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Choose a test variant</source>
        <translation>Wählen Sie eine Testvariante</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Make a copy to change this variant.</source>
        <translation>Erstellen Sie eine Kopie, um diese Variante zu ändern.</translation>
    </message>
    <message>
        <location line="+12"/>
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
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Questions at most</source>
        <translation>Höchstzahl an Fragen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Allotted time (seconds)</source>
        <translation>Vorgegebene Zeit (Sekunden)</translation>
    </message>
</context>
<context>
    <name>Core::Instance</name>
    <message>
        <location filename="../core/instance.cpp" line="+58"/>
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
    <name>ExamTakesPanel</name>
    <message>
        <location filename="../packs/main/ExamTakesPanel.qml" line="+40"/>
        <source>You are registered.</source>
        <translation>Sie sind registriert.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This test of the exam is not available in this version of Trivola.</source>
        <translation>Dieser Test der Prüfung ist in dieser Version von Trivola nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, test %2 of %3: %4</source>
        <translation>%1, Test %2 von %3: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, next test: %2</source>
        <translation>%1, nächster Test: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have taken every test of %1.</source>
        <translation>Sie haben alle Tests von %1 abgelegt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have taken every test of this exam.</source>
        <translation>Sie haben alle Tests dieser Prüfung abgelegt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Mock exams</source>
        <translation>Probeprüfungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1, from %2 to %3</source>
        <translation>%1, vom %2 bis %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ask again</source>
        <translation>Erneut fragen</translation>
    </message>
</context>
<context>
    <name>InstancePanel</name>
    <message>
        <location filename="../packs/main/InstancePanel.qml" line="+96"/>
        <source>Your result is saved on this computer and will be sent when you are online again.</source>
        <translation>Ihr Ergebnis ist auf diesem Computer gespeichert und wird gesendet, sobald Sie wieder online sind.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your result is saved.</source>
        <translation>Ihr Ergebnis ist gespeichert.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Take a test</source>
        <translation>Einen Test ablegen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Choose a test</source>
        <translation>Wählen Sie einen Test</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+337"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="-327"/>
        <source>Creating your test…</source>
        <translation>Ihr Test wird erstellt…</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%n question(s), %1</source>
        <translation>
            <numerusform>%n Frage, %1</numerusform>
            <numerusform>%n Fragen, %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Finish</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Previous correction</source>
        <translation>Vorherige Korrektur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Back to the test</source>
        <translation>Zurück zum Test</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Finish now</source>
        <translation>Jetzt beenden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abandon</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Test finished</source>
        <translation>Test beendet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test abandoned</source>
        <translation>Test abgebrochen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Score: %1 of %2</source>
        <translation>Punktzahl: %1 von %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Stanine class: %1</source>
        <translation>Stanine-Klasse: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calculating your result…</source>
        <translation>Ihr Ergebnis wird berechnet…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>PollsPanel</name>
    <message>
        <location filename="../packs/main/PollsPanel.qml" line="+34"/>
        <source>A question for you</source>
        <translation>Eine Frage an Sie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No question for now. Thank you!</source>
        <translation>Im Moment keine Frage. Vielen Dank!</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Your own answer</source>
        <translation>Ihre eigene Antwort</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/command_line.cpp" line="+46"/>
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
        <location filename="../core/tests/question_file_test.cpp" line="+293"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Erklärung anzeigen (nicht empfohlen)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+311"/>
        <source>Default variant</source>
        <translation>Standardvariante</translation>
    </message>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+94"/>
        <source>Offline mode: could not load the tests</source>
        <translation>Offline-Modus: Die Tests konnten nicht geladen werden</translation>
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
        <location line="+122"/>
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
        <location filename="../services/instance_handler.cpp" line="+85"/>
        <source>Server error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+193"/>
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
        <location filename="../services/training_handler.cpp" line="+207"/>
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
        <location line="+80"/>
        <source>The test could not be prepared.</source>
        <translation>Der Test konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>This test variant is not available.</source>
        <translation>Diese Testvariante ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>Calculating your result</source>
        <translation>Ihr Ergebnis wird berechnet</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Reconnect to submit this training result.</source>
        <translation>Stellen Sie die Verbindung wieder her, um dieses Trainingsergebnis zu senden.</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Cannot get your last results when offline.</source>
        <translation>Ihre letzten Ergebnisse können offline nicht abgerufen werden.</translation>
    </message>
</context>
<context>
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+93"/>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server closed before its answer.</source>
        <translation>Die Verbindung zum Server wurde vor seiner Antwort geschlossen.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>Die Antwort des Servers ist zu groß.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Services::PollHandler</name>
    <message>
        <location filename="../services/poll_handler.cpp" line="+62"/>
        <source>Thank you for your answer, and good luck!</source>
        <translation>Vielen Dank für Ihre Antwort und viel Erfolg!</translation>
    </message>
</context>
<context>
    <name>Services::SelectionFetcher</name>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+61"/>
        <source>Fetching your selections</source>
        <translation>Ihre Auswahlen werden abgerufen</translation>
    </message>
    <message>
        <location line="+25"/>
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
        <location filename="../services/session_handler.cpp" line="+199"/>
        <source>Connecting to your account</source>
        <translation>Verbindung mit Ihrem Konto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+44"/>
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
        <location line="+120"/>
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
        <location filename="../services/training_handler.cpp" line="-167"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>Coach Trivola ist offline nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This exercise is not available in this version of Trivola.</source>
        <translation>Diese Übung ist in dieser Version von Trivola nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+38"/>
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
        <location line="+25"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../services/localization.cpp" line="+216"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>SignInPanel</name>
    <message>
        <location filename="../packs/main/SignInPanel.qml" line="+23"/>
        <source>Connecting to your account…</source>
        <translation>Verbindung mit Ihrem Konto…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your account</source>
        <translation>Ihr Konto</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+39"/>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stay signed in</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Signed in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signed in offline</source>
        <translation>Offline angemeldet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Signed out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The server cannot be reached: %1</source>
        <translation>Der Server ist nicht erreichbar: %1</translation>
    </message>
</context>
<context>
    <name>TicketPanel</name>
    <message>
        <location filename="../packs/main/TicketPanel.qml" line="+36"/>
        <source>Your message has been sent. Thank you!</source>
        <translation>Ihre Nachricht wurde gesendet. Vielen Dank!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Report a problem</source>
        <translation>Ein Problem melden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>What happened?</source>
        <translation>Was ist passiert?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Attach a screenshot of the test</source>
        <translation>Ein Bildschirmfoto des Tests anhängen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send me a copy</source>
        <translation>Mir eine Kopie senden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tell me when the team answers</source>
        <translation>Mich benachrichtigen, wenn das Team antwortet</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <location line="+12"/>
        <source>Your training is ready.</source>
        <translation>Ihr Training ist bereit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Training abandoned.</source>
        <translation>Training abgebrochen.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Your coach</source>
        <translation>Ihr Coach</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: %2 of %3 exercises done, %4 planned</source>
        <translation>%1: %2 von %3 Übungen erledigt, %4 geplant</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1. %2 (%3), %4</source>
        <translation>%1. %2 (%3), %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exercise %1 of %2: %3</source>
        <translation>Übung %1 von %2: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abandon</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ask for a training plan</source>
        <translation>Einen Trainingsplan anfordern</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Prepare my training</source>
        <translation>Mein Training vorbereiten</translation>
    </message>
</context>
<context>
    <name>benchmark</name>
    <message>
        <location filename="../packs/main/benchmark.qml" line="+42"/>
        <source>Preparing the benchmark…</source>
        <translation>Der Leistungstest wird vorbereitet…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../packs/main/main.qml" line="+53"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Welcome to %1 %2</source>
        <translation>Willkommen bei %1 %2</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
