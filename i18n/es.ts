<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ActivityBar</name>
    <message>
        <location filename="../packs/main/ActivityBar.qml" line="+28"/>
        <source>A question for you (%1)</source>
        <translation>Una pregunta para ti (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your training</source>
        <translation>Tu entrenamiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your coach</source>
        <translation>Tu coach</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mock exams</source>
        <translation>Exámenes de prueba</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+15"/>
        <source>Report a problem</source>
        <translation>Informar de un problema</translation>
    </message>
</context>
<context>
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+18"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>¡Vaya! Ha habido un problema al iniciar %1 :/</translation>
    </message>
</context>
<context>
    <name>CataloguePanel</name>
    <message>
        <location filename="../packs/main/CataloguePanel.qml" line="+73"/>
        <source>Sign in to see your tests.</source>
        <translation>Inicia sesión para ver tus tests.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Test variant deleted</source>
        <translation>Variante de test eliminada</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Your selections</source>
        <translation>Tus selecciones</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 (1 test)</source>
        <translation>%1 (1 test)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 tests)</source>
        <translation>%1 (%2 tests)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All tests</source>
        <translation>Todos los tests</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+94"/>
        <source>Test variants</source>
        <translation>Variantes de test</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+92"/>
        <source> — yours</source>
        <translation> — tuya</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>All test variants</source>
        <translation>Todas las variantes de test</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Abilities: %1</source>
        <translation>Aptitudes: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Choose a test variant</source>
        <translation>Elige una variante de test</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Make a copy to change this variant.</source>
        <translation>Haz una copia para modificar esta variante.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Questions at most</source>
        <translation>Número máximo de preguntas</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Allotted time (seconds)</source>
        <translation>Tiempo asignado (segundos)</translation>
    </message>
</context>
<context>
    <name>Core::Instance</name>
    <message>
        <location filename="../core/instance.cpp" line="+58"/>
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
    <name>ExamTakesPanel</name>
    <message>
        <location filename="../packs/main/ExamTakesPanel.qml" line="+40"/>
        <source>You are registered.</source>
        <translation>Estás inscrito.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This test of the exam is not available in this version of Trivola.</source>
        <translation>Este test del examen no está disponible en esta versión de Trivola.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, test %2 of %3: %4</source>
        <translation>%1, test %2 de %3: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, next test: %2</source>
        <translation>%1, siguiente test: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have taken every test of %1.</source>
        <translation>Has realizado todos los tests de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have taken every test of this exam.</source>
        <translation>Has realizado todos los tests de este examen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Mock exams</source>
        <translation>Exámenes de prueba</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1, from %2 to %3</source>
        <translation>%1, del %2 al %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Register</source>
        <translation>Inscribirse</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ask again</source>
        <translation>Volver a preguntar</translation>
    </message>
</context>
<context>
    <name>InstancePanel</name>
    <message>
        <location filename="../packs/main/InstancePanel.qml" line="+96"/>
        <source>Your result is saved on this computer and will be sent when you are online again.</source>
        <translation>Tu resultado está guardado en este ordenador y se enviará cuando vuelvas a tener conexión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your result is saved.</source>
        <translation>Tu resultado está guardado.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Take a test</source>
        <translation>Realizar un test</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Choose a test</source>
        <translation>Elige un test</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+337"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="-327"/>
        <source>Creating your test…</source>
        <translation>Creando tu test…</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%n question(s), %1</source>
        <translation>
            <numerusform>%n pregunta, %1</numerusform>
            <numerusform>%n preguntas, %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Previous correction</source>
        <translation>Corrección anterior</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Back to the test</source>
        <translation>Volver al test</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Finish now</source>
        <translation>Terminar ahora</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abandon</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Test finished</source>
        <translation>Test terminado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test abandoned</source>
        <translation>Test abandonado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Score: %1 of %2</source>
        <translation>Puntuación: %1 de %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Stanine class: %1</source>
        <translation>Clase stanine: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calculating your result…</source>
        <translation>Calculando tu resultado…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>PollsPanel</name>
    <message>
        <location filename="../packs/main/PollsPanel.qml" line="+34"/>
        <source>A question for you</source>
        <translation>Una pregunta para ti</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No question for now. Thank you!</source>
        <translation>No hay preguntas por ahora. ¡Gracias!</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Your own answer</source>
        <translation>Tu propia respuesta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/command_line.cpp" line="+46"/>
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
        <location line="+3"/>
        <source>variant_id</source>
        <translation>id_variante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts test instances with the seed &lt;seed&gt; instead of the server one.</source>
        <translation>Inicia las realizaciones de test con la semilla &lt;semilla&gt; en lugar de la del servidor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seed</source>
        <translation>semilla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of id &lt;test_id&gt; after application boot, choosing the first variant.</source>
        <translation>Inicia una realización del test &lt;id_test&gt; tras arrancar la aplicación, con su primera variante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>test_id</source>
        <translation>id_test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables automatic log sending to the server.</source>
        <translation>Desactiva el envío automático de los registros al servidor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Successfully pass your psychotechnical pilot tests by training with %1.</source>
        <translation>Supera tus pruebas psicotécnicas de piloto entrenando con %1.</translation>
    </message>
    <message>
        <location filename="../core/tests/question_file_test.cpp" line="+293"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Mostrar la explicación (no recomendado)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+311"/>
        <source>Default variant</source>
        <translation>Variante por defecto</translation>
    </message>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+94"/>
        <source>Offline mode: could not load the tests</source>
        <translation>Modo sin conexión: no se pudieron cargar los tests</translation>
    </message>
