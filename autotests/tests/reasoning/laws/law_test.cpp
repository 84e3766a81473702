/*
 * Covers the factory that turns type numbers into laws, the grouping of those types into three
 * families, and the tiles that an item makes to show itself as a statement or as an answer. A law
 * starts with the parameter -1 and is given a value from its range before it is asked for its
 * sentence. The tile checks follow one number item into both kinds of tile.
 */
#include "tests/reasoning/laws/law.h"

#include <QTest>

#include "core/answers/answer.h"
#include "core/statements/statement.h"
#include "support/unexpected_warnings.h"
#include "tests/reasoning/laws/number_law.h"
#include "tests/reasoning/laws/tiles.h"

using namespace Qt::StringLiterals;
using Tests::Reasoning::Laws::Law;
using namespace Tests::Reasoning::GeneralEfficiency;

class LawTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::failOnUnexpectedWarnings(); }

    // Every type from 0 to 50 is made, without parameter yet, and nothing else; given the first value of
    // its range, each says itself.
    void makesEveryType()
    {
        for (int type = 0; type < Law::typeCount; ++type) {
            const auto law = Law::create(type);
            QVERIFY2(law, qPrintable(QString::number(type)));
            QCOMPARE(law->parameter, -1);
            law->parameter = law->parameterRange().first;
            QVERIFY(!law->description().isEmpty());
        }
        QVERIFY(!Law::create(-1));
        QVERIFY(!Law::create(51));
    }

    void groupsTheTypesInFamilies()
    {
        // The three lists name 43 of the 51 types. Type 14 and the types 44 to 50 are missing from
        // them, although familyOf still places 14, 44 and 50 among the words.
        std::vector<int> figures { 36, 37, 38, 39, 40, 41, 42, 43 };
        std::vector<int> numbers;
        for (int type = 17; type <= 35; ++type)
            numbers.push_back(type);
        std::vector<int> words { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16 };
        QCOMPARE(Law::familyTypes(Law::Figures), figures);
        QCOMPARE(Law::familyTypes(Law::Numbers), numbers);
        QCOMPARE(Law::familyTypes(Law::Words), words);
        // An unknown family gives an empty list, not an error.
        QVERIFY(Law::familyTypes(3).empty());
        QVERIFY(Law::familyTypes(-1).empty());
        QCOMPARE(Law::familyOf(14), Law::Words);
        QCOMPARE(Law::familyOf(44), Law::Words);
        QCOMPARE(Law::familyOf(50), Law::Words);
        QCOMPARE(Law::familyOf(36), Law::Figures);
        QCOMPARE(Law::familyOf(17), Law::Numbers);
    }

    // The tiles share their item, show its text, and an option is right when ticked exactly if its
    // item was said to follow.
    void tilesShowTheirItem()
    {
        const Tests::Reasoning::Laws::ItemPointer item = std::make_shared<Tests::Reasoning::Laws::NumberItem>(42);
        // The item is handed its own shared pointer so that the tile can share it; the returned
        // tile belongs to the caller.
        std::unique_ptr<Core::Statements::Statement> statement(item->makeStatement(item));
        QCOMPARE(statement->property("string").toString(), u"42"_s);
        QCOMPARE(dynamic_cast<TileStatement &>(*statement).item, item);
        QCOMPARE(statement->qmlUrl().toString(),
            u"qrc:/tests/reasoning/general_efficiency/GeneralEfficiencyStringTileStatement.qml"_s);
        for (const bool follows : { false, true }) {
            std::unique_ptr<Core::Answers::Answer> answer(item->makeAnswer(item, follows));
            auto &tile = dynamic_cast<TileAnswer &>(*answer);
            QCOMPARE(tile.property("string").toString(), u"42"_s);
            // Leaving an option unticked is right when its item does not follow, so ticking it
            // turns the verdict round: with follows false it goes from right to wrong.
            QCOMPARE(tile.verified(), !follows);
            tile.setCheckState(Qt::Checked);
            QCOMPARE(tile.verified(), follows);
        }
    }
};

QTEST_MAIN(LawTest)
#include "law_test.moc"
