<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+15"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>Ops! Ocorreu um problema ao iniciar o %1 :/</translation>
    </message>
</context>
<context>
    <name>Core::Instance</name>
    <message>
        <location filename="../core/instance.cpp" line="+46"/>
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
    <name>QObject</name>
    <message>
        <location filename="../app/command_line.cpp" line="+44"/>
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
        <location line="+2"/>
        <source>variant_id</source>
        <translation>id_variante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts test instances with the seed &lt;seed&gt; instead of the server one.</source>
        <translation>Inicia as realizações de teste com a semente &lt;semente&gt; em vez da do servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seed</source>
        <translation>semente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of id &lt;test_id&gt; after application boot, choosing the first variant.</source>
        <translation>Inicia uma realização do teste &lt;id_teste&gt; após o arranque do aplicativo, com a sua primeira variante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>test_id</source>
        <translation>id_teste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables automatic log sending to the server.</source>
        <translation>Desativa o envio automático dos registros ao servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully pass your psychotechnical pilot tests by training with %1.</source>
        <translation>Seja aprovado nos seus testes psicotécnicos de piloto treinando com o %1.</translation>
    </message>
    <message>
        <location filename="../core/tests/question_file_test.cpp" line="+291"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Mostrar a explicação (não recomendado)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+288"/>
        <source>Default variant</source>
        <translation>Variante padrão</translation>
    </message>
</context>
<context>
    <name>Services::DeviceHandler</name>
    <message>
        <location filename="../services/device_handler.cpp" line="+170"/>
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
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+261"/>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Services::SessionHandler</name>
    <message>
        <location filename="../services/session_handler.cpp" line="+184"/>
        <source>Connecting to your account</source>
        <translation>Conectando à sua conta</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Você precisa entrar pelo menos uma vez para usar o %1 offline.</translation>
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
    <name>TimedStatementSkipButtonStatement</name>
    <message>
        <location filename="../packs/main/core/statements/TimedStatementSkipButtonStatement.qml" line="+15"/>
        <source>Skip</source>
        <translation>Pular</translation>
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
        <location line="+100"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
