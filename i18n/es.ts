<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ActivityBar</name>
    <message>
        <location filename="../packs/main/ActivityBar.qml" line="+89"/>
        <source>A question for you (%1)</source>
        <translation>Una pregunta para ti (%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Training plan</source>
        <translation>Plan de entrenamiento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mock exams</source>
        <translation>Exámenes de prueba</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+13"/>
        <source>Report a problem</source>
        <translation>Informar de un problema</translation>
    </message>
</context>
<context>
    <name>ActivityPanel</name>
    <message>
        <location filename="../packs/main/ActivityPanel.qml" line="+141"/>
        <source>Close without sending?</source>
        <translation>¿Cerrar sin enviar?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Aircraft gauge compact name</name>
    <message>
        <location filename="../tests/reasoning/gauges/quantity.cpp" line="+11"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tachometer</source>
        <translation>Tacómetro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oil temp.</source>
        <translation>Temp. aceite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water temp.</source>
        <translation>Temp. agua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tire press. (bar)</source>
        <translation>Pres. neum. (bar)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tire press. (psi)</source>
        <translation>Pres. neum. (psi)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turbo press.</source>
        <translation>Pres. turbo</translation>
    </message>
</context>
<context>
    <name>Aircraft gauge label</name>
    <message>
        <location filename="../tests/reasoning/numeric_dials/dial.cpp" line="+11"/>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oil</source>
        <translation>Aceite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
</context>
<context>
    <name>Aircraft gauge name</name>
    <message>
        <location line="+10"/>
        <source>altitude</source>
        <translation>altitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fuel</source>
        <translation>combustible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>engine</source>
        <translation>motor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>oil</source>
        <translation>aceite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pressure</source>
        <translation>presión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>speed</source>
        <translation>velocidad</translation>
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
        <translation>rpm ×100</translation>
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
        <translation>La barra izquierda es el %1 % de la barra derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the part of the right bar that the left bar is</source>
        <translation>Indica qué parte de la barra derecha es la barra izquierda</translation>
    </message>
</context>
<context>
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+22"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>¡Vaya! Ha habido un problema al iniciar %1 :/</translation>
    </message>
</context>
<context>
    <name>CalculationQuestion</name>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/CalculationQuestion.qml" line="+43"/>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong: correct it and press Return</source>
        <translation>Incorrecto: corrígelo y pulsa Intro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type the result, then Return</source>
        <translation>Escribe el resultado y luego Intro</translation>
    </message>
</context>
<context>
    <name>CataloguePanel</name>
    <message>
        <location filename="../packs/main/CataloguePanel.qml" line="+30"/>
        <source>Sign in to see your tests.</source>
        <translation>Inicia sesión para ver tus tests.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant deleted.</source>
        <translation>Variante eliminada.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yours</source>
        <translation>Tuya</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>last result: class %1 of 9</source>
        <translation>último resultado: clase %1 de 9</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n test(s)</source>
        <translation>
            <numerusform>%n test</numerusform>
            <numerusform>%n tests</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>your class: %1 of 9</source>
        <translation>tu clase: %1 de 9</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../packs/main/ConfirmDialog.qml" line="+11"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Core::Instance</name>
    <message>
        <location filename="../core/instance.cpp" line="+65"/>
        <source>The time allowed for this test variant is not valid.</source>
        <translation>El tiempo permitido para esta variante del test no es válido.</translation>
    </message>
    <message>
        <location line="+3"/>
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
    <name>CountField</name>
    <message>
        <location filename="../packs/main/CountField.qml" line="+13"/>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Introduce un número entero de %1 a %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 cannot be saved: the setting stays %2.</source>
        <translation>%1 no se puede guardar: el ajuste sigue siendo %2.</translation>
    </message>
</context>
<context>
    <name>DurationField</name>
    <message>
        <location filename="../packs/main/DurationField.qml" line="+18"/>
        <source>Enter minutes and seconds from %1 to %2, like 10:00.</source>
        <translation>Introduce minutos y segundos de %1 a %2, como 10:00.</translation>
    </message>
</context>
<context>
    <name>ErrorNote</name>
    <message>
        <location filename="../packs/main/ErrorNote.qml" line="+47"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>ExamTakesPanel</name>
    <message>
        <location filename="../packs/main/ExamTakesPanel.qml" line="+103"/>
        <source>You are registered.</source>
        <translation>Estás inscrito.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This test of the exam is not available in this version of Trivola.</source>
        <translation>Este test del examen no está disponible en esta versión de Trivola.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1, test %2 of %3: %4</source>
        <translation>%1, test %2 de %3: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, next test: %2</source>
        <translation>%1, siguiente test: %2</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>You have taken every test of %1.</source>
        <translation>Has realizado todos los tests de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have taken every test of this exam.</source>
        <translation>Has realizado todos los tests de este examen.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Mock exams</source>
        <translation>Exámenes de prueba</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1, from %2 to %3</source>
        <translation>%1, del %2 al %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Register</source>
        <translation>Inscribirse</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Ask again</source>
        <translation>Volver a preguntar</translation>
    </message>
</context>
<context>
    <name>InstanceBriefing</name>
    <message numerus="yes">
        <location filename="../packs/main/InstanceBriefing.qml" line="+17"/>
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>InstanceChooser</name>
    <message>
        <location filename="../packs/main/InstanceChooser.qml" line="+105"/>
        <source>Choose a test</source>
        <translation>Elige un test</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Creating your test…</source>
        <translation>Creando tu test…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your test could not be started. %1</source>
        <translation>No se ha podido iniciar tu test. %1</translation>
    </message>
</context>
<context>
    <name>InstanceCountdown</name>
    <message>
        <location filename="../packs/main/InstanceCountdown.qml" line="+17"/>
        <source>Starting in</source>
        <translation>Empieza en</translation>
    </message>
</context>
<context>
    <name>InstancePanel</name>
    <message>
        <location filename="../packs/main/InstancePanel.qml" line="+277"/>
        <source>Take a test</source>
        <translation>Realizar un test</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Finish the test?</source>
        <translation>¿Terminar el test?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n question(s) still have no answer. They count as wrong.</source>
        <translation>
            <numerusform>%n pregunta sigue sin respuesta. Cuenta como incorrecta.</numerusform>
            <numerusform>%n preguntas siguen sin respuesta. Cuentan como incorrectas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Abandon the test?</source>
        <translation>¿Abandonar el test?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An abandoned test gets no score.</source>
        <translation>Un test abandonado no obtiene puntuación.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>No se puede contactar con el servidor. Compruebe su conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Abandon</source>
        <translation>Abandonar</translation>
    </message>
</context>
<context>
    <name>InstancePauseMenu</name>
    <message>
        <location filename="../packs/main/InstancePauseMenu.qml" line="+59"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The clock stands still until you resume.</source>
        <translation>El reloj se detiene hasta que reanudes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finish now</source>
        <translation>Terminar ahora</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Abandon</source>
        <translation>Abandonar</translation>
    </message>
</context>
<context>
    <name>InstanceResult</name>
    <message>
        <location filename="../packs/main/InstanceResult.qml" line="+73"/>
        <source>Test finished</source>
        <translation>Test terminado</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %n question(s) answered right</source>
        <translation>
            <numerusform>%1 de %n pregunta respondida correctamente</numerusform>
            <numerusform>%1 de %n preguntas respondidas correctamente</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test abandoned: no score</source>
        <translation>Test abandonado: sin puntuación</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 % of the points</source>
        <translation>%1 % de los puntos</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Stanine class: %1</source>
        <translation>Clase stanine: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stanine classes go from 1 to 9; 5 is average.</source>
        <translation>Las clases stanine van de 1 a 9; 5 es la media.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Your last results</source>
        <translation>Sus últimos resultados</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your result is saved.</source>
        <translation>Tu resultado está guardado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your result is saved on this computer and will be sent when you are online again.</source>
        <translation>Tu resultado está guardado en este ordenador y se enviará cuando vuelvas a estar conectado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculating your result…</source>
        <translation>Calculando tu resultado…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Send again</source>
        <translation>Volver a enviar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>InstanceRunning</name>
    <message>
        <location filename="../packs/main/InstanceRunning.qml" line="+207"/>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Previous correction</source>
        <translation>Corrección anterior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Back to the test</source>
        <translation>Volver al test</translation>
    </message>
</context>
<context>
    <name>LettersQuestion</name>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/LettersQuestion.qml" line="+14"/>
        <source>Find: %1</source>
        <translation>Busca: %1</translation>
    </message>
</context>
<context>
    <name>NewsCard</name>
    <message>
        <location filename="../packs/main/NewsCard.qml" line="+116"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ParameterEditor</name>
    <message>
        <location filename="../packs/main/ParameterEditor.qml" line="+24"/>
        <source>Enter two whole numbers, like 3;7.</source>
        <translation>Introduce dos números enteros, como 3;7.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter whole numbers, like [2;4;8].</source>
        <translation>Introduce números enteros, como [2;4;8].</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter lists of whole numbers, like [[1;2];[3]].</source>
        <translation>Introduce listas de números enteros, como [[1;2];[3]].</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (milliseconds)</source>
        <translation>%1 (milisegundos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (seconds)</source>
        <translation>%1 (segundos)</translation>
    </message>
</context>
<context>
    <name>PollsPanel</name>
    <message>
        <location filename="../packs/main/PollsPanel.qml" line="+15"/>
        <source>A question for you</source>
        <translation>Una pregunta para ti</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No question for now. Thank you!</source>
        <translation>No hay preguntas por ahora. ¡Gracias!</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Your own answer</source>
        <translation>Tu propia respuesta</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>PuzzleAnswer</name>
    <message>
        <location filename="../packs/tests/tests/space/cube_unfolding/PuzzleAnswer.qml" line="+46"/>
        <source>View %1</source>
        <translation>Vista %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/command_line.cpp" line="+35"/>
        <source>Environment:</source>
        <translation>Entorno:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s address: https, or http for a loopback address only. Takes precedence over the setting serverUrl.</source>
        <translation>La dirección del servidor: https, o http solo para una dirección de bucle local. Tiene prioridad sobre el ajuste serverUrl.</translation>
    </message>
    <message>
        <location line="+20"/>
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
        <location filename="../core/tests/question_file_test.cpp" line="+299"/>
        <location filename="../tests/reasoning/dominoes/question.cpp" line="+112"/>
        <location filename="../tests/reasoning/general_efficiency/question.cpp" line="+52"/>
        <location filename="../tests/reasoning/series/item_generator.cpp" line="+126"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Mostrar la explicación (no recomendado)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+309"/>
        <source>Default variant</source>
        <translation>Variante por defecto</translation>
    </message>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+98"/>
        <source>Offline mode: could not load the tests</source>
        <translation>Modo sin conexión: no se pudieron cargar los tests</translation>
    </message>
    <message>
        <location filename="../tests/attention/alternating_numbers/question.cpp" line="+67"/>
        <source>odd</source>
        <translation>impar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>even</source>
        <translation>par</translation>
    </message>
    <message>
        <location filename="../tests/attention/interrupted_symbol_counting/question.cpp" line="+71"/>
        <location filename="../tests/reasoning/tubes_and_balls/question.cpp" line="+72"/>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <location filename="../tests/attention/similar_symbol_counting/question.cpp" line="+20"/>
        <source>Reference symbol:</source>
        <translation>Símbolo de referencia:</translation>
    </message>
    <message>
        <location filename="../tests/attention/common/sequence_question.cpp" line="+79"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../tests/attention/sustained_attention/board.cpp" line="+43"/>
        <source>NW</source>
        <comment>North West</comment>
        <translation>NO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NE</source>
        <comment>North East</comment>
        <translation>NE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SW</source>
        <comment>South West</comment>
        <translation>SO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SE</source>
        <comment>South East</comment>
        <translation>SE</translation>
    </message>
    <message>
        <location filename="../tests/attention/sustained_attention/question.cpp" line="+43"/>
        <source>Board %1/%2</source>
        <translation>Tablero %1/%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In which dials is the character present?</source>
        <translation>¿En qué esferas aparece el carácter?</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Memorize these characters</source>
        <translation>Memoriza estos caracteres</translation>
    </message>
    <message>
        <location filename="../tests/space/cube_view/cube_renderer.cpp" line="+64"/>
        <source>Front</source>
        <comment>direction</comment>
        <translation>Delante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <comment>direction</comment>
        <translation>Arriba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>direction</comment>
        <translation>Detrás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <comment>direction</comment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <comment>direction</comment>
        <translation>Derecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom</source>
        <comment>direction</comment>
        <translation>Abajo</translation>
    </message>
    <message>
        <location filename="../tests/verbal/odd_word/test.cpp" line="+17"/>
        <location filename="../tests/verbal/odd_word_five_choices/test.cpp" line="+27"/>
        <source>Find the odd word</source>
        <translation>Encuentra la palabra que no encaja</translation>
    </message>
    <message>
        <location filename="../tests/verbal/synonyms/test.cpp" line="+37"/>
        <source>Find the synonym of</source>
        <translation>Encuentra el sinónimo de</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+81"/>
        <source>Result of the calculation: %1</source>
        <translation>Resultado del cálculo: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Give the result of the following calculation</source>
        <translation>Da el resultado del siguiente cálculo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Give the value of &lt;i&gt;%1&lt;/i&gt; according to this equation system</source>
        <translation>Da el valor de &lt;i&gt;%1&lt;/i&gt; según este sistema de ecuaciones</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Choose the smallest interval containing the result of</source>
        <translation>Elige el intervalo más pequeño que contiene el resultado de</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/logical_deduction/syllogism.cpp" line="+57"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>All the M are P</source>
        <translation>Todos los M son P</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>All the X are M</source>
        <translation>Todos los X son M</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>All the P are M</source>
        <translation>Todos los P son M</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Some X are not M</source>
        <translation>Algunos X no son M</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some M are not P</source>
        <translation>Algunos M no son P</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>All the M are X</source>
        <translation>Todos los M son X</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>No M is X</source>
        <translation>Ningún M es X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No X is M</source>
        <translation>Ningún X es M</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <location line="+3"/>
        <source>No M is P</source>
        <translation>Ningún M es P</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+10"/>
        <location line="+1"/>
        <source>No P is M</source>
        <translation>Ningún P es M</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>Some X are M</source>
        <translation>Algunos X son M</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>Some M are X</source>
        <translation>Algunos M son X</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Some M are P</source>
        <translation>Algunos M son P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some P are M</source>
        <translation>Algunos P son M</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>All the X are P</source>
        <translation>Todos los X son P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some X are P</source>
        <translation>Algunos X son P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some X are not P</source>
        <translation>Algunos X no son P</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No X is P</source>
        <translation>Ningún X es P</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose the right answer</source>
        <translation>Elige la respuesta correcta</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+29"/>
        <source>No answer is correct</source>
        <translation>Ninguna respuesta es correcta</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+3"/>
        <source>Check all the intervals containing the result of</source>
        <translation>Marca todos los intervalos que contienen el resultado de</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/false_equations/test.cpp" line="+71"/>
        <source>Check all the false equations</source>
        <translation>Marca todas las ecuaciones falsas</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/dominoes/law.cpp" line="+100"/>
        <source>Add %1 to each half, with values cycling from 0 to 6.</source>
        <translation>Suma %1 a cada mitad; los valores van de 0 a 6 en ciclo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtract %1 from each half, with values cycling from 0 to 6.</source>
        <translation>Resta %1 a cada mitad; los valores van de 0 a 6 en ciclo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add %1 to each half, then swap the top and bottom values. Values cycle from 0 to 6.</source>
        <translation>Suma %1 a cada mitad y luego intercambia los valores de arriba y de abajo. Los valores van de 0 a 6 en ciclo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtract %1 from each half, then swap the top and bottom values. Values cycle from 0 to 6.</source>
        <translation>Resta %1 a cada mitad y luego intercambia los valores de arriba y de abajo. Los valores van de 0 a 6 en ciclo.</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/fuel_truck/instructions.cpp" line="+38"/>
        <source>The map shows the truck&apos;s route as arrows, one arrow for each section, pointing the way the truck drives. Type the fuel the whole route costs as the total, and choose the containers that carry what the truck&apos;s tanks cannot.</source>
        <translation>El mapa muestra la ruta del camión con flechas, una flecha por tramo, en el sentido en que circula el camión. Escriba como total el combustible que cuesta toda la ruta y elija los recipientes que llevan lo que no cabe en los depósitos del camión.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The truck has &lt;b&gt;%Ln&lt;/b&gt; tank(s) of &lt;b&gt;%1 L&lt;/b&gt; each.</source>
        <translation>
            <numerusform>El camión tiene &lt;b&gt;%Ln&lt;/b&gt; depósito de &lt;b&gt;%1 L&lt;/b&gt;.</numerusform>
            <numerusform>El camión tiene &lt;b&gt;%Ln&lt;/b&gt; depósitos de &lt;b&gt;%1 L&lt;/b&gt; cada uno.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It can load &lt;i&gt;barrels&lt;/i&gt; of &lt;b&gt;%1 L&lt;/b&gt;, &lt;i&gt;big jerricans&lt;/i&gt; of &lt;b&gt;%2 L&lt;/b&gt;, and &lt;i&gt;small jerricans&lt;/i&gt; of &lt;b&gt;%3 L&lt;/b&gt;.</source>
        <translation>Puede cargar &lt;i&gt;barriles&lt;/i&gt; de &lt;b&gt;%1 L&lt;/b&gt;, &lt;i&gt;bidones grandes&lt;/i&gt; de &lt;b&gt;%2 L&lt;/b&gt; y &lt;i&gt;bidones pequeños&lt;/i&gt; de &lt;b&gt;%3 L&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sections through which the truck passes can either be &lt;i&gt;flat&lt;/i&gt; (cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;slopping&lt;/i&gt; (cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Los tramos por los que pasa el camión pueden ser &lt;i&gt;llanos&lt;/i&gt; (coste de &lt;b&gt;%1 L&lt;/b&gt;, ejemplo: %2) o &lt;i&gt;en pendiente&lt;/i&gt; (coste de &lt;b&gt;%3 L&lt;/b&gt;, ejemplo: %4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The sections through which the truck passes can be &lt;i&gt;wide&lt;/i&gt; (additional cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;sinuous&lt;/i&gt; (additional cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Los tramos por los que pasa el camión pueden ser &lt;i&gt;anchos&lt;/i&gt; (coste adicional de &lt;b&gt;%1 L&lt;/b&gt;, ejemplo: %2) o &lt;i&gt;sinuosos&lt;/i&gt; (coste adicional de &lt;b&gt;%3 L&lt;/b&gt;, ejemplo: %4).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The sections through which the truck passes can be &lt;i&gt;safe&lt;/i&gt; (additional cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;dangerous&lt;/i&gt; (additional cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Los tramos por los que pasa el camión pueden ser &lt;i&gt;seguros&lt;/i&gt; (coste adicional de &lt;b&gt;%1 L&lt;/b&gt;, ejemplo: %2) o &lt;i&gt;peligrosos&lt;/i&gt; (coste adicional de &lt;b&gt;%3 L&lt;/b&gt;, ejemplo: %4).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The instructions of level 1 still apply.</source>
        <translation>Las instrucciones del nivel 1 siguen vigentes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The instructions of levels 1 and 2 still apply.</source>
        <translation>Las instrucciones de los niveles 1 y 2 siguen vigentes.</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/fuel_truck/test.cpp" line="+263"/>
        <source>Jerricans %1 L</source>
        <comment>can be put in a truck</comment>
        <translation>Bidones %1 L</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total L</source>
        <comment>total fuel to load in liters</comment>
        <translation>Total L</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Barrels %1 L</source>
        <comment>can be put in a truck</comment>
        <translation>Barriles %1 L</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/general_efficiency/question.cpp" line="-6"/>
        <source>Law</source>
        <translation>Ley</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anti law</source>
        <translation>Antiley</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/laws/figure_laws.cpp" line="+35"/>
        <source>Acute angles</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Ángulos agudos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Lines whose extension intercepts a circle</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Líneas cuya prolongación corta un círculo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Convex polygons</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Polígonos convexos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Concave polygons</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Polígonos cóncavos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arc of circles outside a large circular arc</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Arcos de circunferencia fuera de un gran arco circular</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parallel lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Líneas paralelas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perpendicular lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Líneas perpendiculares</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Figure with %1 lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Figura con %1 líneas</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/laws/number_laws.cpp" line="+112"/>
        <source>Even numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Números pares</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that have an even digits sum</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cuya suma de cifras es par</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers with an even first digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cuya primera cifra es par</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers where the first digit cubed equals the others</source>
        <comment>A law relative to numbers</comment>
        <translation>Números en los que la primera cifra al cubo es igual a las demás</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Numbers where the first digit plus the third digit equal the second</source>
        <comment>A law relative to numbers</comment>
        <translation>Números en los que la primera cifra más la tercera es igual a la segunda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers where the first digit plus the second digit equal the third</source>
        <comment>A law relative to numbers</comment>
        <translation>Números en los que la primera cifra más la segunda es igual a la tercera</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Odd numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Números impares</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers with an odd first digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cuya primera cifra es impar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Perfect square numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Cuadrados perfectos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prime numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Números primos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that have a prime digits sum</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cuya suma de cifras es un número primo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers whose sum of digits equals %1</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cuya suma de cifras es %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that can be divided by %1</source>
        <comment>A law relative to numbers</comment>
        <translation>Números divisibles por %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers of %1 digits</source>
        <comment>A law relative to numbers</comment>
        <translation>Números de %1 cifras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that have %1 as hundreds digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Números con %1 como cifra de las centenas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Numbers that have %1 as tens digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Números con %1 como cifra de las decenas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers that have %1 as units digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Números con %1 como cifra de las unidades</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers whose successive digits are strictly increasing</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cuyas cifras sucesivas son estrictamente crecientes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers whose successive digits are strictly decreasing</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cuyas cifras sucesivas son estrictamente decrecientes</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/laws/word_laws.cpp" line="+86"/>
        <source>german</source>
        <comment>the original language of an etymology</comment>
        <translation>alemana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>english</source>
        <comment>the original language of an etymology</comment>
        <translation>inglesa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arabic</source>
        <comment>the original language of an etymology</comment>
        <translation>árabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>italian</source>
        <comment>the original language of an etymology</comment>
        <translation>italiana</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Compound words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras compuestas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Words that have a double consonant</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras con una consonante doble</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Words that end with &quot;%1&quot;</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras que terminan en «%1»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feminine words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras femeninas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feminine words ending with the letter E</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras femeninas que terminan en la letra E</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Infinitive verbs</source>
        <comment>A law relative to words or letters</comment>
        <translation>Verbos en infinitivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Masculine words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras masculinas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Words that have the same number of consonants and vowels</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras con tantas consonantes como vocales</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Palindromes: words that read the same backward as forward</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palíndromos: palabras que se leen igual al derecho y al revés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plural words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras en plural</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Present participles</source>
        <comment>A law relative to words or letters</comment>
        <translation>Participios de presente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Words that have a %1 etymology</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras de etimología %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Words that make %1 characters</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras de %1 caracteres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Words that have %1 consonants</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras con %1 consonantes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Words that have %1 syllables</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras con %1 sílabas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Words that have %1 vowels</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras con %1 vocales</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Singular words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palabras en singular</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/logical_deduction/memory_question.cpp" line="+40"/>
        <source>Memorize this matrix</source>
        <translation>Memoriza esta matriz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recall the matrix</source>
        <translation>Recuerda la matriz</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/matrix_masks/test.cpp" line="+57"/>
        <source>Matrix %1</source>
        <translation>Matriz %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/numeric_dials/sentence.cpp" line="+56"/>
        <source>greater than</source>
        <comment>relation between two numeric values: the value of X is [greater than] Y</comment>
        <translation>mayor que</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>equal to</source>
        <comment>relation between two numeric values: the value of X is [equal to] Y</comment>
        <translation>igual a</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>to the left of</source>
        <comment>relative position of dials: X is [to the left of] Y</comment>
        <translation>a la izquierda de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>above</source>
        <comment>relative position of dials: X is [above] Y</comment>
        <translation>encima de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lower than</source>
        <comment>relation between two numeric values: the value of X is [lower than] Y</comment>
        <translation>menor que</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>different from</source>
        <comment>relation between two numeric values: the value of X is [different from] Y</comment>
        <translation>distinto de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>to the right of</source>
        <comment>relative position of dials: X is [to the right of] Y</comment>
        <translation>a la derecha de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>below</source>
        <comment>relative position of dials: X is [below] Y</comment>
        <translation>debajo de</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The level of</source>
        <comment>[The level of] an aircraft dial</comment>
        <translation>El nivel de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>isn&apos;t</source>
        <comment>X [isn&apos;t] above Y</comment>
        <translation>no es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is</source>
        <comment>X [is] above Y</comment>
        <translation>es</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/item_generator.cpp" line="-28"/>
        <source>Find the last term of the sequence</source>
        <translation>Encuentra el último término de la sucesión</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/law_item_generator.cpp" line="+39"/>
        <source>Without order: %1</source>
        <translation>Sin orden: %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/list_item_generator.cpp" line="+44"/>
        <source>Famous mathematical sequence: %1</source>
        <translation>Sucesión matemática famosa: %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/number_sequences.cpp" line="+23"/>
        <source>arithmetic progression of common difference %1</source>
        <translation>progresión aritmética de diferencia %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Fibonacci</source>
        <translation>Fibonacci</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>powers of %1</source>
        <translation>potencias de %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/ordinal_item_generator.cpp" line="+24"/>
        <source>%1 number</source>
        <translation>número de %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>letter</source>
        <translation>letra</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/word_item_generator.cpp" line="+29"/>
        <source>Consonant (as tens) and vowel (as units) count</source>
        <translation>Número de consonantes (como decenas) y de vocales (como unidades)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vowel (as tens) and consonant (as units) count</source>
        <translation>Número de vocales (como decenas) y de consonantes (como unidades)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>If</source>
        <translation>Si</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2 years old</source>
        <translation>%1 tiene %2 años</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>how old is %1?</source>
        <translation>¿cuántos años tiene %1?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 years old</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/shape_properties/rule.cpp" line="+79"/>
        <source>blue shape</source>
        <translation>forma azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange shape</source>
        <translation>forma naranja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green shape</source>
        <translation>forma verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pink shape</source>
        <translation>forma rosa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>purple shape</source>
        <translation>forma morada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 shape</source>
        <translation>forma %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>purple</source>
        <translation>morada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>square</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triangle</source>
        <translation>triángulo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>diamond</source>
        <translation>rombo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty</source>
        <comment>property of a shape</comment>
        <translation>vacía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filled</source>
        <comment>property of a shape</comment>
        <translation>rellena</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: X if %2, N if %3</source>
        <translation>%1: X si %2, N si %3</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/tubes_and_balls/question.cpp" line="-22"/>
        <source>Situation %1</source>
        <translation>Situación %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Step %1/%2</source>
        <translation>Paso %1/%2</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/variable_calculation/question.cpp" line="+81"/>
        <source>equals %1</source>
        <translation>es igual a %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>equals the N-%1 calculation</source>
        <translation>es igual al cálculo N-%1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Correct</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/variable_calculation/test.cpp" line="+130"/>
        <source>During this phase, you will evaluate the variable %1:</source>
        <translation>En esta fase, evaluarás la variable %1:</translation>
    </message>
    <message>
        <location filename="../tests/space/cube_unfolding/test.cpp" line="+174"/>
        <source>Enter each symbol&apos;s cell number on the net, keeping its orientation. Use each number once.</source>
        <translation>Introduce el número de casilla de cada símbolo en el desarrollo, conservando su orientación. Usa cada número una sola vez.</translation>
    </message>
    <message>
        <location filename="../tests/space/turn_counting/test.cpp" line="+108"/>
        <source>L</source>
        <comment>left</comment>
        <translation>I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R</source>
        <comment>right</comment>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../tests/space/cube_commands/test.cpp" line="+137"/>
        <source>Initial position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <location filename="../tests/space/three_dimension_rotations/test.cpp" line="+47"/>
        <source>from top</source>
        <comment>the view *from top*</comment>
        <translation>desde arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from back</source>
        <comment>the view *from back*</comment>
        <translation>desde atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from left</source>
        <comment>the view *from left*</comment>
        <translation>desde la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from bottom</source>
        <comment>the view *from bottom*</comment>
        <translation>desde abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from right</source>
        <comment>the view *from right*</comment>
        <translation>desde la derecha</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Animate (statement)</source>
        <translation>Animar (enunciado)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animate (optimized)</source>
        <translation>Animar (optimizado)</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Apply the rotations, and choose the view %1</source>
        <translation>Aplica las rotaciones y elige la vista %1</translation>
    </message>
    <message>
        <location filename="../tests/multitasking/calculations_and_letters/test.cpp" line="+92"/>
        <source>Check the letters that appeared, in the right order</source>
        <translation>Marque las letras que aparecieron, en el orden correcto</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/analogic_dials/test.cpp" line="+58"/>
        <source>%1 (leave empty)</source>
        <comment>a row of the analogue dials</comment>
        <translation>%1 (dejar vacío)</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/dominoes/question.cpp" line="+5"/>
        <source>Tick the top half, then the bottom half, of the missing domino: click it or press its digit; Up and Down go from one row to the other.</source>
        <translation>Marque la mitad superior y luego la inferior de la ficha que falta: haga clic en ella o pulse su cifra; Arriba y Abajo pasan de una fila a la otra.</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <location filename="../packs/tests/tests/attention/interrupted_symbol_counting/Question.qml" line="+129"/>
        <source>Count:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interruption 1</source>
        <translation>Interrupción 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interruption 2</source>
        <translation>Interrupción 2</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/attention/production_machine/Question.qml" line="+91"/>
        <source>Blue %1 of %2, all %3 of %4</source>
        <translation>Azul %1 de %2, total %3 de %4</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Clear blue lines</source>
        <translation>Borrar las líneas azules</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear purple lines</source>
        <translation>Borrar las líneas moradas</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/3dc65306-18d4-4e14-96f9-3c359934db35/Question.qml" line="+65"/>
        <source>Your board</source>
        <translation>Tu tablero</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Rule of signs</source>
        <translation>Regla de los signos</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/4b2f28e8-157e-4494-b000-d1060b5540b3/Question.qml" line="+11"/>
        <source>Steer the ball to the cross with the arrow keys.</source>
        <translation>Lleva la bola hasta la cruz con las teclas de flecha.</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/7459ab02-bdd7-4a6c-8e8e-793232fc0af7/Question.qml" line="+52"/>
        <source>Type the turn in degrees, in the direction of the dial</source>
        <translation>Escribe el giro en grados, en el sentido de la esfera</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/attention/star_crossword/Question.qml" line="+156"/>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/ba9ab474-f918-4ea6-b92c-09b90b8c531b/Question.qml" line="+70"/>
        <source>Pick the figure in which turning hand O by this angle, the way the dial&apos;s numbers grow, brings it onto hand A</source>
        <translation>Elige la figura en la que girar la aguja O este ángulo, en el sentido en que crecen los números de la esfera, la lleva sobre la aguja A</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/eb9ab4d7-10d5-482a-9d8c-b07fa995fadb/Question.qml" line="+125"/>
        <source>Drag each face from the row below onto its place on the rolled die; click a face to turn it a quarter turn.</source>
        <translation>Arrastre cada cara desde la fila de abajo a su lugar en el dado girado; un clic gira una cara un cuarto de vuelta.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die</source>
        <translation>Dado</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Rolled die</source>
        <translation>Dado girado</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/f9950c5d-6864-400b-ae82-43fcafc06f04/Question.qml" line="+52"/>
        <source>Check every dial whose turn brings hand O onto hand A</source>
        <translation>Marca cada esfera cuyo giro lleva la aguja O sobre la aguja A</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/3c4adde6-a671-4a19-9b67-841325aaffae/Question.qml" line="+49"/>
        <source>Pick the cube that this net folds into</source>
        <translation>Elige el cubo que forma este desarrollo al plegarlo</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/f14957ea-5fef-4641-ae12-418aa80176ce/Question.qml" line="+45"/>
        <source>Pick the board that is the mirror image of the other two</source>
        <translation>Elige el tablero que es la imagen especular de los otros dos</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/Question.qml" line="+42"/>
        <source>%1 — weight %2 % — score %3</source>
        <translation>%1 — peso %2 % — puntuación %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — not in this question</source>
        <translation>%1 — fuera de esta pregunta</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sticks:</source>
        <translation>Joysticks:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>left hand</source>
        <translation>mano izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right hand</source>
        <translation>mano derecha</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Aiming</source>
        <translation>Puntería</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the cross on the circle with the right-hand stick.</source>
        <translation>Mantén la cruz sobre el círculo con el joystick derecho.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the cross on the circle with the arrow keys.</source>
        <translation>Mantén la cruz sobre el círculo con las teclas de flecha.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gauges</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left-hand stick: its buttons select and take a gauge, its axes steer it.</source>
        <translation>Joystick izquierdo: sus botones seleccionan y toman un indicador, sus ejes lo dirigen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q or A / D select a gauge, Space takes and releases it, Q or A / D / Z or W / S steer it.</source>
        <translation>Q o A / D seleccionan un indicador, Espacio lo toma y lo suelta, Q o A / D / Z o W / S lo dirigen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the result with the digit keys, Backspace to correct, Return to validate.</source>
        <translation>Escribe el resultado con las teclas numéricas, Retroceso para corregir, Intro para validar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F1 to F9 or the top letter row mark a letter; Left and Right move the cursor, Down marks.</source>
        <translation>F1 a F9 o la fila superior de letras marcan una letra; las flechas izquierda y derecha mueven el cursor, la flecha abajo marca.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1 to F9, or the nine first keys of the top letter row, mark a letter.</source>
        <translation>F1 a F9, o las nueve primeras teclas de la fila superior de letras, marcan una letra.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1 to F9 mark the letter above them.</source>
        <translation>F1 a F9 marcan la letra que tienen encima.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score now: %1</source>
        <translation>Puntuación actual: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Below %1 in any task, the score drops to 0.</source>
        <translation>Por debajo de %1 en cualquier tarea, la puntuación cae a 0.</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/space/cube_commands/Question.qml" line="+120"/>
        <source>Pick the cube marked where the commands bring the cross</source>
        <translation>Elige el cubo marcado donde las órdenes llevan la cruz</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/multitasking/two_answer_psychometric/Question.qml" line="+47"/>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Reticle — hold the arrow of its way</source>
        <translation>Retícula — mantenga la flecha de su dirección</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Pictures — Space when they are identical</source>
        <translation>Imágenes — Espacio cuando son idénticas</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Equations — F when the top one is false</source>
        <translation>Ecuaciones — F cuando la de arriba es falsa</translation>
    </message>
</context>
<context>
    <name>SelectionColumn</name>
    <message>
        <location filename="../packs/main/SelectionColumn.qml" line="+22"/>
        <source>Your selections</source>
        <translation>Tus selecciones</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tests of %1</source>
        <translation>Tests de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All tests</source>
        <translation>Todos los tests</translation>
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
        <location line="+127"/>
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
        <location filename="../services/instance_requests.cpp" line="+28"/>
        <source>Server error</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <location filename="../services/instance_handler.cpp" line="+50"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>No se ha podido leer la respuesta del servidor.</translation>
    </message>
    <message>
        <location line="+143"/>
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
        <location filename="../services/training_handler.cpp" line="+211"/>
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
        <location line="+78"/>
        <source>The test could not be prepared.</source>
        <translation>No se pudo preparar el test.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>This test variant is not available.</source>
        <translation>Esta variante de test no está disponible.</translation>
    </message>
    <message>
        <location filename="../services/result_sender.cpp" line="+278"/>
        <source>Calculating your result</source>
        <translation>Calculando tu resultado</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Reconnect to submit this training result.</source>
        <translation>Vuelve a conectarte para enviar este resultado de entrenamiento.</translation>
    </message>
    <message>
        <location filename="../services/instance_handler.cpp" line="+213"/>
        <source>Cannot get your last results when offline.</source>
        <translation>No se pueden obtener tus últimos resultados sin conexión.</translation>
    </message>
</context>
<context>
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+95"/>
        <location line="+142"/>
        <source>The server did not answer in time.</source>
        <translation>El servidor no ha respondido a tiempo.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>The connection to the server closed before its answer.</source>
        <translation>La conexión con el servidor se cerró antes de su respuesta.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>La respuesta del servidor es demasiado grande.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Services::PollHandler</name>
    <message>
        <location filename="../services/poll_handler.cpp" line="+66"/>
        <source>Thank you for your answer, and good luck!</source>
        <translation>¡Gracias por tu respuesta y buena suerte!</translation>
    </message>
</context>
<context>
    <name>Services::SelectionFetcher</name>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+87"/>
        <source>Fetching your selections</source>
        <translation>Obteniendo tus selecciones</translation>
    </message>
    <message>
        <location line="+36"/>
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
        <location filename="../services/session_handler.cpp" line="+212"/>
        <source>Connecting to your account</source>
        <translation>Conectando con tu cuenta</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>No se ha podido leer la respuesta del servidor. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+48"/>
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
        <location line="+135"/>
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
        <location filename="../services/training_handler.cpp" line="-170"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>Coach Trivola no está disponible sin conexión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This exercise is not available in this version of Trivola.</source>
        <translation>Este ejercicio no está disponible en esta versión de Trivola.</translation>
    </message>
    <message>
        <location line="+41"/>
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
        <location line="+28"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>No se ha podido leer la respuesta del servidor.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../services/localization.cpp" line="+221"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>SignInPanel</name>
    <message>
        <location filename="../packs/main/SignInPanel.qml" line="+153"/>
        <source>Connecting to your account…</source>
        <translation>Conectando con tu cuenta…</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+67"/>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>name@example.com</source>
        <translation>nombre@example.com</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stay signed in</source>
        <translation>Mantener la sesión iniciada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sign in to take the screenshots.</source>
        <translation>Inicia sesión para hacer las capturas de pantalla.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Signed out</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your session has expired. Sign in again to go on.</source>
        <translation>Tu sesión ha caducado. Vuelve a iniciar sesión para continuar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your e-mail address.</source>
        <translation>Introduce tu dirección de correo electrónico.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your password.</source>
        <translation>Introduce tu contraseña.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The server cannot be reached: %1</source>
        <translation>No se puede acceder al servidor: %1</translation>
    </message>
</context>
<context>
    <name>TestPreview</name>
    <message>
        <location filename="../packs/main/TestPreview.qml" line="+24"/>
        <source>Choose a test to see its variants.</source>
        <translation>Elige un test para ver sus variantes.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Abilities: %1</source>
        <translation>Aptitudes: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Variants</source>
        <translation>Variantes</translation>
    </message>
</context>
<context>
    <name>Tests::Attention::InterruptedSymbolCounting::Question</name>
    <message>
        <location filename="../tests/attention/interrupted_symbol_counting/color_word_board.cpp" line="+26"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <location filename="../tests/attention/interrupted_symbol_counting/question.cpp" line="+9"/>
        <source>Select words written in their matching color.</source>
        <translation>Selecciona las palabras escritas en el color que nombran.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select words written in a different color.</source>
        <translation>Selecciona las palabras escritas en otro color.</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Count: %1/50 · Interruption 1: %2/25 · Interruption 2: %3/25</source>
        <translation>Recuento: %1/50 · Interrupción 1: %2/25 · Interrupción 2: %3/25</translation>
    </message>
</context>
<context>
    <name>Tests::Multitasking::FourTaskPsychometric::CalculationQuestion</name>
    <message>
        <location filename="../tests/multitasking/four_task_psychometric/calculation_question.cpp" line="+249"/>
        <source>What is the result of %1&#x202f;×&#x202f;%2 + %3?</source>
        <translation>¿Cuál es el resultado de %1&#x202f;×&#x202f;%2 + %3?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What is the result of %1&#x202f;×&#x202f;%2 − %3?</source>
        <translation>¿Cuál es el resultado de %1&#x202f;×&#x202f;%2 − %3?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Time to travel %1 kms at %2 kmph?</source>
        <translation>¿Tiempo para recorrer %1 km a %2 km/h?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What is %1 % of %2?</source>
        <translation>¿Cuánto es el %1 % de %2?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Distance travelled during %1 h at %2 kmph?</source>
        <translation>¿Distancia recorrida en %1 h a %2 km/h?</translation>
    </message>
</context>
<context>
    <name>Tests::Space::CubeUnfolding::PuzzleAnswer</name>
    <message>
        <location filename="../tests/space/cube_unfolding/puzzle_answer.cpp" line="+99"/>
        <source>Correct: your pattern reproduces all the views, including the orientation of the symbols.</source>
        <translation>Correcto: tu desarrollo reproduce todas las vistas, incluida la orientación de los símbolos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your answer is incomplete. A compatible pattern is shown below.</source>
        <translation>Tu respuesta está incompleta. Abajo se muestra un desarrollo compatible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each number must be used exactly once. Several symbols were assigned to the same cell.</source>
        <translation>Cada número debe usarse exactamente una vez. Se asignaron varios símbolos a la misma casilla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When folded, your pattern cannot reproduce view %1 with the symbols in the shown orientations. Compare it with the compatible pattern below.</source>
        <translation>Al plegarlo, tu desarrollo no puede reproducir la vista %1 con los símbolos en las orientaciones mostradas. Compáralo con el desarrollo compatible de abajo.</translation>
    </message>
</context>
<context>
    <name>TicketPanel</name>
    <message>
        <location filename="../packs/main/TicketPanel.qml" line="+18"/>
        <source>Report a problem</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your message to the support team has not been sent. It will be lost.</source>
        <translation>Tu mensaje al equipo de soporte no se ha enviado. Se perderá.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>What happened?</source>
        <translation>¿Qué ha pasado?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Attach a screenshot of the test</source>
        <translation>Adjuntar una captura de pantalla del test</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Send me a copy</source>
        <translation>Enviarme una copia</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tell me when the team answers</source>
        <translation>Avisarme cuando el equipo responda</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your message went to the support team, and a copy to %1.</source>
        <translation>Tu mensaje se ha enviado al equipo de soporte, y una copia a %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your message went to the support team.</source>
        <translation>Tu mensaje se ha enviado al equipo de soporte.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Enviar</translation>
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
        <location line="+105"/>
        <source>Exercise %1 of %2: %3</source>
        <translation>Ejercicio %1 de %2: %3</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Training plan</source>
        <translation>Plan de entrenamiento</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Your training plan is ready.</source>
        <translation>Tu plan de entrenamiento está listo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training plan abandoned.</source>
        <translation>Plan de entrenamiento abandonado.</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%1: %2 of %n exercise(s) done, %3 planned</source>
        <translation>
            <numerusform>%1: %2 de %n ejercicio hecho, %3 previstos</numerusform>
            <numerusform>%1: %2 de %n ejercicios hechos, %3 previstos</numerusform>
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
        <translation>Selección</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Abandon the training plan?</source>
        <translation>¿Abandonar el plan de entrenamiento?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The exercises that are not done will not be offered again.</source>
        <translation>Los ejercicios no hechos no se volverán a ofrecer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Abandon</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Next exercise</source>
        <translation>Siguiente ejercicio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Prepare my plan</source>
        <translation>Preparar mi plan</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Ask for a training plan</source>
        <translation>Pedir un plan de entrenamiento</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
</context>
<context>
    <name>VariantActions</name>
    <message>
        <location filename="../packs/main/VariantActions.qml" line="+23"/>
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
        <location line="+23"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Not saved: %1</source>
        <translation>No guardada: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not deleted: %1</source>
        <translation>No eliminada: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete this variant?</source>
        <translation>¿Eliminar esta variante?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1” will be deleted for good.</source>
        <translation>«%1» se eliminará definitivamente.</translation>
    </message>
</context>
<context>
    <name>VariantEditor</name>
    <message>
        <location filename="../packs/main/VariantEditor.qml" line="+34"/>
        <source>Choose a variant to see its settings.</source>
        <translation>Elige una variante para ver sus ajustes.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Make a copy to change this variant.</source>
        <translation>Haz una copia para modificar esta variante.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the variant a name.</source>
        <translation>Ponle un nombre a la variante.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Questions at most</source>
        <translation>Número máximo de preguntas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time allowed (minutes:seconds), set by the test</source>
        <translation>Tiempo permitido (minutos:segundos), fijado por el test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time allowed (minutes:seconds)</source>
        <translation>Tiempo permitido (minutos:segundos)</translation>
    </message>
</context>
<context>
    <name>VariantResults</name>
    <message>
        <location filename="../packs/main/VariantResults.qml" line="+25"/>
        <source>Your results</source>
        <translation>Tus resultados</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not taken yet.</source>
        <translation>Aún no se ha realizado.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Taken %n time(s); best rank %1 %.</source>
        <translation>
            <numerusform>%n realización; mejor posición %1 %.</numerusform>
            <numerusform>%n realizaciones; mejor posición %1 %.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Taken %n time(s).</source>
        <translation>
            <numerusform>%n realización.</numerusform>
            <numerusform>%n realizaciones.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: class %2 of 9</source>
        <translation>%1: clase %2 de 9</translation>
    </message>
</context>
<context>
    <name>benchmark</name>
    <message>
        <location filename="../packs/main/benchmark.qml" line="+49"/>
        <source>Preparing the benchmark…</source>
        <translation>Preparando la medición de rendimiento…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../packs/main/main.qml" line="+124"/>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reconnect now</source>
        <translation>Reconectar ahora</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Signed in as %1</source>
        <translation>Sesión iniciada como %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signed in offline</source>
        <translation>Sesión iniciada sin conexión</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Welcome to %1 %2</source>
        <translation>Bienvenido a %1 %2</translation>
    </message>
</context>
</TS>
