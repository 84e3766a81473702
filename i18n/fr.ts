<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ActivityBar</name>
    <message>
        <location filename="../packs/main/ActivityBar.qml" line="+89"/>
        <source>A question for you (%1)</source>
        <translation>Une question pour vous (%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Training plan</source>
        <translation>Programme d&apos;entraînement</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mock exams</source>
        <translation>Examens blancs</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+13"/>
        <source>Report a problem</source>
        <translation>Signaler un problème</translation>
    </message>
</context>
<context>
    <name>ActivityPanel</name>
    <message>
        <location filename="../packs/main/ActivityPanel.qml" line="+141"/>
        <source>Close without sending?</source>
        <translation>Fermer sans envoyer&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discard</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Aircraft gauge compact name</name>
    <message>
        <location filename="../tests/reasoning/gauges/quantity.cpp" line="+11"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tachometer</source>
        <translation>Compte-tours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oil temp.</source>
        <translation>Temp. huile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water temp.</source>
        <translation>Temp. eau</translation>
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
        <translation>Carburant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oil</source>
        <translation>Huile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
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
        <translation>carburant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>engine</source>
        <translation>moteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>oil</source>
        <translation>huile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pressure</source>
        <translation>pression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>speed</source>
        <translation>vitesse</translation>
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
        <translation>tr/min ×100</translation>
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
        <translation>La barre de gauche fait %1&#xa0;% de la barre de droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the part of the right bar that the left bar is</source>
        <translation>Indiquez quelle part de la barre de droite représente la barre de gauche</translation>
    </message>
</context>
<context>
    <name>ApplicationEngine</name>
    <message>
        <location filename="../app/application_engine.cpp" line="+22"/>
        <source>Oops! There has been a problem during the start of %1 :/</source>
        <translation>Oups&#xa0;! Un problème est survenu au démarrage de %1 :/</translation>
    </message>
</context>
<context>
    <name>CalculationQuestion</name>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/CalculationQuestion.qml" line="+43"/>
        <source>Right</source>
        <translation>Correct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong: correct it and press Return</source>
        <translation>Faux&#xa0;: corrigez et appuyez sur Entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type the result, then Return</source>
        <translation>Tapez le résultat, puis Entrée</translation>
    </message>
</context>
<context>
    <name>CataloguePanel</name>
    <message>
        <location filename="../packs/main/CataloguePanel.qml" line="+30"/>
        <source>Sign in to see your tests.</source>
        <translation>Connectez-vous pour voir vos tests.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant deleted.</source>
        <translation>Variante supprimée.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yours</source>
        <translation>La vôtre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>last result: class %1 of 9</source>
        <translation>dernier résultat&#xa0;: classe %1 sur 9</translation>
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
        <translation>votre classe&#xa0;: %1 sur 9</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../packs/main/ConfirmDialog.qml" line="+11"/>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Core::Instance</name>
    <message>
        <location filename="../core/instance.cpp" line="+65"/>
        <source>The time allowed for this test variant is not valid.</source>
        <translation>Le temps accordé à cette variante du test n&apos;est pas valide.</translation>
    </message>
    <message>
        <location line="+3"/>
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
    <name>CountField</name>
    <message>
        <location filename="../packs/main/CountField.qml" line="+13"/>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Saisissez un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 cannot be saved: the setting stays %2.</source>
        <translation>%1 ne peut pas être enregistré&#xa0;: le réglage reste %2.</translation>
    </message>
</context>
<context>
    <name>DurationField</name>
    <message>
        <location filename="../packs/main/DurationField.qml" line="+18"/>
        <source>Enter minutes and seconds from %1 to %2, like 10:00.</source>
        <translation>Saisissez des minutes et des secondes de %1 à %2, par exemple 10:00.</translation>
    </message>
</context>
<context>
    <name>ErrorNote</name>
    <message>
        <location filename="../packs/main/ErrorNote.qml" line="+47"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>ExamTakesPanel</name>
    <message>
        <location filename="../packs/main/ExamTakesPanel.qml" line="+103"/>
        <source>You are registered.</source>
        <translation>Vous êtes inscrit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This test of the exam is not available in this version of Trivola.</source>
        <translation>Ce test de l&apos;examen n&apos;est pas disponible dans cette version de Trivola.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1, test %2 of %3: %4</source>
        <translation>%1, test %2 sur %3&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, next test: %2</source>
        <translation>%1, prochain test&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>You have taken every test of %1.</source>
        <translation>Vous avez passé tous les tests de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have taken every test of this exam.</source>
        <translation>Vous avez passé tous les tests de cet examen.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Mock exams</source>
        <translation>Examens blancs</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1, from %2 to %3</source>
        <translation>%1, du %2 au %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Register</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Ask again</source>
        <translation>Redemander</translation>
    </message>
</context>
<context>
    <name>InstanceBriefing</name>
    <message numerus="yes">
        <location filename="../packs/main/InstanceBriefing.qml" line="+17"/>
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message numerus="yes">
        <location line="+50"/>
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>InstanceChooser</name>
    <message>
        <location filename="../packs/main/InstanceChooser.qml" line="+105"/>
        <source>Choose a test</source>
        <translation>Choisissez un test</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Creating your test…</source>
        <translation>Création de votre test…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your test could not be started. %1</source>
        <translation>Votre test n&apos;a pas pu être lancé. %1</translation>
    </message>
</context>
<context>
    <name>InstanceCountdown</name>
    <message>
        <location filename="../packs/main/InstanceCountdown.qml" line="+17"/>
        <source>Starting in</source>
        <translation>Début dans</translation>
    </message>
</context>
<context>
    <name>InstancePanel</name>
    <message>
        <location filename="../packs/main/InstancePanel.qml" line="+277"/>
        <source>Take a test</source>
        <translation>Passer un test</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Finish the test?</source>
        <translation>Terminer le test&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n question(s) still have no answer. They count as wrong.</source>
        <translation>
            <numerusform>%n question est encore sans réponse. Elle compte comme fausse.</numerusform>
            <numerusform>%n questions sont encore sans réponse. Elles comptent comme fausses.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Abandon the test?</source>
        <translation>Abandonner le test&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An abandoned test gets no score.</source>
        <translation>Un test abandonné n&apos;obtient aucun score.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>Le serveur est injoignable. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Abandon</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>InstancePauseMenu</name>
    <message>
        <location filename="../packs/main/InstancePauseMenu.qml" line="+59"/>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The clock stands still until you resume.</source>
        <translation>Le chronomètre reste arrêté jusqu&apos;à la reprise.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finish now</source>
        <translation>Terminer maintenant</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Abandon</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>InstanceResult</name>
    <message>
        <location filename="../packs/main/InstanceResult.qml" line="+73"/>
        <source>Test finished</source>
        <translation>Test terminé</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %n question(s) answered right</source>
        <translation>
            <numerusform>Réponses justes&#xa0;: %1 sur %n question</numerusform>
            <numerusform>Réponses justes&#xa0;: %1 sur %n questions</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test abandoned: no score</source>
        <translation>Test abandonné&#xa0;: aucun score</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 % of the points</source>
        <translation>%1&#xa0;% des points</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Stanine class: %1</source>
        <translation>Classe stanine&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stanine classes go from 1 to 9; 5 is average.</source>
        <translation>Les classes stanine vont de 1 à 9&#xa0;; 5 est la moyenne.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Your last results</source>
        <translation>Vos derniers résultats</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your result is saved.</source>
        <translation>Votre résultat est enregistré.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your result is saved on this computer and will be sent when you are online again.</source>
        <translation>Votre résultat est enregistré sur cet ordinateur et sera envoyé dès que vous serez de nouveau en ligne.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculating your result…</source>
        <translation>Calcul de votre résultat…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Send again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>InstanceRunning</name>
    <message>
        <location filename="../packs/main/InstanceRunning.qml" line="+207"/>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Previous correction</source>
        <translation>Correction précédente</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Back to the test</source>
        <translation>Retour au test</translation>
    </message>
</context>
<context>
    <name>LettersQuestion</name>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/LettersQuestion.qml" line="+14"/>
        <source>Find: %1</source>
        <translation>Trouvez&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>NewsCard</name>
    <message>
        <location filename="../packs/main/NewsCard.qml" line="+116"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ParameterEditor</name>
    <message>
        <location filename="../packs/main/ParameterEditor.qml" line="+24"/>
        <source>Enter two whole numbers, like 3;7.</source>
        <translation>Saisissez deux nombres entiers, par exemple 3;7.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter whole numbers, like [2;4;8].</source>
        <translation>Saisissez des nombres entiers, par exemple [2;4;8].</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter lists of whole numbers, like [[1;2];[3]].</source>
        <translation>Saisissez des listes de nombres entiers, par exemple [[1;2];[3]].</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (milliseconds)</source>
        <translation>%1 (millisecondes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (seconds)</source>
        <translation>%1 (secondes)</translation>
    </message>
</context>
<context>
    <name>PollsPanel</name>
    <message>
        <location filename="../packs/main/PollsPanel.qml" line="+15"/>
        <source>A question for you</source>
        <translation>Une question pour vous</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No question for now. Thank you!</source>
        <translation>Aucune question pour le moment. Merci&#xa0;!</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Your own answer</source>
        <translation>Votre propre réponse</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>PuzzleAnswer</name>
    <message>
        <location filename="../packs/tests/tests/space/cube_unfolding/PuzzleAnswer.qml" line="+46"/>
        <source>View %1</source>
        <translation>Vue %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/command_line.cpp" line="+35"/>
        <source>Environment:</source>
        <translation>Environnement :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s address: https, or http for a loopback address only. Takes precedence over the setting serverUrl.</source>
        <translation>L&apos;adresse du serveur : https, ou http pour une adresse de bouclage seulement. Prime sur le réglage serverUrl.</translation>
    </message>
    <message>
        <location line="+20"/>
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
        <location filename="../core/tests/question_file_test.cpp" line="+299"/>
        <location filename="../tests/reasoning/dominoes/question.cpp" line="+112"/>
        <location filename="../tests/reasoning/general_efficiency/question.cpp" line="+52"/>
        <location filename="../tests/reasoning/series/item_generator.cpp" line="+126"/>
        <source>Reveal the explanation (not recommended)</source>
        <translation>Afficher l&apos;explication (déconseillé)</translation>
    </message>
    <message>
        <location filename="../models/test_variant.cpp" line="+309"/>
        <source>Default variant</source>
        <translation>Variante par défaut</translation>
    </message>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+98"/>
        <source>Offline mode: could not load the tests</source>
        <translation>Mode hors ligne&#xa0;: impossible de charger les tests</translation>
    </message>
    <message>
        <location filename="../tests/attention/alternating_numbers/question.cpp" line="+67"/>
        <source>odd</source>
        <translation>impair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>even</source>
        <translation>pair</translation>
    </message>
    <message>
        <location filename="../tests/attention/interrupted_symbol_counting/question.cpp" line="+71"/>
        <location filename="../tests/reasoning/tubes_and_balls/question.cpp" line="+72"/>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <location filename="../tests/attention/similar_symbol_counting/question.cpp" line="+20"/>
        <source>Reference symbol:</source>
        <translation>Symbole de référence&#xa0;:</translation>
    </message>
    <message>
        <location filename="../tests/attention/common/sequence_question.cpp" line="+79"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Tableau %1/%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In which dials is the character present?</source>
        <translation>Dans quels cadrans le caractère figure-t-il&#xa0;?</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Memorize these characters</source>
        <translation>Mémorisez ces caractères</translation>
    </message>
    <message>
        <location filename="../tests/space/cube_view/cube_renderer.cpp" line="+64"/>
        <source>Front</source>
        <comment>direction</comment>
        <translation>Devant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top</source>
        <comment>direction</comment>
        <translation>Dessus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>direction</comment>
        <translation>Derrière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <comment>direction</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <comment>direction</comment>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom</source>
        <comment>direction</comment>
        <translation>Dessous</translation>
    </message>
    <message>
        <location filename="../tests/verbal/odd_word/test.cpp" line="+17"/>
        <location filename="../tests/verbal/odd_word_five_choices/test.cpp" line="+27"/>
        <source>Find the odd word</source>
        <translation>Trouvez l&apos;intrus</translation>
    </message>
    <message>
        <location filename="../tests/verbal/synonyms/test.cpp" line="+37"/>
        <source>Find the synonym of</source>
        <translation>Trouvez le synonyme de</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+81"/>
        <source>Result of the calculation: %1</source>
        <translation>Résultat du calcul&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Give the result of the following calculation</source>
        <translation>Donnez le résultat du calcul suivant</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Give the value of &lt;i&gt;%1&lt;/i&gt; according to this equation system</source>
        <translation>Donnez la valeur de &lt;i&gt;%1&lt;/i&gt; d&apos;après ce système d&apos;équations</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Choose the smallest interval containing the result of</source>
        <translation>Choisissez le plus petit intervalle contenant le résultat de</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/logical_deduction/syllogism.cpp" line="+57"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>All the M are P</source>
        <translation>Tous les M sont P</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>All the X are M</source>
        <translation>Tous les X sont M</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+4"/>
        <location line="+1"/>
        <source>All the P are M</source>
        <translation>Tous les P sont M</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Some X are not M</source>
        <translation>Certains X ne sont pas M</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some M are not P</source>
        <translation>Certains M ne sont pas P</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>All the M are X</source>
        <translation>Tous les M sont X</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>No M is X</source>
        <translation>Aucun M n&apos;est X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No X is M</source>
        <translation>Aucun X n&apos;est M</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <location line="+3"/>
        <source>No M is P</source>
        <translation>Aucun M n&apos;est P</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+10"/>
        <location line="+1"/>
        <source>No P is M</source>
        <translation>Aucun P n&apos;est M</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>Some X are M</source>
        <translation>Certains X sont M</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>Some M are X</source>
        <translation>Certains M sont X</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Some M are P</source>
        <translation>Certains M sont P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some P are M</source>
        <translation>Certains P sont M</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>All the X are P</source>
        <translation>Tous les X sont P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some X are P</source>
        <translation>Certains X sont P</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some X are not P</source>
        <translation>Certains X ne sont pas P</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No X is P</source>
        <translation>Aucun X n&apos;est P</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose the right answer</source>
        <translation>Choisissez la bonne réponse</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+29"/>
        <source>No answer is correct</source>
        <translation>Aucune réponse n&apos;est correcte</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/mental_calculation/levels.cpp" line="+3"/>
        <source>Check all the intervals containing the result of</source>
        <translation>Cochez tous les intervalles contenant le résultat de</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/false_equations/test.cpp" line="+71"/>
        <source>Check all the false equations</source>
        <translation>Cochez toutes les équations fausses</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/dominoes/law.cpp" line="+100"/>
        <source>Add %1 to each half, with values cycling from 0 to 6.</source>
        <translation>Ajoutez %1 à chaque moitié, les valeurs bouclant de 0 à 6.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtract %1 from each half, with values cycling from 0 to 6.</source>
        <translation>Soustrayez %1 de chaque moitié, les valeurs bouclant de 0 à 6.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add %1 to each half, then swap the top and bottom values. Values cycle from 0 to 6.</source>
        <translation>Ajoutez %1 à chaque moitié, puis échangez les valeurs du haut et du bas. Les valeurs bouclent de 0 à 6.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtract %1 from each half, then swap the top and bottom values. Values cycle from 0 to 6.</source>
        <translation>Soustrayez %1 de chaque moitié, puis échangez les valeurs du haut et du bas. Les valeurs bouclent de 0 à 6.</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/fuel_truck/instructions.cpp" line="+38"/>
        <source>The map shows the truck&apos;s route as arrows, one arrow for each section, pointing the way the truck drives. Type the fuel the whole route costs as the total, and choose the containers that carry what the truck&apos;s tanks cannot.</source>
        <translation>La carte montre l&apos;itinéraire du camion sous forme de flèches, une flèche par tronçon, dans le sens où roule le camion. Tapez comme total le carburant que coûte tout l&apos;itinéraire, et choisissez les contenants qui portent ce que les réservoirs du camion ne peuvent contenir.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The truck has &lt;b&gt;%Ln&lt;/b&gt; tank(s) of &lt;b&gt;%1 L&lt;/b&gt; each.</source>
        <translation>
            <numerusform>Le camion a &lt;b&gt;%Ln&lt;/b&gt; réservoir de &lt;b&gt;%1 L&lt;/b&gt;.</numerusform>
            <numerusform>Le camion a &lt;b&gt;%Ln&lt;/b&gt; réservoirs de &lt;b&gt;%1 L&lt;/b&gt; chacun.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It can load &lt;i&gt;barrels&lt;/i&gt; of &lt;b&gt;%1 L&lt;/b&gt;, &lt;i&gt;big jerricans&lt;/i&gt; of &lt;b&gt;%2 L&lt;/b&gt;, and &lt;i&gt;small jerricans&lt;/i&gt; of &lt;b&gt;%3 L&lt;/b&gt;.</source>
        <translation>Il peut charger des &lt;i&gt;fûts&lt;/i&gt; de &lt;b&gt;%1 L&lt;/b&gt;, des &lt;i&gt;grands jerricans&lt;/i&gt; de &lt;b&gt;%2 L&lt;/b&gt; et des &lt;i&gt;petits jerricans&lt;/i&gt; de &lt;b&gt;%3 L&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sections through which the truck passes can either be &lt;i&gt;flat&lt;/i&gt; (cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;slopping&lt;/i&gt; (cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Les tronçons que traverse le camion peuvent être soit &lt;i&gt;plats&lt;/i&gt; (coût de &lt;b&gt;%1 L&lt;/b&gt;, exemple&#xa0;: %2), soit &lt;i&gt;en pente&lt;/i&gt; (coût de &lt;b&gt;%3 L&lt;/b&gt;, exemple&#xa0;: %4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The sections through which the truck passes can be &lt;i&gt;wide&lt;/i&gt; (additional cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;sinuous&lt;/i&gt; (additional cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Les tronçons que traverse le camion peuvent être &lt;i&gt;larges&lt;/i&gt; (coût supplémentaire de &lt;b&gt;%1 L&lt;/b&gt;, exemple&#xa0;: %2) ou &lt;i&gt;sinueux&lt;/i&gt; (coût supplémentaire de &lt;b&gt;%3 L&lt;/b&gt;, exemple&#xa0;: %4).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The sections through which the truck passes can be &lt;i&gt;safe&lt;/i&gt; (additional cost of &lt;b&gt;%1 L&lt;/b&gt;, example: %2), or &lt;i&gt;dangerous&lt;/i&gt; (additional cost of &lt;b&gt;%3 L&lt;/b&gt;, example: %4).</source>
        <translation>Les tronçons que traverse le camion peuvent être &lt;i&gt;sûrs&lt;/i&gt; (coût supplémentaire de &lt;b&gt;%1 L&lt;/b&gt;, exemple&#xa0;: %2) ou &lt;i&gt;dangereux&lt;/i&gt; (coût supplémentaire de &lt;b&gt;%3 L&lt;/b&gt;, exemple&#xa0;: %4).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The instructions of level 1 still apply.</source>
        <translation>Les consignes du niveau 1 restent valables.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The instructions of levels 1 and 2 still apply.</source>
        <translation>Les consignes des niveaux 1 et 2 restent valables.</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/fuel_truck/test.cpp" line="+263"/>
        <source>Jerricans %1 L</source>
        <comment>can be put in a truck</comment>
        <translation>Jerricans %1 L</translation>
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
        <translation>Fûts %1 L</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/general_efficiency/question.cpp" line="-6"/>
        <source>Law</source>
        <translation>Loi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anti law</source>
        <translation>Anti-loi</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/laws/figure_laws.cpp" line="+35"/>
        <source>Acute angles</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Angles aigus</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Lines whose extension intercepts a circle</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Lignes dont le prolongement coupe un cercle</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Convex polygons</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Polygones convexes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Concave polygons</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Polygones concaves</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arc of circles outside a large circular arc</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Arcs de cercle à l&apos;extérieur d&apos;un grand arc de cercle</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parallel lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Lignes parallèles</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perpendicular lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Lignes perpendiculaires</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Figure with %1 lines</source>
        <comment>A law relative to a geometrical figure</comment>
        <translation>Figure à %1 lignes</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/laws/number_laws.cpp" line="+112"/>
        <source>Even numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres pairs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that have an even digits sum</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont la somme des chiffres est paire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers with an even first digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont le premier chiffre est pair</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers where the first digit cubed equals the others</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont le premier chiffre au cube donne les suivants</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Numbers where the first digit plus the third digit equal the second</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont le premier chiffre plus le troisième égale le deuxième</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers where the first digit plus the second digit equal the third</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont le premier chiffre plus le deuxième égale le troisième</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Odd numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres impairs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers with an odd first digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont le premier chiffre est impair</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Perfect square numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Carrés parfaits</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prime numbers</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres premiers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that have a prime digits sum</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont la somme des chiffres est un nombre premier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers whose sum of digits equals %1</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont la somme des chiffres vaut %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that can be divided by %1</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres divisibles par %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers of %1 digits</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres à %1 chiffres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers that have %1 as hundreds digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont le chiffre des centaines est %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Numbers that have %1 as tens digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont le chiffre des dizaines est %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers that have %1 as units digit</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont le chiffre des unités est %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbers whose successive digits are strictly increasing</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont les chiffres successifs sont strictement croissants</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers whose successive digits are strictly decreasing</source>
        <comment>A law relative to numbers</comment>
        <translation>Nombres dont les chiffres successifs sont strictement décroissants</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/laws/word_laws.cpp" line="+86"/>
        <source>german</source>
        <comment>the original language of an etymology</comment>
        <translation>allemande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>english</source>
        <comment>the original language of an etymology</comment>
        <translation>anglaise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arabic</source>
        <comment>the original language of an etymology</comment>
        <translation>arabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>italian</source>
        <comment>the original language of an etymology</comment>
        <translation>italienne</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Compound words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots composés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Words that have a double consonant</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots qui ont une consonne double</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Words that end with &quot;%1&quot;</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots qui se terminent par «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feminine words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots féminins</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feminine words ending with the letter E</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots féminins se terminant par la lettre E</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Infinitive verbs</source>
        <comment>A law relative to words or letters</comment>
        <translation>Verbes à l&apos;infinitif</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Masculine words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots masculins</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Words that have the same number of consonants and vowels</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots qui ont autant de consonnes que de voyelles</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Palindromes: words that read the same backward as forward</source>
        <comment>A law relative to words or letters</comment>
        <translation>Palindromes&#xa0;: mots qui se lisent de la même façon dans les deux sens</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plural words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots au pluriel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Present participles</source>
        <comment>A law relative to words or letters</comment>
        <translation>Participes présents</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Words that have a %1 etymology</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots d&apos;étymologie %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Words that make %1 characters</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots de %1 caractères</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Words that have %1 consonants</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots qui ont %1 consonnes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Words that have %1 syllables</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots qui ont %1 syllabes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Words that have %1 vowels</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots qui ont %1 voyelles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Singular words</source>
        <comment>A law relative to words or letters</comment>
        <translation>Mots au singulier</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/logical_deduction/memory_question.cpp" line="+40"/>
        <source>Memorize this matrix</source>
        <translation>Mémorisez cette matrice</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recall the matrix</source>
        <translation>Retrouvez la matrice</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/matrix_masks/test.cpp" line="+57"/>
        <source>Matrix %1</source>
        <translation>Matrice %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/numeric_dials/sentence.cpp" line="+56"/>
        <source>greater than</source>
        <comment>relation between two numeric values: the value of X is [greater than] Y</comment>
        <translation>supérieur à</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>equal to</source>
        <comment>relation between two numeric values: the value of X is [equal to] Y</comment>
        <translation>égal à</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>to the left of</source>
        <comment>relative position of dials: X is [to the left of] Y</comment>
        <translation>à gauche de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>above</source>
        <comment>relative position of dials: X is [above] Y</comment>
        <translation>au-dessus de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lower than</source>
        <comment>relation between two numeric values: the value of X is [lower than] Y</comment>
        <translation>inférieur à</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>different from</source>
        <comment>relation between two numeric values: the value of X is [different from] Y</comment>
        <translation>différent de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>to the right of</source>
        <comment>relative position of dials: X is [to the right of] Y</comment>
        <translation>à droite de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>below</source>
        <comment>relative position of dials: X is [below] Y</comment>
        <translation>au-dessous de</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The level of</source>
        <comment>[The level of] an aircraft dial</comment>
        <translation>Le niveau de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>isn&apos;t</source>
        <comment>X [isn&apos;t] above Y</comment>
        <translation>n&apos;est pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is</source>
        <comment>X [is] above Y</comment>
        <translation>est</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/item_generator.cpp" line="-28"/>
        <source>Find the last term of the sequence</source>
        <translation>Trouvez le dernier terme de la suite</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/law_item_generator.cpp" line="+39"/>
        <source>Without order: %1</source>
        <translation>Sans ordre&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/list_item_generator.cpp" line="+44"/>
        <source>Famous mathematical sequence: %1</source>
        <translation>Suite mathématique célèbre&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/number_sequences.cpp" line="+23"/>
        <source>arithmetic progression of common difference %1</source>
        <translation>suite arithmétique de raison %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Fibonacci</source>
        <translation>Fibonacci</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>powers of %1</source>
        <translation>puissances de %1</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/ordinal_item_generator.cpp" line="+24"/>
        <source>%1 number</source>
        <translation>numéro de %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>letter</source>
        <translation>lettre</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/series/word_item_generator.cpp" line="+29"/>
        <source>Consonant (as tens) and vowel (as units) count</source>
        <translation>Nombre de consonnes (en dizaines) et de voyelles (en unités)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vowel (as tens) and consonant (as units) count</source>
        <translation>Nombre de voyelles (en dizaines) et de consonnes (en unités)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>If</source>
        <translation>Si</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2 years old</source>
        <translation>%1 a %2 ans</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>how old is %1?</source>
        <translation>quel âge a %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 years old</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/shape_properties/rule.cpp" line="+79"/>
        <source>blue shape</source>
        <translation>forme bleue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange shape</source>
        <translation>forme orange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green shape</source>
        <translation>forme verte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pink shape</source>
        <translation>forme rose</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>purple shape</source>
        <translation>forme violette</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 shape</source>
        <translation>forme %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>blue</source>
        <translation>bleue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green</source>
        <translation>verte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>purple</source>
        <translation>violette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>diamond</source>
        <translation>losange</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty</source>
        <comment>property of a shape</comment>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filled</source>
        <comment>property of a shape</comment>
        <translation>pleine</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: X if %2, N if %3</source>
        <translation>%1&#xa0;: X si %2, N si %3</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/tubes_and_balls/question.cpp" line="-22"/>
        <source>Situation %1</source>
        <translation>Situation %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Step %1/%2</source>
        <translation>Étape %1/%2</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/variable_calculation/question.cpp" line="+81"/>
        <source>equals %1</source>
        <translation>égale %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>equals the N-%1 calculation</source>
        <translation>égale le calcul N-%1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Correct</source>
        <translation>Correct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect</source>
        <translation>Incorrect</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/variable_calculation/test.cpp" line="+130"/>
        <source>During this phase, you will evaluate the variable %1:</source>
        <translation>Pendant cette phase, vous évaluerez la variable %1&#xa0;:</translation>
    </message>
    <message>
        <location filename="../tests/space/cube_unfolding/test.cpp" line="+174"/>
        <source>Enter each symbol&apos;s cell number on the net, keeping its orientation. Use each number once.</source>
        <translation>Saisissez le numéro de la case de chaque symbole sur le patron, en gardant son orientation. Utilisez chaque numéro une seule fois.</translation>
    </message>
    <message>
        <location filename="../tests/space/turn_counting/test.cpp" line="+108"/>
        <source>L</source>
        <comment>left</comment>
        <translation>G</translation>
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
        <translation>Position initiale</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location filename="../tests/space/three_dimension_rotations/test.cpp" line="+47"/>
        <source>from top</source>
        <comment>the view *from top*</comment>
        <translation>de dessus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from back</source>
        <comment>the view *from back*</comment>
        <translation>de derrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from left</source>
        <comment>the view *from left*</comment>
        <translation>de gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from bottom</source>
        <comment>the view *from bottom*</comment>
        <translation>de dessous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from right</source>
        <comment>the view *from right*</comment>
        <translation>de droite</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Animate (statement)</source>
        <translation>Animer (énoncé)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animate (optimized)</source>
        <translation>Animer (optimisé)</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Apply the rotations, and choose the view %1</source>
        <translation>Appliquez les rotations et choisissez la vue %1</translation>
    </message>
    <message>
        <location filename="../tests/multitasking/calculations_and_letters/test.cpp" line="+92"/>
        <source>Check the letters that appeared, in the right order</source>
        <translation>Cochez les lettres apparues, dans le bon ordre</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/analogic_dials/test.cpp" line="+58"/>
        <source>%1 (leave empty)</source>
        <comment>a row of the analogue dials</comment>
        <translation>%1 (laisser vide)</translation>
    </message>
    <message>
        <location filename="../tests/reasoning/dominoes/question.cpp" line="+5"/>
        <source>Tick the top half, then the bottom half, of the missing domino: click it or press its digit; Up and Down go from one row to the other.</source>
        <translation>Cochez la moitié du haut, puis celle du bas, du domino manquant : cliquez dessus ou appuyez sur son chiffre ; Haut et Bas passent d&apos;une rangée à l&apos;autre.</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <location filename="../packs/tests/tests/attention/interrupted_symbol_counting/Question.qml" line="+129"/>
        <source>Count:</source>
        <translation>Nombre&#xa0;:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Count</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interruption 1</source>
        <translation>Interruption 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interruption 2</source>
        <translation>Interruption 2</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/attention/production_machine/Question.qml" line="+91"/>
        <source>Blue %1 of %2, all %3 of %4</source>
        <translation>Bleu %1 sur %2, total %3 sur %4</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Clear blue lines</source>
        <translation>Effacer les lignes bleues</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear purple lines</source>
        <translation>Effacer les lignes violettes</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/3dc65306-18d4-4e14-96f9-3c359934db35/Question.qml" line="+65"/>
        <source>Your board</source>
        <translation>Votre plateau</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Rule of signs</source>
        <translation>Règle des signes</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/4b2f28e8-157e-4494-b000-d1060b5540b3/Question.qml" line="+11"/>
        <source>Steer the ball to the cross with the arrow keys.</source>
        <translation>Guidez la bille jusqu&apos;à la croix avec les touches fléchées.</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/7459ab02-bdd7-4a6c-8e8e-793232fc0af7/Question.qml" line="+52"/>
        <source>Type the turn in degrees, in the direction of the dial</source>
        <translation>Saisissez la rotation en degrés, dans le sens du cadran</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/attention/star_crossword/Question.qml" line="+156"/>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/ba9ab474-f918-4ea6-b92c-09b90b8c531b/Question.qml" line="+70"/>
        <source>Pick the figure in which turning hand O by this angle, the way the dial&apos;s numbers grow, brings it onto hand A</source>
        <translation>Choisissez la figure dans laquelle tourner l&apos;aiguille O de cet angle, dans le sens croissant des nombres du cadran, l&apos;amène sur l&apos;aiguille A</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/eb9ab4d7-10d5-482a-9d8c-b07fa995fadb/Question.qml" line="+125"/>
        <source>Drag each face from the row below onto its place on the rolled die; click a face to turn it a quarter turn.</source>
        <translation>Faites glisser chaque face de la rangée du bas à sa place sur le dé tourné ; un clic tourne une face d&apos;un quart de tour.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die</source>
        <translation>Dé</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Rolled die</source>
        <translation>Dé tourné</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/f9950c5d-6864-400b-ae82-43fcafc06f04/Question.qml" line="+52"/>
        <source>Check every dial whose turn brings hand O onto hand A</source>
        <translation>Cochez chaque cadran dont la rotation amène l&apos;aiguille O sur l&apos;aiguille A</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/3c4adde6-a671-4a19-9b67-841325aaffae/Question.qml" line="+49"/>
        <source>Pick the cube that this net folds into</source>
        <translation>Choisissez le cube que forme ce patron une fois plié</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/f14957ea-5fef-4641-ae12-418aa80176ce/Question.qml" line="+45"/>
        <source>Pick the board that is the mirror image of the other two</source>
        <translation>Choisissez le plateau qui est l&apos;image miroir des deux autres</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/multitasking/four_task_psychometric/Question.qml" line="+42"/>
        <source>%1 — weight %2 % — score %3</source>
        <translation>%1 — poids %2&#xa0;% — score %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — not in this question</source>
        <translation>%1 — pas dans cette question</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sticks:</source>
        <translation>Manches&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>left hand</source>
        <translation>main gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right hand</source>
        <translation>main droite</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Aiming</source>
        <translation>Visée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the cross on the circle with the right-hand stick.</source>
        <translation>Gardez la croix sur le cercle avec le manche de droite.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the cross on the circle with the arrow keys.</source>
        <translation>Gardez la croix sur le cercle avec les touches fléchées.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gauges</source>
        <translation>Jauges</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left-hand stick: its buttons select and take a gauge, its axes steer it.</source>
        <translation>Manche de gauche&#xa0;: ses boutons choisissent et prennent une jauge, ses axes la dirigent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q or A / D select a gauge, Space takes and releases it, Q or A / D / Z or W / S steer it.</source>
        <translation>Q ou A / D choisissent une jauge, Espace la prend et la relâche, Q ou A / D / Z ou W / S la dirigent.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the result with the digit keys, Backspace to correct, Return to validate.</source>
        <translation>Tapez le résultat avec les touches numériques, Retour arrière pour corriger, Entrée pour valider.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F1 to F9 or the top letter row mark a letter; Left and Right move the cursor, Down marks.</source>
        <translation>F1 à F9 ou la rangée de lettres du haut marquent une lettre&#xa0;; Gauche et Droite déplacent le curseur, Bas marque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1 to F9, or the nine first keys of the top letter row, mark a letter.</source>
        <translation>F1 à F9, ou les neuf premières touches de la rangée de lettres du haut, marquent une lettre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1 to F9 mark the letter above them.</source>
        <translation>F1 à F9 marquent la lettre située au-dessus.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score now: %1</source>
        <translation>Score actuel&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Below %1 in any task, the score drops to 0.</source>
        <translation>Si une tâche passe sous %1, le score tombe à 0.</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/space/cube_commands/Question.qml" line="+120"/>
        <source>Pick the cube marked where the commands bring the cross</source>
        <translation>Choisissez le cube marqué là où les ordres amènent la croix</translation>
    </message>
    <message>
        <location filename="../packs/tests/tests/multitasking/two_answer_psychometric/Question.qml" line="+47"/>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Reticle — hold the arrow of its way</source>
        <translation>Réticule — maintenez la flèche de sa direction</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Pictures — Space when they are identical</source>
        <translation>Images — Espace quand elles sont identiques</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Equations — F when the top one is false</source>
        <translation>Équations — F quand celle du haut est fausse</translation>
    </message>
</context>
<context>
    <name>SelectionColumn</name>
    <message>
        <location filename="../packs/main/SelectionColumn.qml" line="+22"/>
        <source>Your selections</source>
        <translation>Vos sélections</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tests of %1</source>
        <translation>Tests de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All tests</source>
        <translation>Tous les tests</translation>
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
        <location line="+127"/>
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
        <location filename="../services/instance_requests.cpp" line="+28"/>
        <source>Server error</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message>
        <location filename="../services/instance_handler.cpp" line="+50"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+143"/>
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
        <location filename="../services/training_handler.cpp" line="+211"/>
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
        <location line="+78"/>
        <source>The test could not be prepared.</source>
        <translation>Le test n&apos;a pas pu être préparé.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>This test variant is not available.</source>
        <translation>Cette variante du test n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location filename="../services/result_sender.cpp" line="+278"/>
        <source>Calculating your result</source>
        <translation>Calcul de votre résultat</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Reconnect to submit this training result.</source>
        <translation>Reconnectez-vous pour envoyer ce résultat d&apos;entraînement.</translation>
    </message>
    <message>
        <location filename="../services/instance_handler.cpp" line="+213"/>
        <source>Cannot get your last results when offline.</source>
        <translation>Impossible de récupérer vos derniers résultats hors ligne.</translation>
    </message>
</context>
<context>
    <name>Services::NetworkManager</name>
    <message>
        <location filename="../services/network_manager.cpp" line="+95"/>
        <location line="+142"/>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>The connection to the server closed before its answer.</source>
        <translation>La connexion au serveur s&apos;est fermée avant sa réponse.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>La réponse du serveur est trop volumineuse.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Services::PollHandler</name>
    <message>
        <location filename="../services/poll_handler.cpp" line="+66"/>
        <source>Thank you for your answer, and good luck!</source>
        <translation>Merci pour votre réponse, et bonne chance&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Services::SelectionFetcher</name>
    <message>
        <location filename="../services/selection_fetcher.cpp" line="+87"/>
        <source>Fetching your selections</source>
        <translation>Récupération de vos sélections</translation>
    </message>
    <message>
        <location line="+36"/>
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
        <location filename="../services/session_handler.cpp" line="+212"/>
        <source>Connecting to your account</source>
        <translation>Connexion à votre compte</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+48"/>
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
        <location line="+135"/>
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
        <location filename="../services/training_handler.cpp" line="-170"/>
        <source>Coach Trivola is not available offline.</source>
        <translation>Coach Trivola n&apos;est pas disponible hors ligne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This exercise is not available in this version of Trivola.</source>
        <translation>Cet exercice n&apos;est pas disponible dans cette version de Trivola.</translation>
    </message>
    <message>
        <location line="+41"/>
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
        <location line="+28"/>
        <source>The server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../services/localization.cpp" line="+221"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>SignInPanel</name>
    <message>
        <location filename="../packs/main/SignInPanel.qml" line="+153"/>
        <source>Connecting to your account…</source>
        <translation>Connexion à votre compte…</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+67"/>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>name@example.com</source>
        <translation>nom@example.com</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stay signed in</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sign in to take the screenshots.</source>
        <translation>Connectez-vous pour prendre les captures d&apos;écran.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Signed out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your session has expired. Sign in again to go on.</source>
        <translation>Votre session a expiré. Reconnectez-vous pour continuer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your e-mail address.</source>
        <translation>Saisissez votre adresse e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your password.</source>
        <translation>Saisissez votre mot de passe.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The server cannot be reached: %1</source>
        <translation>Le serveur est injoignable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TestPreview</name>
    <message>
        <location filename="../packs/main/TestPreview.qml" line="+24"/>
        <source>Choose a test to see its variants.</source>
        <translation>Choisissez un test pour voir ses variantes.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Abilities: %1</source>
        <translation>Aptitudes&#xa0;: %1</translation>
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
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location filename="../tests/attention/interrupted_symbol_counting/question.cpp" line="+9"/>
        <source>Select words written in their matching color.</source>
        <translation>Sélectionnez les mots écrits dans la couleur qu&apos;ils désignent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select words written in a different color.</source>
        <translation>Sélectionnez les mots écrits dans une autre couleur.</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Count: %1/50 · Interruption 1: %2/25 · Interruption 2: %3/25</source>
        <translation>Comptage&#xa0;: %1/50 · Interruption 1&#xa0;: %2/25 · Interruption 2&#xa0;: %3/25</translation>
    </message>
</context>
<context>
    <name>Tests::Multitasking::FourTaskPsychometric::CalculationQuestion</name>
    <message>
        <location filename="../tests/multitasking/four_task_psychometric/calculation_question.cpp" line="+249"/>
        <source>What is the result of %1&#x202f;×&#x202f;%2 + %3?</source>
        <translation>Quel est le résultat de %1&#x202f;×&#x202f;%2 + %3&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What is the result of %1&#x202f;×&#x202f;%2 − %3?</source>
        <translation>Quel est le résultat de %1&#x202f;×&#x202f;%2 − %3&#xa0;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Time to travel %1 kms at %2 kmph?</source>
        <translation>Temps pour parcourir %1 km à %2 km/h&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What is %1 % of %2?</source>
        <translation>Combien font %1&#xa0;% de %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Distance travelled during %1 h at %2 kmph?</source>
        <translation>Distance parcourue en %1 h à %2 km/h&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Tests::Space::CubeUnfolding::PuzzleAnswer</name>
    <message>
        <location filename="../tests/space/cube_unfolding/puzzle_answer.cpp" line="+99"/>
        <source>Correct: your pattern reproduces all the views, including the orientation of the symbols.</source>
        <translation>Correct&#xa0;: votre patron reproduit toutes les vues, y compris l&apos;orientation des symboles.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your answer is incomplete. A compatible pattern is shown below.</source>
        <translation>Votre réponse est incomplète. Un patron compatible est affiché ci-dessous.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each number must be used exactly once. Several symbols were assigned to the same cell.</source>
        <translation>Chaque numéro doit être utilisé exactement une fois. Plusieurs symboles ont été placés dans la même case.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When folded, your pattern cannot reproduce view %1 with the symbols in the shown orientations. Compare it with the compatible pattern below.</source>
        <translation>Une fois plié, votre patron ne peut pas reproduire la vue %1 avec les symboles dans les orientations montrées. Comparez-le avec le patron compatible ci-dessous.</translation>
    </message>
</context>
<context>
    <name>TicketPanel</name>
    <message>
        <location filename="../packs/main/TicketPanel.qml" line="+18"/>
        <source>Report a problem</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your message to the support team has not been sent. It will be lost.</source>
        <translation>Votre message à l&apos;équipe d&apos;assistance n&apos;a pas été envoyé. Il sera perdu.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>What happened?</source>
        <translation>Que s&apos;est-il passé&#xa0;?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Attach a screenshot of the test</source>
        <translation>Joindre une capture d&apos;écran du test</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Send me a copy</source>
        <translation>M&apos;envoyer une copie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tell me when the team answers</source>
        <translation>Me prévenir quand l&apos;équipe répond</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your message went to the support team, and a copy to %1.</source>
        <translation>Votre message a été envoyé à l&apos;équipe d&apos;assistance, et une copie à %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your message went to the support team.</source>
        <translation>Votre message a été envoyé à l&apos;équipe d&apos;assistance.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Envoyer</translation>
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
        <location line="+105"/>
        <source>Exercise %1 of %2: %3</source>
        <translation>Exercice %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Training plan</source>
        <translation>Programme d&apos;entraînement</translation>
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
        <translation>Votre programme d&apos;entraînement est prêt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training plan abandoned.</source>
        <translation>Programme d&apos;entraînement abandonné.</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%1: %2 of %n exercise(s) done, %3 planned</source>
        <translation>
            <numerusform>%1&#xa0;: %2 exercice sur %n fait, %3 prévus</numerusform>
            <numerusform>%1&#xa0;: %2 exercices sur %n faits, %3 prévus</numerusform>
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
        <translation>Sélection</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Abandon the training plan?</source>
        <translation>Abandonner le programme d&apos;entraînement&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The exercises that are not done will not be offered again.</source>
        <translation>Les exercices non faits ne seront plus proposés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Abandon</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Next exercise</source>
        <translation>Exercice suivant</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Prepare my plan</source>
        <translation>Préparer mon programme</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Ask for a training plan</source>
        <translation>Demander un programme d&apos;entraînement</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>VariantActions</name>
    <message>
        <location filename="../packs/main/VariantActions.qml" line="+23"/>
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
        <location line="+23"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Not saved: %1</source>
        <translation>Non enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not deleted: %1</source>
        <translation>Non supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete this variant?</source>
        <translation>Supprimer cette variante&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1” will be deleted for good.</source>
        <translation>«&#xa0;%1&#xa0;» sera supprimée définitivement.</translation>
    </message>
</context>
<context>
    <name>VariantEditor</name>
    <message>
        <location filename="../packs/main/VariantEditor.qml" line="+34"/>
        <source>Choose a variant to see its settings.</source>
        <translation>Choisissez une variante pour voir ses réglages.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Make a copy to change this variant.</source>
        <translation>Faites une copie pour modifier cette variante.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the variant a name.</source>
        <translation>Donnez un nom à la variante.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Questions at most</source>
        <translation>Nombre maximal de questions</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time allowed (minutes:seconds), set by the test</source>
        <translation>Temps accordé (minutes:secondes), fixé par le test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time allowed (minutes:seconds)</source>
        <translation>Temps accordé (minutes:secondes)</translation>
    </message>
</context>
<context>
    <name>VariantResults</name>
    <message>
        <location filename="../packs/main/VariantResults.qml" line="+25"/>
        <source>Your results</source>
        <translation>Vos résultats</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not taken yet.</source>
        <translation>Aucun passage pour l&apos;instant.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Taken %n time(s); best rank %1 %.</source>
        <translation>
            <numerusform>%n passage&#xa0;; meilleur rang %1&#xa0;%.</numerusform>
            <numerusform>%n passages&#xa0;; meilleur rang %1&#xa0;%.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Taken %n time(s).</source>
        <translation>
            <numerusform>%n passage.</numerusform>
            <numerusform>%n passages.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: class %2 of 9</source>
        <translation>%1&#xa0;: classe %2 sur 9</translation>
    </message>
</context>
<context>
    <name>benchmark</name>
    <message>
        <location filename="../packs/main/benchmark.qml" line="+49"/>
        <source>Preparing the benchmark…</source>
        <translation>Préparation de la mesure de performance…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../packs/main/main.qml" line="+124"/>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reconnect now</source>
        <translation>Se reconnecter maintenant</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Signed in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signed in offline</source>
        <translation>Connecté hors ligne</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Welcome to %1 %2</source>
        <translation>Bienvenue dans %1 %2</translation>
    </message>
</context>
</TS>
