#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "core/tests/test.h"

namespace Core::Tests {

// The base of the test kinds that are a bank of multiple-choice questions in the test pack, in a
// comma-separated file (questions.csv) or an XML file (questions.xml). A kind reads its file once,
// when the bank constructs it, keeps the records of the shape it asks, and turns a record that has
// not been asked yet into a single-choice question with shuffled answers.
class QuestionFileTest : public Test
{
    Q_DISABLE_COPY_MOVE(QuestionFileTest)

public:
    enum Format {
        Csv = 0,
        Xml = 1,
    };

    struct Record
    {
        // Several records may share an id; asking one of them uses up all.
        QString id;
        QString lang;
        QString statement;
        QString rightAnswer;
        QStringList wrongAnswers;
        QString correctionExplanation;
    };

    class Question;

    ~QuestionFileTest() override = default;

    // directory ends with "/".
    static QString questionFilePath(const QString &directory, Format format);

    // The records in file order, which is also the order draws pick from.
    const std::vector<Record> &records() const;

    // Null when no record can be asked any more, or when a timed question cannot be given its time.
    Core::Questions::Question *generate(const Models::TestVariant *variant, RandomSource &random,
        const std::vector<Core::Questions::Question *> &previousQuestions) override;

    // Adjusts each new question (its scores, for instance) before any timed wrapper is put around it.
    virtual void customizeQuestion(Question *question) const;

protected:
    // rated only matters with wrapInTimer: the time the candidate did not need becomes score.
    // avoidRepeatedLang: never two questions of the same lang in a row.
    QuestionFileTest(bool wrapInTimer, bool rated, bool avoidRepeatedLang);

    // Add the file's records. A line or a question that is malformed is skipped with a warning; a
    // file that is not well-formed XML keeps the records read before the fault.
    void readCsv(const QString &path);
    void readXml(const QString &path);
    // Keeps the records of the kind's shape: a statement or none, a right answer, and that many
    // wrong answers.
    void keepOnly(bool withStatement, unsigned int wrongAnswerCount);
    // For kinds that edit their records after reading them.
    std::vector<Record> &mutableRecords();

private:
    std::vector<Record> m_records;
    const bool m_wrapInTimer;
    const bool m_rated;
    const bool m_avoidRepeatedLang;
};

} // namespace Core::Tests
