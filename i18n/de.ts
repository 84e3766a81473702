<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+15"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>Hoppla! Beim Start von %1 ist ein Problem aufgetreten :/</translation>
    </message>
</context>
<context>
    <name>Core::Instance</name>
    <message>
        <location filename="../core/instance.cpp" line="+46"/>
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
    <name>QObject</name>
    <message>
        <location filename="../app/command_line.cpp" line="+44"/>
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
        <location line="+2"/>
        <source>variant_id</source>
        <translation>Varianten_ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts test instances with the seed &lt;seed&gt; instead of the server one.</source>
        <translation>Startet Testdurchläufe mit dem Startwert &lt;Startwert&gt; statt mit dem des Servers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of id &lt;test_id&gt; after application boot, choosing the first variant.</source>
        <translation>Startet nach dem Start der Anwendung einen Testdurchlauf des Tests &lt;Test_ID&gt; mit dessen erster Variante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>test_id</source>
        <translation>Test_ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables automatic log sending to the server.</source>
        <translation>Schaltet das automatische Senden der Protokolle an den Server ab.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully pass your psychotechnical pilot tests by training with %1.</source>
        <translation>Bestehen Sie Ihre psychotechnischen Pilotentests, indem Sie mit %1 trainieren.</translation>
    </message>
    <message>
        <location filename="../core/tests/question_file_test.cpp" line="+291"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Erklärung anzeigen (nicht empfohlen)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+288"/>
        <source>Default variant</source>
        <translation>Standardvariante</translation>
    </message>
</context>
<context>
    <name>Services::DeviceHandler</name>
    <message>
        <location filename="../services/device_handler.cpp" line="+170"/>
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
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+261"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Services::SessionHandler</name>
    <message>
        <location filename="../services/session_handler.cpp" line="+184"/>
        <source>Connecting to your account</source>
        <translation>Verbindung mit Ihrem Konto</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Sie müssen sich mindestens einmal anmelden, um %1 offline zu nutzen.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../services/localization.cpp" line="+217"/>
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
    <name>TimedStatementSkipButtonStatement</name>
    <message>
        <location filename="../packs/main/core/statements/TimedStatementSkipButtonStatement.qml" line="+15"/>
        <source>Skip</source>
        <translation>Überspringen</translation>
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
        <location line="+100"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
