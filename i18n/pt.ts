<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ActivityBar</name>
    <message>
        <location filename="../packs/main/ActivityBar.qml" line="+89"/>
        <source>A question for you (%1)</source>
        <translation>Uma pergunta para você (%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Training plan</source>
        <translation>Plano de treino</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mock exams</source>
        <translation>Simulados</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+13"/>
        <source>Report a problem</source>
        <translation>Relatar um problema</translation>
    </message>
</context>
<context>
    <name>ActivityPanel</name>
    <message>
        <location filename="../packs/main/ActivityPanel.qml" line="+141"/>
        <source>Close without sending?</source>
        <translation>Fechar sem enviar?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Aircraft gauge compact name</name>
    <message>
        <location filename="../tests/reasoning/gauges/quantity.cpp" line="+11"/>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tachometer</source>
        <translation>Tacômetro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oil temp.</source>
        <translation>Temp. óleo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water temp.</source>
        <translation>Temp. água</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tire press. (bar)</source>
        <translation>Press. pneus (bar)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tire press. (psi)</source>
        <translation>Press. pneus (psi)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turbo press.</source>
        <translation>Press. turbo</translation>
    </message>
</context>
<context>
    <name>Aircraft gauge label</name>
    <message>
        <location filename="../tests/reasoning/numeric_dials/dial.cpp" line="+11"/>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oil</source>
        <translation>Óleo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
</context>
<context>
    <name>Aircraft gauge name</name>
    <message>
        <location line="+10"/>
        <source>altitude</source>
        <translation>altitude</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fuel</source>
        <translation>combustível</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>engine</source>
        <translation>motor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>oil</source>
        <translation>óleo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pressure</source>
        <translation>pressão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>speed</source>
        <translation>velocidade</translation>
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
        <translation>A barra esquerda é %1 % da barra direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the part of the right bar that the left bar is</source>
        <translation>Indique que parte da barra direita a barra esquerda representa</translation>
    </message>
</context>
<context>
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+22"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>Ops! Ocorreu um problema ao iniciar o %1 :/</translation>
    </message>
</context>
<context>
    <name>CalculationQuestion</name>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/CalculationQuestion.qml" line="+43"/>
        <source>Right</source>
        <translation>Correto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong: correct it and press Return</source>
        <translation>Errado: corrija e pressione Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type the result, then Return</source>
        <translation>Digite o resultado e depois Enter</translation>
    </message>
</context>
<context>
    <name>CataloguePanel</name>
    <message>
        <location filename="../packs/main/CataloguePanel.qml" line="+30"/>
        <source>Sign in to see your tests.</source>
        <translation>Entre para ver os seus testes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant deleted.</source>
        <translation>Variante excluída.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yours</source>
        <translation>Sua</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>last result: class %1 of 9</source>
        <translation>último resultado: classe %1 de 9</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n test(s)</source>
        <translation>
            <numerusform>%n teste</numerusform>
            <numerusform>%n testes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>your class: %1 of 9</source>
        <translation>sua classe: %1 de 9</translation>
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
        <translation>O tempo permitido para esta variante do teste não é válido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This test variant has no questions.</source>
        <translation>Esta variante do teste não tem perguntas.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>No question could be made for this test.</source>
        <translation>Não foi possível criar nenhuma pergunta para este teste.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>There is no test variant to run.</source>
        <translation>Não há nenhuma variante do teste para iniciar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This test is not in the catalogue.</source>
        <translation>Este teste não está no catálogo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This test is not available in this version of the application.</source>
        <translation>Este teste não está disponível nesta versão do aplicativo.</translation>
    </message>
</context>
<context>
    <name>CountField</name>
    <message>
        <location filename="../packs/main/CountField.qml" line="+13"/>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Digite um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 cannot be saved: the setting stays %2.</source>
        <translation>%1 não pode ser guardado: a definição continua %2.</translation>
    </message>
</context>
<context>
    <name>DurationField</name>
    <message>
        <location filename="../packs/main/DurationField.qml" line="+18"/>
        <source>Enter minutes and seconds from %1 to %2, like 10:00.</source>
        <translation>Digite minutos e segundos de %1 a %2, como 10:00.</translation>
    </message>
</context>
<context>
    <name>ErrorNote</name>
    <message>
        <location filename="../packs/main/ErrorNote.qml" line="+47"/>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>ExamTakesPanel</name>
    <message>
        <location filename="../packs/main/ExamTakesPanel.qml" line="+103"/>
        <source>You are registered.</source>
        <translation>Você está inscrito.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This test of the exam is not available in this version of Trivola.</source>
        <translation>Este teste do exame não está disponível nesta versão do Trivola.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1, test %2 of %3: %4</source>
        <translation>%1, teste %2 de %3: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, next test: %2</source>
        <translation>%1, próximo teste: %2</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>You have taken every test of %1.</source>
        <translation>Você fez todos os testes de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have taken every test of this exam.</source>
        <translation>Você fez todos os testes deste exame.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Mock exams</source>
        <translation>Simulados</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1, from %2 to %3</source>
        <translation>%1, de %2 a %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Register</source>
        <translation>Inscrever-se</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Ask again</source>
        <translation>Perguntar novamente</translation>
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
            <numerusform>%n pergunta</numerusform>
            <numerusform>%n perguntas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>InstanceChooser</name>
    <message>
        <location filename="../packs/main/InstanceChooser.qml" line="+105"/>
        <source>Choose a test</source>
        <translation>Escolha um teste</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Creating your test…</source>
        <translation>Criando o seu teste…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your test could not be started. %1</source>
        <translation>Não foi possível iniciar o seu teste. %1</translation>
    </message>
</context>
<context>
    <name>InstanceCountdown</name>
    <message>
        <location filename="../packs/main/InstanceCountdown.qml" line="+17"/>
        <source>Starting in</source>
        <translation>Começa em</translation>
    </message>
</context>
<context>
    <name>InstancePanel</name>
    <message>
        <location filename="../packs/main/InstancePanel.qml" line="+277"/>
        <source>Take a test</source>
        <translation>Fazer um teste</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Finish the test?</source>
        <translation>Terminar o teste?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n question(s) still have no answer. They count as wrong.</source>
        <translation>
            <numerusform>%n pergunta ainda está sem resposta. Ela conta como errada.</numerusform>
            <numerusform>%n perguntas ainda estão sem resposta. Elas contam como erradas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Abandon the test?</source>
        <translation>Abandonar o teste?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An abandoned test gets no score.</source>
        <translation>Um teste abandonado não recebe pontuação.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>Não é possível contactar o servidor. Verifique a sua ligação e tente novamente.</translation>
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
        <translation>Pausado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The clock stands still until you resume.</source>
        <translation>O relógio fica parado até você retomar.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finish now</source>
        <translation>Terminar agora</translation>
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
        <translation>Teste concluído</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %n question(s) answered right</source>
        <translation>
            <numerusform>%1 de %n pergunta respondida corretamente</numerusform>
            <numerusform>%1 de %n perguntas respondidas corretamente</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test abandoned: no score</source>
        <translation>Teste abandonado: sem pontuação</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 % of the points</source>
        <translation>%1 % dos pontos</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Stanine class: %1</source>
        <translation>Classe stanine: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stanine classes go from 1 to 9; 5 is average.</source>
        <translation>As classes stanine vão de 1 a 9; 5 é a média.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Your last results</source>
        <translation>Os seus últimos resultados</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your result is saved.</source>
        <translation>O seu resultado está salvo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your result is saved on this computer and will be sent when you are online again.</source>
        <translation>O seu resultado está salvo neste computador e será enviado quando você estiver online novamente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculating your result…</source>
        <translation>Calculando o seu resultado…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Send again</source>
        <translation>Enviar novamente</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>InstanceRunning</name>
    <message>
        <location filename="../packs/main/InstanceRunning.qml" line="+207"/>
        <source>Question %1 of %2</source>
        <translation>Pergunta %1 de %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Previous correction</source>
        <translation>Correção anterior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Back to the test</source>
        <translation>Voltar ao teste</translation>
    </message>
</context>
<context>
    <name>LettersQuestion</name>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/LettersQuestion.qml" line="+14"/>
        <source>Find: %1</source>
        <translation>Procure: %1</translation>
    </message>
</context>
<context>
    <name>NewsCard</name>
    <message>
        <location filename="../packs/main/NewsCard.qml" line="+116"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ParameterEditor</name>
    <message>
        <location filename="../packs/main/ParameterEditor.qml" line="+24"/>
        <source>Enter two whole numbers, like 3;7.</source>
        <translation>Digite dois números inteiros, como 3;7.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter whole numbers, like [2;4;8].</source>
        <translation>Digite números inteiros, como [2;4;8].</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter lists of whole numbers, like [[1;2];[3]].</source>
        <translation>Digite listas de números inteiros, como [[1;2];[3]].</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (milliseconds)</source>
        <translation>%1 (milissegundos)</translation>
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
        <translation>Uma pergunta para você</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No question for now. Thank you!</source>
        <translation>Nenhuma pergunta por enquanto. Obrigado!</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Your own answer</source>
        <translation>A sua própria resposta</translation>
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
        <translation>Ambiente:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s address: https, or http for a loopback address only. Takes precedence over the setting serverUrl.</source>
        <translation>O endereço do servidor: https, ou http apenas para um endereço de loopback. Tem prioridade sobre a configuração serverUrl.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Forces all test instances to last &lt;seconds&gt; seconds at maximum.</source>
        <translation>Limita a duração de cada realização de teste a &lt;segundos&gt; segundos no máximo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start a benchmark of all tests and exit.</source>
        <translation>Inicia uma medição de desempenho de todos os testes e sai.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables the countdown before starting a test.</source>
        <translation>Desativa a contagem regressiva antes de iniciar um teste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Takes screenshots of the application and exit.</source>
        <translation>Tira capturas de tela do aplicativo e sai.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of variant &lt;variant_id&gt; after application boot. Overrides the --autostart-test option.</source>
        <translation>Inicia uma realização de teste da variante &lt;id_variante&gt; após o arranque do aplicativo. Tem prioridade sobre a opção --autostart-test.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>variant_id</source>
        <translation>id_variante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts test instances with the seed &lt;seed&gt; instead of the server one.</source>
        <translation>Inicia as realizações de teste com a semente &lt;semente&gt; em vez da do servidor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seed</source>
        <translation>semente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of id &lt;test_id&gt; after application boot, choosing the first variant.</source>
        <translation>Inicia uma realização do teste &lt;id_teste&gt; após o arranque do aplicativo, com a sua primeira variante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>test_id</source>
        <translation>id_teste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables automatic log sending to the server.</source>
        <translation>Desativa o envio automático dos registros ao servidor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Successfully pass your psychotechnical pilot tests by training with %1.</source>
        <translation>Seja aprovado nos seus testes psicotécnicos de piloto treinando com o %1.</translation>
    </message>
    <message>
        <location filename="../core/tests/question_file_test.cpp" line="+299"/>
        <location filename="../tests/reasoning/dominoes/question.cpp" line="+112"/>
        <location filename="../tests/reasoning/general_efficiency/question.cpp" line="+52"/>
        <location filename="../tests/reasoning/series/item_generator.cpp" line="+126"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Mostrar a explicação (não recomendado)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+309"/>
        <source>Default variant</source>
        <translation>Variante padrão</translation>
    </message>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+98"/>
        <source>Offline mode: could not load the tests</source>
        <translation>Modo offline: não foi possível carregar os testes</translation>
    </message>
    <message>
        <location filename="../tests/attention/alternating_numbers/question.cpp" line="+67"/>
        <source>odd</source>
        <translation>ímpar</translation>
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
        <translation>Correção</translation>
    </message>
    <message>
        <location filename="../tests/attention/similar_symbol_counting/question.cpp" line="+20"/>
        <source>Reference symbol:</source>
        <translation>Símbolo de referência:</translation>
    </message>
    <message>
        <location filename="../tests/attention/common/sequence_question.cpp" line="+79"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Quadro %1/%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In which dials is the character present?</source>
        <translation>Em quais mostradores o caractere aparece?</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Memorize these characters</source>
        <translation>Memorize estes caracteres</translation>
    </message>
    <message>
        <location filename="../tests/space/cube_view/cube_renderer.cpp" line="+64"/>
        <source>Front</source>
        <comment>direction</comment>
        <translation>Frente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <comment>direction</comment>
        <translation>Cima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>direction</comment>
        <translation>Trás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <comment>direction</comment>
        <translation>Esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <comment>direction</comment>
        <translation>Direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom</source>
        <comment>direction</comment>
        <translation>Baixo</translation>
    </message>
    <message>
        <location filename="../tests/verbal/odd_word/test.cpp" line="+17"/>
        <location filename="../tests/verbal/odd_word_five_choices/test.cpp" line="+27"/>
        <source>Find the odd word</source>
        <translation>Encontre a palavra intrusa</translation>
    </message>
    <message>
        <location filename="../tests/verbal/synonyms/test.cpp" line="+37"/>
        <source>Find the synonym of</source>
        <translation>Encontre o sinônimo de</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+81"/>
        <source>Result of the calculation: %1</source>
        <translation>Resultado do cálculo: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Give the result of the following calculation</source>
        <translation>Dê o resultado do cálculo a seguir</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Give the value of &lt;i&gt;%1&lt;/i&gt; according to this equation system</source>
        <translation>Dê o valor de &lt;i&gt;%1&lt;/i&gt; de acordo com este sistema de equações</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Choose the smallest interval containing the result of</source>
        <translation>Escolha o menor intervalo que contém o resultado de</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/logical_deduction/syllogism.cpp" line="+57"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>All the M are P</source>
        <translation>Todos os M são P</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>All the X are M</source>
        <translation>Todos os X são M</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>All the P are M</source>
        <translation>Todos os P são M</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Some X are not M</source>
        <translation>Alguns X não são M</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some M are not P</source>
        <translation>Alguns M não são P</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>All the M are X</source>
        <translation>Todos os M são X</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>No M is X</source>
        <translation>Nenhum M é X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No X is M</source>
        <translation>Nenhum X é M</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <location line="+3"/>
        <source>No M is P</source>
        <translation>Nenhum M é P</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+10"/>
        <location line="+1"/>
        <source>No P is M</source>
        <translation>Nenhum P é M</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>Some X are M</source>
        <translation>Alguns X são M</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>Some M are X</source>
        <translation>Alguns M são X</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Some M are P</source>
        <translation>Alguns M são P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some P are M</source>
        <translation>Alguns P são M</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>All the X are P</source>
        <translation>Todos os X são P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some X are P</source>
        <translation>Alguns X são P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some X are not P</source>
        <translation>Alguns X não são P</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No X is P</source>
        <translation>Nenhum X é P</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose the right answer</source>
        <translation>Escolha a resposta certa</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+29"/>
        <source>No answer is correct</source>
        <translation>Nenhuma resposta está correta</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+3"/>
        <source>Check all the intervals containing the result of</source>
        <translation>Marque todos os intervalos que contêm o resultado de</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/false_equations/test.cpp" line="+71"/>
        <source>Check all the false equations</source>
        <translation>Marque todas as equações falsas</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/dominoes/law.cpp" line="+100"/>
        <source>Add %1 to each half, with values cycling from 0 to 6.</source>
        <translation>Some %1 a cada metade, com os valores em ciclo de 0 a 6.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtract %1 from each half, with values cycling from 0 to 6.</source>
        <translation>Subtraia %1 de cada metade, com os valores em ciclo de 0 a 6.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add %1 to each half, then swap the top and bottom values. Values cycle from 0 to 6.</source>
        <translation>Some %1 a cada metade e depois troque os valores de cima e de baixo. Os valores seguem em ciclo de 0 a 6.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtract %1 from each half, then swap the top and bottom values. Values cycle from 0 to 6.</source>
        <translation>Subtraia %1 de cada metade e depois troque os valores de cima e de baixo. Os valores seguem em ciclo de 0 a 6.</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/fuel_truck/instructions.cpp" line="+38"/>
        <source>The map shows the truck&apos;s route as arrows, one arrow for each section, pointing the way the truck drives. Type the fuel the whole route costs as the total, and choose the containers that carry what the truck&apos;s tanks cannot.</source>
        <translation>O mapa mostra a rota do caminhão como setas, uma seta por trecho, no sentido em que o caminhão anda. Digite como total o combustível que a rota inteira custa e escolha os recipientes que levam o que os tanques do caminhão não comportam.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The truck has &lt;b&gt;%Ln&lt;/b&gt; tank(s) of &lt;b&gt;%1 L&lt;/b&gt; each.</source>
        <translation>
            <numerusform>O caminhão tem &lt;b&gt;%Ln&lt;/b&gt; tanque de &lt;b&gt;%1 L&lt;/b&gt;.</numerusform>
            <numerusform>O caminhão tem &lt;b&gt;%Ln&lt;/b&gt; tanques de &lt;b&gt;%1 L&lt;/b&gt; cada.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It can load &lt;i&gt;barrels&lt;/i&gt; of &lt;b&gt;%1 L&lt;/b&gt;, &lt;i&gt;big jerricans&lt;/i&gt; of &lt;b&gt;%2 L&lt;/b&gt;, and &lt;i&gt;small jerricans&lt;/i&gt; of &lt;b&gt;%3 L&lt;/b&gt;.</source>
        <translation>Ele pode carregar &lt;i&gt;barris&lt;/i&gt; de &lt;b&gt;%1 L&lt;/b&gt;, &lt;i&gt;galões grandes&lt;/i&gt; de &lt;b&gt;%2 L&lt;/b&gt; e &lt;i&gt;galões pequenos&lt;/i&gt; de &lt;b&gt;%3 L&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sections through which the truck passes can either be &lt;i&gt;flat&lt;/i&gt; (cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;slopping&lt;/i&gt; (cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Os trechos por onde o caminhão passa podem ser &lt;i&gt;planos&lt;/i&gt; (custo de &lt;b&gt;%1 L&lt;/b&gt;, exemplo: %2) ou &lt;i&gt;inclinados&lt;/i&gt; (custo de &lt;b&gt;%3 L&lt;/b&gt;, exemplo: %4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The sections through which the truck passes can be &lt;i&gt;wide&lt;/i&gt; (additional cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;sinuous&lt;/i&gt; (additional cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Os trechos por onde o caminhão passa podem ser &lt;i&gt;largos&lt;/i&gt; (custo adicional de &lt;b&gt;%1 L&lt;/b&gt;, exemplo: %2) ou &lt;i&gt;sinuosos&lt;/i&gt; (custo adicional de &lt;b&gt;%3 L&lt;/b&gt;, exemplo: %4).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The sections through which the truck passes can be &lt;i&gt;safe&lt;/i&gt; (additional cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;dangerous&lt;/i&gt; (additional cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Os trechos por onde o caminhão passa podem ser &lt;i&gt;seguros&lt;/i&gt; (custo adicional de &lt;b&gt;%1 L&lt;/b&gt;, exemplo: %2) ou &lt;i&gt;perigosos&lt;/i&gt; (custo adicional de &lt;b&gt;%3 L&lt;/b&gt;, exemplo: %4).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The instructions of level 1 still apply.</source>
        <translation>As instruções do nível 1 continuam valendo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The instructions of levels 1 and 2 still apply.</source>
        <translation>As instruções dos níveis 1 e 2 continuam valendo.</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/fuel_truck/test.cpp" line="+263"/>
        <source>Jerricans %1 L</source>
        <comment>can be put in a truck</comment>
        <translation>Galões %1 L</translation>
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
        <translation>Barris %1 L</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/general_efficiency/question.cpp" line="-6"/>
        <source>Law</source>
        <translation>Lei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anti law</source>
        <translation>Antilei</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/laws/figure_laws.cpp" line="+35"/>
        <source>Acute angles</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Ângulos agudos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Lines whose extension intercepts a circle</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Linhas cujo prolongamento corta um círculo</translation>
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
        <translation>Polígonos côncavos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arc of circles outside a large circular arc</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Arcos de circunferência fora de um grande arco circular</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parallel lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Linhas paralelas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perpendicular lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Linhas perpendiculares</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Figure with %1 lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Figura com %1 linhas</translation>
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
        <translation>Números cuja soma dos algarismos é par</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers with an even first digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cujo primeiro algarismo é par</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers where the first digit cubed equals the others</source>
        <comment>A law relative to numbers</comment>
        <translation>Números em que o primeiro algarismo ao cubo é igual aos demais</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Numbers where the first digit plus the third digit equal the second</source>
        <comment>A law relative to numbers</comment>
        <translation>Números em que o primeiro algarismo mais o terceiro é igual ao segundo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers where the first digit plus the second digit equal the third</source>
        <comment>A law relative to numbers</comment>
        <translation>Números em que o primeiro algarismo mais o segundo é igual ao terceiro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Odd numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Números ímpares</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers with an odd first digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cujo primeiro algarismo é ímpar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Perfect square numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Quadrados perfeitos</translation>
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
        <translation>Números cuja soma dos algarismos é um número primo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers whose sum of digits equals %1</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cuja soma dos algarismos é %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that can be divided by %1</source>
        <comment>A law relative to numbers</comment>
        <translation>Números divisíveis por %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers of %1 digits</source>
        <comment>A law relative to numbers</comment>
        <translation>Números de %1 algarismos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that have %1 as hundreds digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Números com %1 como algarismo das centenas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Numbers that have %1 as tens digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Números com %1 como algarismo das dezenas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers that have %1 as units digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Números com %1 como algarismo das unidades</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers whose successive digits are strictly increasing</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cujos algarismos sucessivos são estritamente crescentes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers whose successive digits are strictly decreasing</source>
        <comment>A law relative to numbers</comment>
        <translation>Números cujos algarismos sucessivos são estritamente decrescentes</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/laws/word_laws.cpp" line="+86"/>
        <source>german</source>
        <comment>the original language of an etymology</comment>
        <translation>alemã</translation>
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
        <translation>Palavras compostas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Words that have a double consonant</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras com uma consoante dupla</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Words that end with &quot;%1&quot;</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras que terminam em “%1”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feminine words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras femininas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feminine words ending with the letter E</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras femininas terminadas na letra E</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Infinitive verbs</source>
        <comment>A law relative to words or letters</comment>
        <translation>Verbos no infinitivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Masculine words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras masculinas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Words that have the same number of consonants and vowels</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras com tantas consoantes quanto vogais</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Palindromes: words that read the same backward as forward</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palíndromos: palavras que se leem da mesma forma de trás para frente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plural words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras no plural</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Present participles</source>
        <comment>A law relative to words or letters</comment>
        <translation>Particípios presentes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Words that have a %1 etymology</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras de etimologia %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Words that make %1 characters</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras de %1 caracteres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Words that have %1 consonants</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras com %1 consoantes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Words that have %1 syllables</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras com %1 sílabas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Words that have %1 vowels</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras com %1 vogais</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Singular words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palavras no singular</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/logical_deduction/memory_question.cpp" line="+40"/>
        <source>Memorize this matrix</source>
        <translation>Memorize esta matriz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recall the matrix</source>
        <translation>Lembre-se da matriz</translation>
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
        <translation>maior que</translation>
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
        <translation>à esquerda de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>above</source>
        <comment>relative position of dials: X is [above] Y</comment>
        <translation>acima de</translation>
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
        <translation>diferente de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>to the right of</source>
        <comment>relative position of dials: X is [to the right of] Y</comment>
        <translation>à direita de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>below</source>
        <comment>relative position of dials: X is [below] Y</comment>
        <translation>abaixo de</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The level of</source>
        <comment>[The level of] an aircraft dial</comment>
        <translation>O nível de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>isn&apos;t</source>
        <comment>X [isn&apos;t] above Y</comment>
        <translation>não é</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is</source>
        <comment>X [is] above Y</comment>
        <translation>é</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/item_generator.cpp" line="-28"/>
        <source>Find the last term of the sequence</source>
        <translation>Encontre o último termo da sequência</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/law_item_generator.cpp" line="+39"/>
        <source>Without order: %1</source>
        <translation>Sem ordem: %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/list_item_generator.cpp" line="+44"/>
        <source>Famous mathematical sequence: %1</source>
        <translation>Sequência matemática famosa: %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/number_sequences.cpp" line="+23"/>
        <source>arithmetic progression of common difference %1</source>
        <translation>progressão aritmética de razão %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Fibonacci</source>
        <translation>Fibonacci</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>powers of %1</source>
        <translation>potências de %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/ordinal_item_generator.cpp" line="+24"/>
        <source>%1 number</source>
        <translation>número de %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>day</source>
        <translation>dia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>month</source>
        <translation>mês</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>letter</source>
        <translation>letra</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/word_item_generator.cpp" line="+29"/>
        <source>Consonant (as tens) and vowel (as units) count</source>
        <translation>Número de consoantes (como dezenas) e de vogais (como unidades)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vowel (as tens) and consonant (as units) count</source>
        <translation>Número de vogais (como dezenas) e de consoantes (como unidades)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>If</source>
        <translation>Se</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2 years old</source>
        <translation>%1 tem %2 anos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>how old is %1?</source>
        <translation>quantos anos tem %1?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 years old</source>
        <translation>%1 anos</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/shape_properties/rule.cpp" line="+79"/>
        <source>blue shape</source>
        <translation>forma azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange shape</source>
        <translation>forma laranja</translation>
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
        <translation>forma roxa</translation>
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
        <translation>laranja</translation>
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
        <translation>roxa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>square</source>
        <translation>quadrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triangle</source>
        <translation>triângulo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>diamond</source>
        <translation>losango</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty</source>
        <comment>property of a shape</comment>
        <translation>vazia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filled</source>
        <comment>property of a shape</comment>
        <translation>preenchida</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: X if %2, N if %3</source>
        <translation>%1: X se %2, N se %3</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/tubes_and_balls/question.cpp" line="-22"/>
        <source>Situation %1</source>
        <translation>Situação %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Step %1/%2</source>
        <translation>Passo %1/%2</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/variable_calculation/question.cpp" line="+81"/>
        <source>equals %1</source>
        <translation>é igual a %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>equals the N-%1 calculation</source>
        <translation>é igual ao cálculo N-%1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Correct</source>
        <translation>Correto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect</source>
        <translation>Incorreto</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/variable_calculation/test.cpp" line="+130"/>
        <source>During this phase, you will evaluate the variable %1:</source>
        <translation>Nesta fase, você vai avaliar a variável %1:</translation>
    </message>
    <message>
        <location filename="../tests/space/cube_unfolding/test.cpp" line="+174"/>
        <source>Enter each symbol&apos;s cell number on the net, keeping its orientation. Use each number once.</source>
        <translation>Digite o número da casa de cada símbolo na planificação, mantendo a sua orientação. Use cada número uma só vez.</translation>
    </message>
    <message>
        <location filename="../tests/space/turn_counting/test.cpp" line="+108"/>
        <source>L</source>
        <comment>left</comment>
        <translation>E</translation>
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
        <translation>Posição inicial</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <location filename="../tests/space/three_dimension_rotations/test.cpp" line="+47"/>
        <source>from top</source>
        <comment>the view *from top*</comment>
        <translation>de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from back</source>
        <comment>the view *from back*</comment>
        <translation>de trás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from left</source>
        <comment>the view *from left*</comment>
        <translation>da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from bottom</source>
        <comment>the view *from bottom*</comment>
        <translation>de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from right</source>
        <comment>the view *from right*</comment>
        <translation>da direita</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Animate (statement)</source>
        <translation>Animar (enunciado)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animate (optimized)</source>
        <translation>Animar (otimizado)</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Apply the rotations, and choose the view %1</source>
        <translation>Aplique as rotações e escolha a vista %1</translation>
    </message>
    <message>
        <location filename="../tests/multitasking/calculations_and_letters/test.cpp" line="+92"/>
        <source>Check the letters that appeared, in the right order</source>
        <translation>Marque as letras que apareceram, na ordem certa</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/analogic_dials/test.cpp" line="+58"/>
        <source>%1 (leave empty)</source>
        <comment>a row of the analogue dials</comment>
        <translation>%1 (deixar vazio)</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/dominoes/question.cpp" line="+5"/>
        <source>Tick the top half, then the bottom half, of the missing domino: click it or press its digit; Up and Down go from one row to the other.</source>
        <translation>Marque a metade de cima e depois a de baixo do dominó que falta: clique nela ou pressione seu dígito; Cima e Baixo passam de uma fileira à outra.</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <location filename="../packs/tests/tests/attention/interrupted_symbol_counting/Question.qml" line="+129"/>
        <source>Count:</source>
        <translation>Contagem:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interruption 1</source>
        <translation>Interrupção 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interruption 2</source>
        <translation>Interrupção 2</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/attention/production_machine/Question.qml" line="+91"/>
        <source>Blue %1 of %2, all %3 of %4</source>
        <translation>Azul %1 de %2, total %3 de %4</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Clear blue lines</source>
        <translation>Limpar as linhas azuis</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear purple lines</source>
        <translation>Limpar as linhas roxas</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/3dc65306-18d4-4e14-96f9-3c359934db35/Question.qml" line="+65"/>
        <source>Your board</source>
        <translation>O seu tabuleiro</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Rule of signs</source>
        <translation>Regra dos sinais</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/4b2f28e8-157e-4494-b000-d1060b5540b3/Question.qml" line="+11"/>
        <source>Steer the ball to the cross with the arrow keys.</source>
        <translation>Leve a bola até a cruz com as teclas de seta.</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/7459ab02-bdd7-4a6c-8e8e-793232fc0af7/Question.qml" line="+52"/>
        <source>Type the turn in degrees, in the direction of the dial</source>
        <translation>Digite a rotação em graus, no sentido do mostrador</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/attention/star_crossword/Question.qml" line="+156"/>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/ba9ab474-f918-4ea6-b92c-09b90b8c531b/Question.qml" line="+70"/>
        <source>Pick the figure in which turning hand O by this angle, the way the dial&apos;s numbers grow, brings it onto hand A</source>
        <translation>Escolha a figura em que girar o ponteiro O por este ângulo, no sentido em que crescem os números do mostrador, o leva até o ponteiro A</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/eb9ab4d7-10d5-482a-9d8c-b07fa995fadb/Question.qml" line="+125"/>
        <source>Drag each face from the row below onto its place on the rolled die; click a face to turn it a quarter turn.</source>
        <translation>Arraste cada face da fileira de baixo para o seu lugar no dado girado; um clique gira uma face um quarto de volta.</translation>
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
        <translation>Solução</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/f9950c5d-6864-400b-ae82-43fcafc06f04/Question.qml" line="+52"/>
        <source>Check every dial whose turn brings hand O onto hand A</source>
        <translation>Marque cada mostrador cujo giro leva o ponteiro O até o ponteiro A</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/3c4adde6-a671-4a19-9b67-841325aaffae/Question.qml" line="+49"/>
        <source>Pick the cube that this net folds into</source>
        <translation>Escolha o cubo que esta planificação forma depois de dobrada</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/f14957ea-5fef-4641-ae12-418aa80176ce/Question.qml" line="+45"/>
        <source>Pick the board that is the mirror image of the other two</source>
        <translation>Escolha o tabuleiro que é a imagem espelhada dos outros dois</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/Question.qml" line="+42"/>
        <source>%1 — weight %2 % — score %3</source>
        <translation>%1 — peso %2 % — pontuação %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — not in this question</source>
        <translation>%1 — fora desta pergunta</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sticks:</source>
        <translation>Joysticks:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>left hand</source>
        <translation>mão esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right hand</source>
        <translation>mão direita</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Aiming</source>
        <translation>Mira</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the cross on the circle with the right-hand stick.</source>
        <translation>Mantenha a cruz sobre o círculo com o joystick direito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the cross on the circle with the arrow keys.</source>
        <translation>Mantenha a cruz sobre o círculo com as teclas de seta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gauges</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left-hand stick: its buttons select and take a gauge, its axes steer it.</source>
        <translation>Joystick esquerdo: os botões selecionam e pegam um indicador, os eixos o direcionam.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q or A / D select a gauge, Space takes and releases it, Q or A / D / Z or W / S steer it.</source>
        <translation>Q ou A / D selecionam um indicador, Espaço o pega e o solta, Q ou A / D / Z ou W / S o direcionam.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the result with the digit keys, Backspace to correct, Return to validate.</source>
        <translation>Digite o resultado com as teclas numéricas, Backspace para corrigir, Enter para validar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F1 to F9 or the top letter row mark a letter; Left and Right move the cursor, Down marks.</source>
        <translation>F1 a F9 ou a fileira superior de letras marcam uma letra; as setas esquerda e direita movem o cursor, a seta para baixo marca.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1 to F9, or the nine first keys of the top letter row, mark a letter.</source>
        <translation>F1 a F9, ou as nove primeiras teclas da fileira superior de letras, marcam uma letra.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1 to F9 mark the letter above them.</source>
        <translation>F1 a F9 marcam a letra acima delas.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score now: %1</source>
        <translation>Pontuação atual: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Below %1 in any task, the score drops to 0.</source>
        <translation>Abaixo de %1 em qualquer tarefa, a pontuação cai para 0.</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/space/cube_commands/Question.qml" line="+120"/>
        <source>Pick the cube marked where the commands bring the cross</source>
        <translation>Escolha o cubo marcado onde os comandos levam a cruz</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/multitasking/two_answer_psychometric/Question.qml" line="+47"/>
        <source>Right</source>
        <translation>Certo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Errado</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Reticle — hold the arrow of its way</source>
        <translation>Retícula — mantenha a seta da sua direção</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Pictures — Space when they are identical</source>
        <translation>Imagens — Espaço quando são idênticas</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Equations — F when the top one is false</source>
        <translation>Equações — F quando a de cima é falsa</translation>
    </message>
</context>
<context>
    <name>SelectionColumn</name>
    <message>
        <location filename="../packs/main/SelectionColumn.qml" line="+22"/>
        <source>Your selections</source>
        <translation>As suas seleções</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tests of %1</source>
        <translation>Testes de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All tests</source>
        <translation>Todos os testes</translation>
    </message>
</context>
<context>
    <name>Services::DeviceHandler</name>
    <message>
        <location filename="../services/device_handler.cpp" line="+180"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Você precisa entrar pelo menos uma vez para usar o %1 offline.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Registering your device</source>
        <translation>Registrando o seu dispositivo</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>%1 uses the Qt library under the GNU LGPL version 3 license.</source>
        <translation>O %1 usa a biblioteca Qt sob a licença GNU LGPL versão 3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open source licenses</source>
        <translation>Licenças de código aberto</translation>
    </message>
</context>
<context>
    <name>Services::ExamTakeHandler</name>
    <message>
        <location filename="../services/exam_take_handler.cpp" line="+34"/>
        <source>Server error</source>
        <translation>Erro do servidor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sorry, it is not possible to participate in an exam offline.</source>
        <translation>Desculpe, não é possível participar de um exame offline.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Não foi possível ler a resposta do servidor.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Registering for your exam</source>
        <translation>Inscrevendo você no seu exame</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Preparing for your next activity</source>
        <translation>Preparando a sua próxima atividade</translation>
    </message>
</context>
<context>
    <name>Services::InstanceHandler</name>
    <message>
        <location filename="../services/instance_requests.cpp" line="+28"/>
        <source>Server error</source>
        <translation>Erro do servidor</translation>
    </message>
    <message>
        <location filename="../services/instance_handler.cpp" line="+50"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Não foi possível ler a resposta do servidor.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>O Coach Trivola não está disponível offline.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating your test</source>
        <translation>Criando o seu teste</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../services/training_handler.cpp" line="+211"/>
        <source>The training exercise is invalid.</source>
        <translation>O exercício de treino é inválido.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The training exercise cannot be resumed.</source>
        <translation>O exercício de treino não pode ser retomado.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+78"/>
        <source>The test could not be prepared.</source>
        <translation>Não foi possível preparar o teste.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>This test variant is not available.</source>
        <translation>Esta variante de teste não está disponível.</translation>
    </message>
    <message>
        <location filename="../services/result_sender.cpp" line="+278"/>
        <source>Calculating your result</source>
        <translation>Calculando o seu resultado</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Reconnect to submit this training result.</source>
        <translation>Conecte-se novamente para enviar este resultado de treino.</translation>
    </message>
    <message>
        <location filename="../services/instance_handler.cpp" line="+213"/>
        <source>Cannot get your last results when offline.</source>
        <translation>Não é possível obter os seus últimos resultados offline.</translation>
    </message>
</context>
<context>
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+95"/>
        <location line="+142"/>
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>The connection to the server closed before its answer.</source>
        <translation>A conexão com o servidor foi encerrada antes da resposta.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>A resposta do servidor é grande demais.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Services::PollHandler</name>
    <message>
        <location filename="../services/poll_handler.cpp" line="+66"/>
        <source>Thank you for your answer, and good luck!</source>
        <translation>Obrigado pela sua resposta e boa sorte!</translation>
    </message>
</context>
<context>
    <name>Services::SelectionFetcher</name>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+87"/>
        <source>Fetching your selections</source>
        <translation>Obtendo as suas seleções</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The catalogue could not be refreshed.</source>
        <translation>Não foi possível atualizar o catálogo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server error</source>
        <translation>Erro do servidor</translation>
    </message>
</context>
<context>
    <name>Services::SessionHandler</name>
    <message>
        <location filename="../services/session_handler.cpp" line="+212"/>
        <source>Connecting to your account</source>
        <translation>Conectando à sua conta</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>Não foi possível ler a resposta do servidor. Tente novamente.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Você precisa entrar pelo menos uma vez para usar o %1 offline.</translation>
    </message>
</context>
<context>
    <name>Services::TestVariantHandler</name>
    <message>
        <location filename="../services/test_variant_handler.cpp" line="+34"/>
        <source>Server error</source>
        <translation>Erro do servidor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>Não foi possível ler a resposta do servidor. Tente novamente.</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Sorry, it is not possible to save your test variant offline.</source>
        <translation>Desculpe, não é possível salvar a sua variante de teste offline.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saving your test variant</source>
        <translation>Salvando a sua variante de teste</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Sorry, it is not possible to delete your test variant offline.</source>
        <translation>Desculpe, não é possível excluir a sua variante de teste offline.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleting your test variant</source>
        <translation>Excluindo a sua variante de teste</translation>
    </message>
</context>
<context>
    <name>Services::TicketSubmitter</name>
    <message>
        <location filename="../services/ticket_submitter.cpp" line="+40"/>
        <source>Sorry, there has been an error when creating your ticket.</source>
        <translation>Desculpe, ocorreu um erro ao criar o seu chamado.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Issue with the test %1</source>
        <translation>Problema com o teste %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sorry, it is not possible to report a problem offline.</source>
        <translation>Desculpe, não é possível relatar um problema offline.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending your message</source>
        <translation>Enviando a sua mensagem</translation>
    </message>
</context>
<context>
    <name>Services::TrainingHandler</name>
    <message>
        <location filename="../services/training_handler.cpp" line="-170"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>O Coach Trivola não está disponível offline.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This exercise is not available in this version of Trivola.</source>
        <translation>Este exercício não está disponível nesta versão do Trivola.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The selection is not available.</source>
        <translation>A seleção não está disponível.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Preparing your training</source>
        <translation>Preparando o seu treino</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>There is no active training to abandon.</source>
        <translation>Não há nenhum treino ativo para abandonar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Abandoning your training</source>
        <translation>Abandonando o seu treino</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no active training to continue.</source>
        <translation>Não há nenhum treino ativo para continuar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This training has no remaining exercise.</source>
        <translation>Este treino não tem mais exercícios restantes.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This exercise cannot be started yet.</source>
        <translation>Este exercício ainda não pode ser iniciado.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Não foi possível ler a resposta do servidor.</translation>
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
        <translation>Conectando à sua conta…</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+67"/>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>name@example.com</source>
        <translation>nome@example.com</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stay signed in</source>
        <translation>Manter sessão iniciada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sign in to take the screenshots.</source>
        <translation>Entre para fazer as capturas de tela.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Signed out</source>
        <translation>Sessão terminada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your session has expired. Sign in again to go on.</source>
        <translation>A sua sessão expirou. Entre novamente para continuar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your e-mail address.</source>
        <translation>Digite o seu endereço de e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your password.</source>
        <translation>Digite a sua senha.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The server cannot be reached: %1</source>
        <translation>Não é possível contatar o servidor: %1</translation>
    </message>
</context>
<context>
    <name>TestPreview</name>
    <message>
        <location filename="../packs/main/TestPreview.qml" line="+24"/>
        <source>Choose a test to see its variants.</source>
        <translation>Escolha um teste para ver as suas variantes.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Abilities: %1</source>
        <translation>Aptidões: %1</translation>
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
        <translation>Vermelho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <location filename="../tests/attention/interrupted_symbol_counting/question.cpp" line="+9"/>
        <source>Select words written in their matching color.</source>
        <translation>Selecione as palavras escritas na cor que elas indicam.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select words written in a different color.</source>
        <translation>Selecione as palavras escritas em outra cor.</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Count: %1/50 · Interruption 1: %2/25 · Interruption 2: %3/25</source>
        <translation>Contagem: %1/50 · Interrupção 1: %2/25 · Interrupção 2: %3/25</translation>
    </message>
</context>
<context>
    <name>Tests::Multitasking::FourTaskPsychometric::CalculationQuestion</name>
    <message>
        <location filename="../tests/multitasking/four_task_psychometric/calculation_question.cpp" line="+249"/>
        <source>What is the result of %1&#x202f;×&#x202f;%2 + %3?</source>
        <translation>Qual é o resultado de %1&#x202f;×&#x202f;%2 + %3?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What is the result of %1&#x202f;×&#x202f;%2 − %3?</source>
        <translation>Qual é o resultado de %1&#x202f;×&#x202f;%2 − %3?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Time to travel %1 kms at %2 kmph?</source>
        <translation>Tempo para percorrer %1 km a %2 km/h?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What is %1 % of %2?</source>
        <translation>Quanto é %1 % de %2?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Distance travelled during %1 h at %2 kmph?</source>
        <translation>Distância percorrida em %1 h a %2 km/h?</translation>
    </message>
</context>
<context>
    <name>Tests::Space::CubeUnfolding::PuzzleAnswer</name>
    <message>
        <location filename="../tests/space/cube_unfolding/puzzle_answer.cpp" line="+99"/>
        <source>Correct: your pattern reproduces all the views, including the orientation of the symbols.</source>
        <translation>Correto: a sua planificação reproduz todas as vistas, incluindo a orientação dos símbolos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your answer is incomplete. A compatible pattern is shown below.</source>
        <translation>A sua resposta está incompleta. Uma planificação compatível é mostrada abaixo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each number must be used exactly once. Several symbols were assigned to the same cell.</source>
        <translation>Cada número deve ser usado exatamente uma vez. Vários símbolos foram atribuídos à mesma casa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When folded, your pattern cannot reproduce view %1 with the symbols in the shown orientations. Compare it with the compatible pattern below.</source>
        <translation>Depois de dobrada, a sua planificação não pode reproduzir a vista %1 com os símbolos nas orientações mostradas. Compare-a com a planificação compatível abaixo.</translation>
    </message>
</context>
<context>
    <name>TicketPanel</name>
    <message>
        <location filename="../packs/main/TicketPanel.qml" line="+18"/>
        <source>Report a problem</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your message to the support team has not been sent. It will be lost.</source>
        <translation>A sua mensagem para a equipe de suporte não foi enviada. Ela será perdida.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>What happened?</source>
        <translation>O que aconteceu?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Attach a screenshot of the test</source>
        <translation>Anexar uma captura de tela do teste</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Send me a copy</source>
        <translation>Enviar-me uma cópia</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tell me when the team answers</source>
        <translation>Avisar-me quando a equipe responder</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your message went to the support team, and a copy to %1.</source>
        <translation>A sua mensagem foi enviada para a equipe de suporte, e uma cópia para %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your message went to the support team.</source>
        <translation>A sua mensagem foi enviada para a equipe de suporte.</translation>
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
        <translation>Pular</translation>
    </message>
</context>
<context>
    <name>TrainingPanel</name>
    <message>
        <location filename="../packs/main/TrainingPanel.qml" line="+25"/>
        <source>An exercise that this version does not offer</source>
        <translation>Um exercício que esta versão não oferece</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>done</source>
        <translation>concluído</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in progress</source>
        <translation>em andamento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>to do</source>
        <translation>a fazer</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Exercise %1 of %2: %3</source>
        <translation>Exercício %1 de %2: %3</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Training plan</source>
        <translation>Plano de treino</translation>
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
        <translation>O seu plano de treino está pronto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training plan abandoned.</source>
        <translation>Plano de treino abandonado.</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%1: %2 of %n exercise(s) done, %3 planned</source>
        <translation>
            <numerusform>%1: %2 de %n exercício feito, %3 previstos</numerusform>
            <numerusform>%1: %2 de %n exercícios feitos, %3 previstos</numerusform>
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
        <translation>Seleção</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Abandon the training plan?</source>
        <translation>Abandonar o plano de treino?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The exercises that are not done will not be offered again.</source>
        <translation>Os exercícios não feitos não serão oferecidos novamente.</translation>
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
        <translation>Próximo exercício</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Prepare my plan</source>
        <translation>Preparar o meu plano</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Ask for a training plan</source>
        <translation>Pedir um plano de treino</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+23"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Not saved: %1</source>
        <translation>Não salva: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not deleted: %1</source>
        <translation>Não excluída: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete this variant?</source>
        <translation>Excluir esta variante?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1” will be deleted for good.</source>
        <translation>“%1” será excluída definitivamente.</translation>
    </message>
</context>
<context>
    <name>VariantEditor</name>
    <message>
        <location filename="../packs/main/VariantEditor.qml" line="+34"/>
        <source>Choose a variant to see its settings.</source>
        <translation>Escolha uma variante para ver as suas configurações.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Make a copy to change this variant.</source>
        <translation>Faça uma cópia para alterar esta variante.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the variant a name.</source>
        <translation>Dê um nome à variante.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Questions at most</source>
        <translation>Número máximo de perguntas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time allowed (minutes:seconds), set by the test</source>
        <translation>Tempo permitido (minutos:segundos), definido pelo teste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time allowed (minutes:seconds)</source>
        <translation>Tempo permitido (minutos:segundos)</translation>
    </message>
</context>
<context>
    <name>VariantResults</name>
    <message>
        <location filename="../packs/main/VariantResults.qml" line="+25"/>
        <source>Your results</source>
        <translation>Os seus resultados</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not taken yet.</source>
        <translation>Ainda sem realizações.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Taken %n time(s); best rank %1 %.</source>
        <translation>
            <numerusform>%n realização; melhor posição %1 %.</numerusform>
            <numerusform>%n realizações; melhor posição %1 %.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Taken %n time(s).</source>
        <translation>
            <numerusform>%n realização.</numerusform>
            <numerusform>%n realizações.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: class %2 of 9</source>
        <translation>%1: classe %2 de 9</translation>
    </message>
</context>
<context>
    <name>benchmark</name>
    <message>
        <location filename="../packs/main/benchmark.qml" line="+49"/>
        <source>Preparing the benchmark…</source>
        <translation>Preparando a medição de desempenho…</translation>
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
        <translation>Reconectar agora</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Signed in as %1</source>
        <translation>Conectado como %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signed in offline</source>
        <translation>Conectado offline</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Welcome to %1 %2</source>
        <translation>Bem-vindo ao %1 %2</translation>
    </message>
</context>
</TS>
