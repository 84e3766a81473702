/*
 * Fills a bank of records from CSV or XML files and draws from it single-choice questions that
 * were not asked yet. The readers append to one record list, keepOnly() thins it and generate()
 * only reads it, so loading and filtering come first. Generation rules out records used by the
 * earlier questions, picks one of the rest at random and builds the statement, an optional
 * explanation and shuffled answers from it. If a timer is wanted, the finished question is wrapped
 * last. Failures are logged and end in fewer records or a null question.
 */
#include "core/tests/question_file_test.h"

#include <QDebug>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include "core/answers/composite_answer.h"
#include "core/answers/textual_answer.h"
#include "core/design_feed.h"
#include "core/questions/rated_timed_question.h"
#include "core/questions/timed_question.h"
#include "core/statements/composite_statement.h"
#include "core/statements/spoiler_statement.h"
#include "core/statements/textual_statement.h"
#include "core/statements/visible_when_completed_statement.h"
#include "core/tests/question_file_test_question.h"
#include "core/tests/random_source.h"
#include "misc/file_functions.h"
#include "models/test_variant.h"

using namespace Qt::StringLiterals;

namespace Core::Tests {

namespace {

// Empty parts are kept, so positions stay meaningful and the result has at least one element: "a,
// ,b" gives "a", "" and "b", and an empty text gives one empty part. Callers rely on this when
// they take constFirst() unchecked.
QStringList trimmedParts(const QString &text, QChar separator)
{
    QStringList parts = text.split(separator, Qt::KeepEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    return parts;
}

// Reads questions.xml token by token. A structural fault is reported and its element skipped, and
// a question holding one is dropped whole; a file that is not well-formed XML ends the reading.
class XmlBankReader final
{
public:
    XmlBankReader(const QString &path, std::vector<QuestionFileTest::Record> &records)
        : m_path(path)
        , m_records(records)
    { }

    void read(QIODevice *device)
    {
        m_xml.setDevice(device);
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                if (const QString fault = startElement(); !fault.isEmpty()) {
                    report(fault);
                    if (m_inQuestion)
                        m_brokenQuestion = true;
                    // This consumes the element's end tag as well, so endElement() does not see
                    // it. Otherwise the end of a wrongly nested <question> would close the outer
                    // one and clear its broken mark too early.
                    m_xml.skipCurrentElement();
                }
                break;
            case QXmlStreamReader::Characters:
                characters(m_xml.text().toString());
                break;
            case QXmlStreamReader::EndElement:
                endElement(m_xml.name());
                break;
            default:
                break;
            }
        }
        // An error also makes atEnd() true, which is how malformed XML leaves the loop. Questions
        // completed before that point stay in the records.
        if (m_xml.hasError())
            report(m_xml.errorString());
    }

private:
    // Checks the element against the flags of what is open and opens it, or returns the fault as
    // text and leaves the flags alone; an empty string means accepted. A known element in the
    // wrong place, such as an <answer> outside <answers>, falls through to the last branch.
    QString startElement()
    {
        const QStringView name = m_xml.name();
        if (name == u"questions") {
            if (m_inQuestions)
                return u"already inside a <questions> element"_s;
            m_inQuestions = true;
        } else if (m_inQuestions && name == u"question") {
            if (m_inQuestion)
                return u"already inside a <question> element"_s;
            m_record.id = m_xml.attributes().value(QLatin1String("id")).toString();
            m_record.lang = m_xml.attributes().value(QLatin1String("lang")).toString();
            m_inQuestion = true;
        } else if (m_inQuestion && name == u"statement") {
            if (m_inStatement)
                return u"already inside a <statement> element"_s;
            if (m_inAnswers)
                return u"<statement> element found in <answers>"_s;
            m_inStatement = true;
        } else if (m_inQuestion && name == u"answers") {
            if (m_inAnswers)
                return u"already inside an <answers> element"_s;
            if (m_inStatement)
                return u"<answers> element found in <statement>"_s;
            m_inAnswers = true;
        } else if (m_inQuestion && m_inAnswers && name == u"answer") {
            if (m_inAnswer)
                return u"already inside an <answer> element"_s;
            // Only the exact value "true" marks the right answer; a missing attribute or "1" makes
            // it a wrong one.
            m_currentAnswerRight = m_xml.attributes().value(QLatin1String("right")) == u"true";
            m_inAnswer = true;
        } else if (m_inQuestion && name == u"correctionExplanation") {
            if (m_inExplanation)
                return u"already inside a <correctionExplanation> element"_s;
            if (m_inAnswers)
                return u"<correctionExplanation> element found in <answers>"_s;
            m_inExplanation = true;
        } else {
            return u"Unkwon element <%1>"_s.arg(name);
        }
        return {};
    }

