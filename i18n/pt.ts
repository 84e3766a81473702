<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ActivityBar</name>
    <message>
        <location filename="../packs/main/ActivityBar.qml" line="+75"/>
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
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+18"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>Ops! Ocorreu um problema ao iniciar o %1 :/</translation>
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
        <location line="+77"/>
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
        <location filename="../core/instance.cpp" line="+58"/>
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
</context>
<context>
    <name>CountScene</name>
    <message>
        <location filename="../packs/tests/counting/CountScene.qml" line="+43"/>
        <source>Count:</source>
        <translation>Contagem:</translation>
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
        <location filename="../packs/main/InstanceChooser.qml" line="+68"/>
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
        <location filename="../packs/main/InstancePanel.qml" line="+254"/>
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
        <location line="+13"/>
        <source>Abandon</source>
        <translation>Abandonar</translation>
    </message>
</context>
<context>
    <name>InstancePauseMenu</name>
    <message>
        <location filename="../packs/main/InstancePauseMenu.qml" line="+55"/>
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
        <location filename="../packs/main/InstanceResult.qml" line="+41"/>
        <source>Test finished</source>
        <translation>Teste concluído</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score: %1 of %2</source>
        <translation>Pontuação: %1 de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test abandoned: no score</source>
        <translation>Teste abandonado: sem pontuação</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Stanine class: %1</source>
        <translation>Classe stanine: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stanine classes go from 1 to 9; 5 is average.</source>
        <translation>As classes stanine vão de 1 a 9; 5 é a média.</translation>
    </message>
    <message>
        <location line="+14"/>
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
        <location filename="../packs/main/InstanceRunning.qml" line="+151"/>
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
        <location line="+9"/>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <location line="+9"/>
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
        <location filename="../packs/main/ParameterEditor.qml" line="+23"/>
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
    <name>QObject</name>
    <message>
        <location filename="../app/command_line.cpp" line="+46"/>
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
        <source>Reveal the explanation (not recommended)</source>
        <translation>Mostrar a explicação (não recomendado)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+311"/>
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
        <location filename="../tests/counting/interrupted_symbol_counting/question.cpp" line="+74"/>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <location filename="../tests/counting/similar_symbol_counting/question.cpp" line="+17"/>
        <source>Reference symbol:</source>
        <translation>Símbolo de referência:</translation>
    </message>
    <message>
        <location filename="../tests/memory/common/sequence_question.cpp" line="+79"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <location filename="../tests/memory/sustained_attention/board.cpp" line="+43"/>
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
        <location filename="../tests/memory/sustained_attention/question.cpp" line="+43"/>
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
        <location line="+29"/>
        <source>No answer is correct</source>
        <translation>Nenhuma resposta está correta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check all the intervals containing the result of</source>
        <translation>Marque todos os intervalos que contêm o resultado de</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/false_equations/test.cpp" line="+70"/>
        <source>Check all the false equations</source>
        <translation>Marque todas as equações falsas</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <location filename="../packs/tests/tests/106b2af6-70f8-4b5e-80ca-31903345a0c5/Question.qml" line="+27"/>
        <source>Type the digits from the last to the first</source>
        <translation>Digite os algarismos do último ao primeiro</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/7c0ed21c-f230-4ec4-895b-997698391083/Question.qml" line="+111"/>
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
        <location filename="../packs/tests/tests/a37fe120-ba2b-4203-930b-63827927ccf0/Question.qml" line="+105"/>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/f0a5bc6d-9bd1-4dc1-adef-b1726d873917/Question.qml" line="+70"/>
        <source>The left bar is %1 % of the right bar</source>
        <translation>A barra esquerda é %1 % da barra direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the part of the right bar that the left bar is</source>
        <translation>Indique que parte da barra direita a barra esquerda representa</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/28153513-a280-4f4a-8a6f-89aac08a009f/Question.qml" line="+91"/>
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
        <location line="+122"/>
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
        <location filename="../services/instance_handler.cpp" line="+85"/>
        <source>Server error</source>
        <translation>Erro do servidor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Não foi possível ler a resposta do servidor.</translation>
    </message>
    <message>
        <location line="+195"/>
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
        <location line="+80"/>
        <source>The test could not be prepared.</source>
        <translation>Não foi possível preparar o teste.</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>This test variant is not available.</source>
        <translation>Esta variante de teste não está disponível.</translation>
    </message>
    <message>
        <location line="+241"/>
        <source>Calculating your result</source>
        <translation>Calculando o seu resultado</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Reconnect to submit this training result.</source>
        <translation>Conecte-se novamente para enviar este resultado de treino.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Cannot get your last results when offline.</source>
        <translation>Não é possível obter os seus últimos resultados offline.</translation>
    </message>
</context>
<context>
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+93"/>
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server closed before its answer.</source>
        <translation>A conexão com o servidor foi encerrada antes da resposta.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>A resposta do servidor é grande demais.</translation>
    </message>
    <message>
        <location line="+114"/>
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
        <location filename="../services/selection_fetcher.cpp" line="+83"/>
        <source>Fetching your selections</source>
        <translation>Obtendo as suas seleções</translation>
    </message>
    <message>
        <location line="+25"/>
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
        <location filename="../services/session_handler.cpp" line="+200"/>
        <source>Connecting to your account</source>
        <translation>Conectando à sua conta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>Não foi possível ler a resposta do servidor. Tente novamente.</translation>
    </message>
    <message>
        <location line="+45"/>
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
        <location line="+130"/>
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
    <name>Tests::Counting::InterruptedSymbolCounting::Question</name>
    <message>
        <location filename="../tests/counting/interrupted_symbol_counting/color_word_board.cpp" line="+26"/>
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
        <location filename="../tests/counting/interrupted_symbol_counting/question.cpp" line="+9"/>
        <source>Select words written in their matching color.</source>
        <translation>Selecione as palavras escritas na cor que elas indicam.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select words written in a different color.</source>
        <translation>Selecione as palavras escritas em outra cor.</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Count: %1/50 · Interruption 1: %2/25 · Interruption 2: %3/25</source>
        <translation>Contagem: %1/50 · Interrupção 1: %2/25 · Interrupção 2: %3/25</translation>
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
        <location filename="../packs/main/VariantResults.qml" line="+22"/>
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
        <location line="+13"/>
        <source>%1: class %2 of 9</source>
        <translation>%1: classe %2 de 9</translation>
    </message>
</context>
<context>
    <name>benchmark</name>
    <message>
        <location filename="../packs/main/benchmark.qml" line="+42"/>
        <source>Preparing the benchmark…</source>
        <translation>Preparando a medição de desempenho…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../packs/main/main.qml" line="+106"/>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+19"/>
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
