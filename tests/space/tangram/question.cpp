/*
 * Builds a tangram question in one of two forms. make copies or draws the pieces, fills the matrix
 * with copies of them, then lets askCounts or askComposition set the statement and the answers,
 * and returns the finished question or null. The letter ties the parts together: a matrix cell
 * keeps its piece's letter, which decides its colour and rank and under which the composition
 * counts it. The draws from the random source run in a fixed order, so moving one changes what the
 * same sequence produces.
 */
#include "tests/space/tangram/question.h"

#include <algorithm>

#include <QDebug>
#include <QHash>

#include "core/answers/composite_answer.h"
#include "core/answers/image_answer.h"
#include "core/answers/input_answer.h"
#include "core/answers/textual_answer.h"
#include "core/design_feed.h"
#include "core/statements/composite_statement.h"
#include "core/tests/random_source.h"
#include "misc/color_palette.h"
#include "tests/space/tangram/composition.h"

using namespace Qt::StringLiterals;
using Core::Answers::CompositeAnswer;

namespace Tests::Space::Tangram {

namespace {

// The share of matrix cells, in percent, that show the piece whose picture ends in "3.png".
constexpr quint64 favouredShare = 20;

ReferenceStatement *referenceFigure(
    const QStringList &pictures, Core::Tests::RandomSource &random, const ReferenceStatement *previous)
{
    auto *reference = new ReferenceStatement;
    if (previous) {
        // New tiles rather than the old ones, since append would take those away from the previous
        // question's statement.
        for (const Tile *tile : previous->tiles())
            reference->append(new Tile(nullptr, tile->imagePath(), tile->letter()));
        return reference;
    }
    QString letters = u"QRSTUVWXYZ"_s;
    random.shuffle(letters);
    // Shuffled apart from the letters, then read in step with them by index, so a letter and a
    // picture meet at random and no list entry is used twice.
    QStringList shuffled = pictures;
    random.shuffle(shuffled);
    for (qsizetype i = 0; i < Question::pieceCount; ++i)
        reference->append(new Tile(nullptr, "qrc"_L1 + shuffled.at(i), letters.at(i)));
    return reference;
}

MatrixStatement *matrix(
    const ReferenceStatement &reference, qsizetype favoured, int width, Core::Tests::RandomSource &random)
{
    QList<const Tile *> copied;
    for (qsizetype cell = 0; cell < qsizetype(width) * width; ++cell) {
        // A remainder below favouredShare takes the favoured piece at once. The other 80 percent
        // are drawn from all the pieces, the favoured one included, so with ten pieces it fills
        // about 20 + 80 / 10 = 28 percent of the cells.
        const quint64 r = random();
        copied.append(reference.tiles().at(
            r % 100 < favouredShare ? favoured : random.uniformInt<qsizetype>(0, reference.tiles().size() - 1)));
    }
    QHash<QChar, QColor> colours;
    QHash<QChar, int> ranks;
    for (const Tile *tile : std::as_const(copied)) {
        // The number of letters met so far picks the colour: the first letter gets palette entry
        // 0, the second entry 1.
        if (!colours.contains(tile->letter()))
            colours.insert(tile->letter(), Misc::colorPalette().at(std::size_t(colours.size() % 10)));
    }
    auto *cells = new MatrixStatement(width);
    // ranks starts a new letter at 0 and counts up after each use: the cells Q S Q get the ranks
    // 0, 0 and 1.
    for (const Tile *tile : std::as_const(copied))
        cells->append(new Tile(
            nullptr, tile->imagePath(), tile->letter(), colours.value(tile->letter()), ranks[tile->letter()]++));
    return cells;
}

} // namespace

Question::Question(ReferenceStatement *reference, MatrixStatement *matrix, bool withAnswerDescriptions)
    : StatementsAnswersQuestion(0)
    , m_reference(reference)
    , m_matrix(matrix)
    , m_withAnswerDescriptions(withAnswerDescriptions)
{ }

Question *Question::make(const QStringList &pictures, Core::Tests::RandomSource &random, int answerCount,
    int matrixWidth, const Question *previous)
{
    ReferenceStatement *reference
        = referenceFigure(pictures, random, previous ? previous->referenceStatement() : nullptr);
    const auto &pieces = reference->tiles();
    const auto favoured = std::find_if(
        pieces.cbegin(), pieces.cend(), [](const Tile *tile) { return tile->imagePath().endsWith("3.png"_L1); });
    if (favoured == pieces.cend()) {
        qWarning() << "No piece of the reference figure shows the picture \"3.png\": no question is made";
        // No question or parent owns the reference yet.
        delete reference;
        return nullptr;
    }
    auto *question = new Question(
        reference, matrix(*reference, favoured - pieces.cbegin(), matrixWidth, random), answerCount != 0);
    if (answerCount == 0) {
        question->askCounts(random);
    } else if (!question->askComposition(random, answerCount)) {
        qWarning() << "The wrong compositions of the matrix could not be found: no question is made";
        delete question;
        return nullptr;
    }
    question->allowGoingToNext();
    return question;
}

void Question::askCounts(Core::Tests::RandomSource &random)
{
    // In this form the reference is not part of the statement, so the question becomes its parent
    // and deletes it in the end.
    m_reference->setParent(this);
    setStatement(m_matrix);
    QList<Core::Answers::Answer *> pairs;
    for (const Tile *piece : m_reference->tiles()) {
        const auto cells = std::count_if(m_matrix->tiles().cbegin(), m_matrix->tiles().cend(),
            [&](const Tile *cell) { return cell->imagePath() == piece->imagePath(); });
        pairs.append(new CompositeAnswer({ new Core::Answers::ImageAnswer(QUrl(piece->imagePath()), true),
                                             new Core::Answers::InputAnswer(QString::number(cells)) },
            CompositeAnswer::MultipleChoice, Core::DesignFeed::mediumSpacing()));
    }
    random.shuffle(pairs);
    auto *answer = new CompositeAnswer(pairs, CompositeAnswer::MultipleChoice, Core::DesignFeed::mediumSpacing());
    answer->landscapeFlow = 0;
    answer->portraitFlow = 0;
    answer->landscapeMaximumColumns = int(pairs.size() / 2);
    answer->portraitMaximumColumns = int(pairs.size() / 2);
    setAnswer(answer);
}

bool Question::askComposition(Core::Tests::RandomSource &random, int answerCount)
{
    setStatement(new Core::Statements::CompositeStatement({ m_reference, m_matrix }, 0));
    // True for the remainders 0 to 32, so 33 times in 100, and drawn once for the question: either
    // all choices list the letters in the same order, or each wrong one is shuffled anew.
    const bool keepOrder = random() % 100 <= 32;
    Composition right;
    for (const Tile *cell : m_matrix->tiles())
        right.setCount(cell->letter(), right.countOf(cell->letter()) + 1);
    random.shuffle(right.pairs);

    // With answerCount 5 and only two letters in the matrix, 2 × 1 = 2 wrong ones are sure, so
    // three answers are offered instead of five.
    const qsizetype wanted = std::min<qsizetype>(answerCount - 1, reachableWrongCompositions(right));
    QList<Composition> wrong;
    for (qsizetype tries = 0; wrong.size() < wanted; ++tries) {
        std::optional<Composition> w = wrongComposition(right, random);
        if (!w || tries > wanted * mostWrongTries)
            return false;
        if (!keepOrder)
            random.shuffle(w->pairs);
        // Order is ignored here, so equal counts with the letters shuffled differently do not
        // become a second choice.
        if (std::none_of(wrong.cbegin(), wrong.cend(), [&](const Composition &kept) { return kept.sameAs(*w); }))
            wrong.append(*w);
    }
    QList<Core::Answers::Answer *> choices { new Core::Answers::TextualAnswer(describeComposition(right), true) };
    for (const Composition &w : std::as_const(wrong))
        choices.append(new Core::Answers::TextualAnswer(describeComposition(w), false));
    random.shuffle(choices);
    setAnswer(new CompositeAnswer(CompositeAnswer::wrapInCheckableAnswers, choices, CompositeAnswer::SingleChoice, 0));
    return true;
}

ReferenceStatement *Question::referenceStatement() const
{
    return m_reference;
}

MatrixStatement *Question::matrixStatement() const
{
    return m_matrix;
}

bool Question::withAnswerDescriptions() const
{
    return m_withAnswerDescriptions;
}

} // namespace Tests::Space::Tangram