    void characters(const QString &text)
    {
        if (!m_inQuestion)
            return;
        if (m_inStatement) {
            m_record.statement = text;
        } else if (m_inAnswers) {
            // The line breaks between <answer> elements arrive here too; without this test they
            // would be added as wrong answers.
            if (!m_inAnswer)
                return;
            if (m_currentAnswerRight)
                m_record.rightAnswer = text;
            else
                m_record.wrongAnswers.append(text);
        } else if (m_inExplanation) {
            m_record.correctionExplanation = text;
        }
    }

    void endElement(QStringView name)
    {
        if (name == u"correctionExplanation" && m_inExplanation) {
            m_inExplanation = false;
        } else if (name == u"answer" && m_inAnswer) {
            m_inAnswer = false;
        } else if (name == u"answers" && m_inAnswers) {
            m_inAnswers = false;
        } else if (name == u"statement" && m_inStatement) {
            m_inStatement = false;
        } else if (name == u"question" && m_inQuestion) {
            if (!m_brokenQuestion) {
                // The id is what keeps a question from being asked twice, so a question without
                // one goes by its statement text.
                if (m_record.id.isEmpty())
                    m_record.id = m_record.statement;
                m_records.push_back(m_record);
            }
            // The reset is done for broken questions too, so that neither their fields nor their
            // mark leak into the next question.
            m_record = {};
            m_inQuestion = false;
            m_brokenQuestion = false;
        } else if (name == u"questions" && m_inQuestions) {
            m_inQuestions = false;
        }
    }

    void report(const QString &fault) const
    {
        // QDebug puts a QString in quotes but not a C string, hence the conversion of the fault.
        qWarning().nospace() << "XML parse error in file " << m_path << " at line " << m_xml.lineNumber()
                             << " and column " << m_xml.columnNumber() << ": " << fault.toUtf8().constData();
    }

    const QString m_path;
    std::vector<QuestionFileTest::Record> &m_records;
    QXmlStreamReader m_xml;
    QuestionFileTest::Record m_record;
    bool m_inQuestions = false;
    bool m_inQuestion = false;
    bool m_inStatement = false;
    bool m_inAnswers = false;
    bool m_inAnswer = false;
    bool m_currentAnswerRight = false;
    bool m_inExplanation = false;
    bool m_brokenQuestion = false;
};

// The variant's allotted time shared by its questions; none when there is nothing to share it by.
std::optional<qint64> perQuestionTime(const Models::TestVariant *variant)
{
    // Tested first because the questions maximum is the divisor below.
    if (!variant || variant->questionsMaximum() == 0) {
        qWarning() << "A timed question of a question bank needs a variant with a questions maximum";
        return std::nullopt;
    }
    // Integer division drops the remainder: 60000 ms over 7 questions gives 8571 ms each. The cast
    // keeps the division signed, so a negative time stays negative and is refused by the next
    // check.
    const qint64 time = variant->effectiveAllottedTimeMs() / static_cast<qint64>(variant->questionsMaximum());
    // A countdown of no time, or of a negative one, never runs: the question could not be answered.
    if (time < 1) {
        qWarning() << "A timed question of a question bank needs a time of at least 1 ms, not" << time;
        return std::nullopt;
    }
    return time;
}

} // namespace

// The rated flag has an effect only together with the timer, since generate() returns the bare
// question when there is no time.
QuestionFileTest::QuestionFileTest(bool wrapInTimer, bool rated, bool avoidRepeatedLang)
    : m_wrapInTimer(wrapInTimer)
    , m_rated(rated)
    , m_avoidRepeatedLang(avoidRepeatedLang)
{ }

// The directory must end with its separator, as the file name is simply appended: "bank/" gives
// "bank/questions.xml" for Xml and "bank/questions.csv" for any other format.
QString QuestionFileTest::questionFilePath(const QString &directory, Format format)
{
    return directory + u"questions."_s + (format == Xml ? u"xml"_s : u"csv"_s);
}

const std::vector<QuestionFileTest::Record> &QuestionFileTest::records() const
{
    return m_records;
}

std::vector<QuestionFileTest::Record> &QuestionFileTest::mutableRecords()
{
    return m_records;
}

// Each line reads "right, wrong, wrong # explanation": "4, 3, 5 # 2 + 2" gives the right answer
// "4", the wrong answers "3" and "5" and the explanation "2 + 2". Records are appended to those
// already read.
void QuestionFileTest::readCsv(const QString &path)
{
    const QStringList lines = Misc::readLines(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Blank lines and comments give no record but keep their number.
        const QStringList parts = trimmedParts(lines.at(i), u'#');
        if (parts.constFirst().isEmpty())
            continue;
        const QStringList fields = trimmedParts(parts.constFirst(), u',');
        if (fields.constFirst().isEmpty()) {
            qWarning() << "Line" << i + 1 << "of" << path << "has no right answer and is skipped";
            continue;
        }
        Record record;
        // The index counts from 0 while the warning above counts from 1: the record of the first
        // line has the id "0". Skipped lines leave gaps in the ids.
        record.id = QString::number(i);
        record.rightAnswer = fields.constFirst();
        record.wrongAnswers = fields.mid(1);
        // value() returns an empty string when the line has no '#', and generate() then adds no
        // explanation.
        record.correctionExplanation = parts.value(1);
        m_records.push_back(std::move(record));
    }
}