</context>
<context>
    <name>Services::DeviceHandler</name>
    <message>
        <location filename="../services/device_handler.cpp" line="+180"/>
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
    <name>Services::ExamTakeHandler</name>
    <message>
        <location filename="../services/exam_take_handler.cpp" line="+34"/>
        <source>Server error</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sorry, it is not possible to participate in an exam offline.</source>
        <translation>Lo sentimos, no es posible participar en un examen sin conexión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>No se ha podido leer la respuesta del servidor.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Registering for your exam</source>
        <translation>Inscribiéndote en tu examen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Preparing for your next activity</source>
        <translation>Preparando tu próxima actividad</translation>
    </message>
</context>
<context>
    <name>Services::InstanceHandler</name>
    <message>
        <location filename="../services/instance_handler.cpp" line="+85"/>
        <source>Server error</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>No se ha podido leer la respuesta del servidor.</translation>
    </message>
    <message>
        <location line="+193"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>Coach Trivola no está disponible sin conexión.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating your test</source>
        <translation>Creando tu test</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../services/training_handler.cpp" line="+207"/>
        <source>The training exercise is invalid.</source>
        <translation>El ejercicio de entrenamiento no es válido.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The training exercise cannot be resumed.</source>
        <translation>El ejercicio de entrenamiento no se puede reanudar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+80"/>
        <source>The test could not be prepared.</source>
        <translation>No se pudo preparar el test.</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>This test variant is not available.</source>
        <translation>Esta variante de test no está disponible.</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>Calculating your result</source>
        <translation>Calculando tu resultado</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Reconnect to submit this training result.</source>
        <translation>Vuelve a conectarte para enviar este resultado de entrenamiento.</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Cannot get your last results when offline.</source>
        <translation>No se pueden obtener tus últimos resultados sin conexión.</translation>
    </message>
</context>
<context>
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+93"/>
        <source>The server did not answer in time.</source>
        <translation>El servidor no ha respondido a tiempo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server closed before its answer.</source>
        <translation>La conexión con el servidor se cerró antes de su respuesta.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>La respuesta del servidor es demasiado grande.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Services::PollHandler</name>
    <message>
        <location filename="../services/poll_handler.cpp" line="+62"/>
        <source>Thank you for your answer, and good luck!</source>
        <translation>¡Gracias por tu respuesta y buena suerte!</translation>
    </message>
</context>
<context>
    <name>Services::SelectionFetcher</name>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+61"/>
        <source>Fetching your selections</source>
        <translation>Obteniendo tus selecciones</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The catalogue could not be refreshed.</source>
        <translation>No se ha podido actualizar el catálogo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server error</source>
        <translation>Error del servidor</translation>
    </message>
</context>
<context>
    <name>Services::SessionHandler</name>
    <message>
        <location filename="../services/session_handler.cpp" line="+199"/>
        <source>Connecting to your account</source>
        <translation>Conectando con tu cuenta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>No se ha podido leer la respuesta del servidor. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Debes iniciar sesión al menos una vez para usar %1 sin conexión.</translation>
    </message>
