/*
 * Makes single-choice picture questions from numbered sets, without repeating one within an
 * instance. setIndex() picks the set from the count of earlier questions, then generate() strikes
 * out the numbers those questions carry and draws among the rest. A set's key string gives both
 * the correct letters and the number of questions, and pictureUrl() derives the file names.
 */
#include "tests/reasoning/picture_choice/test.h"

#include <algorithm>

#include <QDebug>

#include "core/answers/composite_answer.h"
#include "core/answers/image_answer.h"
#include "core/statements/image_statement.h"
#include "core/tests/random_source.h"
#include "models/test_variant.h"
#include "tests/reasoning/picture_choice/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Reasoning::PictureChoice {

namespace {

// The design's small spacing at scale 1.
constexpr double smallSpacing = 12;
const QString letters = u"ABCDEFGH"_s;

} // namespace

Test::Test()
    : m_sets {
        { u"1_normal1"_s,
            u"DECGABHFDCEGBHAFCDAHBAGEDGCFAEDBHGCFHADEBFGGADCFHECGADFHBECDAGFHBCHEDAFBCGEADHBCFEGGDHCBEAGFHDECBAGD"_s },
        { u"2_normal2"_s,
            u"DFBEHAGFCEAHCBGDEBAHGECFBDAFDGHGBGDGBEACFHBCFHEGCDEAFHACBEFCHDDBCFGADHCEBAFDGCAHBEGADGCFHDBAFCHBDABG"_s },
        { u"3_advanced"_s, u"GBCAHCFAHEACFDEBGCHAFDBEGAEHCHBFADGECGAHFCAEHFBGADEGFBHDAFCH"_s },
    }
{ }

const std::vector<PictureSet> &Test::sets() const
{
    return m_sets;
}

std::size_t Test::setIndex(std::size_t previousCount, quint32 questionsMaximum) const
{
    // Needs a maximum above zero, which generate() checks first. The fraction is cut off and the
    // index capped at the last set.
    const double share = double(previousCount) / double(questionsMaximum) * double(m_sets.size() - 1);
    return std::min(std::size_t(share), m_sets.size() - 1);
}

QUrl Test::pictureUrl(const QString &setName, int number, QChar letter)
{
    // Set "s", number 7 and letter B give s/Q007B.svg; the question picture has an underscore in
    // place of the letter.
    return sceneUrl(u"%1/Q%2%3.svg"_s.arg(setName).arg(number, 3, 10, QChar(u'0')).arg(letter));
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    if (variant->questionsMaximum() == 0) {
        qWarning() << "No question to share the picture sets over: no question is made";
        return nullptr;
    }
    const PictureSet &set = m_sets[setIndex(previousQuestions.size(), variant->questionsMaximum())];
    std::vector<bool> used(std::size_t(set.keys.size()), false);
    for (auto *previous : previousQuestions) {
        const auto *asked = dynamic_cast<const Question *>(previous);
        // Numbers count from 1 but used is indexed from 0. A question of another class casts to
        // null and is skipped, and the range test keeps the index inside used.
        if (asked && asked->setName() == set.name && asked->number() >= 1 && asked->number() <= set.keys.size())
            used[std::size_t(asked->number() - 1)] = true;
    }
    std::vector<int> candidates;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i])
            candidates.push_back(int(i));
    }
    if (candidates.empty()) {
        qWarning().noquote() << u"Every question of the picture set %1 has been asked: no question is made"_s.arg(
            set.name);
        return nullptr;
    }
    // Needs at least one candidate, as size() - 1 would wrap on an empty list.
    const int index = candidates[random.uniformInt<std::size_t>(0, candidates.size() - 1)];
    const int number = index + 1;
    QList<Core::Answers::Answer *> answers;
    for (const QChar letter : letters) {
        // Each answer carries its correctness along with its picture, so the shuffle below cannot
        // separate them.
        auto *picture = new Core::Answers::ImageAnswer(pictureUrl(set.name, number, letter), letter == set.keys[index]);
        picture->sourceSize = QSize(120, 120);
        answers.append(picture);
    }
    random.shuffle(answers);
    auto *choice = new Core::Answers::CompositeAnswer(Core::Answers::CompositeAnswer::wrapInCheckableAnswers, answers,
        Core::Answers::CompositeAnswer::SingleChoice, smallSpacing);
    choice->landscapeFlow = 0;
    choice->portraitFlow = 0;
    // With at most four columns, the eight pictures take two rows or more.
    choice->landscapeMaximumColumns = 4;
    choice->portraitMaximumColumns = 4;
    auto *question = new Question(set.name, number,
        new Core::Statements::ImageStatement(pictureUrl(set.name, number, u'_'), QSize(360, 360)), choice);
    question->allowGoingToNext();
    return question;
}

} // namespace Tests::Reasoning::PictureChoice
