<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+15"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>¡Vaya! Ha habido un problema al iniciar %1 :/</translation>
    </message>
</context>
<context>
    <name>Core::Instance</name>
    <message>
        <location filename="../core/instance.cpp" line="+46"/>
        <source>This test variant has no questions.</source>
        <translation>Esta variante del test no tiene preguntas.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>No question could be made for this test.</source>
        <translation>No se ha podido crear ninguna pregunta para este test.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>There is no test variant to run.</source>
        <translation>No hay ninguna variante del test que iniciar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This test is not in the catalogue.</source>
        <translation>Este test no está en el catálogo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This test is not available in this version of the application.</source>
        <translation>Este test no está disponible en esta versión de la aplicación.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/command_line.cpp" line="+44"/>
        <source>Forces all test instances to last &lt;seconds&gt; seconds at maximum.</source>
        <translation>Limita la duración de cada realización de test a &lt;segundos&gt; segundos como máximo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start a benchmark of all tests and exit.</source>
        <translation>Inicia una medición de rendimiento de todos los tests y sale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables the countdown before starting a test.</source>
        <translation>Desactiva la cuenta atrás antes de empezar un test.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Takes screenshots of the application and exit.</source>
        <translation>Toma capturas de pantalla de la aplicación y sale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of variant &lt;variant_id&gt; after application boot. Overrides the --autostart-test option.</source>
        <translation>Inicia una realización de test de la variante &lt;id_variante&gt; tras arrancar la aplicación. Tiene prioridad sobre la opción --autostart-test.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>variant_id</source>
        <translation>id_variante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts test instances with the seed &lt;seed&gt; instead of the server one.</source>
        <translation>Inicia las realizaciones de test con la semilla &lt;semilla&gt; en lugar de la del servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seed</source>
        <translation>semilla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of id &lt;test_id&gt; after application boot, choosing the first variant.</source>
        <translation>Inicia una realización del test &lt;id_test&gt; tras arrancar la aplicación, con su primera variante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>test_id</source>
        <translation>id_test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables automatic log sending to the server.</source>
        <translation>Desactiva el envío automático de los registros al servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully pass your psychotechnical pilot tests by training with %1.</source>
        <translation>Supera tus pruebas psicotécnicas de piloto entrenando con %1.</translation>
    </message>
    <message>
        <location filename="../core/tests/question_file_test.cpp" line="+291"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Mostrar la explicación (no recomendado)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+288"/>
        <source>Default variant</source>
        <translation>Variante por defecto</translation>
    </message>
</context>
<context>
    <name>Services::DeviceHandler</name>
    <message>
        <location filename="../services/device_handler.cpp" line="+170"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Debes iniciar sesión al menos una vez para usar %1 sin conexión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Registering your device</source>
        <translation>Registrando tu dispositivo</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%1 uses the Qt library under the GNU LGPL version 3 license.</source>
        <translation>%1 utiliza la biblioteca Qt bajo la licencia GNU LGPL versión 3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open source licenses</source>
        <translation>Licencias de código abierto</translation>
    </message>
</context>
<context>
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+261"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Services::SessionHandler</name>
    <message>
        <location filename="../services/session_handler.cpp" line="+184"/>
        <source>Connecting to your account</source>
        <translation>Conectando con tu cuenta</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Debes iniciar sesión al menos una vez para usar %1 sin conexión.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../services/localization.cpp" line="+217"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>SignInPanel</name>
    <message>
        <location filename="../packs/main/SignInPanel.qml" line="+23"/>
        <source>Connecting to your account…</source>
        <translation>Conectando con tu cuenta…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your account</source>
        <translation>Tu cuenta</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+39"/>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stay signed in</source>
        <translation>Mantener la sesión iniciada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Signed in as %1</source>
        <translation>Sesión iniciada como %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signed in offline</source>
        <translation>Sesión iniciada sin conexión</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Signed out</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The server cannot be reached: %1</source>
        <translation>No se puede acceder al servidor: %1</translation>
    </message>
</context>
<context>
    <name>TimedStatementSkipButtonStatement</name>
    <message>
        <location filename="../packs/main/core/statements/TimedStatementSkipButtonStatement.qml" line="+15"/>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../packs/main/main.qml" line="+53"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Welcome to %1 %2</source>
        <translation>Bienvenido a %1 %2</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