</context>
<context>
    <name>Services::TestVariantHandler</name>
    <message>
        <location filename="../services/test_variant_handler.cpp" line="+34"/>
        <source>Server error</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>No se ha podido leer la respuesta del servidor. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Sorry, it is not possible to save your test variant offline.</source>
        <translation>Lo sentimos, no es posible guardar tu variante de test sin conexión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saving your test variant</source>
        <translation>Guardando tu variante de test</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Sorry, it is not possible to delete your test variant offline.</source>
        <translation>Lo sentimos, no es posible eliminar tu variante de test sin conexión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleting your test variant</source>
        <translation>Eliminando tu variante de test</translation>
    </message>
</context>
<context>
    <name>Services::TicketSubmitter</name>
    <message>
        <location filename="../services/ticket_submitter.cpp" line="+40"/>
        <source>Sorry, there has been an error when creating your ticket.</source>
        <translation>Lo sentimos, se ha producido un error al crear tu ticket.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Issue with the test %1</source>
        <translation>Problema con el test %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sorry, it is not possible to report a problem offline.</source>
        <translation>Lo sentimos, no es posible informar de un problema sin conexión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending your message</source>
        <translation>Enviando tu mensaje</translation>
    </message>
</context>
<context>
    <name>Services::TrainingHandler</name>
    <message>
        <location filename="../services/training_handler.cpp" line="-167"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>Coach Trivola no está disponible sin conexión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This exercise is not available in this version of Trivola.</source>
        <translation>Este ejercicio no está disponible en esta versión de Trivola.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The selection is not available.</source>
        <translation>La selección no está disponible.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Preparing your training</source>
        <translation>Preparando tu entrenamiento</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>There is no active training to abandon.</source>
        <translation>No hay ningún entrenamiento activo que abandonar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Abandoning your training</source>
        <translation>Abandonando tu entrenamiento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no active training to continue.</source>
        <translation>No hay ningún entrenamiento activo que continuar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This training has no remaining exercise.</source>
        <translation>A este entrenamiento no le quedan ejercicios.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This exercise cannot be started yet.</source>
        <translation>Este ejercicio todavía no se puede empezar.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>No se ha podido leer la respuesta del servidor.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../services/localization.cpp" line="+216"/>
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
    <name>TicketPanel</name>
    <message>
        <location filename="../packs/main/TicketPanel.qml" line="+36"/>
        <source>Your message has been sent. Thank you!</source>
        <translation>Tu mensaje se ha enviado. ¡Gracias!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Report a problem</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>What happened?</source>
        <translation>¿Qué ha pasado?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Attach a screenshot of the test</source>
        <translation>Adjuntar una captura de pantalla del test</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send me a copy</source>
        <translation>Enviarme una copia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tell me when the team answers</source>
        <translation>Avisarme cuando el equipo responda</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Cerrar</translation>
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
    <name>TrainingPanel</name>
    <message>
        <location filename="../packs/main/TrainingPanel.qml" line="+25"/>
        <source>An exercise that this version does not offer</source>
        <translation>Un ejercicio que esta versión no ofrece</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in progress</source>
        <translation>en curso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>to do</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your training is ready.</source>
        <translation>Tu entrenamiento está listo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Training abandoned.</source>
        <translation>Entrenamiento abandonado.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Your coach</source>
        <translation>Tu coach</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: %2 of %3 exercises done, %4 planned</source>
        <translation>%1: %2 de %3 ejercicios hechos, %4 previstos</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1. %2 (%3), %4</source>
        <translation>%1. %2 (%3), %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exercise %1 of %2: %3</source>
        <translation>Ejercicio %1 de %2: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abandon</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ask for a training plan</source>
        <translation>Pedir un plan de entrenamiento</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Prepare my training</source>
        <translation>Preparar mi entrenamiento</translation>
    </message>
</context>
<context>
    <name>benchmark</name>
    <message>
        <location filename="../packs/main/benchmark.qml" line="+42"/>
        <source>Preparing the benchmark…</source>
        <translation>Preparando la medición de rendimiento…</translation>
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
        <location line="+138"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
