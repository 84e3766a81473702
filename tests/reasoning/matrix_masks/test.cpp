/*
 * Makes a question from a matrix of random letters and several masks, with one group of choices
 * for each mask. The parameters are checked first, then letters, masks and readings are drawn in
 * that order from the one random source. The letters are kept twice, as a string to compute
 * readings from and as a list of texts to display, and both must agree cell by cell. When no
 * question can be made, the reason is logged and null is returned, so callers must expect it.
 */
#include "tests/reasoning/matrix_masks/test.h"

#include <QCoreApplication>
#include <QDebug>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/statements/composite_statement.h"
#include "core/statements/matrix_statement.h"
#include "core/statements/textual_statement.h"
#include "core/questions/statements_answers_question.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/reasoning/matrix_masks/mask.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;
using Core::Statements::TextualStatement;

namespace Tests::Reasoning::MatrixMasks {

namespace {

// The design's tiny and small spacings at scale 1.
constexpr double tinySpacing = 8;
constexpr double smallSpacing = 12;
constexpr double gridLines = 2;

Core::Statements::MatrixStatement *matrix(const QStringList &texts, quint32 size)
{
    Core::Statements::MatrixStatement::Grid grid { {}, size, size };
    for (const QString &text : texts)
        grid.cells.append(new TextualStatement(text, TextualStatement::Normal));
    auto *statement = new Core::Statements::MatrixStatement(grid);
    statement->borderWidth = gridLines;
    return statement;
}

QStringList maskTexts(const Mask &mask)
{
    // One side is widened before multiplying, so the product is not computed in 32 bits. Cells
    // without a number show a space.
    QStringList texts(qsizetype(mask.size) * mask.size, u" "_s);
    // Cells are numbered from 1 in the mask's order: in a matrix of size 4, a first cell at row 1,
    // column 2 puts "1" at index 1 * 4 + 2 = 6.
    for (std::size_t i = 0; i < mask.cells.size(); ++i)
        texts[qsizetype(mask.cells[i].first * mask.size + mask.cells[i].second)] = QString::number(i + 1);
    return texts;
}

CompositeAnswer *choices(const QStringList &readings, std::size_t maskIndex, Core::Tests::RandomSource &random)
{
    QList<Core::Answers::Answer *> answers;
    // The list is empty only for the first reading, which offeredReadings guarantees to be the
    // true one, so that one alone is marked right. The shuffle has to come after this loop.
    for (const QString &reading : readings)
        answers.append(new Core::Answers::TextualAnswer(reading, answers.isEmpty()));
    random.shuffle(answers);
    auto *choice
        = new CompositeAnswer(CompositeAnswer::wrapInCheckableAnswers, answers, CompositeAnswer::SingleChoice, 0);
    choice->landscapeFlow = 0;
    choice->portraitFlow = 0;
    choice->label = QCoreApplication::translate("QObject", "Matrix %1").arg(maskIndex + 1);
    return choice;
}

// Both ends are allowed. The caller joins its checks with ||, so only the first value out of range
// is logged, and the size is known to be valid before it serves as the limit for the cell count.
bool inRange(qint64 value, qint64 lowest, qint64 highest, const char *name)
{
    if (value >= lowest && value <= highest)
        return true;
    qWarning().nospace() << "The matrix masks' " << name << " " << value << " is not within [" << lowest << ", "
                         << highest << "]: no question is made";
    return false;
}

} // namespace

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &)
{
    const qint64 size = variant->longParameter("matrix_size"_L1);
    const qint64 maskCount = variant->longParameter("mask_matrix_count"_L1);
    const qint64 cellCount = variant->longParameter("mask_matrix_item_count"_L1);
    const qint64 answerCount = variant->longParameter("answer_count"_L1);
    // A letter needs a neighbour to be replaced by, and each numbered cell a column of its own; without a
    // mask there would be nothing to answer. The true reading is always offered: no string asked for is
    // that one alone.
    if (!inRange(size, 2, maximumMatrixSize, "matrix_size")
        || !inRange(maskCount, 1, maximumMaskCount, "mask_matrix_count")
        || !inRange(cellCount, 0, size, "mask_matrix_item_count")
        || !inRange(answerCount, 0, maximumAnswerCount, "answer_count"))
        return nullptr;
    // Without cells the only reading is the empty string, and candidate would have no cell to draw
    // from. With an answer count of 0 or 1 it is never called, so those pass.
    if (cellCount == 0 && answerCount > 1) {
        qWarning() << "Masks without a numbered cell have one reading, not" << answerCount
                   << "to choose from: no question is made";
        return nullptr;
    }

    QString letters;
    QStringList letterTexts;
    for (qint64 i = 0; i < size * size; ++i) {
        // Letters are drawn independently from A to Z and may repeat, so different cells can read
        // the same.
        letters += QChar(u'A' + random.uniformInt<int>(0, 25));
        letterTexts.append(letters.back());
    }
    std::vector<Mask> masks;
    for (qint64 m = 0; m < maskCount; ++m)
        masks.push_back(makeMask(random, quint32(size), quint32(cellCount)));

    QList<Core::Statements::Statement *> matrices { matrix(letterTexts, quint32(size)) };
    for (const Mask &mask : masks)
        matrices.append(matrix(maskTexts(mask), quint32(size)));
    auto *statement = new Core::Statements::CompositeStatement(matrices, smallSpacing);
    statement->landscapeFlow = 0;
    statement->portraitFlow = 0;

    QList<Core::Answers::Answer *> groups;
    for (std::size_t m = 0; m < masks.size(); ++m) {
        // A count of 0 or 1 gives the true reading alone.
        const std::optional<QStringList> readings = offeredReadings(random, letters, masks[m], quint32(answerCount));
        // This can happen with valid parameters. In a 2 x 2 matrix with one numbered cell, that
        // cell has two neighbours, so there are at most two near misses and three readings in all;
        // asking for four fails.
        if (!readings) {
            qWarning() << "The near misses of" << trueReading(letters, masks[m]) << "give fewer than" << answerCount
                       << "strings: no question is made";
            // The groups made for earlier masks and the statement have not been handed to a
            // question yet, so they are deleted here.
            qDeleteAll(groups);
            delete statement;
            return nullptr;
        }
        groups.append(choices(*readings, m, random));
    }
    auto *question = new Core::Questions::StatementsAnswersQuestion(
        statement, new CompositeAnswer(groups, CompositeAnswer::SingleChoice, tinySpacing));
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Reasoning::MatrixMasks
