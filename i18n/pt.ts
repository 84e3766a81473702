<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ActivityBar</name>
    <message>
        <location filename="../packs/main/ActivityBar.qml" line="+28"/>
        <source>A question for you (%1)</source>
        <translation>Uma pergunta para você (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your training</source>
        <translation>O seu treino</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your coach</source>
        <translation>O seu coach</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mock exams</source>
        <translation>Simulados</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+15"/>
        <source>Report a problem</source>
        <translation>Relatar um problema</translation>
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
        <location filename="../packs/main/CataloguePanel.qml" line="+73"/>
        <source>Sign in to see your tests.</source>
        <translation>Entre para ver os seus testes.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Test variant deleted</source>
        <translation>Variante de teste excluída</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Your selections</source>
        <translation>As suas seleções</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 (1 test)</source>
        <translation>%1 (1 teste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 tests)</source>
        <translation>%1 (%2 testes)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All tests</source>
        <translation>Todos os testes</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+94"/>
        <source>Test variants</source>
        <translation>Variantes de teste</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+92"/>
        <source> — yours</source>
        <translation> — sua</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>All test variants</source>
        <translation>Todas as variantes de teste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Abilities: %1</source>
        <translation>Aptidões: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Choose a test variant</source>
        <translation>Escolha uma variante de teste</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Make a copy to change this variant.</source>
        <translation>Faça uma cópia para alterar esta variante.</translation>
    </message>
    <message>
        <location line="+12"/>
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
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Questions at most</source>
        <translation>Número máximo de perguntas</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Allotted time (seconds)</source>
        <translation>Tempo disponível (segundos)</translation>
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
    <name>ExamTakesPanel</name>
    <message>
        <location filename="../packs/main/ExamTakesPanel.qml" line="+40"/>
        <source>You are registered.</source>
        <translation>Você está inscrito.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This test of the exam is not available in this version of Trivola.</source>
        <translation>Este teste do exame não está disponível nesta versão do Trivola.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, test %2 of %3: %4</source>
        <translation>%1, teste %2 de %3: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, next test: %2</source>
        <translation>%1, próximo teste: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have taken every test of %1.</source>
        <translation>Você fez todos os testes de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have taken every test of this exam.</source>
        <translation>Você fez todos os testes deste exame.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Mock exams</source>
        <translation>Simulados</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1, from %2 to %3</source>
        <translation>%1, de %2 a %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Register</source>
        <translation>Inscrever-se</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ask again</source>
        <translation>Perguntar novamente</translation>
    </message>
</context>
<context>
    <name>InstancePanel</name>
    <message>
        <location filename="../packs/main/InstancePanel.qml" line="+96"/>
        <source>Your result is saved on this computer and will be sent when you are online again.</source>
        <translation>O seu resultado está salvo neste computador e será enviado quando você estiver online novamente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your result is saved.</source>
        <translation>O seu resultado está salvo.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Take a test</source>
        <translation>Fazer um teste</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Choose a test</source>
        <translation>Escolha um teste</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+337"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="-327"/>
        <source>Creating your test…</source>
        <translation>Criando o seu teste…</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%n question(s), %1</source>
        <translation>
            <numerusform>%n pergunta, %1</numerusform>
            <numerusform>%n perguntas, %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Question %1 of %2</source>
        <translation>Pergunta %1 de %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Previous correction</source>
        <translation>Correção anterior</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Back to the test</source>
        <translation>Voltar ao teste</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Finish now</source>
        <translation>Concluir agora</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abandon</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Test finished</source>
        <translation>Teste concluído</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test abandoned</source>
        <translation>Teste abandonado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Score: %1 of %2</source>
        <translation>Pontuação: %1 de %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Stanine class: %1</source>
        <translation>Classe stanine: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calculating your result…</source>
        <translation>Calculando o seu resultado…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>PollsPanel</name>
    <message>
        <location filename="../packs/main/PollsPanel.qml" line="+34"/>
        <source>A question for you</source>
        <translation>Uma pergunta para você</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No question for now. Thank you!</source>
        <translation>Nenhuma pergunta por enquanto. Obrigado!</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Your own answer</source>
        <translation>A sua própria resposta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <location filename="../core/tests/question_file_test.cpp" line="+293"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Mostrar a explicação (não recomendado)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+311"/>
        <source>Default variant</source>
        <translation>Variante padrão</translation>
    </message>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+94"/>
        <source>Offline mode: could not load the tests</source>
        <translation>Modo offline: não foi possível carregar os testes</translation>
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
        <location line="+193"/>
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
        <location filename="../services/training_handler.cpp" line="+207"/>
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
        <location line="+245"/>
        <source>Calculating your result</source>
        <translation>Calculando o seu resultado</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Reconnect to submit this training result.</source>
        <translation>Conecte-se novamente para enviar este resultado de treino.</translation>
    </message>
    <message>
        <location line="+126"/>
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
        <location filename="../services/poll_handler.cpp" line="+62"/>
        <source>Thank you for your answer, and good luck!</source>
        <translation>Obrigado pela sua resposta e boa sorte!</translation>
    </message>
</context>
<context>
    <name>Services::SelectionFetcher</name>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+61"/>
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
        <location filename="../services/session_handler.cpp" line="+199"/>
        <source>Connecting to your account</source>
        <translation>Conectando à sua conta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>Não foi possível ler a resposta do servidor. Tente novamente.</translation>
    </message>
    <message>
        <location line="+44"/>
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
        <location line="+120"/>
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
        <location filename="../services/training_handler.cpp" line="-167"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>O Coach Trivola não está disponível offline.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This exercise is not available in this version of Trivola.</source>
        <translation>Este exercício não está disponível nesta versão do Trivola.</translation>
    </message>
    <message>
        <location line="+38"/>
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
        <location line="+25"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Não foi possível ler a resposta do servidor.</translation>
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
        <translation>Conectando à sua conta…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your account</source>
        <translation>A sua conta</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+39"/>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stay signed in</source>
        <translation>Manter sessão iniciada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Signed in as %1</source>
        <translation>Sessão iniciada como %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signed in offline</source>
        <translation>Sessão iniciada offline</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Signed out</source>
        <translation>Sessão terminada</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The server cannot be reached: %1</source>
        <translation>Não é possível contatar o servidor: %1</translation>
    </message>
</context>
<context>
    <name>TicketPanel</name>
    <message>
        <location filename="../packs/main/TicketPanel.qml" line="+36"/>
        <source>Your message has been sent. Thank you!</source>
        <translation>A sua mensagem foi enviada. Obrigado!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Report a problem</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>What happened?</source>
        <translation>O que aconteceu?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Attach a screenshot of the test</source>
        <translation>Anexar uma captura de tela do teste</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send me a copy</source>
        <translation>Enviar-me uma cópia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tell me when the team answers</source>
        <translation>Avisar-me quando a equipe responder</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <location line="+12"/>
        <source>Your training is ready.</source>
        <translation>O seu treino está pronto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Training abandoned.</source>
        <translation>Treino abandonado.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Your coach</source>
        <translation>O seu coach</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: %2 of %3 exercises done, %4 planned</source>
        <translation>%1: %2 de %3 exercícios concluídos, %4 previstos</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1. %2 (%3), %4</source>
        <translation>%1. %2 (%3), %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exercise %1 of %2: %3</source>
        <translation>Exercício %1 de %2: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abandon</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ask for a training plan</source>
        <translation>Pedir um plano de treino</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Prepare my training</source>
        <translation>Preparar o meu treino</translation>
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
        <location filename="../packs/main/main.qml" line="+53"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Welcome to %1 %2</source>
        <translation>Bem-vindo ao %1 %2</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
