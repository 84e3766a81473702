/*
 * Lists the pack's pictures once, at construction, and makes questions from them. generate checks
 * the number of pictures and the variant's two parameters, logs and returns null for what it
 * cannot use, then passes the last question on so that the new one takes over its pieces.
 */
#include "tests/space/tangram/test.h"

#include <limits>

#include <QDebug>
#include <QDirIterator>

#include "models/test_variant.h"
#include "tests/space/tangram/question.h"

using namespace Qt::StringLiterals;

namespace Tests::Space::Tangram {

namespace {

QStringList packPictures()
{
    QStringList paths;
    // Without the subdirectories flag, only the folder itself is listed.
    QDirIterator files(Test::packFile(u"images/"_s), { u"*.png"_s }, QDir::Files);
    while (files.hasNext())
        paths.append(files.next());
    return paths;
}

} // namespace

Test::Test()
    : Test(packPictures())
{ }

Test::Test(QStringList pictures)
    : m_pictures(std::move(pictures))
{ }

const QStringList &Test::pictures() const
{
    return m_pictures;
}

Core::Questions::Question *Test::generate(const Models::TestVariant *variant, Core::Tests::RandomSource &random,
    const std::vector<Core::Questions::Question *> &previousQuestions)
{
    const qint64 answerCount = variant->longParameter("answer_count"_L1);
    const qint64 width = variant->longParameter("matrix_width"_L1);
    if (m_pictures.size() < Question::pieceCount) {
        qWarning().nospace() << "Only " << m_pictures.size() << " pictures for the " << Question::pieceCount
                             << " pieces: no question is made";
        return nullptr;
    }
    // Compared as a 64-bit number, like the width below, so the casts to int at the end lose
    // nothing.
    if (answerCount < 0 || answerCount > std::numeric_limits<int>::max()) {
        qWarning() << "An answer count of" << answerCount << "cannot be asked: no question is made";
        return nullptr;
    }
    // A matrix of no width is empty: every count is 0, and only the empty composition is right.
    if (width < 0 || width > widestMatrix) {
        qWarning().nospace() << "A matrix width of " << width << " is not within 0 to " << widestMatrix
                             << ": no question is made";
        return nullptr;
    }
    // The last question is enough, as it copied its own pieces from the one before. If it is of
    // another type the cast gives null, and new pieces are drawn.
    const auto *previous
        = previousQuestions.empty() ? nullptr : qobject_cast<const Question *>(previousQuestions.back());
    return Question::make(m_pictures, random, int(answerCount), int(width), previous);
}

} // namespace Tests::Space::Tangram
