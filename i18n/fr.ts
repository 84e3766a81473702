<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ActivityBar</name>
    <message>
        <location filename="../packs/main/ActivityBar.qml" line="+28"/>
        <source>A question for you (%1)</source>
        <translation>Une question pour vous (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your training</source>
        <translation>Votre entraînement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your coach</source>
        <translation>Votre coach</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mock exams</source>
        <translation>Examens blancs</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+15"/>
        <source>Report a problem</source>
        <translation>Signaler un problème</translation>
    </message>
</context>
<context>
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+18"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>Oups&#xa0;! Un problème est survenu au démarrage de %1 :/</translation>
    </message>
</context>
<context>
    <name>CataloguePanel</name>
    <message>
        <location filename="../packs/main/CataloguePanel.qml" line="+73"/>
        <source>Sign in to see your tests.</source>
        <translation>Connectez-vous pour voir vos tests.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Test variant deleted</source>
        <translation>Variante de test supprimée</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Your selections</source>
        <translation>Vos sélections</translation>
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
        <translation>Tous les tests</translation>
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
        <translation> — la vôtre</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>All test variants</source>
        <translation>Toutes les variantes de test</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Abilities: %1</source>
        <translation>Aptitudes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Choose a test variant</source>
        <translation>Choisissez une variante de test</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Make a copy to change this variant.</source>
        <translation>Faites une copie pour modifier cette variante.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Questions at most</source>
        <translation>Nombre maximal de questions</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Allotted time (seconds)</source>
        <translation>Temps imparti (secondes)</translation>
    </message>
</context>
<context>
    <name>Core::Instance</name>
    <message>
        <location filename="../core/instance.cpp" line="+58"/>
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
    <name>ExamTakesPanel</name>
    <message>
        <location filename="../packs/main/ExamTakesPanel.qml" line="+40"/>
        <source>You are registered.</source>
        <translation>Vous êtes inscrit.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This test of the exam is not available in this version of Trivola.</source>
        <translation>Ce test de l&apos;examen n&apos;est pas disponible dans cette version de Trivola.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, test %2 of %3: %4</source>
        <translation>%1, test %2 sur %3&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, next test: %2</source>
        <translation>%1, prochain test&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have taken every test of %1.</source>
        <translation>Vous avez passé tous les tests de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have taken every test of this exam.</source>
        <translation>Vous avez passé tous les tests de cet examen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Mock exams</source>
        <translation>Examens blancs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1, from %2 to %3</source>
        <translation>%1, du %2 au %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Register</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ask again</source>
        <translation>Redemander</translation>
    </message>
</context>
<context>
    <name>InstancePanel</name>
    <message>
        <location filename="../packs/main/InstancePanel.qml" line="+96"/>
        <source>Your result is saved on this computer and will be sent when you are online again.</source>
        <translation>Votre résultat est enregistré sur cet ordinateur et sera envoyé dès que vous serez de nouveau en ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your result is saved.</source>
        <translation>Votre résultat est enregistré.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Take a test</source>
        <translation>Passer un test</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Choose a test</source>
        <translation>Choisissez un test</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+337"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="-327"/>
        <source>Creating your test…</source>
        <translation>Création de votre test…</translation>
    </message>
    <message numerus="yes">
        <location line="+60"/>
        <source>%n question(s), %1</source>
        <translation>
            <numerusform>%n question, %1</numerusform>
            <numerusform>%n questions, %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Previous correction</source>
        <translation>Correction précédente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Back to the test</source>
        <translation>Retour au test</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Finish now</source>
        <translation>Terminer maintenant</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abandon</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Test finished</source>
        <translation>Test terminé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test abandoned</source>
        <translation>Test abandonné</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Score: %1 of %2</source>
        <translation>Score&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Stanine class: %1</source>
        <translation>Classe stanine&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calculating your result…</source>
        <translation>Calcul de votre résultat…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>PollsPanel</name>
    <message>
        <location filename="../packs/main/PollsPanel.qml" line="+34"/>
        <source>A question for you</source>
        <translation>Une question pour vous</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No question for now. Thank you!</source>
        <translation>Aucune question pour le moment. Merci&#xa0;!</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Your own answer</source>
        <translation>Votre propre réponse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/command_line.cpp" line="+46"/>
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
        <location line="+3"/>
        <source>variant_id</source>
        <translation>id_variante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts test instances with the seed &lt;seed&gt; instead of the server one.</source>
        <translation>Lance les passages de test avec la graine &lt;graine&gt; au lieu de celle du serveur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seed</source>
        <translation>graine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a test instance of id &lt;test_id&gt; after application boot, choosing the first variant.</source>
        <translation>Lance un passage du test &lt;id_test&gt; après le démarrage de l&apos;application, avec sa première variante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>test_id</source>
        <translation>id_test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables automatic log sending to the server.</source>
        <translation>Désactive l&apos;envoi automatique des journaux au serveur.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Successfully pass your psychotechnical pilot tests by training with %1.</source>
        <translation>Réussissez vos tests psychotechniques de pilote en vous entraînant avec %1.</translation>
    </message>
    <message>
        <location filename="../core/tests/question_file_test.cpp" line="+293"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Afficher l&apos;explication (déconseillé)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+311"/>
        <source>Default variant</source>
        <translation>Variante par défaut</translation>
    </message>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+94"/>
        <source>Offline mode: could not load the tests</source>
        <translation>Mode hors ligne&#xa0;: impossible de charger les tests</translation>
    </message>
</context>
<context>
    <name>Services::DeviceHandler</name>
    <message>
        <location filename="../services/device_handler.cpp" line="+180"/>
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
    <name>Services::ExamTakeHandler</name>
    <message>
        <location filename="../services/exam_take_handler.cpp" line="+34"/>
        <source>Server error</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sorry, it is not possible to participate in an exam offline.</source>
        <translation>Désolé, il n&apos;est pas possible de participer à un examen hors ligne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Registering for your exam</source>
        <translation>Inscription à votre examen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Preparing for your next activity</source>
        <translation>Préparation de votre prochaine activité</translation>
    </message>
</context>
<context>
    <name>Services::InstanceHandler</name>
    <message>
        <location filename="../services/instance_handler.cpp" line="+85"/>
        <source>Server error</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+193"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>Coach Trivola n&apos;est pas disponible hors ligne.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating your test</source>
        <translation>Création de votre test</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../services/training_handler.cpp" line="+207"/>
        <source>The training exercise is invalid.</source>
        <translation>L&apos;exercice d&apos;entraînement n&apos;est pas valide.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The training exercise cannot be resumed.</source>
        <translation>L&apos;exercice d&apos;entraînement ne peut pas être repris.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+80"/>
        <source>The test could not be prepared.</source>
        <translation>Le test n&apos;a pas pu être préparé.</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>This test variant is not available.</source>
        <translation>Cette variante du test n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>Calculating your result</source>
        <translation>Calcul de votre résultat</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Reconnect to submit this training result.</source>
        <translation>Reconnectez-vous pour envoyer ce résultat d&apos;entraînement.</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Cannot get your last results when offline.</source>
        <translation>Impossible de récupérer vos derniers résultats hors ligne.</translation>
    </message>
</context>
<context>
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+93"/>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the server closed before its answer.</source>
        <translation>La connexion au serveur s&apos;est fermée avant sa réponse.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>La réponse du serveur est trop volumineuse.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Services::PollHandler</name>
    <message>
        <location filename="../services/poll_handler.cpp" line="+62"/>
        <source>Thank you for your answer, and good luck!</source>
        <translation>Merci pour votre réponse, et bonne chance&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Services::SelectionFetcher</name>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+61"/>
        <source>Fetching your selections</source>
        <translation>Récupération de vos sélections</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The catalogue could not be refreshed.</source>
        <translation>Le catalogue n&apos;a pas pu être actualisé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server error</source>
        <translation>Erreur du serveur</translation>
    </message>
</context>
<context>
    <name>Services::SessionHandler</name>
    <message>
        <location filename="../services/session_handler.cpp" line="+199"/>
        <source>Connecting to your account</source>
        <translation>Connexion à votre compte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>You need to log in at least one time, to use %1 offline.</source>
        <translation>Vous devez vous connecter au moins une fois pour utiliser %1 hors ligne.</translation>
    </message>
</context>
<context>
    <name>Services::TestVariantHandler</name>
    <message>
        <location filename="../services/test_variant_handler.cpp" line="+34"/>
        <source>Server error</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Sorry, it is not possible to save your test variant offline.</source>
        <translation>Désolé, il n&apos;est pas possible d&apos;enregistrer votre variante de test hors ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saving your test variant</source>
        <translation>Enregistrement de votre variante de test</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Sorry, it is not possible to delete your test variant offline.</source>
        <translation>Désolé, il n&apos;est pas possible de supprimer votre variante de test hors ligne.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleting your test variant</source>
        <translation>Suppression de votre variante de test</translation>
    </message>
</context>
<context>
    <name>Services::TicketSubmitter</name>
    <message>
        <location filename="../services/ticket_submitter.cpp" line="+40"/>
        <source>Sorry, there has been an error when creating your ticket.</source>
        <translation>Désolé, une erreur est survenue lors de la création de votre ticket.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Issue with the test %1</source>
        <translation>Problème avec le test %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sorry, it is not possible to report a problem offline.</source>
        <translation>Désolé, il n&apos;est pas possible de signaler un problème hors ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending your message</source>
        <translation>Envoi de votre message</translation>
    </message>
</context>
<context>
    <name>Services::TrainingHandler</name>
    <message>
        <location filename="../services/training_handler.cpp" line="-167"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>Coach Trivola n&apos;est pas disponible hors ligne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This exercise is not available in this version of Trivola.</source>
        <translation>Cet exercice n&apos;est pas disponible dans cette version de Trivola.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The selection is not available.</source>
        <translation>La sélection n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Preparing your training</source>
        <translation>Préparation de votre entraînement</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>There is no active training to abandon.</source>
        <translation>Il n&apos;y a aucun entraînement en cours à abandonner.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Abandoning your training</source>
        <translation>Abandon de votre entraînement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no active training to continue.</source>
        <translation>Il n&apos;y a aucun entraînement en cours à poursuivre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This training has no remaining exercise.</source>
        <translation>Il ne reste aucun exercice dans cet entraînement.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This exercise cannot be started yet.</source>
        <translation>Cet exercice ne peut pas encore être commencé.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../services/localization.cpp" line="+216"/>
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
        <translation>Le serveur est injoignable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TicketPanel</name>
    <message>
        <location filename="../packs/main/TicketPanel.qml" line="+36"/>
        <source>Your message has been sent. Thank you!</source>
        <translation>Votre message a été envoyé. Merci&#xa0;!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Report a problem</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>What happened?</source>
        <translation>Que s&apos;est-il passé&#xa0;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Attach a screenshot of the test</source>
        <translation>Joindre une capture d&apos;écran du test</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send me a copy</source>
        <translation>M&apos;envoyer une copie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tell me when the team answers</source>
        <translation>Me prévenir quand l&apos;équipe répond</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Fermer</translation>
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
    <name>TrainingPanel</name>
    <message>
        <location filename="../packs/main/TrainingPanel.qml" line="+25"/>
        <source>An exercise that this version does not offer</source>
        <translation>Un exercice que cette version ne propose pas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in progress</source>
        <translation>en cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>to do</source>
        <translation>à faire</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your training is ready.</source>
        <translation>Votre entraînement est prêt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Training abandoned.</source>
        <translation>Entraînement abandonné.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Your coach</source>
        <translation>Votre coach</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: %2 of %3 exercises done, %4 planned</source>
        <translation>%1&#xa0;: %2 exercices sur %3 terminés, %4 prévus</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1. %2 (%3), %4</source>
        <translation>%1. %2 (%3), %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exercise %1 of %2: %3</source>
        <translation>Exercice %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abandon</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ask for a training plan</source>
        <translation>Demander un programme d&apos;entraînement</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Prepare my training</source>
        <translation>Préparer mon entraînement</translation>
    </message>
</context>
<context>
    <name>benchmark</name>
    <message>
        <location filename="../packs/main/benchmark.qml" line="+42"/>
        <source>Preparing the benchmark…</source>
        <translation>Préparation de la mesure de performance…</translation>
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
        <location line="+138"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