// Appends the file's questions to the records; a file that cannot be opened is reported and leaves
// them unchanged.
void QuestionFileTest::readXml(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().nospace() << "Cannot open " << path << ": " << file.errorString().toUtf8().constData();
        return;
    }
    XmlBankReader(path, m_records).read(&file);
}

// Drops for good whatever does not fit: keepOnly(true, 3) leaves the records with a statement, a
// right answer and exactly three wrong answers, keepOnly(false, 3) those without a statement.
void QuestionFileTest::keepOnly(bool withStatement, unsigned int wrongAnswerCount)
{
    std::erase_if(m_records, [withStatement, wrongAnswerCount](const Record &record) {
        return record.statement.isEmpty() == withStatement || record.rightAnswer.isEmpty()
            || record.wrongAnswers.size() != static_cast<qsizetype>(wrongAnswerCount);
    });
}

Core::Questions::Question *QuestionFileTest::generate(const Models::TestVariant *variant, RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    // Settled before anything is allocated, so the early return has nothing to release. Without a
    // timer it stays empty, which later selects the unwrapped question.
    std::optional<qint64> time;
    if (m_wrapInTimer) {
        time = perQuestionTime(variant);
        if (!time)
            return nullptr;
    }

    QSet<QString> usedIds;
    // Null entries and questions of another type are passed over. Records that share an id count
    // as one: asking either rules out both.
    for (Core::Questions::Question *previous : previousQuestions) {
        if (const auto *asked = previous ? dynamic_cast<const Question *>(previous->innerQuestion()) : nullptr)
            usedIds.insert(asked->record.id);
    }
    const Question *last = previousQuestions.empty() || !previousQuestions.back()
        ? nullptr
        : dynamic_cast<const Question *>(previousQuestions.back()->innerQuestion());

    // Drawing among the records that qualify is the same as drawing among all until one qualifies,
    // and ends also when none does.
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        const Record &record = m_records[i];
        // Only the question just before counts for the language, so en, fr, en is allowed and en,
        // en is not. With no previous bank question, any language qualifies.
        if (usedIds.contains(record.id) || (m_avoidRepeatedLang && last && record.lang == last->record.lang))
            continue;
        candidates.push_back(i);
    }
    if (candidates.empty()) {
        qWarning() << "No question of the bank of" << uuid() << "is left to ask after" << previousQuestions.size()
                   << "questions";
        return nullptr;
    }
    // The upper bound is included, hence the - 1; on an empty list it would wrap round to a huge
    // index, which the return above prevents.
    const Record &record = m_records[candidates[random.uniformInt<std::size_t>(0, candidates.size() - 1)]];

    auto *question = new Question(record);
    QList<Core::Statements::Statement *> statements { new Core::Statements::TextualStatement(
        record.statement, Core::Statements::TextualStatement::Instruction) };
    // The explanation is hidden twice: the outer wrapper keeps it away until the question is
    // completed, and then the spoiler still asks for a click on its button.
    if (!record.correctionExplanation.isEmpty()) {
        statements.append(new Core::Statements::VisibleWhenCompletedStatement(
            new Core::Statements::SpoilerStatement(new Core::Statements::TextualStatement(record.correctionExplanation,
                                                       Core::Statements::TextualStatement::Normal),
                QObject::tr("Reveal the explanation (not recommended)"))));
    }
    question->setStatement(new Core::Statements::CompositeStatement(statements, DesignFeed::mediumSpacing()));

    QList<Core::Answers::Answer *> answers { new Core::Answers::TextualAnswer(record.rightAnswer, true) };
    for (const QString &wrongAnswer : record.wrongAnswers)
        answers.append(new Core::Answers::TextualAnswer(wrongAnswer, false));
    // The right answer was put first, so without the shuffle its position would give it away.
    random.shuffle(answers);
    question->setAnswer(new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers,
        answers, Core::Answers::CompositeAnswer::SingleChoice, 0));
    question->setSizingPolicy(Core::Questions::Question::Fit);
    // Called once statement, answer and sizing are set, so its changes win over the defaults, and
    // before the timer wraps the question.
    customizeQuestion(question);

    if (!time)
        return question;
    if (m_rated)
        return new Core::Questions::RatedTimedQuestion(question, *time, 0);
    return new Core::Questions::TimedQuestion(question, *time);
}

void QuestionFileTest::customizeQuestion(Question *) const
{ }

} // namespace Core::Tests
