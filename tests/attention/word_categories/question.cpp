#include "tests/attention/word_categories/question.h"

#include <QMetaObject>

#include "core/answers/checkable_answer.h"
#include "core/answers/composite_answer.h"
#include "core/statements/textual_statement.h"
#include "tests/attention/word_categories/test.h"

using namespace Qt::StringLiterals;

namespace Tests::Attention::WordCategories {

namespace {

constexpr QChar enDash = u'\u2013';

} // namespace

Answer::Answer(const Box &box, std::size_t boxIndex, bool verified)
    : TextualAnswer(boxText(box), verified)
    , m_boxIndex(boxIndex)
{ }

QString Answer::boxText(const Box &box)
{
    QString text;
    for (const QString &word : box.words)
        text += enDash + u' ' + word + u'\n';
    while (text.count(u'\n') < box.maxWordCount)
        text += enDash + u'\n';
    text.chop(1);
    return text;
}

std::size_t Answer::boxIndex() const
{
    return m_boxIndex;
}

Question::Question(Board board, QString category, QString word)
    : StatementsAnswersQuestion(0)
    , m_board(std::move(board))
    , m_category(std::move(category))
    , m_word(std::move(word))
{
    setStatement(new Core::Statements::TextualStatement(m_word, Core::Statements::TextualStatement::Lead));
    // Before the word is placed, every box where it may go is a right one: its category's box, or else
    // any empty box. Completing narrows that down to where it went.
    const bool known = m_board.boxOf(m_category);
    QList<Core::Answers::Answer *> options;
    for (std::size_t i = 0; i < m_board.boxes.size(); ++i) {
        const Box &box = m_board.boxes[i];
        auto *answer = new Answer(box, i, known ? box.category == m_category : box.category.isEmpty());
        auto *checkBox = new Core::Answers::CheckableAnswer(answer);
        connect(checkBox, &Core::Answers::CheckableAnswer::checkStateChanged, this,
            [this, checkBox] { onCheckStateChanged(checkBox); });
        m_answers.push_back(answer);
        m_boxes.push_back(checkBox);
        options.append(checkBox);
    }
    setAnswer(new Core::Answers::CompositeAnswer(options, Core::Answers::CompositeAnswer::SingleChoice, 0));
}

QUrl Question::qmlUrl() const
{
    return Test::sceneUrl(u"Question.qml"_s);
}

void Question::onCheckStateChanged(Core::Answers::CheckableAnswer *changed)
{
    // One box at most: a word goes into one place.
    if (changed->checkState() == Qt::Checked) {
        for (Core::Answers::CheckableAnswer *box : m_boxes) {
            if (box != changed)
                box->setCheckState(Qt::Unchecked);
        }
    }
    // The first change ends the question, once, after the scene has handled the click: the unchecking
    // above and a scene that unchecks before it checks change several boxes in one choice.
    if (m_endQueued)
        return;
    m_endQueued = true;
    QMetaObject::invokeMethod(statement(), &Core::Statements::Statement::timeout, Qt::QueuedConnection);
}

void Question::complete()
{
    if (completed())
        return;
    placeWord();
    StatementsAnswersQuestion::complete();
}

void Question::placeWord()
{
    const bool known = m_board.boxOf(m_category);
    bool placed = false;
    for (std::size_t i = 0; i < m_answers.size(); ++i) {
        Box &box = m_board.boxes[i];
        const bool checked = m_boxes[i]->checkState() == Qt::Checked;
        bool right = false;
        if (known) {
            right = box.category == m_category;
            if (right && checked)
                box.words.push_back(m_word);
        } else if (box.category.isEmpty() && checked && !placed) {
            box.category = m_category;
            box.words.push_back(m_word);
            right = placed = true;
        }
        m_answers[i]->setVerified(right);
    }
    // Nowhere to go: the correction shows every empty box as a right place.
    if (!known && !placed) {
        for (std::size_t i = 0; i < m_answers.size(); ++i)
            m_answers[i]->setVerified(m_board.boxes[i].category.isEmpty());
    }
}

const Board &Question::board() const
{
    return m_board;
}

const QString &Question::currentCategory() const
{
    return m_category;
}

const QString &Question::currentWord() const
{
    return m_word;
}

const std::vector<Core::Answers::CheckableAnswer *> &Question::boxes() const
{
    return m_boxes;
}

} // namespace Tests::Attention::WordCategories
