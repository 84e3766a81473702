<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+15"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>Oups ! Un problème est survenu au démarrage de %1 :/</translation>
    </message>
</context>
<context>
    <name>Core::Instance</name>
    <message>
        <location filename="../core/instance.cpp" line="+46"/>
        <source>This test variant has no questions.</source>
        <translation>Cette variante du test n&apos;a aucune question.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>No question could be made for this test.</source>
        <translation>Aucune question n&apos;a pu être créée pour ce test.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>There is no test variant to run.</source>
        <translation>Il n&apos;y a aucune variante de test à lancer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This test is not in the catalogue.</source>
        <translation>Ce test n&apos;est pas dans le catalogue.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This test is not available in this version of the application.</source>
        <translation>Ce test n&apos;est pas disponible dans cette version de l&apos;application.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/command_line.cpp" line="+44"/>
        <source>Forces all test instances to last &lt;seconds&gt; seconds at maximum.</source>
        <translation>Limite la durée de chaque passage de test à &lt;secondes&gt; secondes au maximum.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start a benchmark of all tests and exit.</source>
        <translation>Lance une mesure de performance de tous les tests, puis quitte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables the countdown before starting a test.</source>
        <translation>Désactive le compte à rebours avant le début d&apos;un test.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Takes screenshots of the application and exit.</source>
        <translation>Prend des captures d&apos;écran de l&apos;application, puis quitte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of variant &lt;variant_id&gt; after application boot. Overrides the --autostart-test option.</source>
        <translation>Lance un passage de test de la variante &lt;id_variante&gt; après le démarrage de l&apos;application. Prime sur l&apos;option --autostart-test.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>variant_id</source>
        <translation>id_variante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts test instances with the seed &lt;seed&gt; instead of the server one.</source>
        <translation>Lance les passages de test avec la graine &lt;graine&gt; au lieu de celle du serveur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seed</source>
        <translation>graine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of id &lt;test_id&gt; after application boot, choosing the first variant.</source>
        <translation>Lance un passage du test &lt;id_test&gt; après le démarrage de l&apos;application, avec sa première variante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>test_id</source>
        <translation>id_test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables automatic log sending to the server.</source>
        <translation>Désactive l&apos;envoi automatique des journaux au serveur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully pass your psychotechnical pilot tests by training with %1.</source>
        <translation>Réussissez vos tests psychotechniques de pilote en vous entraînant avec %1.</translation>
    </message>
    <message>
        <location filename="../core/tests/question_file_test.cpp" line="+291"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Afficher l&apos;explication (déconseillé)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+288"/>
        <source>Default variant</source>
        <translation>Variante par défaut</translation>
    </message>
</context>
<context>
    <name>Services::DeviceHandler</name>
    <message>
        <location filename="../services/device_handler.cpp" line="+170"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Vous devez vous connecter au moins une fois pour utiliser %1 hors ligne.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Registering your device</source>
        <translation>Enregistrement de votre appareil</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%1 uses the Qt library under the GNU LGPL version 3 license.</source>
        <translation>%1 utilise la bibliothèque Qt sous la licence GNU LGPL version 3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open source licenses</source>
        <translation>Licences libres</translation>
    </message>
</context>
<context>
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+261"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Services::SessionHandler</name>
    <message>
        <location filename="../services/session_handler.cpp" line="+184"/>
        <source>Connecting to your account</source>
        <translation>Connexion à votre compte</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Vous devez vous connecter au moins une fois pour utiliser %1 hors ligne.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../services/localization.cpp" line="+217"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>SignInPanel</name>
    <message>
        <location filename="../packs/main/SignInPanel.qml" line="+23"/>
        <source>Connecting to your account…</source>
        <translation>Connexion à votre compte…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your account</source>
        <translation>Votre compte</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+39"/>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stay signed in</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Signed in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signed in offline</source>
        <translation>Connecté hors ligne</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Signed out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The server cannot be reached: %1</source>
        <translation>Le serveur est injoignable : %1</translation>
    </message>
</context>
<context>
    <name>TimedStatementSkipButtonStatement</name>
    <message>
        <location filename="../packs/main/core/statements/TimedStatementSkipButtonStatement.qml" line="+15"/>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../packs/main/main.qml" line="+53"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Welcome to %1 %2</source>
        <translation>Bienvenue dans %1 %2</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
